/*
 * Loads small layouts from XML text and checks the nodes that come out: their places, styles,
 * arguments, repeats and states. `load()` stores its text as test.xml and builds it, while
 * `provide()` only stores a further file for a layout to refer to. Later tests check the cache
 * behind `loadLayout()`, which keeps a file as first read until it is cleared, and the reading
 * ahead that fills it between frames. The last one checks that mistakes are reported with file and
 * line.
 */
#include "support/engine/LayoutTest.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(LayoutTest, PlacesByUnitsSharesAndSums) {
  const auto layout = load(R"xml(<layout size="1000 500">
    <node name="centred" size="50%+20"/>
    <node name="corner" at="100%-96 (1+2)*-10" anchor="top-right"/>
    <sprite name="shifted" image="a.png" offset="10 -20"/>
  </layout>)xml");
  // The size is 1000 / 2 + 20 = 520 by 500 / 2 + 20 = 270. Centred on (500, 250), it begins at
  // (240, 115).
  EXPECT_EQ(layout->find("centred")->boundingBox(), (Rect{{240, 115}, {520, 270}}));
  EXPECT_EQ(layout->find("corner")->position(), (Vec2{904, -30}));
  EXPECT_EQ(layout->find("corner")->anchor(), (Vec2{1, 1}));
  // The offset moves the centre from (500, 250) to (510, 230); half of the 200 by 100 picture is
  // then taken off.
  EXPECT_EQ(layout->find("shifted")->boundingBox(), (Rect{{410, 180}, {200, 100}}));
}

TEST_F(LayoutTest, LetteringKeepsItsGradient) {
  const auto layout = load(R"(<layout><label name="t" gradient="#FFF3C4 #E59A1B"/></layout>)");
  EXPECT_EQ(layout->find<Label>("t")->style().gradient.size(), 2);
}

TEST_F(LayoutTest, StylesInheritAndTheElementHasTheLastWord) {
  provide("shared.xml", R"(<styles>
    <const name="far" value="7"/>
    <style name="base" tag="1" z="1" rotation="$far"><node name="mark"/></style>
  </styles>)");
  const auto layout = load(R"(<layout><use file="shared"/>
    <style name="more" style="base" tag="2" z="2"/>
    <node name="n" style="more" z="3"/>
  </layout>)");
  const auto node = layout->find("n");
  // The rotation comes from "base" through "more", the tag from "more", which overrides "base",
  // and the z order from the element itself. The child "mark" is inherited as well.
  EXPECT_EQ(node->rotation(), 7);
  EXPECT_EQ(node->tag(), 2);
  EXPECT_EQ(node->zOrder(), 3);
  EXPECT_TRUE(node->tryFind("mark"));
}

TEST_F(LayoutTest, DefinitionsAndIncludesTakeArgumentsAndChildren) {
  provide("card.xml", R"(<layout size="100">
    <param name="title"/><param name="closable" default="true"/>
    <node name="body" size="100%"><slot/></node>
    <label name="title" text="${title}s: $$1\n"/>
    <node if="$closable" name="close"/>
  </layout>)");
  // In "plain", `of` is a parameter whose default is "cat". Its `<slot/>` hands the children of
  // `<plain>` on to the include, whose file puts them into the slot in "body".
  const auto layout = load(R"(<layout>
    <define name="plain" of="cat">
      <include file="card" title="$of" closable="false"><slot/></include>
    </define>
    <include name="first" file="card.csb" title="dog"/>
    <plain name="second" size="300"><node name="extra"/></plain>
  </layout>)");
  // `$$` stands for a single dollar sign, and the layout reader turns the backslash and n of the
  // raw string into a line break.
  EXPECT_EQ(layout->find<Label>("first/title")->text(), "dogs: $1\n");
  EXPECT_EQ(layout->find<Label>("second/title")->text(), "cats: $1\n");
  EXPECT_TRUE(layout->tryFind("first/close"));
  EXPECT_FALSE(layout->tryFind("second/close"));
  // The size of 300 given to `<plain>` replaces the card's 100, "body" fills it, and "extra" sits
  // at its centre.
  EXPECT_EQ(layout->find("second/body/extra")->position(), (Vec2{150, 150}));
}

TEST_F(LayoutTest, RepeatsFillRowsAndGridsThatStayCentred) {
  const auto layout = load(R"(<layout>
    <row gap="10">
      <repeat for="id, width" in="a, 100 | b, 50"><node name="$id$i" size="$width 20"/></repeat>
    </row>
    <grid columns="2" gap="10 20">
      <repeat count="3" from="0"><node name="cell$i" size="100"/></repeat>
    </grid>
  </layout>)");
  // `$i` counts from 1 unless `from` says otherwise. The row is 100 + 10 + 50 = 160 wide and
  // centred on 0, so it begins at -80.
  EXPECT_EQ(layout->find("a1")->worldBox().left(), -80);
  layout->find("a1")->setSize({200, 20});
  // The row is laid out again after the resize: 200 + 10 + 50 = 260, half of which is 130.
  EXPECT_EQ(layout->find("b2")->worldBox().right(), 130);
  // Two columns take 210 and two rows 220, filled from the top left. The second cell begins at
  // -105 + 110 = 5 and at 110 - 100 = 10.
  EXPECT_EQ(layout->find("cell1")->worldBox().origin, (Vec2{5, 10}));
  EXPECT_EQ(layout->find("cell2")->worldBox().origin, (Vec2{-105, -110}));
}

TEST_F(LayoutTest, AButtonsLookFollowsItsState) {
  const auto layout = load(R"(<layout>
    <button name="b" image="a.png" image.pressed="b.png" text="好" zoom.focused="1.1">
      <node name="ring" when="focused !disabled"/>
      <label name="caption" color="#00FF00" color.disabled="#FF0000"/>
    </button>
  </layout>)");
  const auto button = layout->find<Button>("b");
  // The button's text goes into the child label named "caption", which keeps its own colours.
  EXPECT_EQ(button->caption()->text(), "好");
  EXPECT_FALSE(layout->find("ring")->isVisible());

  button->setHighlighted(true);
  button->setScale(2);
  // The zoom must not depend on the node's actions, nor overwrite a scale that others set.
  button->stopAllActions();
  advance(0.5);
  EXPECT_TRUE(layout->find("ring")->isVisible());
  // Half the width times both scales: 100 * 2 * 1.1 = 220.
  EXPECT_NEAR(button->worldBox().right(), 220, 0.01);
  EXPECT_EQ(G_Director->idleFrames(), std::nullopt);

  G_Input->beginTouch({0, 0});
  EXPECT_EQ(button->picture(), "b.png");
  // The pressed picture does not change the size of the button.
  EXPECT_EQ(button->size(), (Size{200, 100}));

  // The button is still focused here, but being disabled rules out both the pressed picture and
  // the ring.
  button->setEnabled(false);
  EXPECT_EQ(button->picture(), "a.png");
  EXPECT_FALSE(layout->find("ring")->isVisible());
  EXPECT_EQ(button->caption()->style().color, RED);
}

TEST_F(LayoutTest, ALayoutFollowsTheWidgetThatHoldsIt) {
  provide("cell.xml", R"(<layout size="300 80">
    <sprite name="back" image="a.png" image.focused="b.png"/>
  </layout>)");
  auto offScene = create<Widget>();
  const auto back = offScene->setContent(loadLayout("cell"))->find<Sprite>("back");
  // The state is set before the widget enters the scene and must show once it is there.
  offScene->setHighlighted(true);

  const auto cell = scene->addChild(std::move(offScene));
  EXPECT_EQ(cell->size(), (Size{300, 80}));
  EXPECT_EQ(back->picture(), "b.png");
  cell->setHighlighted(false);
  EXPECT_EQ(back->picture(), "a.png");
}

TEST_F(LayoutTest, IsReadOnceUntilTheCacheIsCleared) {
  load(R"(<layout tag="1"/>)");
  provide("test.xml", R"(<layout tag="2"/>)");
  EXPECT_EQ(loadLayout("test")->tag(), 1);
  G_Layouts->clear();
  EXPECT_EQ(loadLayout("test")->tag(), 2);
}

TEST_F(LayoutTest, IsReadAheadOneAFrameInFramesThatUseNoOther) {
  const auto tagOf = [](std::string_view name) { return loadLayout(name)->tag(); };
  const auto write = [this](int first, int second) {
    provide("first.xml", fmt::format(R"(<layout tag="{}"/>)", first));
    provide("second.xml", fmt::format(R"(<layout tag="{}"/>)", second));
  };
  // The numbers are rewritten after each frame, so the tag that a layout ends up with tells in
  // which frame its file was read.
  write(1, 2);
  load(R"(<layout/>)");
  G_Layouts->prepare({"first.csb", "second"});
  advance(FRAME_TIME);
  write(11, 12);
  advance(FRAME_TIME);
  write(21, 22);
  advance(FRAME_TIME);
  write(31, 32);
  // The first frame reads nothing, because `load()` used a layout in it. The second frame reads
  // "first" as 11 and the third reads "second" as 22; the later contents are not seen.
  EXPECT_EQ(tagOf("first"), 11);
  EXPECT_EQ(tagOf("second"), 22);
  EXPECT_EQ(G_Director->idleFrames(), std::nullopt);

  provide("broken.xml", R"(<layout><node style="none"/></layout>)");
  G_Layouts->prepare({"broken"});
  const ExpectedFault fault(R"(broken.xml:1: there is no style "none" (reading "broken" ahead))");
  // The frame after the loads above rests first.
  advance(2 * FRAME_TIME);
}

TEST_F(LayoutTest, ReadingAheadLooksUpThePictureFiles) {
  load(R"(<layout/>)");
  provide("ahead.xml", R"(<layout><sprite image="late.png"/><label text="迟到"/></layout>)");
  G_Layouts->prepare({"ahead"});
  advance(2 * FRAME_TIME);
  // A lookup is remembered, a miss too, until the files are said to have changed.
  halves(10, 10).savePng(resources.path() + "/late.png");
  // The file exists by now, so the picture can be missing only because reading ahead had already
  // looked for it.
  const ExpectedFault missing("missing picture: late.png");
  loadLayout("ahead");
}

TEST_F(LayoutTest, AMistakeNamesItsFileAndLine) {
  // Each body lands on the second line of test.xml, and a file that names "test" therefore names
  // itself.
  const std::pair<std::string, std::string> mistakes[] = {
      {"<node></layout>", "mismatch"},
      {"<nod/>", "no element <nod>"},
      {R"(<node txet="a"/>)", "no attribute \"txet\""},
      {R"(<node at="1 2" at="3 4"/>)", "given twice"},
      {R"(<node at="1+ 2"/>)", "a number"},
      {R"(<node at="1 2 3"/>)", "one or two numbers"},
      {R"(<node at=" "/>)", "one or two numbers"},
      {R"(<node opacity.focused="dim"/>)", "\"opacity.focused\" should be a number"},
      {R"(<node color.hover="#FFFFFF"/>)", "no attribute \"color.hover\""},
      {R"(<node at="1/0"/>)", "a number"},
      {R"(<node color="red"/>)", "#RRGGBB"},
      {R"(<node when="hover"/>)", "one of focused"},
      {R"(<node style="none"/>)", "no style"},
      {R"(<node name="$who"/>)", "no parameter"},
      {R"(<include file="../secret"/>)", "not on the search path"},
      {R"(<include file="test"/>)", "refers to itself"},
      {R"(<use file="test"/>)", "uses itself"},
      {R"(<style name="s" style="s"/><node style="s"/>)", "refers to itself"},
      {R"(<repeat for="a, b" in="1"/>)", "2 values"},
      {R"(<animate scale="5: 1, 2: 1"/>)", "rising order"},
  };
  for (const auto& [body, complaint] : mistakes) {
    const auto xml = "<layout>\n" + body + "\n</layout>";
    EXPECT_THAT([&] { load(xml); },
                ThrowsMessage<Fault>(testing::AllOf(HasSubstr("test.xml:2"), HasSubstr(complaint))))
        << body;
  }
}

}  // namespace
}  // namespace vorla::test
