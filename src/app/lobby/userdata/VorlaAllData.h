#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Global.h"

namespace vorla {

class GameMarqueeData;
class VorlaItemData;
class VorlaMailData;
class VorlaRoomData;
class VorlaTakeTokenAction;
class VorlaUserData;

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

  /// A game's own data part, made on the first call and kept for the rest of the run.
  template <class Part>
  Part& GetData(std::string_view modulePath) {
    auto& part = _games[std::string(modulePath)];
    if (!part) part = std::make_shared<Part>();
    return *std::static_pointer_cast<Part>(part);
  }

  /// Set by a game table, which wants no spinner while input is blocked.
  bool GetIsSwallow() const { return _isSwallow; }
  void SetIsSwallow(bool isSwallow) { _isSwallow = isSwallow; }

private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
  std::map<std::string, std::shared_ptr<void>, std::less<>> _games;  ///< gone before the parts
  bool _isSwallow = false;
};

inline Global<VorlaAllData> G_VorlaAllData{"G_VorlaAllData"};

}  // namespace vorla
