#include "host/desktop/Identity.h"

#include "engine/core/Random.h"
#include "engine/storage/Storage.h"

namespace vorla::host {
namespace {

/// Fifteen digits survive a server that reads them as a floating-point number.
constexpr std::uint64_t LOWEST_ID = 100'000'000'000'000;
constexpr std::uint64_t ID_COUNT = 9 * LOWEST_ID;

std::string keptId(std::string_view key) {
  if (!G_Storage->has(key)) {
    // Not the game's generator: two players with one seed must not share an account.
    G_Storage->setString(key, std::to_string(LOWEST_ID + Random().next() % ID_COUNT));
    G_Storage->flush();
  }
  return G_Storage->getString(key);
}

}  // namespace

std::string guestId() {
  return keptId("host_guest_id");
}

std::string deviceId() {
  return keptId("host_device_id");
}

}  // namespace vorla::host
