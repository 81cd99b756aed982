#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/doudizhu/standalone/models/KeptList.h"
#include "app/doudizhu/standalone/scenes/GameState.h"
#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"
#include "engine/scene/Handle.h"

namespace vorla {
class Node;
}

namespace vorla::ddz {

/// The application as the stand-alone shell needs it. The hall offers none of this, so only a
/// stand-alone edition publishes one.
class ShellApp {
public:
  virtual ~ShellApp() = default;

  virtual void enterLoadingScene() = 0;
  virtual void enterHallScene() = 0;

  /// Ends the app.
  virtual void exit() = 0;

  virtual Handle<Node> currentRunningScene() const = 0;

  /// Whether the host can be asked for the account balance.
  virtual bool isVerGE120() const = 0;

  /// The nickname that the distribution channel gives the player, if any.
  virtual std::optional<std::string> channelNickname() const = 0;
};

inline Global<ShellApp> G_ShellApp{"G_ShellApp"};

/// What the shell keeps while it runs: the server's lists, the opened game state, and whether the
/// sign-up board is still to open by itself.
struct ShellState {
  KeptList MailData{"mail"};
  KeptList ActivityData{"activities"};
  KeptList AnnouncementData{"announcements"};

  /// Empty until the loading scene opens it.
  std::unique_ptr<GameState> GameStateStorage;

  bool isFirst = true;
};

inline Global<ShellState> G_ShellState{"G_ShellState"};

}  // namespace vorla::ddz
