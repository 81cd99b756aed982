#pragma once

#include <cstdint>

#include "app/views/dialogs/StartupDialog.h"

namespace vorla {

/// The release notes and the progress of a package download.
class ApkUpdateBox : public StartupDialog {
public:
  explicit ApkUpdateBox(std::string text)
      : StartupDialog("csb_apk_download_tip.csb"), _text(std::move(text)) {}

  /// Without a total, any byte at all counts as the whole.
  void updateRatio(std::int64_t current, std::int64_t total);

protected:
  void OnCreate() override;

private:
  std::string _text;
};

}  // namespace vorla
