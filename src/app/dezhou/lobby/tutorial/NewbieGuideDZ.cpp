/*
 * Plays the tutorial's fixed hand on a real table core, with made-up records in place of a
 * server's. `OnCreate` builds the core from a local snapshot, and `OnShow` draws the opening
 * position and then opens the lesson box, which gets a handle to this table. From then on
 * `NewbieGuideSteps` puts a step's entries on timers, and `Run` turns each entry into the record
 * that the table's own operation takes. The core must exist before any of these operations, since
 * they all go through `_core`.
 */
#include "app/dezhou/lobby/tutorial/NewbieGuideDZ.h"

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/core/HoldemUserDZ.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

// The blinds here must agree with the script, which takes 5 and 10 from stacks of 1000 and carries
// on from 995 and 990.
TableSnapshotDZ Snapshot(const LoginInfoDZ& user) {
  TableSnapshotDZ data;
  data.table.id = IdDZ::From(Json(10019));
  data.table.name = "房间";
  data.table.small_blind = 5;
  data.table.big_blind = 10;
  data.table.cost = 400;
  data.table.cost_max = 2000;
  data.table.min_enter_gold = 400;
  data.table.operation_cd = 14;
  data.table.state = "waiting";
  data.table.sits = NewbieSeatsDZ(user.id, user.nickname, user.picture);
  data.buttons = TurnButtonsDZ{};
  return data;
}

}  // namespace

NewbieGuideDZ::NewbieGuideDZ() = default;
NewbieGuideDZ::~NewbieGuideDZ() = default;

void NewbieGuideDZ::OnCreate() {
  const LoginInfoDZ& user = HoldemUserDZ();
  _me = user.id;
  _csb = AddLayout("dezhou/csb_dz_play.csb");
  const TableSnapshotDZ data = Snapshot(user);
  // The core gets a plain pointer to `_controls`. That member is declared before `_core` and so is
  // destroyed after it, which keeps the pointer good for the core's whole life.
  _core = std::make_unique<TableCoreDZ>(_csb,
                                        TableSetupDZ{.delays = Handle<Node>(*this),
                                                     .drawOn = Handle<Node>(*this),
                                                     .pileInset = 28,
                                                     .chipSoundAfterEveryBet = true,
                                                     .usesPotText = false,
                                                     .turns = &_controls},
                                        data);
  const TableInfoDZ& table = data.table;
  _csb->find<Label>("Text_room")
      ->setText(table.name + "   盲注 " + std::to_string(table.small_blind) + "/" +
                std::to_string(table.big_blind));
  _csb->find("Text_table_tip")->setVisible(false);
}

// The blinds are drawn before the lesson box opens, because the first bets of the script already
// count them.
void NewbieGuideDZ::OnShow() {
  ReloadPlayerView();
  PlayStart();
  ConfirmDealer(NewbieDealerDZ(_me));
  OpenBox(BoxDZ::NewbieGuideBoxDZ, Handle<NewbieGuideDZ>(*this));
  _update = everyFrame([this] { _core->update(); });
}

void NewbieGuideDZ::OnClose() {
  _update = {};
}

// Delays count from this call, not from the entry before: in step 3 the entries at 0.5 and 1.5 run
// one second apart. The call returns at once, so asking for another step before the last delay is
// over would mix the two.
void NewbieGuideDZ::NewbieGuideSteps(int step) {
  for (const NewbieEntryDZ& entry : NewbieGuideScriptDZ(step)) {
    // An entry at 0 runs inside the call, so the user's own bet is drawn before any timer starts.
    if (entry.at <= 0) {
      Run(entry.record);
    } else {
      after(entry.at, [this, record = entry.record] { Run(record); });
    }
  }
}

void NewbieGuideDZ::Run(const NewbieRecordDZ& record) {
  const auto id = [this](NewbieSeatDZ who) { return NewbieIdDZ(who, _me); };
  std::visit(
      [&](const auto& step) {
        using T = std::decay_t<decltype(step)>;
        if constexpr (std::is_same_v<T, NewbieTurnDZ>) {
          TurnOperation(
              {.sit_id = SeatOf(step.who), .player_id = id(step.who), .buttons = step.buttons});
        } else if constexpr (std::is_same_v<T, NewbieBetDZ>) {
          // A bet ends the turn, so its ring and countdown go before the chips are drawn.
          _core->betting.RemoveRing();
          CloseBoxOfType(BoxDZ::CountdownTimerDZ.type);
          PlayerBet({.sit_id = SeatOf(step.who),
                     .player_id = id(step.who),
                     .type = step.type,
                     .num = step.num,
                     .bet = step.bet,
                     .curr_wager = step.curr_wager});
        } else if constexpr (std::is_same_v<T, NewbieFoldDZ>) {
          PlayerDiscard({.sit_id = SeatOf(step.who), .player_id = id(step.who)});
        } else if constexpr (std::is_same_v<T, PotRecordDZ>) {
          PlayerJackpotChange(step);
        } else if constexpr (std::is_same_v<T, NewbieDealDZ>) {
          SendCard({.card1 = step.card1, .card2 = step.card2});
        } else if constexpr (std::is_same_v<T, NewbieBoardDZ>) {
          // A flop with `first` 1 fills places 1, 2 and 3 after 0, 0.2 and 0.4 seconds; a single
          // card is drawn at once.
          for (std::size_t i = 0; i < step.cards.size(); ++i) {
            const int place = step.first + static_cast<int>(i);
            if (i == 0) {
              SendTableCardAni(place, step.cards[i]);
            } else {
              after(0.2 * static_cast<double>(i),
                    [this, place, card = step.cards[i]] { SendTableCardAni(place, card); });
            }
          }
          _core->cards.ShowHandName(step.card_type_str);
        } else {
          // The last branch takes whatever the tests above did not name, now just
          // `NewbieShowdownDZ`. A new kind of record needs its own branch, or it would settle the
          // hand.
          TableSettlement(NewbieSettlementDZ(_me));
        }
      },
      record);
}

}  // namespace vorla::dz
