/*
 * Declares a dialog that holds its caller's two callbacks and the choice that the keys have
 * selected.
 */
#pragma once

#include "app/views/dialogs/StartupDialog.h"

namespace vorla {

/// Offers a resource update that the player may skip.
class LoadingUpdateTips : public StartupDialog {
public:
  // Without a text the layout keeps its own. Both functions must be set, as they are called
  // without a check.
  struct Offer {
    std::optional<std::string> text;
    std::function<void()> startDownload;
    std::function<void()> notDownload;
  };

  explicit LoadingUpdateTips(Offer offer)
      : StartupDialog("csb_vl_loading_update_tips.csb"), _offer(std::move(offer)) {}

protected:
  void OnCreate() override;

private:
  enum class Choice { Update, Skip };

  bool OnKey(KeyName key);
  void Select(Choice choice);
  void Choose(Choice choice);

  Offer _offer;
  Choice _selected = Choice::Update;
};

}  // namespace vorla
