#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "engine/core/Clock.h"

namespace vorla::dz {

/// Who plays in the tutorial's hand: the user at server seat 1, `Lark` at 4 and `Finch` at 5.
enum class NewbieSeatDZ { Me, Lark, Finch };

/// The records of the script name a player; the user's id and name are read when they run.
struct NewbieTurnDZ {
  NewbieSeatDZ who;
  Chips bet = 0;
  std::optional<TurnButtonsDZ> buttons;
};
struct NewbieBetDZ {
  NewbieSeatDZ who;
  BetTypeDZ type;
  Chips num = 0;
  Chips bet = 0;
  Chips curr_wager = 0;
};
struct NewbieFoldDZ {
  NewbieSeatDZ who;
};
struct NewbieDealDZ {
  CardCode card1;
  CardCode card2;
};
/// The flop from spot 1, or the turn or the river at its spot, with the user's hand name.
struct NewbieBoardDZ {
  int first = 1;
  std::vector<CardCode> cards;
  std::string card_type_str;
};
struct NewbieShowdownDZ {};

using NewbieRecordDZ = std::variant<NewbieTurnDZ, NewbieBetDZ, NewbieFoldDZ, PotRecordDZ,
                                    NewbieDealDZ, NewbieBoardDZ, NewbieShowdownDZ>;

/// One line of the script: what is drawn, and when, from the start of its step.
struct NewbieEntryDZ {
  Seconds at = 0;
  NewbieRecordDZ record;
};

/// The entries of steps 2 to 6; nothing for any other step.
const std::vector<NewbieEntryDZ>& NewbieGuideScriptDZ(int step);

/// The server seat of each player of the tutorial.
int SeatOf(NewbieSeatDZ who);

/// The seats, the dealer and the blinds before the first step, and the end of the hand, for
/// the user of that id and name.
std::vector<SeatRecordDZ> NewbieSeatsDZ(const IdDZ& me, const std::string& nickname,
                                        const std::string& picture);
DealerRecordDZ NewbieDealerDZ(const IdDZ& me);
SettlementDZ NewbieSettlementDZ(const IdDZ& me);
IdDZ NewbieIdDZ(NewbieSeatDZ who, const IdDZ& me);

}  // namespace vorla::dz
