/*
 * Holds the list of registered games and answers the lobby's questions from it. The constructor
 * checks each entry and publishes the games' objects, and `Register` passes their managers and
 * boxes on to the registries. The lookups walk the list in its order, so the first match wins.
 */
#include "app/lobby/mainmgr/module/VorlaGames.h"

#include <algorithm>
#include <ranges>

namespace vorla {
namespace {

// Wraps a creator so that the manager it makes carries the sheets and key setting of its
// registration. Both are copied into the closure, which therefore does not depend on `game` living
// on. A creator may return nothing, and that is passed on as it is.
VorlaModuleDefine::GameCreator WithRegistration(const VorlaModuleDefine::GameCreator& create,
                                                const GameRegistration& game) {
  return [create, plists = game.plists,
          takesKeys = game.takesKeys](const std::optional<EnterGameReply>& server) {
    auto manager = create(server);
    if (manager) {
      manager->SetGameSheets(plists);
      manager->SetTakesKeys(takesKeys);
    }
    return manager;
  };
}

BoxKey<> FormOf(const LobbyBox& box) {
  // A phone without a form of its own gets the one for the TV.
  return G_Settings->IsTv() ? box.tv : box.phone.value_or(box.tv);
}

void Check(const GameRegistration& game) {
  expect(!game.name.empty(), "a game is registered without a name");
  expect(game.module.has_value() == static_cast<bool>(game.createModule),
         "the game " + game.name + " needs both a module key and its manager, or neither");
  // `empty` is true when the paths are missing, so the two sides must differ: no paths and no
  // creator gives true against false and passes, while paths without a creator give false against
  // false and fail.
  expect(game.classPaths.empty() != static_cast<bool>(game.createGame),
         "the game " + game.name + " needs both class paths and their manager, or neither");
}

}  // namespace

VorlaGames::VorlaGames(std::vector<GameRegistration> games) : _games(std::move(games)) {
  for (const GameRegistration& game : _games) {
    Check(game);
    // Published in the order of the list, so a game may rely on the objects of those before it.
    if (game.publish) _objects.push_back(game.publish());
  }
}

VorlaGames::~VorlaGames() {
  // The last made goes first, as it may use those before it.
  while (!_objects.empty()) {
    // Popped one by one because a vector's own destructor promises no order.
    _objects.pop_back();
  }
}

std::vector<std::string> VorlaGames::ResourceFolders() const {
  std::vector<std::string> folders;
  for (const GameRegistration& game : _games) {
    folders.insert(folders.end(), game.resourceFolders.begin(), game.resourceFolders.end());
  }
  return folders;
}

std::optional<BoxKey<>> VorlaGames::BoxByClass(std::string_view mainClass) const {
  for (const GameRegistration& game : _games) {
    for (const LobbyBox& box : game.lobbyBoxes) {
      if (box.mainClass == mainClass) return FormOf(box);
    }
  }
  return std::nullopt;
}

std::optional<BoxKey<>> VorlaGames::BoxByType(int type) const {
  for (const GameRegistration& game : _games) {
    for (const LobbyBox& box : game.lobbyBoxes) {
      if (box.type == type) return FormOf(box);
    }
  }
  return std::nullopt;
}

std::optional<std::string> VorlaGames::CardByClass(std::string_view mainClass) const {
  for (const GameRegistration& game : _games) {
    for (const LobbyBox& box : game.lobbyBoxes) {
      // An entry without a card does not end the search; a later one of the same class may still
      // have it.
      if (box.mainClass == mainClass && box.card) return box.card;
    }
  }
  return std::nullopt;
}

std::vector<BoxKey<>> VorlaGames::GameBoxes() const {
  std::vector<BoxKey<>> boxes;
  for (const GameRegistration& game : _games) {
    for (const LobbyBox& box : game.lobbyBoxes) {
      // Both forms are listed, whatever the device, unlike in `FormOf`.
      boxes.push_back(box.tv);
      if (box.phone) boxes.push_back(*box.phone);
    }
  }
  return boxes;
}

std::vector<BoxKey<>> VorlaGames::UprightGameBoxes() const {
  std::vector<BoxKey<>> boxes;
  for (const GameRegistration& game : _games) {
    for (const LobbyBox& box : game.lobbyBoxes) {
      // Only the phone form can be upright; `VorlaMsgBoxTips` turns its text when one of these
      // shows.
      if (box.phone && box.phoneUpright) boxes.push_back(*box.phone);
    }
  }
  return boxes;
}

void VorlaGames::Register() const {
  for (const GameRegistration& game : _games) {
    if (game.module) {
      G_VorlaModuleDefine->Register(*game.module, game.createModule);
      // A module's sheets and keys are described apart from its creator; a class path has no such
      // entry, so below they travel inside the wrapped creator.
      G_VorlaModuleDefine->Describe(*game.module, {game.plists, game.takesKeys});
    }
    for (const std::string& path : game.classPaths) {
      G_VorlaModuleDefine->RegisterGame(path, WithRegistration(game.createGame, game));
    }
    if (game.registerBoxes) game.registerBoxes();
  }
}

}  // namespace vorla
