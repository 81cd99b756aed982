#pragma once

#include "peers/HallPeer.h"
#include "peers/doudizhu/DoudizhuPeer.h"

namespace vorla::test {

/// Makes the stand-in hall and the stand-in table one service: a sign-up starts a game a moment
/// later, the hall knows while it runs and ranks the players at the table by their scores there,
/// and its end brings the result or a red envelope.
class StandInContest : public Peer {
public:
  StandInContest(HallPeer& hall, DoudizhuPeer& doudizhu);

  bool poll() override { return false; }
  void tick() override { _next.tick(); }

private:
  void onAccepted(VorlaCommand code, std::function<void()> consequence);
  void startContest(std::string_view kind);
  void startRedEnvelopeRound();
  void announceResult();
  void offerRedEnvelope();
  Json runningGame() const;
  /// The table's players by their scores, the first with the contest's first prize.
  Json ranks() const;
  Json standings() const;
  Json listedRoom() const;

  HallPeer& _hall;
  ScriptedTable& _table;
  PendingStep _next;
  Json _roomId;
};

}  // namespace vorla::test
