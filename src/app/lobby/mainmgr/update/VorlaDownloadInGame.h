#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// Updates the hall's resources unseen while the app runs, and removes itself when that is done.
class VorlaDownloadInGame : public Node {
protected:
  void OnCreate() override;

private:
  void DownloadOver();
};

}  // namespace vorla
