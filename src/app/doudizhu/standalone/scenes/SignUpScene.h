#pragma once

#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

/// Holds the sign-up board, opened once however often the scene enters.
class SignUpScene : public BaseScene {
public:
  void start();

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  bool mIsInit = false;
};

/// While the flag is up, the first sign-up login opens the board on whatever scene shows.
[[nodiscard]] Subscription openBoardOnFirstSignUpLogin();

}  // namespace vorla::ddz
