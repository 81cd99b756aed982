/*
 * Declares the election step of a hand, which works on the shared table and hand and itself keeps
 * just the view of the public cards.
 */
#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class MyHand;

/// Calling, grabbing and naming the landlord.
class LandlordFlow {
public:
  LandlordFlow(Table& table, MyHand& hand);

  void removePublicCards() { removeIfPresent(_publicCardView); }

private:
  enum class Round { Call, Grab };

  void listenToReplies();
  void listenToModels();

  void onTurn(TableSeat& seat, Round round);
  void onAnswer(TableSeat& seat, std::string_view mark);
  void handleConfirmedLordResult(const LordInfo& info);
  void takeLordCards(const LordInfo& info);
  void onTableConfirmedLord();
  void onPlayerIdentityRecongnized(TableSeat& seat);
  void showLandlord(TableSeat& seat);

  // Table and hand are held by reference and must outlive this object.
  Table& _table;
  MyHand& _hand;
  Handle<Node> _publicCardView;
};

}  // namespace vorla::ddz
