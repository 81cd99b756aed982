#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/encoding/Json.h"
#include "peers/StandInPlayer.h"
#include "peers/TcpPeer.h"

namespace vorla::test {

/// The stand-in hall server. It answers every request: as a test has told it, else from
/// `fixtures/hall` (see the README there), else with an empty result. A bad signature is a fault.
class HallPeer : public TcpPeer {
public:
  static constexpr const char* SALT = "stand-in%20salt";

  /// Gives the result for a request's data. What it pushes follows the reply.
  using Answer = std::function<Json(const Json& data)>;

  /// Gives the state of the reply to a request: 0 lets the answer give the result, and a negative
  /// state refuses the request as `refuse` does.
  using Verdict = std::function<int(const Json& data)>;

  struct Request {
    VorlaCommand code;
    Json data;
  };

  explicit HallPeer(int port = 0);

  /// Another server of the same protocol, answering from its own folder of fixtures. It keeps no
  /// player of its own.
  HallPeer(int port, const std::string& fixtures);

  /// The player whom every stand-in game serves, with the gold and tickets of the fixtures' login.
  /// The hall answers with the player's balances and pushes every change of them.
  StandInPlayer& player() const;

  /// These hold for every later request with the code, until another replaces them.
  void answer(VorlaCommand code, const Json& result);
  void answerWith(VorlaCommand code, Answer answer);
  void answerWith(VorlaCommand code, Verdict verdict, Answer answer);
  void refuse(VorlaCommand code, int state);
  void restore(VorlaCommand code) { _overrides.erase(code); }

  /// A fixture of the test's own, as if it were read from a file: `when` as there.
  void answerWhen(VorlaCommand code, const Json& when, const Json& result);

  /// A game's card after those of the fixtures in the game list that a login is answered with, as
  /// a game's stand-ins add their own.
  void listGame(const Json& card) { _listedGames.push_back(card); }

  /// Requests with the code are never answered, as a real server does not answer them.
  void silence(VorlaCommand code) { _silent.insert(code); }

  /// Leaves requests with the code unanswered until `resume`.
  void stall(VorlaCommand code) { _stalled.insert(code); }
  void resume(VorlaCommand code);

  void push(VorlaCommand code, const Json& result = Json::object());

  /// A frame with any body, sound or not.
  void pushBody(VorlaCommand code, std::string_view body);

  /// The fixtures' result for a request, for a test to vary.
  Json fixture(VorlaCommand code, const Json& data = {}) const;

  const std::vector<Request>& requests() const { return _requests; }
  std::vector<VorlaCommand> codes() const;

  /// The data of each request with the code, oldest first.
  std::vector<Json> received(VorlaCommand code) const;
  void forgetRequests() { _requests.clear(); }

protected:
  void consume(std::string& unread) override;

private:
  void onFrame(VorlaCommand code, std::string_view body);
  void reply(const Request& request);
  void replyFromFixture(const Request& request);
  void send(VorlaCommand code, int state, const Json& result);
  Json findFixture(const Request& request) const;
  Json withListedGames(VorlaCommand code, Json result) const;

  std::vector<Json::Member> _fixtures;
  std::vector<Json> _listedGames;
  std::map<VorlaCommand, std::function<void(const Json& data)>> _overrides;
  std::set<VorlaCommand> _stalled;
  std::set<VorlaCommand> _silent;
  std::vector<Request> _waiting;
  std::vector<Request> _requests;
  std::optional<std::string> _afterReply;
  std::unique_ptr<StandInPlayer> _player;
};

}  // namespace vorla::test
