/*
 * Plays a hall server: it cuts the incoming bytes into frames, checks each request's signature,
 * records the request and chooses a reply. The choice goes through silence, stalling and a test's
 * override, in this order, and ends at the best fitting fixture. Replies and pushes take the same
 * way out, through tamper and then pushBody, which writes a frame at once or, while an answer is
 * being worked out, holds it back until the reply has gone.
 */
#include "peers/HallPeer.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/core/encoding/Digest.h"
#include "peers/Fixtures.h"

namespace vorla::test {
namespace {

constexpr int BAD_SIGNATURE = -27;

/// In network byte order. The stand-in shares no framing code with the client that it checks.
struct Header {
  // Counts the whole frame with its header of 8 bytes, so a body of 10 bytes gives 18.
  std::uint32_t length;
  std::uint32_t code;
};

VorlaCommand codeOf(const Json& fixture) {
  return static_cast<VorlaCommand>(fixture["code"].integerOr(0));
}

// The sign is the MD5 digest of data, time and salt run together. The data is dumped anew, so the
// sign fits only if the client signed the same spelling of it.
bool isSigned(const Json& envelope) {
  const std::string text = envelope["data"].dump() + envelope["time"].dump() + HallPeer::SALT;
  return envelope["time"].isNumber() && envelope["sign"].text() == md5(text);
}

// Looks only at the members that are wanted, and ignores any others in the data. An empty object
// therefore fits every request.
bool contains(const Json& data, const Json& wanted) {
  return std::ranges::all_of(wanted.members(), [&](const Json::Member& member) {
    return data[member.first] == member.second;
  });
}

// With echo set, the request's members are laid over the fixture's result and replace those of the
// same name.
Json resultOf(const Json& fixture, const Json& data) {
  Json result = fixture.has("result") ? fixture["result"] : Json::object();
  if (!fixture["echo"].flag()) return result;
  for (const auto& [key, value] : data.members()) {
    result.set(key, value);
  }
  return result;
}

/// The replies that carry the player's record.
bool carriesBalances(VorlaCommand code) {
  using enum VorlaCommand;
  return code == LOGIN || code == RE_LOGIN || code == GET_USER_INFO;
}

}  // namespace

HallPeer::HallPeer(int port) : HallPeer(port, "hall") {
  // The other constructor has already loaded the fixtures, so the login can be looked up here.
  const Json login = fixture(VorlaCommand::LOGIN);
  _player =
      std::make_unique<StandInPlayer>(login["gold"].integerOr(0), login["ticket"].integerOr(0));
  // Goes through push, so that gold which changes while an answer is being worked out is announced
  // after the reply.
  _player->watchGold([this](std::int64_t old, std::int64_t now) {
    push(VorlaCommand::PLAYER_CHANGE, Json::object({{"old", Json::object({{"gold", old}})},
                                                    {"new", Json::object({{"gold", now}})}}));
  });
  _player->watchTickets([this](std::int64_t old, std::int64_t now) {
    push(VorlaCommand::TICKET_CHANGE_NOTICE,
         Json::object(
             {{"old", Json::object({{"ticket", old}})}, {"new", Json::object({{"ticket", now}})}}));
  });
}

HallPeer::HallPeer(int port, const std::string& fixtures)
    : TcpPeer(port), _fixtures(loadFixtures(fixtures)) {}

// Fails for a server that was made with its own folder of fixtures, as that constructor leaves
// _player empty.
StandInPlayer& HallPeer::player() const {
  expect(_player != nullptr, "only the hall keeps the player");
  return *_player;
}

// Goes to the end of the list, where it wins over earlier fixtures whose conditions have as many
// members, but not over a fitting one with more.
void HallPeer::answerWhen(VorlaCommand code, const Json& when, const Json& result) {
  _fixtures.emplace_back("a test's own", Json::object({{"code", static_cast<std::uint32_t>(code)},
                                                       {"when", when},
                                                       {"result", result}}));
}

void HallPeer::answer(VorlaCommand code, const Json& result) {
  answerWith(code, [result](const Json&) { return result; });
}

void HallPeer::answerWith(VorlaCommand code, Answer answer) {
  answerWith(
      code, [](const Json&) { return 0; }, std::move(answer));
}

void HallPeer::answerWith(VorlaCommand code, Verdict verdict, Answer answer) {
  _overrides[code] = [this, code, verdict = std::move(verdict),
                      answer = std::move(answer)](const Json& data) {
    if (const int state = verdict(data); state != 0) return send(code, state, {});
    // From here on pushBody gathers frames instead of writing them.
    _afterReply.emplace();
    const Json result = answer(data);
    // Must come before the push: emptying _afterReply lets the reply be written at once. Otherwise
    // it would join the held frames and never be sent.
    const std::string pushes = *std::exchange(_afterReply, {});
    push(code, result);
    write(pushes);
  };
}

void HallPeer::refuse(VorlaCommand code, int state) {
  _overrides[code] = [this, code, state](const Json&) { send(code, state, {}); };
}

void HallPeer::resume(VorlaCommand code) {
  _stalled.erase(code);
  // The list is taken out first, because reply puts requests whose codes are still stalled back
  // into _waiting while this loop runs.
  for (const Request& request : std::exchange(_waiting, {})) {
    reply(request);
  }
}

void HallPeer::push(VorlaCommand code, const Json& result) {
  send(code, 0, result);
}

// The body goes out as given, since tamper is applied earlier, in send.
void HallPeer::pushBody(VorlaCommand code, std::string_view body) {
  const Header header{htonl(sizeof header + body.size()), htonl(static_cast<std::uint32_t>(code))};
  const auto frame =
      std::string(reinterpret_cast<const char*>(&header), sizeof header).append(body);
  if (_afterReply) {
    *_afterReply += frame;
  } else {
    write(frame);
  }
}

// Gives the gold and tickets as the fixtures have them. Only replyFromFixture puts in the player's
// current balances.
Json HallPeer::fixture(VorlaCommand code, const Json& data) const {
  return withListedGames(code, resultOf(findFixture({code, data}), data));
}

std::vector<VorlaCommand> HallPeer::codes() const {
  std::vector<VorlaCommand> codes;
  std::ranges::transform(_requests, std::back_inserter(codes), &Request::code);
  return codes;
}

std::vector<Json> HallPeer::received(VorlaCommand code) const {
  std::vector<Json> data;
  for (const Request& request : _requests) {
    if (request.code == code) data.push_back(request.data);
  }
  return data;
}

// Handles every whole frame and leaves the rest for the next call. Of 30 unread bytes whose first
// frame has the length 18, 12 stay behind.
void HallPeer::consume(std::string& unread) {
  for (Header header{}; unread.size() >= sizeof header;) {
    std::memcpy(&header, unread.data(), sizeof header);
    const std::size_t length = ntohl(header.length);
    // Must precede the subtraction below, which would wrap around for a length under 8.
    expect(length > sizeof header, "the hall stand-in got a frame without a body");
    if (unread.size() < length) return;

    const std::string body = unread.substr(sizeof header, length - sizeof header);
    unread.erase(0, length);
    onFrame(VorlaCommand{ntohl(header.code)}, body);
  }
}

void HallPeer::onFrame(VorlaCommand code, std::string_view body) {
  // A body that does not parse becomes a null value, which has no time and so fails the signature
  // check.
  const Json envelope = Json::parse(body).value_or(Json());
  if (!isSigned(envelope)) {
    reportFault(fmt::format("request {} has a bad signature", static_cast<std::uint32_t>(code)));
    return send(code, BAD_SIGNATURE, {});
  }
  const Request request{code, envelope["data"]};
  // Recorded before the reply, so that silenced and stalled requests are listed too. Those with a
  // bad signature are not.
  _requests.push_back(request);
  reply(request);
}

void HallPeer::reply(const Request& request) {
  if (_silent.contains(request.code)) return;
  if (_stalled.contains(request.code)) return _waiting.push_back(request);
  if (!_overrides.contains(request.code)) return replyFromFixture(request);

  // A copy, since an answer may replace itself.
  const auto respond = _overrides.at(request.code);
  respond(request.data);
}

void HallPeer::replyFromFixture(const Request& request) {
  const Json fixture = findFixture(request);
  Json result = withListedGames(request.code, resultOf(fixture, request.data));
  if (_player && carriesBalances(request.code)) {
    // Only a balance that the result already has is replaced, so a fixture can leave it out.
    if (result.has("gold")) result.set("gold", _player->gold());
    if (result.has("ticket")) result.set("ticket", _player->tickets());
  }
  send(request.code, fixture["state"].smallIntegerOr(0), result);
  // Each push that follows the reply has a code and result of its own, and with echo it repeats
  // the request's data.
  for (const Json& next : fixture["then"].items()) {
    push(codeOf(next), resultOf(next, request.data));
  }
}

void HallPeer::send(VorlaCommand code, int state, const Json& result) {
  const Json message = tamper(Json::object({{"state", state}, {"result", result}}));
  // A null from tamper means that nothing is sent.
  if (!message.isNull()) pushBody(code, message.dump());
}

Json HallPeer::withListedGames(VorlaCommand code, Json result) const {
  if (_listedGames.empty() || !result["gameList"].isArray()) return result;
  if (code != VorlaCommand::LOGIN && code != VorlaCommand::RE_LOGIN) return result;
  Json games = result["gameList"];
  for (const Json& card : _listedGames) {
    games.push(card);
  }
  result.set("gameList", games);
  return result;
}

Json HallPeer::findFixture(const Request& request) const {
  Json best;
  for (const auto& [label, fixture] : _fixtures) {
    const bool fits = codeOf(fixture) == request.code && contains(request.data, fixture["when"]);
    // The fixture with the most conditions wins, and the later one of equals. If three fit with 0,
    // 1 and 1 conditions, the third is taken. If none fits, the result is null, which resultOf
    // turns into an empty object.
    if (fits && fixture["when"].size() >= best["when"].size()) best = fixture;
  }
  return best;
}

}  // namespace vorla::test
