#pragma once

#include "app/doudizhu/components/Popup.h"
#include "engine/core/events/Signal.h"

namespace vorla::ddz {

/// How an upgrade ended: a new installation package is needed, the scripts failed, or they came.
class UpgradeResultViewController : public Popup {
public:
  enum class Type { NewBinary, Failed, Success };

  explicit UpgradeResultViewController(Type type);

  /// Carries the type.
  Signal<Type> ConfirmEvent;
  Signal<> CancelEvent;

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override;
  bool onKeypadBack() override;

private:
  Type _type;
};

}  // namespace vorla::ddz
