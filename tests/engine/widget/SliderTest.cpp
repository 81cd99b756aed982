/*
 * Drags an upright slider well past its ends and compares the whole sequence of reported values.
 */
#include "engine/input/Input.h"
#include "engine/widget/Slider.h"
#include "support/engine/LayoutTest.h"

namespace vorla::test {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using SliderTest = LayoutTest;

TEST_F(SliderTest, ReportsDragsAndEverySettingFromCodeAlsoWhenUpright) {
  const auto slider = load(R"(<layout>
    <slider name="s" track="a.png" bar="a.png" thumb="b.png" size="400 20" rotation="-90"/>
  </layout>)")
                          ->find<Slider>("s");
  std::vector<float> values;
  slider->onChange([&values](float value) { values.push_back(value); });

  slider->setValue(0);
  // The track runs from y -200 to 200, so -100 gives 100 / 400 = 25 and 100 gives 75, however far
  // the finger strays sideways. 500 is held to 100, and 600 changes nothing, so it is not reported
  // again.
  G_Input->beginTouch({30, -100});
  G_Input->moveTouch({300, 100});
  G_Input->moveTouch({0, 500});
  G_Input->moveTouch({0, 600});
  G_Input->endTouch({0, 600});
  slider->setValue(-5);
  EXPECT_THAT(values, Pointwise(FloatNear(0.01F), {0.0F, 25.0F, 75.0F, 100.0F, 0.0F}));
}

}  // namespace
}  // namespace vorla::test
