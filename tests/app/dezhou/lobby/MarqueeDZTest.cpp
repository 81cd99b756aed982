/*
 * Checks the strip of running notices in the rooms and at a table: how a notice's text is split
 * and coloured, how fast it moves, and where a tap on it leads. The Hold'em peer supplies the
 * notices, as a reply when the strip asks or as a push, and the tests read the DZ_CHANGE_TABLE
 * requests a tap causes. At a table, a row of cases covers which notices are followed and when the
 * player is asked first.
 */
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/marquee/MarqueeDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/render/text/Label.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using dz_table::EnterRooms;

// Matches the whole text of a label, so a coloured piece of a notice is found by that piece alone;
// the handle is empty when none shows.
Handle<Label> LabelWith(std::string_view text) {
  for (const auto& label : allShowing<Label>()) {
    if (label->text() == text) return label;
  }
  return {};
}

Json Notice(int id, std::string_view content, const Json& tableId = {}) {
  Json notice = Json::object({{"id", id},
                              {"count", 1},
                              {"start_time", 0},
                              {"end_time", 0},
                              {"frequency", 0},
                              {"notice_type", 0},
                              {"new_content", content}});
  // A null id leaves the field out altogether, which is how a notice names no table.
  if (!tableId.isNull()) notice.set("table_id", tableId);
  return notice;
}

Json TableId(const Json& id) {
  return Json::object({{"table_id", id}});
}

// The layer's type tells where the player is: the cast gives an empty handle for another layer.
bool AtTable() {
  return static_cast<bool>(
      G_VorlaMainMgr->GetCurrentModuleMgr()->GetModuleLayer().as<dz::PlayLayerLobbyDZ>());
}

using MarqueeDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(MarqueeDZ);

TEST_P(MarqueeDZ, NoticesScrollOneAfterTheOtherAndATapFollowsTheMovingOne) {
  // Set before EnterRooms, as the strip asks for its notices once, on the way into the rooms.
  gamePeers<DezhouPeers>().dezhou.answer(
      Code::DZ_MARQUEE, Json::array({Notice(1, "恭喜|FFD54A&玩家 阿强 &赢了|FF7A59", 1008),
                                     Notice(2, "第二条", "2003")}));
  EnterRooms(*this);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_MARQUEE).size(), 1U);

  const auto first = LabelWith("恭喜");
  ASSERT_TRUE(first);
  // "&" separates the pieces and "|" puts a colour after one: the first is FFD54A, the last
  // FF7A59, and the middle one, without a colour, is white. Its spaces are kept.
  EXPECT_EQ(first->style().color, (Color{0xFF, 0xD5, 0x4A}));
  EXPECT_EQ(LabelWith("玩家 阿强 ")->style().color, (Color{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(LabelWith("赢了")->style().color, (Color{0xFF, 0x7A, 0x59}));
  EXPECT_FALSE(LabelWith("第二条"));
  picture("dz_rooms_marquee");

  // A steady eighth of the window's width each second.
  const float panelWidth = showing("Panel_marquee")->size().width;
  const float before = first->toWorld({}).x;
  advance(1);
  EXPECT_NEAR(before - first->toWorld({}).x, panelWidth / 8, 2);

  // The second enters at the right edge only once the first has left at the left.
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(LabelWith("第二条")); }, 20));
  EXPECT_FALSE(LabelWith("恭喜"));
  const auto panel = showing("Panel_marquee");
  // Just come in, it may have moved by at most a second's way, an eighth of the width.
  EXPECT_GT(LabelWith("第二条")->toWorld({}).x, panel->toWorld({panelWidth, 0}).x - panelWidth / 8);

  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  // Taps the strip while the second notice runs; its id was text and goes back as text.
  tapAt(dz::MarqueeDZ::PLACE);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_CHANGE_TABLE),
            std::vector{TableId("2003")});
  advance();
  EXPECT_TRUE(AtTable());
}

TEST_P(MarqueeDZ, WithNothingToShowTheStripHidesAndATapOnItSendsNothing) {
  gamePeers<DezhouPeers>().dezhou.answer(Code::DZ_MARQUEE, Json::array());
  EnterRooms(*this);
  const auto strip = allShowing<dz::MarqueeDZ>();
  EXPECT_TRUE(strip.empty());
  EXPECT_FALSE(showing("Button_horn"));
  tapAt(dz::MarqueeDZ::PLACE);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_CHANGE_TABLE).empty());
  EXPECT_TRUE(showing("List_rooms"));
}

/// At the table a notice is followed only to another table, and in a running hand only once the
/// player has agreed to lose the chips put in.
struct TableCase {
  const char* name;
  bool inHand;
  Json tableId;  ///< of the notice; null: it names none
  // Empty means that no request may go out, which differs from an empty object: that is a request
  // without a table.
  std::optional<Json> sent;
};

// PrintToStringParamName builds the test names from this, so a case's name must be unique and hold
// just letters, digits and underscores.
void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

class MarqueeAtTableDZ : public testing::TestWithParam<TableCase>, public Hall {
protected:
  // The parameter is the case, so the device is fixed here; the phone fits, as the notices are
  // tapped.
  MarqueeAtTableDZ() : Hall(DeviceModel::Mobile) {}

  void EnterTable() {
    // No notices at the start, so the one pushed later is the one a tap meets.
    gamePeers<DezhouPeers>().dezhou.answer(Code::DZ_MARQUEE, Json::array());
    enterLobby();
    chooseCell("List_games", 1);
    ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
    advance(1);
    if (onTop(dz::BoxesDZ::NewbieGuideTipDZ)) press(Back);
    choose("Button_quick_start");
    ASSERT_TRUE(waitUntil(AtTable));
    advance(1);
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_MARQUEE).size(), 1U);
    if (GetParam().inHand) {
      gamePeers<DezhouPeers>().dezhou.script("script: a deal");
      // Plays the deal message by message until the script runs out, with time for the table to
      // show each.
      while (gamePeers<DezhouPeers>().dezhou.step()) {
        advance(0.3);
      }
      advance(2);
    }
  }
};

TEST_P(MarqueeAtTableDZ, ATapFollowsANoticeToAnotherTable) {
  EnterTable();
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_MARQUEE,
                                       Json::array({Notice(7, "去看看", GetParam().tableId)}));
  advance(1);
  ASSERT_TRUE(LabelWith("去看看"));
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  tapAt(dz::MarqueeDZ::PLACE);

  // The question comes only if a hand is running and the notice leads elsewhere. It is declined
  // first, which must send nothing, then asked for again and accepted.
  if (GetParam().inHand && GetParam().sent) {
    ASSERT_TRUE(onTop(dz::BoxDZ::GeneralTipsDZ));
    EXPECT_TRUE(shows(dz::LEAVING_TEXT));
    EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_CHANGE_TABLE).empty());
    press(Back);
    EXPECT_FALSE(onTop(dz::BoxDZ::GeneralTipsDZ));
    EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_CHANGE_TABLE).empty());
    tapAt(dz::MarqueeDZ::PLACE);
    tap("Button_confirm");
  }
  const auto sent = gamePeers<DezhouPeers>().dezhou.received(Code::DZ_CHANGE_TABLE);
  if (GetParam().sent) {
    EXPECT_EQ(sent, std::vector{*GetParam().sent});
  } else {
    EXPECT_TRUE(sent.empty());
    // A notice that is not followed asks nothing either.
    EXPECT_EQ(boxCount(), 0U);
  }
}

// The player sits at table 1008, a number. The text "1008" is another id and is therefore
// followed, and a notice without a table sends an empty object.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarqueeAtTableDZ,
    testing::Values(TableCase{"this_table", false, Json(1008), std::nullopt},
                    TableCase{"this_table_in_a_hand", true, Json(1008), std::nullopt},
                    TableCase{"this_number_as_text", false, Json("1008"), TableId("1008")},
                    TableCase{"another_table", false, Json(2003), TableId(2003)},
                    TableCase{"no_table", false, Json(), Json::object()},
                    TableCase{"another_table_in_a_hand", true, Json(2003), TableId(2003)}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace vorla::test
