#pragma once

#include "app/lobby/lobby/home/lists/MirroredCardCell.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// One contest room of the lobby's list: what it is, when it starts, and whether the player is in.
class VorlaLandlordRoomCell : public MirroredCardCell {
public:
  /// `index` counts from 1.
  VorlaLandlordRoomCell(int index, ContestRoom room);

  const ContestRoom& GetRoomDetail() const { return _roomDetail; }

protected:
  void OnCreate() override;
  void OnHighLight(bool on) override;
  void LoadWebPictures() override;

private:
  void ShowSignUp() const;
  void ShowBadge() const;
  void ShowStart();
  void ShowStartTime() const;
  void ShowTimeCounter();
  void ShowAsRedEnvelopeRoom() const;

  ContestRoom _roomDetail;
  Ticket _countdown;
};

}  // namespace vorla
