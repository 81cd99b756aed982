#pragma once

#include "peers/HallPeer.h"
#include "peers/doudizhu/DoudizhuPeer.h"

namespace vorla::test {

/// Makes the stand-in hall and the stand-in table one service: a sign-up pays the room's fee from
/// the player's purse and starts a game a moment later, signing out before then gives it back, the
/// hall knows while it runs and ranks the players at the table by their scores there, and its end
/// brings the result, whose prize goes into the purse, or a red envelope.
class StandInContest : public Peer {
public:
  StandInContest(HallPeer& hall, DoudizhuPeer& doudizhu);

  bool poll() override { return false; }
  void tick() override { _next.tick(); }

private:
  /// Gold and tickets, as a room's fee or a prize names them ("GOLD,100|TICKET,2").
  struct Amounts {
    std::int64_t gold = 0;
    std::int64_t tickets = 0;

    static Amounts of(std::string_view rewards);
  };

  void onAccepted(VorlaCommand code, std::function<void()> consequence);
  void signUpWith(VorlaCommand code, std::string_view kind);
  void refundFee();
  void stop();
  Amounts feeOf(const Json& roomId) const;
  void startContest(std::string_view kind);
  void startRedEnvelopeRound();
  void announceResult();
  void offerRedEnvelope();
  Json runningGame() const;
  /// The table's players by their scores, the first with the contest's first prize.
  Json ranks() const;
  Json standings() const;
  Json listedRoom() const { return listedRoom(_roomId); }
  Json listedRoom(const Json& roomId) const;

  HallPeer& _hall;
  ScriptedTable& _table;
  PendingStep _next;
  Json _roomId;
  /// What the player paid for the sign-up, until the contest starts.
  Amounts _fee;
};

}  // namespace vorla::test
