#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "support/Hall.h"

namespace vorla::test {

/// The hall with the stand-in server's four contests. A blank module takes the table's place.
class ContestTest : public DeviceTest {
protected:
  static constexpr RoomId CLASSIC = 201;
  static constexpr RoomId PROMOTION = 202;
  static constexpr RoomId RED_ENVELOPE = 203;
  static constexpr RoomId TIMED = 204;

  /// Goes to the lobby's contest rooms, online unless the settings say otherwise.
  void enter();

  /// Chooses the room in the lobby, as a player would.
  void openRoom(RoomId id);

  /// Before `enter`: gives the classic room these members in place of its own.
  void changeClassicRoom(std::string_view members);

  /// Has the server start the room's contest, and then end the game with the push.
  void playUntil(RoomId id, VorlaCommand push, const Json& result);

  /// Back on a television, the named button on a phone.
  void dismiss(std::string_view button);

  /// OK on a television, the named button on a phone.
  void confirm(std::string_view button);

  /// The room of each request with the code.
  std::vector<RoomId> roomsSent(VorlaCommand code) const;

  static Json json(std::string_view text);
  static Json merged(Json object, std::string_view members);

  /// The texts or the pictures that a list's cells show under the name; "" where there is none.
  static std::vector<std::string> column(std::string_view list, std::string_view name);
  static float scrolled(std::string_view list);

  /// The room with which the table was last entered.
  std::optional<RoomId> table;
};

}  // namespace vorla::test
