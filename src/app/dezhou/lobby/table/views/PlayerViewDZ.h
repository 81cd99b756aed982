#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/dezhou/lobby/table/models/Seats.h"
#include "app/dezhou/lobby/table/views/CardFaceDZ.h"
#include "app/dezhou/lobby/table/views/SeatEventsDZ.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
}

namespace vorla::dz {

/// One occupied seat: the head, name and stack, and two hole cards with their dark covers.
class PlayerViewDZ : public Node {
public:
  PlayerViewDZ(ClientSeat seat, SeatRecordDZ record, bool isMine, TableTag table);

  void SendCard(int card);
  void ShowSendCard();
  void ShowMyCardVal(const std::vector<CardCode>& codes);
  void ReloadCardSprite(int card, std::optional<CardCode> code);
  void HideCards();
  bool IsSendCardEnd() const;
  void FoldAni();
  void CardJitterAni();
  void MoveToHeadMiddle();
  void BlackShowAni(int card);
  void BlackAllHideAni();
  void SetChipNum(std::optional<Chips> amount);
  void SetIsTranslucent(bool translucent);
  bool GetIsTranslucent() const { return _isTranslucent; }
  void RestoreNickName();
  void ShowSelf() { setVisible(true); }

  /// Card 1 or 2; empty for any other number.
  Handle<Sprite> Card(int card) const;
  Vec2 CardHome(int card) const;

  ClientSeat _seatId;
  SeatRecordDZ _userData;
  bool _isMy = false;
  bool _masking = false;
  Handle<Sprite> _cardSprite1;
  Handle<Sprite> _cardSprite2;
  Handle<Node> _coverSprite1;
  Handle<Node> _coverSprite2;
  float _posX1 = 0;
  float _posY1 = 0;
  float _posX2 = 0;
  float _posY2 = 0;
  Handle<Node> _hpSprite;
  Handle<Label> _nickNameText;
  Handle<Label> _chipText;
  std::vector<CardCode> _cardList;
  bool _isTranslucent = false;
  bool _isCardJitter = false;

  /// Where dealt cards come from and folded ones go, in the seat's own space, by client seat.
  static constexpr std::array<Vec2, SEAT_COUNT> _startPotList{
      {{0, 432}, {648, 365}, {426, -189}, {-424, -189}, {-640, 365}}};

protected:
  void OnCreate() override;

private:
  float DealtScale() const { return _isMy ? 0.6F : 0.4F; }
  Vec2 DealPoint() const { return _startPotList[_seatId.Index()]; }
  void SetLook(int opacity);

  TableTag _table;
};

}  // namespace vorla::dz
