#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Global.h"

namespace vorla {

class GameMarqueeData;
class VorlaItemData;
class VorlaMailData;
class VorlaRoomData;
class VorlaTakeTokenAction;
class VorlaUserData;

/// What one screen leaves for a later one to know.
struct RunFlags {
  bool VORLA_IS_NEW_USER = false;

  /// Go straight to a Hold'em table.
  bool GLOBAL_AUTODZ = false;

  /// An offline purchase is under way.
  bool GLOBAL_ISBUY = false;

  /// The offline room that was last signed up for.
  std::int64_t GLOBAL_ROOMID = 100001;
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

  /// Set by a game table, which wants no spinner while input is blocked.
  bool GetIsSwallow() const { return _isSwallow; }
  void SetIsSwallow(bool isSwallow) { _isSwallow = isSwallow; }

  RunFlags flags;

private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
  bool _isSwallow = false;
};

inline Global<VorlaAllData> G_VorlaAllData{"G_VorlaAllData"};

}  // namespace vorla
