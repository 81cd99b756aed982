/*
 * Mirrors the banker queue onto named nodes of the table. The constructor makes four
 * subscriptions, and each signal runs one setter, which finds its node by name and writes to it.
 * Apart from the gold, which comes with its signal, the setters read the queue afresh. The
 * constructor draws nothing, so the nodes keep their look until a signal comes or a setter is
 * called.
 */
#include "app/niuniu/views/NiuNiuBankerPanel.h"

#include <fmt/format.h>

#include "app/niuniu/views/NiuNiuTopSeats.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

NiuNiuBankerPanel::NiuNiuBankerPanel(Node& table, NiuNiuBankerQueue& queue, const NiuNiuMe& me)
    : _table(table),
      _queue(queue),
      _me(me),
      _heard{queue.bankerShown.connect([this] { updateBanker(); }),
             queue.standingChanged.connect([this] { setBankerButton(); }),
             queue.roundsChanged.connect([this] { setBankerRound(); }),
             queue.goldChanged.connect([this](std::int64_t gold) { setBankerBet(gold); })} {}

void NiuNiuBankerPanel::updateBanker() {
  // Without a banker the name, gold and head of the last one stay on the table.
  if (!_queue.banker) return;
  const NiuNiuBanker& banker = *_queue.banker;
  const bool masked = banker.masking && !_me.IsMe(banker.id);
  _table.find<Label>("tb_banker_name")->setText(masked ? banker.name2 : banker.name);
  _table.find<Label>("tb_banker_gold")->setText(fmt::format("{}", banker.bet));
  setHeadImage(*_table.find<Sprite>("sp_head_banker"), masked ? std::string() : banker.picture,
               banker.picture2);
}

void NiuNiuBankerPanel::setBankerBet(std::int64_t gold) {
  _table.find<Label>("tb_banker_gold")->setText(fmt::format("{}", gold));
}

void NiuNiuBankerPanel::setBankerButton() {
  // Being the banker goes before being a candidate, so if both hold, the picture is the wantdown
  // one.
  const char* picture = _queue.bankerIsMe          ? "niuniu/images/sp_banker_wantdown.png"
                        : _queue.isInCandidateList ? "niuniu/images/sp_banker_waitup.png"
                                                   : "niuniu/images/sp_banker_wantup.png";
  _table.find<Sprite>("btn_banker_up/sp_bankerState")->setPicture(picture);
}

void NiuNiuBankerPanel::setBankerRound() {
  const bool shown = _queue.showsRound();
  _table.find("sp_banker_round_bg")->setVisible(shown);
  // While hidden the number keeps its old text; the call that shows it again also rewrites it.
  if (shown) {
    _table.find<DigitLabel>("sp_banker_round_bg/alb_banker_round")
        ->setText(fmt::format("{}", _queue.bankerRound));
  }
}

}  // namespace vorla::nn
