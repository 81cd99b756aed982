/*
 * Drives the envelope rain with a hand-moved clock. One test counts the children that a given
 * amount produces, the other follows a single envelope through its pictures and its fall until the
 * whole effect is gone.
 */
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"
#include "engine/render/nodes/Sprite.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using RedEnvelopeRainTest = EngineTest;

TEST_F(RedEnvelopeRainTest, TheAmountDecidesHowManyFall) {
  // The amounts sit on both sides of each step, 10 against 11 and 50 against 51.
  const std::pair<std::optional<double>, std::size_t> cases[] = {
      {0.5, 14}, {10, 14}, {11, 35}, {50, 35}, {std::nullopt, 35}, {51, 60}, {0, 60}, {-5, 60}};
  for (const auto& [number, envelopes] : cases) {
    const auto rain = scene->add<VorlaRedEnvelopeAni>(number);
    advance(2);
    EXPECT_EQ(rain->children().size(), envelopes) << number.value_or(0);
    rain->removeFromParent();
  }
}

TEST_F(RedEnvelopeRainTest, EnvelopesTurnOverAndFallAndTheRainEnds) {
  const auto rain = scene->add<VorlaRedEnvelopeAni>(10);
  const auto first = rain->childHandles().at(0).as<Sprite>();
  EXPECT_GE(first->position().y, 1280);
  advance(0.15);
  EXPECT_EQ(first->picture(), "vl_effect_redpack_2.png");
  advance(0.2);
  EXPECT_EQ(first->picture(), "vl_effect_redpack_1.png");
  advance(4);
  EXPECT_LT(first->position().y, -200);
  advance(0.3);
  // The handle turns false once the node is gone, 4.65 seconds after the start.
  EXPECT_FALSE(rain);
}

}  // namespace
}  // namespace vorla::test
