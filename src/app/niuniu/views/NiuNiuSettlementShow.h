#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/niuniu/models/NiuNiuTableModel.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "app/niuniu/views/NiuNiuChipDesk.h"
#include "app/niuniu/views/NiuNiuDeskBets.h"
#include "app/niuniu/views/NiuNiuTopSeats.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

class FramePacer;

/// The settlement on the table: the losing areas' chips go to the banker, the banker pays the
/// winning areas, their chips go to whoever bet on them, and then the board opens. Each step waits
/// for the chips of the last to come to rest, and does nothing once the round has moved on.
class NiuNiuSettlementShow {
public:
  struct Parts {
    Node& host;  ///< whose timers the steps wait on
    NiuNiuTableModel& model;
    NiuNiuChipDesk& chips;
    NiuNiuDeskBets& deskBets;
    NiuNiuTopSeats& topSeats;
    FramePacer& boardPacer;
    bool phone = false;
  };

  explicit NiuNiuSettlementShow(Parts parts) : _(parts) {}

  /// What the settlement push says the show and the board are to show.
  void TakeAccount(const NiuNiuAccount& account);
  /// A new round forgets the last settlement's golds.
  void ForgetAccount();
  void doAccount_step1();
  /// The board, if it shows, closes.
  void CloseBoard();
  /// The board closed; whether the table is to hear of it, which it is not while a new board
  /// takes the last one's place.
  bool BoardClosed();

private:
  void doAccount_step2();
  void doAccount_step3();
  std::vector<SeatStake> SeatStakesOn(int area) const;
  void WhenChipsRest(std::function<void()> next);
  void showAccountController();
  void OpenAccountBoard();
  void ShowSeatGolds();
  bool Showing() const;

  Parts _;
  AreaMap subTotal{};
  std::optional<std::int64_t> account_mybet;
  std::optional<std::int64_t> account_bankerbet;
  std::optional<SeatResults> sitdown_player_data;
  std::optional<NiuNiuAccount> accountData;
  Handle<Node> accountController;
  /// While a new settlement board takes the place of the last, whose closing ends nothing.
  bool replacingBoard = false;
};

}  // namespace vorla::nn
