// The fruit machine's and the fisherman's replies, from the hall's frame reader through the data
// part that raises them to the decoders of the boxes. What the decoders let through indexes the
// lamps, the areas, the nets and the rows of fish.

#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/minigames/fisherman/FishermanRecords.h"
#include "app/minigames/fruit/FruitRecords.h"
#include "engine/input/EventBus.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/HallScript.h"

namespace vorla::test {
namespace {

bool isLamp(int lamp) {
  return lamp >= 1 && lamp <= LAMP_COUNT;
}

void considerStart(const Json& result) {
  const auto reply = FruitMachineStartReply::From(result);
  check(!reply.stop_id || isLamp(*reply.stop_id), "the light stops on a lamp of the ring");
  for (const int cell : reply.cells) {
    check(isLamp(cell), "a bonus lights lamps of the ring");
  }
  for (const auto& [lamp, amount] : reply.wins) {
    check(isLamp(lamp), "a win is on a lamp of the ring");
  }
  for (int lamp = 1; lamp <= LAMP_COUNT; ++lamp) {
    static_cast<void>(reply.WinOn(lamp));
  }
}

void considerNet(const std::optional<int>& net) {
  check(!net || (*net >= 1 && *net <= NET_COUNT), "a net is one of the three");
}

void considerHook(const Json& result) {
  const auto reply = FishermanHookReply::From(result);
  considerNet(reply.hook_id);
  check(reply.caught.size() <= FISH_KINDS && reply.fish_configs.size() <= FISH_KINDS,
        "a catch has a row for each kind at most");
}

void considerNets(const Json& result) {
  for (const FishermanNetConfig& net : result["hook_configs"].list(FishermanNetConfig::From)) {
    considerNet(net.id);
  }
}

}  // namespace

void fuzz(std::string_view input) {
  namespace Event = VorlaEvent;
  const DataLayer hall;
  const auto currency = [](const Json& result) {
    static_cast<void>(GameCurrencyReply::From(result));
  };
  const Subscription listening[] = {
      G_Events->subscribe(Event::FRUIT_MACHINE_START, considerStart),
      G_Events->subscribe(Event::GOLD_EXCHANGE_GAME_CURRENCY, currency),
      G_Events->subscribe(Event::GAME_CURRENCY_EXCHANGE_GOLD, currency),
      G_Events->subscribe(Event::MERGE_GAME_CURRENCY, currency),
      G_Events->subscribe(Event::VORLA_FISHERMAN_HOOK, considerHook),
      G_Events->subscribe(Event::VORLA_FISHERMAN_NETS, considerNets),
  };

  playHallScript(input, {&G_VorlaAllData->GetUserData()});
}

}  // namespace vorla::test
