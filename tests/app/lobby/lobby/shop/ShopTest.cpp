/*
 * Exercises the shop from the list of packs to the confirmed payment, together with the box for
 * missing gold, the payment check and the video cell. The packs come from the GET_SHOP_LIST
 * answer, or from a list of the app's own when offline. A purchase runs from a cell to the host,
 * back through the host's finished signal, and on to the server's GET_PAY_STATE reply, which
 * decides whether the shop closes. The tests play host and server themselves, so they can hold
 * back, change or repeat each of these steps.
 */
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/lobby/lobby/shop/VorlaShopCell.h"
#include "app/lobby/lobby/shop/VorlaVideoCell.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "host/Payment.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public DeviceTest {
protected:
  void openShop() {
    OpenBox(MB_SHOP);
    advance(1);
    // Calls made during the start are dropped, so that the later checks on the host's calls see
    // the payments alone.
    host().calls.clear();
  }

  static Handle<VorlaMyListView> packs() { return showing("List_shop").as<VorlaMyListView>(); }
};
VORLA_ON_BOTH_DEVICES(Shop);

TEST_P(Shop, APurchaseClosesTheShopOnlyWhenTheServerConfirmsIt) {
  enterLobby();
  openShop();
  ASSERT_EQ(packs()->itemCount(), 6) << "the payment check is not for sale";
  // Items count from 0, so this is the third pack, the one highlighted when the shop opens.
  const auto third = packs()->item<Widget>(2);
  EXPECT_TRUE(third->isHighlighted());
  EXPECT_EQ(third->find<DigitLabel>("AtlasLabel_price")->text(), "30元");
  EXPECT_TRUE(third->find("Sprite_hot")->isVisible());
  EXPECT_FALSE(packs()->item(1)->find("Sprite_hot")->isVisible());
  picture("shop");

  // There are two ways to pay: choosing the fourth cell asks for 1009, and tapping the button
  // inside the third asks for 1008.
  chooseCell("List_shop", 3);
  tap(packs()->item(2)->find("Button_pay"));
  EXPECT_THAT(host().calls, ElementsAre("pay 1009", "pay 1008"));

  // A reply with goodsCfgId 0 confirms no purchase, so the shop has to stay open.
  server.answer(VorlaCommand::GET_PAY_STATE, Json::object({{"goodsCfgId", 0}}));
  host().payment().finished.emit();
  // The server is asked two seconds after the host's signal, so a shorter wait would check too
  // early.
  advance(2.5);
  EXPECT_TRUE(onTop(MB_SHOP));

  // With the usual reply back, the same signal now closes the shop.
  server.restore(VorlaCommand::GET_PAY_STATE);
  host().payment().finished.emit();
  advance(2.5);
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_SHOP));
  EXPECT_TRUE(shows("充值已成功！"));
}

TEST_P(Shop, AListLostWithTheConnectionIsAskedForAgainWhenItIsBack) {
  enterLobby();
  server.stall(VorlaCommand::GET_SHOP_LIST);
  openShop();
  // The watchdog gives up on the reply and drops the connection.
  ASSERT_TRUE(waitUntil([] { return shows("服务器连接已断开"); }, 40));
  EXPECT_EQ(packs()->itemCount(), 0);
  server.resume(VorlaCommand::GET_SHOP_LIST);
  // The log is emptied before the reconnection, so the single request counted below is the
  // repeated one.
  server.forgetRequests();
  choose("Button_left", 2);
  // The shop may not be showing yet while the connection returns, so the handle is tested before
  // the list is counted.
  ASSERT_TRUE(waitUntil([] { return packs() && packs()->itemCount() == 6; }));
  EXPECT_EQ(server.received(VorlaCommand::GET_SHOP_LIST).size(), 1U);
  EXPECT_TRUE(onTop(MB_SHOP));
  EXPECT_TRUE(packs()->item<Widget>(2)->isHighlighted());
}

TEST_P(Shop, OfflineItListsItsOwnTwoPacks) {
  enterLobbyOffline();
  openShop();
  ASSERT_EQ(packs()->itemCount(), 2);
  // The third pack, highlighted online, does not exist in a list of two, so the highlight falls on
  // the last one.
  EXPECT_TRUE(packs()->item<Widget>(1)->isHighlighted());
  picture("shop_offline");
  settings.IsTv() ? press(KeyName::Back) : tap("Button_back");
  EXPECT_EQ(boxCount(), 0);
}

TEST_P(Shop, OddRowsAndAnEmptyListDoNoHarm) {
  enterLobby();
  server.answer(VorlaCommand::GET_SHOP_LIST, Json::array());
  openShop();
  // With no cells to move to or to choose, the keys must not start a payment.
  press({KeyName::Right, KeyName::Ok});
  EXPECT_THAT(host().calls, IsEmpty());

  // The list arrives without being asked for and fills the open shop. The first row has a price
  // that is no number, the second an icon that names a layout file, the third neither price nor
  // icon; each must still get its cell.
  server.push(VorlaCommand::GET_SHOP_LIST, *Json::parse(R"([
    {"shop_TYPE": 1, "item_PRICE": "MONEY,1", "shop_ITEM_ICON": "../secret.png"},
    {"shop_TYPE": 1, "shop_ITEM_ICON": "csb_vl_shop.xml"},
    {"shop_TYPE": 1}])"));
  advance();
  EXPECT_EQ(packs()->item(0)->find<DigitLabel>("AtlasLabel_price")->text(), "");
  EXPECT_EQ(allShowing<VorlaShopCell>().size(), 3);
  EXPECT_FALSE(packs()->item(2)->find("Sprite_pack")->isVisible());
}

TEST_P(Shop, LackOfGoldLeadsToTheShopOrTheActivities) {
  enterLobby();
  OpenBox(MB_GOLD_NOT_ENOUGH);
  advance();
  EXPECT_EQ(focused(), "Button_shop");
  picture("gold_not_enough");
  choose("Button_shop", 1);
  EXPECT_TRUE(onTop(MB_SHOP));
  press(KeyName::Back);
  // Nothing is left below the shop, so the box for missing gold was closed when the shop opened.
  EXPECT_EQ(boxCount(), 0);

  OpenBox(MB_GOLD_NOT_ENOUGH);
  advance();
  choose("Button_activity");
  EXPECT_TRUE(onTop(MB_ACTIVITY_TYPE));
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(Shop, ABurstOfRefusalsForWantOfGoldShowsOneBoxInTheLobbyAndInHoldem) {
  // The replies are pushed back to back with no time between them, as happens when several
  // requests fail together.
  const auto refuseFiveTimes = [](HallPeer& peer) {
    for (int reply = 0; reply < 5; ++reply) {
      peer.pushBody(VorlaCommand::GET_ITEM_LIST, R"({"state": -24})");
    }
  };
  enterLobby();
  refuseFiveTimes(server);
  advance();
  EXPECT_TRUE(onTop(MB_GOLD_NOT_ENOUGH));
  EXPECT_EQ(boxCount(), 1);
  press(KeyName::Back);
  EXPECT_EQ(boxCount(), 0);

  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  advance(1);
  // The guide for newcomers may or may not come up. It is closed here because the count of boxes
  // has to start from zero.
  if (onTop(dz::BoxesDZ::NewbieGuideTipDZ)) press(KeyName::Back);
  ASSERT_EQ(boxCount(), 0);
  // In this game two connections are open, and both refuse five times. Ten refusals must still
  // give one box.
  refuseFiveTimes(gamePeers<DezhouPeers>().dezhou);
  refuseFiveTimes(server);
  advance();
  EXPECT_TRUE(onTop(MB_GOLD_NOT_ENOUGH));
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(Shop, ThePaymentCheckBuysItsProductAndCloses) {
  enterLobby();
  OpenBox(MB_WECHAT_PAY);
  advance();
  picture("wechat_pay");
  choose("Button_verify");
  EXPECT_THAT(host().calls, Contains("pay 2001"));
  // The box goes away as soon as the payment has been handed to the host, without waiting for a
  // result.
  EXPECT_EQ(boxCount(), 0);
}

TEST_F(HallTest, AVideoCellShowsItsEntry) {
  enterLobbyOffline();
  const VideoEntry entry{.detail = "决赛回放", .pv = "1280"};
  // The cell is placed without a list around it, so the highlight that a list would give is set by
  // hand.
  MsgBoxMgr().addCentered(create<VorlaVideoCell>(1, entry))->SetHighlight(true);
  EXPECT_EQ(textOf("Text_detail"), "决赛回放");
  EXPECT_EQ(textOf("Text_count"), "1280");
  EXPECT_TRUE(showing("Sprite_selected"));
  picture("video_cell");
}

}  // namespace
}  // namespace vorla::test
