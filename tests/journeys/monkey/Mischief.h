#pragma once

#include <vector>

#include "journeys/monkey/Dice.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/doudizhu/StandInContest.h"
#include "support/Hall.h"

namespace vorla::test {

enum class Servers {
  None,     ///< offline
  Shaky,    ///< they mean well, but drop, stall and refuse
  Hostile,  ///< they also mangle what they send, and send it at the wrong time
};

/// Makes the stand-in servers hold contests, push news and misbehave.
class Mischief {
public:
  Mischief(Hall& hall, Dice& dice, Servers servers);

  /// Picks how much trouble there will be, which may be none.
  void changeMood();

  /// Between two inputs.
  void act();

  /// From now until the next mood, the servers are sound.
  void calmDown();

private:
  Json tamper(Json message, std::string_view payload);
  TcpPeer& anyPeer();
  void disturb(TcpPeer& peer);
  void mend(TcpPeer& peer) const;
  void pushNews();
  void answerUnasked();
  void flood();

  Hall& _hall;
  Dice& _dice;
  bool _hostile;
  StandInContest _contests;
  /// Hold'em deals and the mini-games pay as they would for a player, not as a test scripts them.
  DezhouDealer _dealer;
  std::unique_ptr<GamePeers> _miniGames;
  std::vector<Json::Member> _news;
  std::vector<Json::Member> _replies;
  std::vector<Json> _holdemReplies;
  int _trouble = 0;  ///< percent of the messages
};

}  // namespace vorla::test
