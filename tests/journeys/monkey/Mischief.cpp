#include "journeys/monkey/Mischief.h"

#include <array>

#include "journeys/monkey/Mangle.h"
#include "peers/Fixtures.h"

namespace vorla::test {
namespace {

constexpr int INPUTS_PER_PUSH = 60;
constexpr int INPUTS_PER_OUTAGE = 250;
constexpr int INPUTS_PER_MENDING = 15;

/// A general error, too little gold, and one that the client does not know.
constexpr std::array REFUSALS{-1, -24, -9999};

VorlaCommand codeOf(const Json& fixture) {
  return static_cast<VorlaCommand>(fixture["code"].integerOr(0));
}

}  // namespace

Mischief::Mischief(Hall& hall, Dice& dice, Servers servers)
    : _hall(hall),
      _dice(dice),
      _hostile(servers == Servers::Hostile),
      _contests(hall.server, hall.doudizhu),
      _news(loadFixtures("pushes")),
      _replies(loadFixtures("hall")) {
  hall.addPeer(_contests);
  hall.server.tamper = [this](const Json& message) { return tamper(message, "result"); };
  hall.doudizhu.tamper = [this](const Json& message) { return tamper(message, "data"); };
}

void Mischief::changeMood() {
  _trouble = _dice.pick(std::array{0, 3, _hostile ? 30 : 10});
}

void Mischief::calmDown() {
  _trouble = 0;
  mend(_hall.server);
  mend(_hall.doudizhu);
}

void Mischief::act() {
  TcpPeer& peer = _dice.oneIn(2) ? static_cast<TcpPeer&>(_hall.server) : _hall.doudizhu;
  if (_dice.oneIn(INPUTS_PER_MENDING)) mend(peer);
  if (_dice.oneIn(INPUTS_PER_PUSH)) pushNews();
  if (_trouble == 0) return;
  if (_dice.oneIn(INPUTS_PER_OUTAGE)) disturb(peer);
  if (_hostile && _dice.oneIn(INPUTS_PER_PUSH)) answerUnasked();
}

Json Mischief::tamper(Json message, std::string_view payload) {
  if (_dice.between(1, 100) > _trouble) return message;
  const bool canRefuse = message.has("state");
  const int spoiling = _hostile ? 1 : 0;
  _dice.choose({
      {8, [] {}},
      {canRefuse ? 8 : 0,
       [&] {
         message = Json::object({{"state", _dice.pick(REFUSALS)}});
       }},
      {canRefuse || _hostile ? 1 : 0, [&] { message = {}; }},
      {40 * spoiling, [&] { message.set(payload, mangle(message[payload], _dice)); }},
      {2 * spoiling, [&] { message = mangle(message, _dice); }},
  });
  return message;
}

void Mischief::disturb(TcpPeer& peer) {
  _dice.choose({
      {3, [&] { peer.drop(); }},
      {1, [&] { peer.refuseConnections(); }},
      {2, [&] { peer.trickle(0); }},
      {2, [&] { peer.trickle(_dice.between(1, 40)); }},
      {_hostile ? 1 : 0, [&] { peer.write("\x7f\xff\xff\xffnot a frame"); }},
  });
}

void Mischief::mend(TcpPeer& peer) const {
  peer.refuseConnections(false);
  peer.trickle(std::nullopt);
}

void Mischief::pushNews() {
  const Json news = _dice.pick(_news).second;
  const auto module = Hall::currentModule();
  const bool fits = module == MODULE::DDZ || (module == MODULE::LOBBY && !news["atTable"].flag());
  if (!fits && !_hostile) return;
  _hall.server.push(codeOf(news), news.has("result") ? news["result"] : Json::object());
}

void Mischief::answerUnasked() {
  const Json reply = _dice.pick(_replies).second;
  _hall.server.push(codeOf(reply), reply["result"]);
}

}  // namespace vorla::test
