#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "app/niuniu/views/NiuNiuPlayer.h"

namespace vorla::nn {

/// The five hands on the table, the banker's first, and the deal that brings their cards.
class NiuNiuHands {
public:
  /// The hands lie where `table` holds `p_cards_player1..5`; the deal's steps wait on `steps`, and
  /// go on while `dealing`.
  NiuNiuHands(Node& table, Node& steps, std::function<bool()> dealing);

  /// Deals the hands from a pile, one card to each hand a pass, and turns them over in turn.
  void setPushCards(const Hands& hands);
  /// Lays the hands face up at once.
  void showPushCards(const Hands& hands);
  /// Takes the cards away, and stops the deal of those it takes.
  void removeAllCards();
  void openAllCards();

private:
  Node& _table;
  Node& _steps;
  std::function<bool()> _dealing;
  std::vector<std::unique_ptr<NiuNiuPlayer>> players;
  /// Grows whenever the cards are taken away, so that the steps of a deal under way stop.
  int cardsTakenAway = 0;
};

}  // namespace vorla::nn
