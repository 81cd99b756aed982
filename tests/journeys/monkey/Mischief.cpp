#include "journeys/monkey/Mischief.h"

#include <array>

#include "journeys/monkey/Mangle.h"
#include "peers/Fixtures.h"
#include "peers/dezhou/DezhouPeers.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "peers/minigames/MiniGamesPeers.h"
#include "peers/niuniu/NiuniuPeers.h"

namespace vorla::test {
namespace {

// Odds for one call of act, not fixed intervals. Mending also has to hit the right one of three
// peers, so a given peer is mended about once in 3 × 15 = 45 calls.
constexpr int INPUTS_PER_PUSH = 60;
constexpr int INPUTS_PER_OUTAGE = 250;
constexpr int INPUTS_PER_MENDING = 15;
constexpr int MOST_FLOODED = 60;

/// A general error, too little gold, and one that the client does not know.
constexpr std::array REFUSALS{-1, -24, -9999};

VorlaCommand codeOf(const Json& fixture) {
  return static_cast<VorlaCommand>(fixture["code"].integerOr(0));
}

/// Hold'em's replies, and the pushes of its scripted hands, each on its own.
std::vector<Json> holdemMessages() {
  std::vector<Json> messages;
  for (const auto& [label, fixture] : loadFixtures("dezhou")) {
    if (fixture.has("code")) messages.push_back(fixture);
    for (const Json& step : fixture["script"].items()) {
      messages.push_back(step);
    }
  }
  return messages;
}

}  // namespace

Mischief::Mischief(Hall& hall, Dice& dice, Servers servers)
    : _hall(hall),
      _dice(dice),
      _hostile(servers == Servers::Hostile),
      _contests(hall.server, hall.gamePeers<DoudizhuPeers>().doudizhu),
      _dealer(hall.gamePeers<DezhouPeers>().dezhou),
      _miniGames(MakeMiniGamesPeers(hall.server, GamePeers::Use::Program)),
      _news(loadFixtures("pushes")),
      _replies(loadFixtures("hall")),
      _holdemReplies(holdemMessages()) {
  hall.addPeer(_contests);
  hall.addPeer(_dealer);
  // Niuniu's banker deals round after round, whether or not the player sits at the table.
  hall.gamePeers<NiuniuPeers>().table.pace();
  // The payload's key differs between servers: Doudizhu's lies under "data", the other two use
  // "result".
  hall.server.tamper = [this](const Json& message) { return tamper(message, "result"); };
  hall.gamePeers<DoudizhuPeers>().doudizhu.tamper = [this](const Json& message) {
    return tamper(message, "data");
  };
  hall.gamePeers<DezhouPeers>().dezhou.tamper = [this](const Json& message) {
    return tamper(message, "result");
  };
}

void Mischief::changeMood() {
  _trouble = _dice.pick(std::array{0, 3, _hostile ? 30 : 10});
}

void Mischief::calmDown() {
  _trouble = 0;
  mend(_hall.server);
  mend(_hall.gamePeers<DoudizhuPeers>().doudizhu);
  mend(_hall.gamePeers<DezhouPeers>().dezhou);
}

void Mischief::act() {
  TcpPeer& peer = anyPeer();
  // Mending comes before disturb, which may get the same peer; the other way round, an outage
  // could end in the call that began it.
  if (_dice.oneIn(INPUTS_PER_MENDING)) mend(peer);
  if (_dice.oneIn(INPUTS_PER_PUSH)) pushNews();
  // Mending and news go on in a quiet mood; only what follows needs trouble.
  if (_trouble == 0) return;
  if (_dice.oneIn(INPUTS_PER_OUTAGE)) disturb(peer);
  if (_hostile && _dice.oneIn(INPUTS_PER_PUSH)) answerUnasked();
  if (_hostile && _dice.oneIn(INPUTS_PER_OUTAGE)) flood();
}

TcpPeer& Mischief::anyPeer() {
  switch (_dice.between(1, 3)) {
    case 1: return _hall.server;
    case 2: return _hall.gamePeers<DoudizhuPeers>().doudizhu;
    default: return _hall.gamePeers<DezhouPeers>().dezhou;
  }
}

Json Mischief::tamper(Json message, std::string_view payload) {
  // The roll is 1 to 100, so a trouble of 0 lets everything pass and 30 strikes the rolls 1 to 30.
  if (_dice.between(1, 100) > _trouble) return message;
  const bool canRefuse = message.has("state");
  const int spoiling = _hostile ? 1 : 0;
  // A weight of 0 rules a deed out, and the first weight keeps the total above zero. A shaky
  // server's message without a state has only the first deed left and stays whole; with a state, 8
  // of 17 struck messages still do.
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

// Lifts both lasting troubles, since nothing records which one disturb chose.
void Mischief::mend(TcpPeer& peer) const {
  peer.refuseConnections(false);
  peer.trickle(std::nullopt);
}

void Mischief::pushNews() {
  const Json news = _dice.pick(_news).second;
  const auto module = Hall::currentModule();
  // News marked atTable does not fit the lobby, and outside these two modules none does; a hostile
  // server sends it all the same.
  const bool fits = module == MODULE::DDZ || (module == MODULE::LOBBY && !news["atTable"].flag());
  if (!fits && !_hostile) return;
  _hall.server.push(codeOf(news), news.has("result") ? news["result"] : Json::object());
}

void Mischief::answerUnasked() {
  if (_dice.oneIn(2)) {
    const Json reply = _dice.pick(_holdemReplies);
    _hall.gamePeers<DezhouPeers>().dezhou.push(codeOf(reply), reply["result"]);
    return;
  }
  const Json reply = _dice.pick(_replies).second;
  _hall.server.push(codeOf(reply), reply["result"]);
}

/// Many messages at once, as a server in trouble may send what it held back.
void Mischief::flood() {
  for (int left = _dice.between(2, MOST_FLOODED); left > 0; --left) {
    answerUnasked();
  }
}

}  // namespace vorla::test
