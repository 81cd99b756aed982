#pragma once

#include <functional>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::ddz {

inline constexpr BoxKey<std::function<void()>> MB_LOADING_DDZ{
    "src.app.doudizhu.VorlaMsgBoxLoadingDDZ"};

/// Holds the player until the hall announces a red-envelope round, and then runs its callback.
class VorlaMsgBoxLoadingDDZ : public VorlaMsgBox {
public:
  /// The announcement is lost if the connection drops, so after this the player may leave.
  static constexpr Seconds PATIENCE = 30;

  explicit VorlaMsgBoxLoadingDDZ(std::function<void()> onStart) : _onStart(std::move(onStart)) {}

private:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }
  void OnKeypadBack() override;
  void OfferWayOut();

  std::function<void()> _onStart;
  bool _offersWayOut = false;
};

}  // namespace vorla::ddz
