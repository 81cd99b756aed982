#pragma once

#include <functional>
#include <string>

#include "app/views/update/ResourceUpdate.h"
#include "engine/scene/Node.h"

namespace vorla {

struct GamePackConfig;

/// Installs the pack of a downloadable game, one at a time. Its question to a player off Wi-Fi is
/// its child, so it belongs over the lobby, centred.
class GameLoader : public Node {
public:
  struct Delegate {
    std::function<void(int percent)> OnProgress;
    std::function<void()> OnSuccess;

    /// The pack will not come: it was declined or refused, or the fetch failed.
    std::function<void()> closeDownLoading;
  };

  explicit GameLoader(Delegate delegate);

  /// Whether a game's pack is there, installed or built in. Only its version file's being counts.
  static bool GameIsLatestVersion(std::string_view versionFile);

  bool isLoading() const { return _state != State::Idle; }
  void downLoad(const std::string& gameName);

protected:
  void OnCreate() override;
  void onExit() override { releaseAssetManager(); }

private:
  enum class State { Idle, Asking, Fetching };

  void OnPackConfig(const GamePackConfig& config);
  void OnNoAnswer();
  void OnFoundNewVersion();
  void OnUpdateEnd(ResourceUpdate::Result result);
  void closeDownLoading();
  void releaseAssetManager();

  Delegate _delegate;
  State _state = State::Idle;
  std::string _gameName;
  std::optional<std::string> _newVersion;
  std::optional<ResourceUpdate> _update;
};

}  // namespace vorla
