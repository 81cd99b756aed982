#pragma once

#include <functional>
#include <optional>

#include "app/lobby/common/WireId.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {
struct RedEnvelopeSignUpReply;
}

namespace vorla::ddz {

struct AgainStartOffer {
  WireId roomId;
  std::optional<UnixTime> deadline;  ///< when the player is sent back to the lobby
  std::function<void()> onAccepted;  ///< opens the wait for the next game
};

inline constexpr BoxKey<AgainStartOffer> MB_AGAIN_START_DDZ{
    "src.app.doudizhu.controllers.MsgBoxAgainStartDDZ"};

/// After a hand in a red-envelope room: OK plays again, and Back returns to the lobby.
class MsgBoxAgainStartDDZ : public VorlaMsgBox {
public:
  explicit MsgBoxAgainStartDDZ(AgainStartOffer offer) : _offer(std::move(offer)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsBackMask() const override { return false; }
  bool IsShowAnimation() const override { return false; }
  void OnKeypadConfirm() override { OnAgainStartClick(); }
  void OnKeypadBack() override { OnBackClick(); }

private:
  void OnAgainStartClick() const;
  static void OnBackClick();
  void OnSignUpReply(const RedEnvelopeSignUpReply& reply);
  void OnAnswer(const RedEnvelopeSignUpReply& reply);

  AgainStartOffer _offer;
};

}  // namespace vorla::ddz
