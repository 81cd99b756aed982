#pragma once

#include <array>
#include <map>

#include "app/dezhou/lobby/table/core/TableChipsDZ.h"
#include "app/dezhou/lobby/table/views/CardFaceDZ.h"

namespace vorla {
class Label;
}

namespace vorla::dz {

/// The hole cards as they are dealt, the board and the name of the user's best hand.
class TableCardsDZ {
public:
  TableCardsDZ(TableStageDZ& stage, TableSeatsDZ& seats);

  void SendCard(const DealRecordDZ& message);
  void SendTableCardAni(int place, std::optional<CardCode> code);
  void GMPublicCards(const std::vector<std::optional<CardCode>>& codes);

  /// A board card at once, face up, as in a resumed hand.
  void PlaceBoardCard(int place, CardCode code);

  /// The user's best hand; nothing for an empty name.
  void ShowHandName(const std::string& name);
  void HideHandName();

  void ClearTable();

  Handle<CardSpriteDZ> BoardCard(int place) const;
  Vec2 BoardSpot(int place) const;

  std::array<Handle<Node>, BOARD_SIZE> _tablePlaceholderCards;
  std::map<int, Handle<CardSpriteDZ>> _tableCards;   ///< by board spot 1 to 5
  std::vector<Handle<CardSpriteDZ>> _GMPublicCards;  // NOLINT(bugprone-reserved-identifier)
  bool _isSendCardsEnd = false;
  bool _isShowCardsEnd = false;
  Handle<Node> _cardTypeSprite;
  Handle<Label> _cardTypeText;

private:
  void TurnUpMine(const DealRecordDZ& message);
  void EndDeal(const DealRecordDZ& message);
  Handle<CardSpriteDZ> NewCard(int place, std::optional<CardCode> code, Vec2 at, Node& parent,
                               int z);

  TableStageDZ& _stage;
  TableSeatsDZ& _seats;
};

}  // namespace vorla::dz
