#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/BoxKey.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "engine/core/Global.h"

namespace vorla {

/// A line of the command line and the settings file that belongs to a game: `--doudizhu-port`.
struct GameOption {
  enum class Kind { Port, Url, Text, Flag };

  std::string name;  ///< without the dashes
  std::string description;
  Kind kind = Kind::Text;
  bool secret = false;  ///< listed with the secrets, which are best kept in the settings file
  std::variant<std::function<int&(Settings&)>, std::function<std::string&(Settings&)>,
               std::function<bool&(Settings&)>>
      field;
};

/// `GameSetting("doudizhu-port", "8000 by default", &DoudizhuSettings::doudizhuPort)`.
template <class Record>
GameOption GameSetting(std::string name, std::string description, int Record::*field) {
  return {std::move(name), std::move(description), GameOption::Kind::Port, false,
          std::function<int&(Settings&)>(
              [field](Settings& settings) -> int& { return settings.games.Of<Record>().*field; })};
}

template <class Record>
GameOption GameSetting(std::string name, std::string description, std::string Record::*field,
                       GameOption::Kind kind = GameOption::Kind::Text, bool secret = false) {
  return {std::move(name), std::move(description), kind, secret,
          std::function<std::string&(Settings&)>([field](Settings& settings) -> std::string& {
            return settings.games.Of<Record>().*field;
          })};
}

/// `GameSetting("ver-ge-120", "...", &ShellSettings::verGE120)`: a flag, true when given.
template <class Record>
GameOption GameSetting(std::string name, std::string description, bool Record::*field) {
  return {std::move(name), std::move(description), GameOption::Kind::Flag, false,
          std::function<bool&(Settings&)>(
              [field](Settings& settings) -> bool& { return settings.games.Of<Record>().*field; })};
}

/// A game that shows as a box over the lobby when its card in the game list is chosen.
struct LobbyBox {
  /// The card: one whose `mainClass` is this word, or else one of this `type` whose pack is in.
  std::optional<std::string> mainClass;
  std::optional<int> type;
  BoxKey<> tv;
  std::optional<BoxKey<>> phone;  ///< when the phone has a form of its own

  /// The NAME of the built-in card `vl_hall_game_NAME.png`, which shows until the server's own has
  /// come, when it is not the name that the game list gives the game.
  std::optional<std::string> card;

  /// The phone's form is played with the device held upright, and the hall's notices turn with it.
  bool phoneUpright = false;
};

/// All that the hall knows of one game, in one place. A game is entered in any of three ways: by
/// a module key (`ChangeModule`), by the class path that the game list names (the lobby builds
/// the manager and hands it to `ChangeManager`), or as a box over the lobby.
struct GameRegistration {
  std::string name;  ///< its folder under app/

  std::optional<MODULE> module;
  VorlaModuleDefine::Creator createModule;

  /// Dots and slashes name the same class: "src.app.dezhou.X" is "src/app/dezhou/X".
  std::vector<std::string> classPaths;
  VorlaModuleDefine::GameCreator createGame;

  std::vector<LobbyBox> lobbyBoxes;

  /// Loaded behind the module's loading layer, one a frame, and released when it leaves.
  std::vector<std::string> plists;

  /// Searched for bare file names, after the update folder's copy of each.
  std::vector<std::string> resourceFolders;

  /// Whether its modules take the keys themselves; the hall then has them only while a hall box
  /// shows.
  bool takesKeys = false;

  std::vector<GameOption> options;

  /// Makes and publishes what the game keeps for the whole run; dropped when the hall ends.
  std::function<std::shared_ptr<void>()> publish;

  /// Registers its boxes, by key or by class path.
  std::function<void()> registerBoxes;
};

/// The games of this build, fixed when the hall starts.
class VorlaGames {
public:
  /// Makes and publishes each game's objects, in the order of the games.
  explicit VorlaGames(std::vector<GameRegistration> games);
  VorlaGames(const VorlaGames&) = delete;
  VorlaGames& operator=(const VorlaGames&) = delete;
  ~VorlaGames();

  const std::vector<GameRegistration>& All() const { return _games; }

  /// Every game's resource folders, in the order of the games.
  std::vector<std::string> ResourceFolders() const;

  /// The box that a card of the game list opens over the lobby, if a game is one.
  std::optional<BoxKey<>> BoxByClass(std::string_view mainClass) const;
  std::optional<BoxKey<>> BoxByType(int type) const;

  /// The name of the built-in card of the game list's card with that `mainClass`, when a game that
  /// is a box names its own.
  std::optional<std::string> CardByClass(std::string_view mainClass) const;

  /// The boxes in which games are played over the lobby, in both forms; or only the phone's forms
  /// that are played with the device held upright.
  std::vector<BoxKey<>> GameBoxes() const;
  std::vector<BoxKey<>> UprightGameBoxes() const;

  /// Registers each game's modules and boxes, once the hall's tables stand.
  void Register() const;

private:
  std::vector<GameRegistration> _games;
  std::vector<std::shared_ptr<void>> _objects;
};

inline Global<VorlaGames> G_VorlaGames{"G_VorlaGames"};

}  // namespace vorla
