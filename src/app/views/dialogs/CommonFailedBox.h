#pragma once

#include "app/views/dialogs/StartupDialog.h"

namespace vorla {

/// A toast that slides in at the top edge and stays until its screen goes.
class CommonFailedBox : public StartupDialog {
public:
  explicit CommonFailedBox(std::string text)
      : StartupDialog("csb_apk_tips.csb"), _text(std::move(text)) {}

protected:
  void OnCreate() override;

private:
  std::string _text;
};

}  // namespace vorla
