#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/minigames/fisherman/FishermanRecords.h"

namespace vorla {

/// What a cast caught: the tickets for each kind of fish, how many, and the whole.
class VorlaMsgBoxFishermanResults : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxFishermanResults(FishermanHookReply reply) : _reply(std::move(reply)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

private:
  FishermanHookReply _reply;
};

}  // namespace vorla
