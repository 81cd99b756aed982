/*
 * Declares the scene of a contest offer and the popup it opens, which owns the model made from
 * that offer.
 */
#pragma once

#include "app/doudizhu/standalone/controllers/ShellPopups.h"
#include "app/doudizhu/standalone/models/ContestModels.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

/// The page of one contest offer.
class ContestSignUpLayerController : public ShellPopup {
public:
  explicit ContestSignUpLayerController(ContestModel model)
      : ShellPopup("ccb/ContestSignUpLayer", "比赛报名"), _model(std::move(model)) {}

  // Puts the game rule into the label; the scene calls it once, before the popup is shown.
  void loadUIComponents();
  const ContestModel& model() const { return _model; }

private:
  ContestModel _model;
};

/// Shows one contest offer.
class ContestSignUpScene : public BaseScene {
public:
  explicit ContestSignUpScene(Json offer) : _offer(std::move(offer)) {}

protected:
  void OnCreate() override;

private:
  // Held from construction until OnCreate builds the model from it.
  Json _offer;
};

}  // namespace vorla::ddz
