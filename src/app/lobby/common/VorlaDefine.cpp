/*
 * Works out the hall's address and the picture prefix from the current settings at each call.
 */
#include "app/lobby/common/VorlaDefine.h"

#include "app/lobby/common/Settings.h"

namespace vorla::VorlaDefine {
namespace {

constexpr int DEFAULT_HALL_PORT = 10001;

}  // namespace

std::string SERVER_IP() {
  const Settings& settings = *G_Settings;
  // A host that was set wins on either network; PUBLIC_NETWORK chooses only when there is none.
  return settings.VORLA_SERVER_IP.value_or(settings.PUBLIC_NETWORK ? settings.hallHost
                                                                   : settings.testHallHost);
}

int SERVER_PORT() {
  return G_Settings->VORLA_SERVER_PORT.value_or(DEFAULT_HALL_PORT);
}

std::string URL_PNG() {
  return G_Settings->updateUrl + "/tavello/urlpng/items/";
}

}  // namespace vorla::VorlaDefine
