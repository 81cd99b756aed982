/*
 * Answers the requests of the Hold'em protocol from fixtures and pushes scripted messages to the
 * client. The constructor splits off the fixtures that hold a script and registers the handlers;
 * offerIn then ties the server to a hall, whose player supplies the gold. Script pushes wait in
 * one queue, which script fills and step drains from the front.
 */
#include "peers/dezhou/DezhouPeer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "peers/Fixtures.h"

namespace vorla::test {
namespace {

constexpr VorlaCommand LOGIN{100001};
constexpr VorlaCommand RELOGIN{100002};
constexpr VorlaCommand GOLD_CHANGE{100009};
constexpr VorlaCommand GOTO_ROOM{400003};
constexpr VorlaCommand FAST_ENTER{400011};
constexpr VorlaCommand CHANGE_TABLE{400013};

// Sent without awaiting a reply, so a real server gives none.
constexpr VorlaCommand ENTER_BACKGROUND{400015};
constexpr VorlaCommand NOTICE_AUTO_OUT_CARD{400020};

}  // namespace

DezhouPeer::DezhouPeer(int port) : HallPeer(port, "dezhou") {
  for (auto& member : loadFixtures("dezhou")) {
    // Moving the member out is fine because the loaded fixtures are not used after this loop.
    if (member.second.has("script")) _scripts.push_back(std::move(member));
  }
  silence(ENTER_BACKGROUND);
  silence(NOTICE_AUTO_OUT_CARD);
  answerWith(LOGIN, [this](const Json& data) { return login(data); });
  answerWith(RELOGIN, [this](const Json& data) { return login(data); });

  // The server opens a table only by sending it.
  for (const VorlaCommand code : {FAST_ENTER, CHANGE_TABLE}) {
    // The code is captured by value, since the handler runs long after the loop variable is gone.
    // It pushes the table before it returns the reply.
    answerWith(code, [this, code](const Json& data) {
      push(GOTO_ROOM, fixture(GOTO_ROOM, data));
      return fixture(code, data);
    });
  }
}

void DezhouPeer::offerIn(HallPeer& hall) {
  // Not owned: the hall must outlive the use of its player here.
  _player = &hall.player();
  _player->watchGold([this](std::int64_t old, std::int64_t now) {
    push(GOLD_CHANGE, Json::object({{"old", Json::object({{"gold", old}})},
                                    {"new", Json::object({{"gold", now}})}}));
  });
  hall.answerWhen(VorlaCommand::ENTER_GAME, Json::object({{"gtype", GAME_TYPE}}),
                  Json::object({{"gtype", GAME_TYPE},
                                {"ip", LOOPBACK},
                                {"port", port()},
                                {"token", TOKEN},
                                {"game_id", GAME_ID}}));
}

// Fails through expect until offerIn has run, whereas login copes with a missing player.
StandInPlayer& DezhouPeer::player() const {
  expect(_player != nullptr, "the Hold'em stand-in has not been offered in a hall");
  return *_player;
}

Json DezhouPeer::login(const Json& data) const {
  // A wrong token or game id gets an object with only a message, without the login fixture's
  // fields.
  if (data["token"].text() != TOKEN || data["game_id"] != Json(GAME_ID)) {
    return Json::object({{"msg", "登录已失效，请回到大厅重新进入"}});
  }
  Json info = fixture(LOGIN, data);
  // The player's current gold replaces the fixture's figure; before offerIn the fixture's stands.
  if (_player) info.set("gold", _player->gold());
  return info;
}

void DezhouPeer::script(std::string_view name) {
  const auto found = std::ranges::find(_scripts, name, &Json::Member::first);
  expect(found != _scripts.end(), fmt::format("the Hold'em stand-in has no script \"{}\"", name));
  // Steps are copied into the queue, so the same script can be queued again.
  for (const Json& push : found->second["script"].items()) {
    _queued.push_back(push);
  }
}

bool DezhouPeer::step() {
  if (_queued.empty()) return false;
  // Copied before the pop, which would leave a reference to the front dangling.
  const Json next = _queued.front();
  _queued.pop_front();
  push(VorlaCommand(next["code"].integerOr(0)), next["result"]);
  return true;
}

void DezhouPeer::playAll() {
  while (step()) {
  }
}

}  // namespace vorla::test
