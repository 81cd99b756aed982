#pragma once

#include <string>

#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/lobby/mainmgr/box/BoxKey.h"
#include "engine/scene/Handle.h"

namespace vorla::dz {

class PlayLayerLobbyDZ;
class NewbieGuideDZ;

/// What the table's confirmation box says and does.
struct GeneralTipsRecordDZ {
  std::string title;
  std::string msg;
  std::string state;  ///< "zhanqi", "huanzhuo", "likai" or nothing
  IdDZ table_id;      ///< with "huanzhuo": the table to change to
};

/// The user's turn on a television.
struct PadArgumentsDZ {
  int length = DEFAULT_TURN_SECONDS;
  TurnButtonsDZ buttons;
  Handle<PlayLayerLobbyDZ> table;
  std::optional<int> left;
};

/// A seat's stats card.
struct UserInfoArgumentsDZ {
  SeatRecordDZ record;
  bool isMine = false;
};

/// The table's boxes, each opened by its class path, which is also its type.
namespace BoxDZ {
inline constexpr BoxKey<PadArgumentsDZ> CountdownTimerDZ{"src.app.dezhou.lobby.CountdownTimerDZ"};
inline constexpr BoxKey<Handle<PlayLayerLobbyDZ>> PlayMenuDZ{"src.app.dezhou.lobby.PlayMenuDZ"};
inline constexpr BoxKey<Handle<PlayLayerLobbyDZ>> PlayAddChipDZ{
    "src.app.dezhou.lobby.PlayAddChipDZ"};
inline constexpr BoxKey<GeneralTipsRecordDZ> GeneralTipsDZ{"src.app.dezhou.lobby.GeneralTipsDZ"};
inline constexpr BoxKey<> PlayMenuHelpDZ{"src.app.dezhou.lobby.PlayMenuHelpDZ"};
inline constexpr BoxKey<UserInfoArgumentsDZ> UserInfoDZ{"src.app.dezhou.lobby.UserInfoDZ"};
inline constexpr BoxKey<Handle<dz::NewbieGuideDZ>> NewbieGuideBoxDZ{
    "src.app.dezhou.lobby.NewbieGuideBoxDZ"};
}  // namespace BoxDZ

/// Registers the boxes above, and the tutorial's, with the hall's box table.
void RegisterTableBoxesDZ();

/// The leaving text of the three confirmations.
inline constexpr const char* LEAVING_TEXT = "您正在牌局中，离桌会失去下注的筹码，确定离开吗？";

}  // namespace vorla::dz
