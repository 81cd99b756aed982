/*
 * Keeps the seats along the table in step with the seat model: names, gold, heads, the flags of
 * the richest three and the results of a settlement. BuildTopSeats and BuildFlags look up and
 * create the nodes, and must run before a seat is shown, because setTopPlayer uses them unchecked.
 * After that the `onSeated` and `goldChanged` subscriptions drive the updates. Seats are numbered
 * from 1, while `topPlayers` is indexed from 0.
 */
#include "app/niuniu/views/NiuNiuTopSeats.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

NiuNiuTopSeats::NiuNiuTopSeats(Node& table, NiuNiuSeats& seats, NiuNiuMe& me)
    : _table(table),
      _seats(seats),
      _me(me),
      _seated(seats.onSeated([this] { setTopPlayer(); })),
      _myGold(me.goldChanged.connect([this](std::int64_t gold) { ShowMyGold(gold); })) {}

void NiuNiuTopSeats::BuildFlags() {
  for (int i = 0; i < 3; ++i) {
    topFlags[i] = _table.add<Sprite>(fmt::format("niuniu/images/sp_top{}.png", i + 1));
    // Anchored at its top left, so setTopThreeFlag can hang it from a head's top left corner.
    topFlags[i]->setAnchor({0, 1});
    topFlags[i]->setVisible(false);
    topFlags[i]->setZOrder(7);
  }
}

void NiuNiuTopSeats::BuildTopSeats() {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    // Seats 1 to 4 lie in `p_top1` and later ones in `p_top2`, with names counted from 0 in each:
    // seat 6 is `p_top2/sp_player1`.
    const auto panel = fmt::format("p_top{}", seat <= 4 ? 1 : 2);
    const int index = (seat - 1) % 4;
    const auto node = [&](std::string_view name) {
      return _table.find(fmt::format("{}/{}{}", panel, name, index));
    };
    TopSeat& top = topPlayers[seat - 1];
    top.head_panel = node("sp_player");
    top.sp_head = top.head_panel->find<Sprite>("sp_head");
    top.sp_gold_flag_player = node("sp_gold_flag_player");
    top.sp_gold_bg_player = node("sp_gold_bg_player");
    top.tb_name = node("tb_name_player").as<Label>();
    top.tb_gold_player = node("tb_gold_player").as<Label>();
    for (Node* hidden :
         {&*top.sp_gold_flag_player, &*top.sp_gold_bg_player, static_cast<Node*>(&*top.tb_name),
          static_cast<Node*>(&*top.tb_gold_player)}) {
      hidden->setVisible(false);
    }
    // The centre of the gold flag in the table's coordinates, since the flag itself lies inside a
    // panel.
    top.spot =
        _table.toLocal(top.sp_gold_flag_player->toWorld(top.sp_gold_flag_player->size().center()));
  }
}

int NiuNiuTopSeats::touchInPlayerIndex(Vec2 world) const {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    // A seat counts as touched whether or not someone sits there; -1 means that the point hit
    // none.
    const auto& panel = topPlayers[seat - 1].head_panel;
    if (panel && panel->worldBox().contains(world)) return seat;
  }
  return -1;
}

void NiuNiuTopSeats::setTopPlayer() {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    ShowSeat(topPlayers[static_cast<std::size_t>(seat - 1)], _seats[seat]);
  }
  // Comes last, because it ranks the seats afresh after a change.
  setTopThreeFlag();
}

void NiuNiuTopSeats::ShowSeat(TopSeat& top, const TopPlayer& player) {
  const std::array<Node*, 4> nodes{&*top.sp_gold_flag_player, &*top.sp_gold_bg_player,
                                   &*top.tb_name, &*top.tb_gold_player};
  if (!player.beSeated) {
    // Forgetting the head makes the next player's picture load again, even the same one. That
    // branch is also what makes the head visible, so without the reset it would stay hidden.
    top.shownHead.reset();
    top.sp_head->setVisible(false);
    for (Node* node : nodes)
      node->setVisible(false);
    return;
  }
  auto head = std::pair(player.picture, player.picture2);
  // The picture is set only when it differs, so a change of gold alone does not reload it.
  if (top.shownHead != head) {
    top.sp_head->setVisible(true);
    setHeadImage(*top.sp_head, player.picture, player.picture2);
    top.shownHead = std::move(head);
  }
  for (Node* node : nodes)
    node->setVisible(true);
  top.tb_gold_player->setText(SeatAmount(player.gold));
  top.tb_name->setText(player.nickname);
}

void NiuNiuTopSeats::ShowMyGold(std::int64_t gold) {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    if (_seats[seat].beSeated && _me.IsMe(_seats[seat].player_id)) ShowGold(seat, gold);
  }
}

void NiuNiuTopSeats::ShowGold(int seat, std::int64_t gold) {
  topPlayers[static_cast<std::size_t>(seat - 1)].tb_gold_player->setText(SeatAmount(gold));
}

void setHeadImage(Sprite& head, const std::string& picture, const std::string& picture2) {
  // A picture passes if it is all digits, or if it holds a slash and the core version is at least
  // 200. `12` always passes, `a/b` only from 200 on, and `abc` becomes empty; an empty second
  // picture becomes `1`.
  const bool web = picture.find('/') != std::string::npos && G_Settings->CORE_VERSION >= 200;
  const bool number =
      !picture.empty() && picture.find_first_not_of("0123456789") == std::string::npos;
  ShowHeadPicture(head, number || web ? picture : std::string(), picture2.empty() ? "1" : picture2);
}

void NiuNiuTopSeats::ShowSeatResults(const SeatResults& sitdown_player_data) {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    const auto& result = sitdown_player_data[seat - 1];
    const TopSeat& top = topPlayers[seat - 1];
    // A profit of exactly 0 shows nothing. A gain gets both the looping animation and the badge, a
    // loss the badge alone.
    if (!result || result->profit == 0 || !top.head_panel) continue;
    const Vec2 head = top.head_panel->size().center();
    if (result->profit > 0) {
      auto win = CreateCSBNodeWithAnimation("niuniu/NiuNiu_ani_win.csb", Playback::Loop);
      win->setPosition(head);
      top_account_ani.push_back(top.head_panel->addChild(std::move(win), 10));
    }
    auto badge = CreateCSBNodeWithAnimation("niuniu/NiuNiu_GoldChang.csb");
    badge->setPosition(head);
    const auto [text, big] = BadgeAmount(result->profit);
    const auto number = badge->find<DigitLabel>("alb_num");
    const auto mark = badge->find<Sprite>("sp_w");
    // Only a gain changes the font and pictures; a loss keeps those of the scene.
    if (result->profit > 0) {
      number->setFont("niuniu/images/sp_num6.fnt");
      mark->setPicture("niuniu/images/sp_w6.png");
      badge->find<Sprite>("sp_bg")->setPicture("niuniu/images/sp_gold_bg2.png");
    }
    number->setText("/" + text);
    mark->setVisible(big);
    // Centres number and mark as one piece. Widths of 60 and 20 give a joint 80: the number sits
    // at -10 and the mark at 30, so they cover -40 to 20 and 20 to 40. A hidden mark adds no
    // width.
    const float joint = number->size().width + (big ? mark->size().width : 0);
    number->setX(-joint / 2 + number->size().width / 2);
    mark->setX(joint / 2 - mark->size().width / 2);
    top_account_ani.push_back(top.head_panel->addChild(std::move(badge), 11));
  }
}

void NiuNiuTopSeats::setTopThreeFlag() {
  // All flags are hidden first, so with fewer than three ranked seats the spare ones stay hidden.
  for (const auto& flag : topFlags)
    flag->setVisible(false);
  const std::vector<int> order = _seats.Richest();
  for (std::size_t i = 0; i < order.size() && i < topFlags.size(); ++i) {
    const Node& head = *topPlayers[static_cast<std::size_t>(order[i] - 1)].head_panel;
    // The head's top left corner in table coordinates, as flags are the table's children; the flag
    // then moves 10 inwards on both axes.
    const Vec2 corner = _table.toLocal(head.toWorld({0, head.size().height}));
    topFlags[i]->setPosition({corner.x + 10, corner.y - 10});
    topFlags[i]->setVisible(true);
  }
}

void NiuNiuTopSeats::removeAllTop_Account_Ani() {
  for (const auto& node : top_account_ani) {
    // A node may already be gone by now, so each handle is tested before use.
    if (node) node->removeFromParent();
  }
  top_account_ani.clear();
}

}  // namespace vorla::nn
