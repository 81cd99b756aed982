/*
 * Plays games against the offline server and checks its replies as a client would see them. The
 * fixture sends requests with recMsg(), and the server's callback records each reply before
 * handing it to onReply, which may answer at once. start() clears the record and asks for a new
 * deal, runUntil() steps the scheduler until the wanted code is the latest reply, and the check
 * functions read the game back from the record. One suite repeats this with seeded random numbers.
 */
#include <map>
#include <set>

#include "app/doudizhu/single/SConnector.h"
#include "app/doudizhu/utils/BeatTest.h"
#include "app/doudizhu/utils/Hands.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
using namespace ddz;
using testing::ElementsAre;

namespace {

constexpr int GAME = 5;
constexpr int HUMAN = 2;

enum Code {
  DEAL = 1005,
  CALL = 1006,
  LANDLORD = 1007,
  CALL_TURN = 1008,
  PLAY_TURN = 1009,
  GRAB_TURN = 1011,
  GAME_OVER = 1014,
  GRAB = 1016,
  PLAY = 1017,
  PASS = 1018,
  RATE = 1021,
};

Cards cardsOf(const Json& list) {
  return list.list([](const Json& code) { return CardCode::parse(code.textOr()).value(); });
}

class SConnectorTest : public EngineTest {
protected:
  struct Reply {
    int code;
    Json data;

    int operator[](std::string_view field) const { return data[field].smallInteger().value(); }
  };

  void start() {
    replies.clear();
    server.recMsg(GAME, R"({"t":2})");
  }

  /// Answers from inside the announcement, as the table does with its last card.
  void playAtOnce(bool wantsLord) {
    onReply = [this, wantsLord](const Reply& reply) {
      if (reply.data["callId"].integer() != HUMAN) return;
      const int choice = wantsLord ? 1 : 2;
      if (reply.code == CALL_TURN) request({{"t", 5}, {"doLord", choice}});
      if (reply.code == GRAB_TURN) request({{"t", 6}, {"grabLord", choice}});
      if (reply.code == PLAY_TURN) server.playerTimeout();
    };
  }

  void request(std::initializer_list<Json::Member> fields) {
    server.recMsg(GAME, Json::object(fields).dump());
  }

  /// Only the timers matter here, and whole frames would make thousands of games slow.
  bool runUntil(Code code) {
    // Looks only at the latest reply, between batches of steps, so it suits codes after which the
    // server waits. replies.back() needs an entry, so start() must come first.
    while (replies.back().code != code && G_Scheduler->idleFrames()) {
      // With 3 idle frames this steps four times: through the idle ones and then the frame in
      // which a timer is due.
      for (auto frames = *G_Scheduler->idleFrames(); frames >= 0; --frames) {
        G_Scheduler->step();
      }
    }
    return replies.back().code == code;
  }

  std::vector<int> codes() const {
    std::vector<int> result;
    std::ranges::transform(replies, std::back_inserter(result), &Reply::code);
    return result;
  }

  // Precondition: the record holds a reply with this code, since the search result is
  // dereferenced.
  const Reply& lastOf(Code code) const {
    return *std::ranges::find(replies.rbegin(), replies.rend(), code, &Reply::code);
  }

  /// Such as "2- 1+ 0+ 1+ lord 1 x8": each seat's decision, the landlord and the multiple.
  std::string calling() const {
    std::string story;
    for (const Reply& reply : replies) {
      if (reply.code != CALL && reply.code != GRAB) continue;
      const std::string field = reply.code == CALL ? "beLord" : "grabLord";
      // The first '+' turns calling into grabbing: until then decisions must come as CALL,
      // afterwards as GRAB.
      EXPECT_EQ(reply.code == GRAB, story.find('+') != story.npos) << story;
      story += fmt::format("{}{} ", reply[field + "Id"], reply[field + "Info"] == 1 ? '+' : '-');
    }
    return fmt::format("{}lord {} x{}", story, lastOf(LANDLORD)["lordId"], lastOf(RATE)["rate"]);
  }

  void checkPlays() const {
    WQCards standing;
    int passes = 0;
    int seat = lastOf(LANDLORD)["lordId"];
    for (const Reply& reply : replies) {
      if (reply.code != PLAY && reply.code != PASS) continue;
      // Turns run downwards from the landlord: after seat 2 comes (2 + 2) % 3 = 1, then 0, then 2
      // again.
      ASSERT_EQ(reply["callId"], std::exchange(seat, (seat + 2) % 3));
      if (reply.code == PASS) {
        ASSERT_FALSE(standing.empty()) << "a pass on a free lead";
        // Two passes in a row mean that both other seats declined, so the last player leads freely
        // and may not pass.
        if (++passes == 2) standing.clear();
        continue;
      }
      const WQCards play = CardPredicate::convertTolvekToWQ(cardsOf(reply.data["sendCards"]));
      ASSERT_TRUE(standing.empty() || CardPredicate::compare_with_last_cards(standing, play));
      standing = play;
      passes = 0;
    }
  }

  void checkEveryCardIsSeenOnce() const {
    Cards seen;
    const auto see = [&](const Json& list) {
      std::ranges::copy(cardsOf(list), std::back_inserter(seen));
    };
    for (const Reply& reply : replies) {
      if (reply.code == PLAY) see(reply.data["sendCards"]);
    }
    for (const auto& [seat, left] : replies.back().data["cards"].members()) {
      see(left);
    }
    // Sorting puts equal cards side by side for adjacent_find. A full count without duplicates
    // means that no card is missing.
    std::ranges::sort(seen);
    ASSERT_EQ(seen.size(), CardCode::DECK_SIZE);
    ASSERT_EQ(std::ranges::adjacent_find(seen), seen.end());
  }

  void checkSettlement() const {
    const Json result = replies.back().data;
    const int landlord = lastOf(LANDLORD)["lordId"];
    // The last play empties a hand, so its seat tells the winning side. The scores add up to zero:
    // 4, -2, -2 if the landlord wins and -4, 2, 2 otherwise, whatever the multiple.
    const int sign = lastOf(PLAY)["callId"] == landlord ? 1 : -1;
    for (int seat = 0; seat < 3; ++seat) {
      const int score = seat == landlord ? 4 * sign : -2 * sign;
      // What the hand changed, and the seat's points after it, as the table shows them.
      ASSERT_EQ(result["scoreTotal"][std::to_string(seat)].integer(), score);
      ASSERT_EQ(result["score"][std::to_string(seat)].integer(), 100 + score);
      ASSERT_EQ(result["isWinner"][std::to_string(seat)].integer(), score > 0 ? 1 : 0);
      if (seat == HUMAN) {
        ASSERT_EQ(server.humanWon(), score > 0);
      }
    }
  }

  std::vector<Reply> replies;
  std::function<void(const Reply&)> onReply = [](const Reply&) {};
  // Declared after the record and the handler, so that both exist before the server and outlive
  // it.
  SConnector server{[this](const Json& message) {
    // A local copy, because onReply may send a request whose replies grow the vector, and that
    // would invalidate a reference into it.
    const Reply reply{message["code"].smallIntegerOr(0), message["data"]};
    replies.push_back(reply);
    onReply(reply);
  }};
};

/// The seeded games are split into batches so that they can run side by side.
class OfflineGames : public SConnectorTest, public testing::WithParamInterface<int> {
protected:
  OfflineGames() { G_Random.publish(&_seeded); }
  ~OfflineGames() override { G_Random.publish(&_engines); }

private:
  // Bound before the constructor body publishes _seeded, so it still refers to the earlier
  // generator. The destructor publishes that one again, or G_Random would keep pointing to a
  // destroyed member.
  Random& _engines = *G_Random;
  Random _seeded{GetParam()};
};

}  // namespace

TEST_F(SConnectorTest, SeatsAndDealsAtOnceAndAsksTheHumanThreeSecondsLater) {
  start();
  EXPECT_THAT(codes(), ElementsAre(1015, 1001, 1004, RATE, DEAL));
  const Cards hand = cardsOf(replies.back().data["myCard"]);
  EXPECT_EQ(hand.size(), DEALT_HAND_SIZE);
  EXPECT_EQ(hand, sortedHighestFirst(hand));

  advance(2.9);
  EXPECT_EQ(replies.back().code, DEAL);
  advance(60);
  EXPECT_EQ(replies.back().code, CALL_TURN);
  EXPECT_EQ(replies.back()["callId"], HUMAN);

  replies.clear();
  server.recMsg(0, R"({"t":2})");
  server.recMsg(GAME, R"({"t":7})");
  server.recMsg(GAME, "not JSON");
  EXPECT_TRUE(replies.empty());
}

TEST_F(SConnectorTest, WhoeverCalledFirstMayGrabBack) {
  std::set<std::string> stories;
  for (int game = 0; game < 200; ++game) {
    playAtOnce(game % 2 == 0);
    start();
    ASSERT_TRUE(runUntil(LANDLORD));
    stories.insert(calling());
    const std::size_t told = replies.back().data["myCard"].size();
    EXPECT_EQ(told, replies.back()["lordId"] == HUMAN ? LORD_HAND_SIZE : 0);
  }
  // Each '+' doubles the multiple, so the three in "2- 1+ 0+ 1+" give x8. The first caller decides
  // again only if another seat grabbed, and without any call seat 2 becomes landlord at x1. No
  // story has the human call and then decline, because playAtOnce() gives the same answer to both
  // questions.
  EXPECT_THAT(stories,
              testing::UnorderedElementsAre(
                  "2- 1- 0- lord 2 x1", "2- 1- 0+ lord 0 x2", "2- 1+ 0- lord 1 x2",
                  "2- 1+ 0+ 1- lord 0 x4", "2- 1+ 0+ 1+ lord 1 x8", "2+ 1- 0- lord 2 x2",
                  "2+ 1+ 0- 2+ lord 2 x8", "2+ 1- 0+ 2+ lord 2 x8", "2+ 1+ 0+ 2+ lord 2 x16"));
}

TEST_F(SConnectorTest, BombsDoubleTheMultipleAndAreCountedAtTheEnd) {
  playAtOnce(true);
  start();
  ASSERT_TRUE(runUntil(LANDLORD));
  onReply = [](const Reply&) {};
  const Json hand = replies.back().data["myCard"];
  const int rate = lastOf(RATE)["rate"];
  replies.clear();

  request({{"t", 8}, {"sendCards", Json::array({"13", "23", "33", "43"})}});
  request({{"t", 8}, {"sendCards", Json::array({"01", "00"})}});
  request({{"t", 8}, {"sendCards", hand}});
  EXPECT_THAT(codes(), ElementsAre(RATE, PLAY, PLAY_TURN, RATE, PLAY, PLAY_TURN, PLAY, GAME_OVER));
  // The bomb and the rocket double once each, so a multiple of 8 would end at 32.
  EXPECT_EQ(lastOf(RATE)["rate"], 4 * rate);
  EXPECT_EQ(replies.back().data["rate_reason"],
            Json::object({{"grab_lord", 2}, {"spring", 1}, {"boom", 1}, {"rocket", 1}}));
}

TEST_F(SConnectorTest, AnAbandonedGameGoesNoFurther) {
  playAtOnce(true);
  start();
  ASSERT_TRUE(runUntil(LANDLORD));
  server.abandonGame();
  replies.clear();
  server.playerTimeout();
  advance(600);
  EXPECT_TRUE(replies.empty());

  start();
  EXPECT_TRUE(runUntil(GAME_OVER));
}

TEST_F(SConnectorTest, TheDealIsUniform) {
  constexpr int DEALS = 1000;
  std::map<CardCode, int> dealt;
  for (int deal = 0; deal < DEALS; ++deal) {
    start();
    for (const CardCode card : cardsOf(replies.back().data["myCard"])) {
      ++dealt[card];
    }
  }
  const double share = static_cast<double>(DEALT_HAND_SIZE) / CardCode::DECK_SIZE;
  double chiSquare = 0;
  // Goes through the deck and not the map, so a card never dealt counts as 0 instead of being
  // skipped. Each count has the mean DEALS * share and the variance DEALS * share * (1 - share),
  // which is the divisor here.
  for (const CardCode card : CardCode::deck()) {
    chiSquare += std::pow(dealt[card] - DEALS * share, 2) / (DEALS * share * (1 - share));
  }
  // A fair deal stays below this 999 times in 1000.
  EXPECT_LT(chiSquare, 92);
}

TEST_P(OfflineGames, AllEndWithEveryCardPlayedOrLeftOnce) {
  // A failed ASSERT leaves only the helper it is in, so HasFailure() is what ends the loop after a
  // bad game.
  for (int game = 0; game < 250 && !HasFailure(); ++game) {
    playAtOnce(game % 2 == 0);
    start();
    ASSERT_TRUE(runUntil(GAME_OVER));
    checkPlays();
    checkEveryCardIsSeenOnce();
    checkSettlement();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, OfflineGames, testing::Range(0, 8));

}  // namespace vorla::test
