#pragma once

#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

/// The partner's two pictures, 1.8 s each, and then the loading scene. Keys do nothing here.
class HovrinSplashLayer : public Node {
public:
  void hide1AndShow2();
  void splashCompleted();

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  Handle<Node> background1_;
  Handle<Node> background2_;
};

class HovrinSplashScene : public BaseScene {
protected:
  void OnCreate() override;
};

}  // namespace vorla::ddz
