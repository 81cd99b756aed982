/*
 * Fills the player's labels and head picture, found by name under the table, and rewrites the gold
 * by itself when `goldChanged` fires. updateMyInfo writes everything at once from the model.
 */
#include "app/niuniu/views/NiuNiuOwnPanel.h"

#include <fmt/format.h>

#include "app/niuniu/views/NiuNiuTopSeats.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

// The callback holds `this`, so the panel must stay at its address while subscribed.
NiuNiuOwnPanel::NiuNiuOwnPanel(Node& table, NiuNiuMe& me)
    : _table(table),
      _me(me),
      _gold(me.goldChanged.connect([this](std::int64_t gold) { ShowGold(gold); })) {}

void NiuNiuOwnPanel::ShowGold(std::int64_t gold) {
  _table.find<Label>("tb_mygold")->setText(fmt::format("{}", gold));
}

void NiuNiuOwnPanel::updateMyInfo() {
  ShowGold(_me.myCoin);
  _table.find<Label>("tb_myname")->setText(_me.nickName);
  setHeadImage(*_table.find<Sprite>("sp_head_my"), _me.myHeadPicture, _me.myHeadPicture2);
}

void NiuNiuOwnPanel::setOnLineCount(std::int64_t count) {
  _table.find<Label>("sp_player8/tb_online")->setText(fmt::format("在线{}人", count));
}

}  // namespace vorla::nn
