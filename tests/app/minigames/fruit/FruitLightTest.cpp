/*
 * Drives the light of the fruit machine frame by frame, without graphics, and checks where it
 * stops, what it lights and when. The light reports to Board, which records lamps, sounds, credits
 * and results. step() moves the board's clock and updates the light, and spin() starts a reply and
 * steps until a result arrives. The board keeps its records across the spins of a test, so times
 * are taken relative to start.
 */
#include "app/minigames/fruit/FruitLight.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

/// The board as the light sees it, with the time of everything it was told.
class Board : public FruitLightOutput {
public:
  // The new list replaces the former one, so lit holds the lamps that are on now, in the order the
  // light gave them.
  void ShowLamps(const std::vector<LitLamp>& lamps) override {
    lit.clear();
    for (const auto& lamp : lamps)
      lit.push_back(lamp.lamp);
    lightings.push_back({now, lit});
  }
  void FlashLamp(int /*lamp*/) override { ++flashes; }
  void FlashRing() override { ++ringFlashes; }
  void PulseJp(Seconds /*each*/) override {}
  void HideJp() override {}
  std::int32_t PlaySound(std::string_view file) override {
    sounds.push_back({now, std::string(file)});
    return static_cast<std::int32_t>(sounds.size());
  }
  void StopSound(std::int32_t /*sound*/) override {}
  void AddWinCredit(int lamp) override { credited.push_back(lamp); }
  void PrizeResult() override { results.push_back(now); }

  Seconds now = 0;
  std::vector<int> lit;
  std::vector<std::pair<Seconds, std::vector<int>>> lightings;
  std::vector<std::pair<Seconds, std::string>> sounds;
  std::vector<int> credited;
  std::vector<Seconds> results;
  int flashes = 0;
  int ringFlashes = 0;
};

class FruitLightTest : public EngineTest {
protected:
  /// Frames of 1/60 s until the result, or 20 s.
  void runToResult() {
    // The count is taken after Start has run. A result reported inside Start is therefore not seen
    // as new, and the loop goes on for its full 20 s, in which a second one would show.
    const std::size_t before = board.results.size();
    for (int frame = 0; frame < 1200 && board.results.size() == before; ++frame)
      step();
  }

  void step() {
    // The clock moves first, so what the light reports in this frame bears the time of the frame's
    // end.
    board.now += FRAME_TIME;
    light.update(FRAME_TIME);
  }

  void spin(const Json& reply) {
    // Set before Start, so that sounds played inside it pass the comparison with start in
    // soundTimes.
    start = board.now;
    light.Start(FruitMachineStartReply::From(reply));
    runToResult();
  }

  Seconds since(Seconds time) const { return time - start; }

  std::vector<Seconds> soundTimes(std::string_view file) const {
    std::vector<Seconds> times;
    for (const auto& [time, name] : board.sounds) {
      if (name == file && time >= start) times.push_back(since(time));
    }
    return times;
  }

  Board board;
  FruitLight light{board};
  Seconds start = 0;
};

TEST_F(FruitLightTest, EverySpinStopsOnTheServersLampAndTheNextStartsThere) {
  // From 16 the way to 6 leads over lamp 24 back to 1, so the end of the ring is covered as well
  // as the way forward.
  for (const int stop : {16, 6, 1, 7, 24, 16}) {
    spin(Json::object({{"stop_id", stop}, {"type", 0}}));
    ASSERT_FALSE(board.results.empty());
    EXPECT_EQ(board.lit, std::vector<int>{stop});
    EXPECT_EQ(light.head(), stop);
    EXPECT_EQ(board.credited.back(), stop);
    EXPECT_EQ(light.run(), FruitLight::Run::None);
    EXPECT_GT(since(board.results.back()), 3.5) << "the light runs three turns and more";
    EXPECT_LT(since(board.results.back()), 8.0);
    EXPECT_EQ(soundTimes("fruitMachine/music/go_2_1.mp3").size(), 7U);
  }
}

TEST_F(FruitLightTest, ARunThatLagsSkipsLampsAndStillStopsInTime) {
  // Frames of a tenth of a second: the fast run pays the lost time back with lamps.
  light.Start(FruitMachineStartReply::From(Json::object({{"stop_id", 9}, {"type", 0}})));
  int frames = 0;
  while (board.results.empty() && frames++ < 200)
    light.update(0.1);
  EXPECT_EQ(board.lit, std::vector<int>{9});
  // 80 frames of 0.1 s are the same 8 s that a smooth run is allowed above.
  EXPECT_LT(frames, 80);
}

TEST_F(FruitLightTest, ARunWithoutAnEndShowsTheResultAtOnce) {
  // In turn: a stop past lamp 24, a stop that is no number, an unknown show, no extra lamps, extra
  // lamps off the ring, and an empty list sent as text.
  const Json cases[] = {
      Json::object({{"stop_id", 25}, {"type", 0}}),
      Json::object({{"stop_id", "x"}, {"type", 0}}),
      Json::object({{"stop_id", 5}, {"type", 1}, {"animation", 9}, {"cells", Json::array({3})}}),
      Json::object({{"stop_id", 5}, {"type", 1}, {"animation", 4}, {"cells", Json::array()}}),
      Json::object(
          {{"stop_id", 5}, {"type", 1}, {"animation", 1}, {"cells", Json::array({0, 99})}}),
      Json::object({{"stop_id", 5}, {"type", 2}, {"animation", 3}, {"cells", "[]"}}),
  };
  for (const Json& reply : cases) {
    const std::size_t results = board.results.size();
    spin(reply);
    EXPECT_EQ(board.results.size(), results + 1) << reply.dump();
    EXPECT_EQ(light.run(), FruitLight::Run::None);
  }
}

TEST_F(FruitLightTest, LampByLampLightsEachExtraLampInTurn) {
  // The cells come as text here and as an array in other tests; both forms must be read.
  spin(Json::object({{"stop_id", 3}, {"type", 1}, {"animation", 4}, {"cells", "[5, 8, 20]"}}));
  const Seconds stop = soundTimes("fruitMachine/music/go_4_1.mp3").front();
  const auto steps = soundTimes("fruitMachine/music/d004_2.mp3");
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_NEAR(steps[0] - stop, 0.6, 0.04);
  EXPECT_NEAR(steps[1] - steps[0], 0.727, 0.02);
  EXPECT_NEAR(steps[2] - steps[1], 0.727, 0.02);
  EXPECT_EQ(board.lit, (std::vector<int>{3, 5, 8, 20}));
  EXPECT_EQ(board.credited, (std::vector<int>{3, 5, 8, 20}));
}

TEST_F(FruitLightTest, TheRunsReachEveryExtraLampAndSkipTheOneStoodOn) {
  // Show 2 runs out of the stop lamp every time, so it reaches a repeated lamp again.
  const std::pair<int, std::vector<int>> shows[] = {
      {1, {3, 5, 20}}, {2, {3, 5, 5, 20}}, {11, {3, 5, 20}}};
  for (const auto& [show, credited] : shows) {
    board.credited.clear();
    spin(Json::object(
        {{"stop_id", 3}, {"type", 1}, {"animation", show}, {"cells", Json::array({5, 5, 20})}}));
    EXPECT_EQ(board.lit.front(), 3) << "the stop lamp stays lit, show " << show;
    EXPECT_EQ(board.credited, credited) << "show " << show;
    // ringFlashes is not reset between the shows, so show 11, the one that flashes the ring, has
    // to come last.
    EXPECT_EQ(board.ringFlashes > 0, show == 11);
  }
}

TEST_F(FruitLightTest, TheTrainRunsTwoTurnsToTheFirstExtraLampAndLightsThemAll) {
  spin(Json::object(
      {{"stop_id", 20}, {"type", 3}, {"animation", 3}, {"cells", Json::array({2, 9})}}));
  const Seconds whistle = soundTimes("fruitMachine/music/kaihuoche_1.mp3").front();
  // From 20 to 2 is 6 lamps, and two turns of 24 make it 54. Between 54 lamps lie 53 gaps of 3.16
  // / 54 s, about 3.1 s together.
  EXPECT_NEAR(since(board.results.back()) - whistle, 53 * 3.16 / 54, 0.05);
  EXPECT_EQ(board.lit, (std::vector<int>{20, 2, 9}));
  EXPECT_EQ(board.credited, (std::vector<int>{20, 2, 9}));
}

TEST_F(FruitLightTest, TheFlashesAloneTakeOneAndAHalfSeconds) {
  spin(Json::object({{"stop_id", 8}, {"type", 7}, {"animation", 7}, {"cells", Json::array({1})}}));
  const Seconds stop = soundTimes("fruitMachine/music/go_4_1.mp3").front();
  // The sum is 1.756 s from the stop to the result. The extra lamp 1 is not credited in this show.
  EXPECT_NEAR(since(board.results.back()) - stop, 0.1 + 0.831 + 5 * 0.165, 0.04);
  EXPECT_EQ(board.flashes, 6);
  EXPECT_EQ(board.credited, std::vector<int>{8});
}

TEST_F(FruitLightTest, TheIdleChaseMovesFourPairsOnEveryHalfSecond) {
  light.initUIAnimation();
  // 31 frames of 1/60 s are just over half a second, with one to spare for rounding, and 30 more
  // pass the next step. The pairs stand 6 lamps apart, a quarter of the ring.
  for (int frame = 0; frame < 31; ++frame)
    step();
  EXPECT_EQ(board.lit, (std::vector<int>{1, 2, 7, 8, 13, 14, 19, 20}));
  for (int frame = 0; frame < 30; ++frame)
    step();
  EXPECT_EQ(board.lit, (std::vector<int>{2, 3, 8, 9, 14, 15, 20, 21}));
}

}  // namespace
}  // namespace vorla::test
