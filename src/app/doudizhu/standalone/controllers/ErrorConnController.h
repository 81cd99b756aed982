#pragma once

#include <optional>
#include <string>

#include "app/doudizhu/components/Popup.h"
#include "engine/core/events/Signal.h"

namespace vorla::ddz {

/// A failed step of start-up: retry, or leave. Retry closes it; cancel leaves it to the scene.
class ErrorConnController : public Popup {
public:
  explicit ErrorConnController(std::optional<std::string> text = std::nullopt);

  Signal<> ConfirmEvent;
  Signal<> CancelEvent;

  void onBtnRetryClicked();
  void onBtnCancelClicked();

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override;
  bool onKeypadBack() override;
  bool onVoiceInput(std::string_view word) override;
  VoiceQuery onVoiceQuery() override;

private:
  std::optional<std::string> text_;
};

}  // namespace vorla::ddz
