#pragma once

#include "app/views/dialogs/StartupDialog.h"

namespace vorla {

/// Asks for a new package to be installed or, with a title, shows the maintenance notice. It never
/// closes: refusing ends the app, as does the notice's one button.
class CommonYesNoBox : public StartupDialog {
public:
  struct Content {
    std::optional<std::string> text;
    std::optional<std::string> title;
    std::function<void()> onWantInstallApp;
  };

  explicit CommonYesNoBox(Content content)
      : StartupDialog("csb_apk_yesno_tip.csb"), _content(std::move(content)) {}

protected:
  void OnCreate() override;

private:
  void BecomeNotice(const std::string& title);
  bool OnKey(KeyName key) const;
  void OnOk();

  Content _content;
};

}  // namespace vorla
