/*
 * Checks how amounts and rewards turn into text, which messages the data parts take, and how
 * offline gold is kept. Messages are handed straight to OnMessage or go out through the network
 * manager, and the data is reached through G_VorlaAllData after boot() or one of the calls that
 * enter the lobby. The gold tests read back what was stored, one by restarting with quit() and the
 * other by opening the written file again.
 */
#include <condition_variable>
#include <mutex>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/items/VorlaItemData.h"
#include "app/lobby/userdata/messages/VorlaMailData.h"
#include "app/lobby/userdata/offline/OfflineData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;
using PlayerData = HallTest;

VorlaUserData& user() {
  return G_VorlaAllData->GetUserData();
}

TEST(Amounts, AreCutAndNeverRounded) {
  // Amounts below 10000, negative ones included, stay as they are. With 万 the digits are cut to
  // four at most: 1234567 is 123.4567万 and becomes 123.4万, while 1000999 is cut to 100.0 and drops
  // the zero as well. The largest amount shows that 亿 keeps two decimals.
  const std::pair<std::int64_t, const char*> rows[] = {
      {-50000, "-50000"},   {9999, "9999"},       {10000, "1万"},
      {10500, "1.05万"},    {11300, "1.13万"},    {100000, "10万"},
      {999999, "99.99万"},  {1234567, "123.4万"}, {1000999, "100万"},
      {12345678, "1234万"}, {150000000, "1.5亿"}, {INT64_MAX, "92233720368.54亿"},
  };
  for (const auto& [amount, text] : rows) {
    EXPECT_EQ(GetConversionAmount(amount), text);
  }
  const auto [number, unit] = ConversionAmount(11300);
  EXPECT_EQ(number + "|" + std::string(unit), "1.13|万");
}

TEST_F(PlayerData, RewardsBecomeTextOrAreRefusedWhole) {
  enterLobby();
  // Gold, tickets and known items add their text after a space. EXP and the unknown item 404 add
  // none but leave the rest valid, while an item without its count or an unknown kind such as COIN
  // refuses the whole reward, gold included.
  const std::pair<const char*, std::optional<std::string>> rows[] = {
      {"GOLD,100|TICKET,2|EXP,5", " 100 金币 2 奖券"},
      {"ITEM,10001,5|ITEM,20001,1|ITEM,404,1", " 5元 微信红包 电饭煲"},
      {"GOLD||", ""},
      {"GOLD,1|ITEM,20001", std::nullopt},
      {"COIN,5", std::nullopt},
  };
  for (const auto& [reward, text] : rows) {
    const auto parsed = G_VorlaAllData->GetItemData().ParseReward(reward);
    EXPECT_EQ(parsed ? std::optional(parsed->text) : std::nullopt, text) << reward;
  }
}

TEST_F(PlayerData, APushBeforeTheLoginIsDropped) {
  boot();
  const Json change = Json::object({{"gold", 1}, {"ticket", 1}});
  const Json result = Json::object({{"old", change}, {"new", change}, {"name", "甲"}, {"sex", 2}});
  // True means that the code was taken, even though its data is dropped. One result holds the
  // fields of several codes so that it can serve them all.
  for (const auto code :
       {PLAYER_CHANGE, TICKET_CHANGE_NOTICE, CHANGE_NAME, CHANGE_SEX, PODIUM_INFO}) {
    EXPECT_TRUE(user().OnMessage(code, Json::object({{"result", result}})));
  }
  EXPECT_FALSE(user().HasUserInfo());
}

/// How many codes the part takes when their replies carry nothing.
int emptyRepliesTakenBy(IVorlaData& part) {
  int taken = 0;
  // The walk covers the numbers between the two codes, both included, whether or not a number has
  // a name.
  for (auto code = static_cast<std::uint32_t>(LOGIN);
       VorlaCommand{code} <= NOTICE_GET_RED_ENVELOPE_DDZ; ++code) {
    taken += part.OnMessage(VorlaCommand{code}, Json::object()) ? 1 : 0;
  }
  return taken;
}

TEST_F(PlayerData, EveryPartTakesItsCodesAndAnEmptyReplyStartsNothing) {
  boot();
  std::vector<Subscription> listeners;
  for (const auto event :
       {VorlaEvent::LOGIN_SUCCESS, VorlaEvent::PUSH_NOVICE_GIFT,
        VorlaEvent::PROMOTION_JJ_SUCCESS_DDZ, VorlaEvent::RED_ENVELOPE_DDZ_START,
        VorlaEvent::RED_ENVELOPE_DDZ_EXIT, VorlaEvent::LITTLE_GAME_LOAD_COMPLETE}) {
    listeners.push_back(G_Events->subscribe(event, [] { ADD_FAILURE(); }));
  }
  EXPECT_EQ(emptyRepliesTakenBy(user()), 50);
  EXPECT_EQ(emptyRepliesTakenBy(G_VorlaAllData->GetRoomData()), 39);
  EXPECT_EQ(emptyRepliesTakenBy(G_VorlaAllData->GetItemData()), 9);
  EXPECT_EQ(emptyRepliesTakenBy(G_VorlaAllData->GetMailData()), 3);
}

TEST_F(PlayerData, ABeaconOfTheLobbyIsSentOnceAndBlocksNothing) {
  enterLobby();
  server.forgetRequests();
  G_VorlaAllData->GetTakeTokenActiion().ActionShop();
  G_VorlaAllData->GetTakeTokenActiion().ActionShop();
  // Checked before advance(), since a reply handled there could already have lifted a block.
  EXPECT_FALSE(isBlocked());
  advance();
  EXPECT_THAT(server.received(TAKE_TOKEN_ACTION),
              testing::ElementsAre(Json::object({{"type", "商店"}, {"payload", ""}})));
}

TEST_F(PlayerData, OfflineGoldSurvivesARestartAndIsNeverOverdrawn) {
  enterLobbyOffline();
  EXPECT_EQ(user().GetGold(), 12000);
  user().SetGold(30);
  quit();

  enterLobbyOffline();
  int shortages = 0;
  const auto counting = G_Events->subscribe(VorlaEvent::GOLD_NOT_ENOUGH, [&] { ++shortages; });
  // The 30 gold is too little for room 100002, so the sign-in raises the event and takes nothing,
  // and it is handled without a connection.
  G_VorlaNetworkMgr->SendMsg(DDZ_SIGN_IN, Json::object({{"roomId", 100002}}));
  EXPECT_EQ(shortages, 1);
  EXPECT_EQ(user().GetGold(), 30);
  EXPECT_EQ(server.connectionCount(), 0);
  user().SetGold(5);
  quit();

  enterLobbyOffline();
  EXPECT_EQ(user().GetGold(), 12000) << "too poor for any room, so the player starts afresh";
}

/// Offline, the purse changes as a table takes its stake and as a prize box comes up; a disk that
/// takes long to confirm a write, as while other programs write much, must not hold up that frame.
TEST_F(PlayerData, OfflineGoldReachesTheDiskWithoutHoldingUpTheFrame) {
  enterLobbyOffline();
  std::mutex mutex;
  std::condition_variable diskDone;
  bool diskIsSlow = true;
  bool written = false;
  const std::string path = G_Files->writablePath("slow_storage.json");
  Storage& own = *G_Storage;
  {
    Storage slowDisk(path, [&](const std::string& file, std::string_view bytes) {
      std::unique_lock lock(mutex);
      // The wait gives up the mutex, so the test can lock it meanwhile. Its five seconds matter
      // when the write runs on the test's own thread: the wait then ends and written fails the
      // test, instead of hanging it.
      diskDone.wait_for(lock, std::chrono::seconds(5), [&] { return !diskIsSlow; });
      written = true;
      return writeFile(file, bytes);
    });
    G_Storage.publish(&slowDisk);
    user().SetGold(30);
    advance(FRAME_TIME);
    {
      // Reading written and clearing diskIsSlow under one lock keeps the writer from finishing in
      // between.
      const std::scoped_lock lock(mutex);
      EXPECT_FALSE(written) << "the frame waited for the disk";
      diskIsSlow = false;
    }
    diskDone.notify_all();
    // The write must be done before the file is read back below, and G_Storage must point to own
    // again before slowDisk ends with this block.
    EXPECT_TRUE(slowDisk.flush());
    G_Storage.publish(&own);
  }
  EXPECT_EQ(Storage(path).getInteger(OfflineData::GOLD_KEY), 30);
  EXPECT_EQ(user().GetGold(), 30);
}

}  // namespace
}  // namespace vorla::test
