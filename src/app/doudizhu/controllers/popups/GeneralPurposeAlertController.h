#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// The title of nearly every alert and question at the table.
inline constexpr std::string_view TABLE_TIP_TITLE = "温馨提示";

/// A message that only OK or its button closes.
class GeneralPurposeAlertController : public Popup {
public:
  static constexpr std::string_view NAME = "generalpurposealert";

  GeneralPurposeAlertController(std::string_view title, std::string_view body,
                                std::function<void()> onConfirm = {});

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override {
    press(find("btnOk"));
    return true;
  }

private:
  void onBtnOkClicked();

  std::function<void()> _onConfirm;
};

}  // namespace vorla::ddz
