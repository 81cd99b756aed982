#pragma once

#include <optional>
#include <string>

#include "app/doudizhu/standalone/controllers/LoadingController.h"
#include "app/doudizhu/standalone/controllers/UpgradeResultViewController.h"
#include "app/doudizhu/standalone/controllers/UpgradeViewController.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "app/doudizhu/standalone/scenes/GameState.h"

namespace vorla::ddz {

/// Start-up: the figure runs while the loading controller takes its steps. A failed step stops it
/// behind a dialog that retries or leaves; an upgrade shows its progress. The player's volumes
/// are read here from the saved game state.
class LoadingScene : public BaseScene {
public:
  explicit LoadingScene(Json argument = {}) : _argument(std::move(argument)) {}

  void showNetworkErrorDialog(std::optional<std::string> text = std::nullopt);
  void showUpgradeErrorDialog(UpgradeResultViewController::Type type);

  LoadingController& loadingController() const { return *loadingNode; }
  UpgradeViewController& upgradeView() const { return *upgradeController_; }

protected:
  void OnCreate() override;
  void onEnter() override;

  bool onKeypadBack() override;
  bool onVoiceInput(std::string_view word) override;
  VoiceQuery onVoiceQuery() override;

private:
  void onLoadingEvent(LoadingEvent event, const Json& payload);
  void onUpgradeRequired(const Json& payload);
  void onUpgradeInfo(const Json& payload);
  void onWantExitApp();

  Json _argument;
  Handle<LoadingController> loadingNode;
  Handle<UpgradeViewController> upgradeController_;
};

}  // namespace vorla::ddz
