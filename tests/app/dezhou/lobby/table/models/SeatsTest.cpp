/*
 * Checks three small models of the table's seats: the maps between the server's seat numbers and
 * the places on screen, the light that turns to a seat, and the television's ring of selectable
 * seats. Server and client seats are separate types, both numbered 1 to 5, and SeatMaps leads from
 * one to the other once it knows the user's seat.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "app/dezhou/lobby/table/models/SeatSelection.h"
#include "app/dezhou/lobby/table/models/Seats.h"
#include "app/dezhou/lobby/table/models/TurnLight.h"

namespace vorla::dz {
namespace {

// Neither type converts to the other, so handing a server seat to code that expects a place on
// screen does not compile.
static_assert(!std::is_convertible_v<ServerSeat, ClientSeat>);
static_assert(!std::is_convertible_v<ClientSeat, ServerSeat>);

ServerSeat S(int n) {
  return ServerSeat::From(n);
}
ClientSeat C(int n) {
  return ClientSeat::From(n);
}

TEST(SeatMaps, PutTheUsersSeatAtTheBottomAndTurnClockwise) {
  struct Case {
    int mine;
    std::array<int, 5> shown;  // the server seat at client seats 1 to 5
  };
  for (const Case& c : {Case{1, {1, 2, 3, 4, 5}}, Case{3, {3, 4, 5, 1, 2}},
                        Case{4, {4, 5, 1, 2, 3}}, Case{5, {5, 1, 2, 3, 4}}}) {
    SeatMaps maps;
    maps.TableSeatMapping(S(c.mine));
    for (int client = 1; client <= 5; ++client) {
      const ServerSeat server = S(c.shown[static_cast<std::size_t>(client - 1)]);
      EXPECT_EQ(maps.ServerOf(C(client)), server) << c.mine << " " << client;
      EXPECT_EQ(maps.ClientOf(server), C(client)) << c.mine << " " << client;
    }
  }
  // With the user at server seat 4, the places 1 to 5 show 4, 5, 1, 2, 3, which puts server seat 2
  // at place 4.
  SeatMaps maps;
  maps.TableSeatMapping(S(4));
  EXPECT_EQ(maps.ClientOf(S(2)), C(4));
}

TEST(SeatMaps, NoSeatChangesNothingAndMapsToNothing) {
  SeatMaps maps;
  EXPECT_FALSE(maps.IsBuilt());
  EXPECT_FALSE(maps.ClientOf(S(2)));
  maps.TableSeatMapping(S(3));
  for (const std::int64_t wrong : {0, 6, -1, 1000000}) {
    EXPECT_FALSE(ServerSeat::From(wrong));
    // A number outside 1 to 5 gives an empty seat, and mapping with it keeps the earlier map
    // instead of clearing it.
    maps.TableSeatMapping(ServerSeat::From(wrong));
  }
  EXPECT_EQ(maps.ServerOf(C(1)), S(3));
  EXPECT_FALSE(maps.ClientOf(ServerSeat()));
  EXPECT_FALSE(maps.ServerOf(ClientSeat()));
}

TEST(TurnLight, TurnsClockwiseOnlyAndJumpsWhenCaughtBetweenSeats) {
  struct Case {
    float from;
    int seat;
    float by;
    float scaleY;
  };
  // From 74 to seat 1 the light goes on by 286 to 360, not back by 74. Turns beyond a full circle
  // are taken off first, so 434 counts as 74. An angle of 100 rests at no seat, so the light jumps
  // there with a turn of 0.
  for (const Case& c :
       {Case{286, 2, 148, 1.4F}, Case{74, 1, 286, 1}, Case{0, 4, 232, 1.3F}, Case{126, 3, 0, 1.3F},
        Case{360 + 74, 3, 52, 1.3F}, Case{100, 5, 0, 1.4F}}) {
    const LightTurn turn = TurnLightTo(c.from, C(c.seat));
    EXPECT_FLOAT_EQ(turn.by, c.by) << c.from << " to " << c.seat;
    EXPECT_FLOAT_EQ(turn.scaleY, c.scaleY);
  }
  EXPECT_FLOAT_EQ(TurnLightTo(100, C(5)).angle, 286);
  EXPECT_FLOAT_EQ(TurnLightTo(360 + 74, C(3)).from, 74);
}

TEST(SeatSelection, RingsRoundTheSeatsWithTheTipButtonBetweenThreeAndFour) {
  SeatSelection ring;
  std::string path;
  const auto where = [&] {
    return ring.OnTipButton() ? std::string("T") : std::to_string(ring.Seat().Number());
  };
  for (int i = 0; i < 6; ++i) {
    ring.Left();
    path += where();
  }
  EXPECT_EQ(path, "23T451");
  path.clear();
  for (int i = 0; i < 6; ++i) {
    ring.Right();
    path += where();
  }
  EXPECT_EQ(path, "54T321");

  // Leaving the button moves from the seat it kept.
  SeatSelection fromThree;
  fromThree.ChooseSeat(C(3));
  fromThree.Left();
  // The button kept seat 3, so Right leads on to 2 and not back to 3.
  fromThree.Right();
  EXPECT_EQ(fromThree.Seat(), C(2));
  fromThree.ChooseSeat(C(3));
  fromThree.Left();
  fromThree.Left();
  EXPECT_EQ(fromThree.Seat(), C(4));
  fromThree.ChooseSeat(C(4));
  fromThree.Right();
  EXPECT_TRUE(fromThree.OnTipButton());
  fromThree.Left();
  EXPECT_EQ(fromThree.Seat(), C(5));
}

}  // namespace
}  // namespace vorla::dz
