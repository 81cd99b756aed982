#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Global.h"

namespace vorla {

class GameMarqueeData;
class VorlaItemData;
class VorlaMailData;
class VorlaRoomData;
class VorlaTakeTokenAction;
class VorlaUserData;

/// The module path of a game's data part, with the part's class:
/// `inline constexpr DataKey<DZData> DZ_DATA{"src.app.dezhou.userdata.DZData"};`.
template <class Part>
struct DataKey {
  std::string_view path;
};

/// The player data model. Screens read its parts and listen to their events; none sees a reply.
class VorlaAllData {
public:
  VorlaAllData();
  ~VorlaAllData();

  VorlaUserData& GetUserData();
  VorlaRoomData& GetRoomData();
  VorlaMailData& GetMailData();
  VorlaItemData& GetItemData();
  GameMarqueeData& GetDDZData();
  GameMarqueeData& GetSGJData();
  VorlaTakeTokenAction& GetTakeTokenActiion();

  /// A game's own data part by its module path, made on the first call and kept for the rest of
  /// the run: `GetData(DZ_DATA)`. A part that is a hall data part joins the hall connection then,
  /// after the hall's own. Dots and slashes in the path are one.
  template <class Part>
  Part& GetData(DataKey<Part> key) {
    auto& [type, part] = _games[ModulePathKey(key.path)];
    if (!part) {
      part = std::make_shared<Part>();
      type = typeid(Part);
    }
    expect(type == typeid(Part), "two classes are asked for at " + std::string(key.path));
    return *std::static_pointer_cast<Part>(part);
  }

  template <class Part>
  Part& GetData(std::string_view modulePath) {
    return GetData(DataKey<Part>{modulePath});
  }

  /// Set by a game table, which wants no spinner while input is blocked.
  bool GetIsSwallow() const { return _isSwallow; }
  void SetIsSwallow(bool isSwallow) { _isSwallow = isSwallow; }

private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
  static std::string ModulePathKey(std::string_view modulePath);

  struct GamePart {
    std::type_index type = typeid(void);
    std::shared_ptr<void> part;
  };
  std::map<std::string, GamePart, std::less<>> _games;  ///< gone before the parts
  bool _isSwallow = false;
};

inline Global<VorlaAllData> G_VorlaAllData{"G_VorlaAllData"};

}  // namespace vorla
