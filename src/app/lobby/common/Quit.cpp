/*
 * Leaves the app after a short delay, through the host where possible and else through the
 * director.
 */
#include "app/lobby/common/Quit.h"

#include "app/lobby/common/Settings.h"
#include "engine/scene/Director.h"
#include "host/Host.h"

namespace vorla {
namespace {

constexpr Seconds QUIT_DELAY = 0.2;
constexpr int LAST_VERSION_WITHOUT_HOST_EXIT = 150;

void Quit() {
  const bool hostCanExit = G_Settings->CORE_VERSION > LAST_VERSION_WITHOUT_HOST_EXIT;
  // At 150 the host is not asked; at 151 it is, and false falls back.
  if (!hostCanExit || !G_Host->exitApp()) G_Director->end();
}

}  // namespace

void StartQuitSequence(Node& owner) {
  owner.after(QUIT_DELAY, Quit);
}

}  // namespace vorla
