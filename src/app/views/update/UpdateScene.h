#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla {

/// The first screen. Online it shows how the update is getting on; then it starts the hall.
class UpdateScene : public Node {
protected:
  void onEnter() override;

private:
  void BuildScreen();
  void OnProgress(int percent, const std::string& text) const;
  void OnSuccess() const;
  void OnError(const std::string& text);
  void OnBackReleased();

  /// After a first Back, or an error, the next Back ends the app.
  bool _backEnds = false;
};

}  // namespace vorla
