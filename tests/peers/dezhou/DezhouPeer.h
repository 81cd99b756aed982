#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "peers/HallPeer.h"

namespace vorla::test {

/// The stand-in Hold'em server. It speaks the hall's protocol and answers from
/// `fixtures/dezhou`; what a request pushes after its reply is the fixture's `then`. A login needs
/// the token that the stand-in hall hands out. The pushes of a hand come from a named script, one
/// step at a time, so that a test can look between them.
class DezhouPeer : public HallPeer {
public:
  static constexpr const char* TOKEN = "stand-in hold'em token";
  static constexpr int GAME_TYPE = 2;
  static constexpr int GAME_ID = 20001;

  explicit DezhouPeer(int port = 0);

  /// Has the hall answer `ENTER_GAME` for Hold'em with this server's address and the token, and
  /// serves the hall's player from then on: the login carries the player's gold, and each change
  /// of it is pushed while the player is here.
  void offerIn(HallPeer& hall);

  /// The hall's player, once offered in.
  StandInPlayer& player() const;

  /// Queues the pushes of a script of the fixtures, after any still queued.
  void script(std::string_view name);

  /// Sends the next queued push; false when none is left.
  bool step();

  /// Sends every queued push.
  void playAll();

  std::size_t queued() const { return _queued.size(); }

  /// The push that `step` sends next, if any.
  const Json* next() const { return _queued.empty() ? nullptr : &_queued.front(); }

  /// Takes the next queued push out of the queue, unsent.
  void skip() {
    if (!_queued.empty()) _queued.pop_front();
  }

  /// Takes the queued pushes that match out of the queue, unsent.
  void unqueue(const std::function<bool(const Json&)>& matches) { std::erase_if(_queued, matches); }

private:
  Json login(const Json& data) const;

  StandInPlayer* _player = nullptr;
  std::vector<Json::Member> _scripts;
  std::deque<Json> _queued;
};

}  // namespace vorla::test
