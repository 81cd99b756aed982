/*
 * Answers the shell's pages from fixtures and runs the contest sign-up beside the table. A request
 * it does not know yields false, which leaves it to the caller. Signing up prepares the table's
 * room, length and game-over callback, then sends the client a room login after a wait; the end of
 * the game leads to a mail. Both delays share one pending step.
 */
#include "peers/doudizhu/ShellDesk.h"

#include "peers/doudizhu/ScriptedTable.h"

namespace vorla::test {
namespace {

// These must equal System and Game in DoudizhuPeer::Service, since the peer casts the numbers
// straight across.
enum Service : std::uint32_t { SYSTEM = 4, GAME = 5 };

enum GameRequest {
  CHANGE_TABLE = 14,
  SAY = 31,
  SIGN_UP = 103,
  GIVE_UP = 109,
  LUCKY_DRAW_VIEW = 131,
  LOGIN_REWARD_VIEW = 137
};

enum GameReply {
  SIGN_UP_RESULT = 104,
  GIVE_UP_RESULT = 110,
  LUCKY_DRAW = 132,
  LOGIN_REWARD = 138,
  ROOM_LOGIN = 1015,
  SAID = 3000
};

constexpr int ACTIVITY = 401;
constexpr int ACTIVITY_LIST = 402;
constexpr int NEW_MAIL = 112;

/// The only contest that the shell signs up for.
constexpr int CONTEST_MODEL = 1;
constexpr int CONTEST_HANDS = 2;

/// Until two more players have signed up.
constexpr Seconds FILLING_TIME = 2;
constexpr Seconds MAIL_DELAY = 3;

Json refusal(int number, std::string_view error) {
  return Json::object({{"errno", number}, {"error", error}});
}

}  // namespace

ShellDesk::ShellDesk(Send send, ScriptedTable& table) : _send(std::move(send)), _table(table) {}

bool ShellDesk::onRequest(std::uint32_t service, const Json& request) {
  const auto type = request["t"].integerOr(-1);
  if (service == SYSTEM) {
    if (type != ACTIVITY) return false;
    _send(SYSTEM, ACTIVITY_LIST, tableFixture("activities"));
    return true;
  }
  if (service != GAME) return false;
  switch (type) {
    case LUCKY_DRAW_VIEW: _send(GAME, LUCKY_DRAW, tableFixture("luckyDraw")); return true;
    case LOGIN_REWARD_VIEW: _send(GAME, LOGIN_REWARD, tableFixture("loginReward")); return true;
    case SIGN_UP: signUp(request); return true;
    case GIVE_UP: giveUp(); return true;
    case CHANGE_TABLE: _table.changeTable(); return true;
    // Talk without a running game is dropped but still counts as handled, so it does not go on to
    // the table.
    case SAY:
      // Everyone at the table hears it, the speaker too.
      if (_table.isRunning()) {
        _send(GAME, SAID,
              Json::object({{"sayId", ScriptedTable::CLIENT_SEAT}, {"word", request["word"]}}));
      }
      return true;
    default: return false;
  }
}

void ShellDesk::signUp(const Json& request) {
  if (request["modelId"].integer() != CONTEST_MODEL) {
    return _send(GAME, SIGN_UP_RESULT, refusal(1, "没有这场比赛"));
  }
  if (_table.isRunning()) return _send(GAME, SIGN_UP_RESULT, refusal(2, "您已在比赛中"));
  _send(GAME, SIGN_UP_RESULT, Json::object({{"errno", 0}, {"modelId", CONTEST_MODEL}}));

  const Json room = tableFixture("contestRoom");
  // The client is sent one fixture and the table uses another, so the id is copied to make both
  // name the same room.
  _table.room = tableFixture("matchRoom").set("roomId", room["roomId"]);
  _table.handsPerGame = CONTEST_HANDS;
  _table.onGameOver = [this] { _next.after(MAIL_DELAY, [this] { mailTheResult(); }); };
  // This only invites the client. The table stays idle until the client's own request to start.
  _next.after(FILLING_TIME, [this, room] { _send(GAME, ROOM_LOGIN, room); });
}

void ShellDesk::giveUp() {
  // Stops whichever is pending, the room login or the result's mail.
  _next.cancel();
  _table.abandon();
  _send(GAME, GIVE_UP_RESULT, Json::object({{"errno", 0}, {"isMyself", 1}}));
}

void ShellDesk::mailTheResult() {
  const Json mail = tableFixture("contestMail");
  _send(
      SYSTEM, NEW_MAIL,
      Json::object({{"errno", 0}, {"mail_unread", ++_unreadMail}, {"list", Json::array({mail})}}));
}

}  // namespace vorla::test
