/*
 * Keeps records as JSON in one file, each in a slot named by the MD5 of its key, so several keys
 * can share the file.
 */
#include "app/doudizhu/standalone/scenes/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/encoding/Digest.h"
#include "engine/storage/FileSystem.h"

namespace vorla::ddz {

// The key itself stays out of the file.
GameState::GameState(std::string file, std::string key)
    : _path(G_Files->writablePath(file)), _slot(md5(key)) {}

Json GameState::load() const {
  const auto text = readFile(_path);
  if (!text) return Json::object();
  const Json stored = Json::parse(*text).value_or(Json())[_slot];
  // A slot that is missing or holds no object loads as an empty object.
  return stored["data"].isObject() ? stored["data"] : Json::object();
}

bool GameState::save(const Json& record) {
  // Reads the whole file first, so that the slots of other keys survive the write.
  Json whole = Json::parse(readFile(_path).value_or("")).value_or(Json::object());
  whole.set(_slot, Json::object({{"data", record}}));
  if (writeFile(_path, whole.dump())) return true;
  logWarning("the game state cannot be saved");
  return false;
}

}  // namespace vorla::ddz
