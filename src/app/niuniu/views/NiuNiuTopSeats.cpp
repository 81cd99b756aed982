#include "app/niuniu/views/NiuNiuTopSeats.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

NiuNiuTopSeats::NiuNiuTopSeats(Node& table, std::function<bool(const WireId&)> isMe)
    : _table(table), _isMe(std::move(isMe)) {}

void NiuNiuTopSeats::BuildFlags() {
  for (int i = 0; i < 3; ++i) {
    topFlags[i] = _table.add<Sprite>(fmt::format("niuniu/images/sp_top{}.png", i + 1));
    topFlags[i]->setAnchor({0, 1});
    topFlags[i]->setVisible(false);
    topFlags[i]->setZOrder(7);
  }
}

bool NiuNiuTopSeats::SeatsMe() const {
  return std::ranges::any_of(
      topPlayers, [this](const TopSeat& top) { return top.beSeated && _isMe(top.player_id); });
}

void NiuNiuTopSeats::BuildTopSeats() {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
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
    top.spot =
        _table.toLocal(top.sp_gold_flag_player->toWorld(top.sp_gold_flag_player->size().center()));
  }
}

int NiuNiuTopSeats::touchInPlayerIndex(Vec2 world) const {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    const auto& panel = topPlayers[seat - 1].head_panel;
    if (panel && panel->worldBox().contains(world)) return seat;
  }
  return -1;
}

void NiuNiuTopSeats::setTopPlayer(const std::optional<SeatMap>& seat_info) {
  if (!seat_info) return;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    TopSeat& top = topPlayers[seat - 1];
    const auto& record = (*seat_info)[seat - 1];
    const std::array<Node*, 4> nodes{&*top.sp_gold_flag_player, &*top.sp_gold_bg_player,
                                     &*top.tb_name, &*top.tb_gold_player};
    if (!record) {
      top = TopSeat{.sp_head = top.sp_head,
                    .head_panel = top.head_panel,
                    .sp_gold_flag_player = top.sp_gold_flag_player,
                    .sp_gold_bg_player = top.sp_gold_bg_player,
                    .tb_name = top.tb_name,
                    .tb_gold_player = top.tb_gold_player,
                    .spot = top.spot};
      top.sp_head->setVisible(false);
      for (Node* node : nodes)
        node->setVisible(false);
      continue;
    }
    const bool masked = record->masking && !_isMe(record->player_id);
    const std::string picture = masked ? std::string() : record->player_picture;
    if (!top.beSeated || picture != top.picture || record->player_picture2 != top.picture2) {
      top.sp_head->setVisible(true);
      setHeadImage(*top.sp_head, picture, record->player_picture2);
    }
    for (Node* node : nodes)
      node->setVisible(true);
    top.tb_gold_player->setText(SeatAmount(record->gold));
    top.tb_name->setText(masked ? record->nickname2 : record->nickname);
    top.player_id = record->player_id;
    top.is_banker = record->is_banker;
    top.gold = record->gold;
    top.picture = picture;
    top.picture2 = record->player_picture2;
    top.beSeated = true;
  }
  setTopThreeFlag();
}

void NiuNiuTopSeats::setHeadImage(Sprite& head, const std::string& picture,
                                  const std::string& picture2) const {
  const bool web = picture.find('/') != std::string::npos && G_Settings->CORE_VERSION >= 200;
  const bool number =
      !picture.empty() && picture.find_first_not_of("0123456789") == std::string::npos;
  ShowHeadPicture(head, number || web ? picture : std::string(), picture2.empty() ? "1" : picture2);
}

void NiuNiuTopSeats::ShowSeatResults(const SeatResults& sitdown_player_data) {
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    const auto& result = sitdown_player_data[seat - 1];
    const TopSeat& top = topPlayers[seat - 1];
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
    if (result->profit > 0) {
      number->setFont("niuniu/images/sp_num6.fnt");
      mark->setPicture("niuniu/images/sp_w6.png");
      badge->find<Sprite>("sp_bg")->setPicture("niuniu/images/sp_gold_bg2.png");
    }
    number->setText("/" + text);
    mark->setVisible(big);
    const float joint = number->size().width + (big ? mark->size().width : 0);
    number->setX(-joint / 2 + number->size().width / 2);
    mark->setX(joint / 2 - mark->size().width / 2);
    top_account_ani.push_back(top.head_panel->addChild(std::move(badge), 11));
  }
}

void NiuNiuTopSeats::setTopThreeFlag() {
  for (const auto& flag : topFlags)
    flag->setVisible(false);
  std::vector<int> order;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    if (topPlayers[seat - 1].beSeated && topPlayers[seat - 1].gold > 0) order.push_back(seat);
  }
  std::ranges::stable_sort(order, std::greater{},
                           [this](int seat) { return topPlayers[seat - 1].gold; });
  for (std::size_t i = 0; i < order.size() && i < topFlags.size(); ++i) {
    const Node& head = *topPlayers[static_cast<std::size_t>(order[i] - 1)].head_panel;
    const Vec2 corner = _table.toLocal(head.toWorld({0, head.size().height}));
    topFlags[i]->setPosition({corner.x + 10, corner.y - 10});
    topFlags[i]->setVisible(true);
  }
}

void NiuNiuTopSeats::removeAllTop_Account_Ani() {
  for (const auto& node : top_account_ani) {
    if (node) node->removeFromParent();
  }
  top_account_ani.clear();
}

}  // namespace vorla::nn
