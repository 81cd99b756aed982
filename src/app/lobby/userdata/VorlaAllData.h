#pragma once

#include <memory>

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

  /// Set by a game table, which wants no spinner while input is blocked.
  bool GetIsSwallow() const { return _isSwallow; }
  void SetIsSwallow(bool isSwallow) { _isSwallow = isSwallow; }

private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
  bool _isSwallow = false;
};

inline Global<VorlaAllData> G_VorlaAllData{"G_VorlaAllData"};

}  // namespace vorla
