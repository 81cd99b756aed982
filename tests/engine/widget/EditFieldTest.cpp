/*
 * Types, composes and taps through the input as a player would, and checks the field's text and
 * the edit events it reports. A tap on the field or a direct call begins the edit, and until it
 * ends the field captures the input ahead of other nodes.
 */
#include "engine/input/Input.h"
#include "engine/widget/EditField.h"
#include "support/engine/LayoutTest.h"

namespace vorla::test {
namespace {

using enum EditEvent;
using testing::ElementsAre;

class EditFieldTest : public LayoutTest {
protected:
  void SetUp() override {
    field = load(R"(<layout><edit name="e" size="400 80" max-length="3"/></layout>)")
                ->find<EditField>("e");
    field->onEdit([this](EditEvent event) { events.push_back(event); });
  }

  Handle<EditField> field;
  std::vector<EditEvent> events;
};

TEST_F(EditFieldTest, BackGivesUpACompositionAndThenTheEdit) {
  G_Input->tap({0, 0});
  G_Input->composeText("dou");
  // The first Back drops the composed letters and leaves the edit open for the second to end.
  G_Input->pressKey(KeyCode::Back);
  EXPECT_TRUE(field->isEditing());
  G_Input->pressKey(KeyCode::Back);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->text(), "");
}

TEST_F(EditFieldTest, CountsCharactersAndEndsWithReturn) {
  G_Input->typeText("x");
  G_Input->tap({0, 0});
  G_Input->composeText("dou");
  G_Input->pressKey(KeyCode::Enter);
  // The line break is dropped and the rest cut to the three characters allowed. The "x" typed next
  // finds no room and reports no change, so the two changes heard are this text and the erasing.
  G_Input->typeText("斗\n地主啊");
  G_Input->typeText("x");
  EXPECT_EQ(field->text(), "斗地主");

  G_Input->eraseCharacter();
  G_Input->pressKey(KeyCode::Enter);
  EXPECT_EQ(field->text(), "斗地");
  EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Return, Ended));
  EXPECT_FALSE(G_Input->isCapturingText());
}

TEST_F(EditFieldTest, ANumericFieldTakesDigitsOnly) {
  field->setNumeric(true);
  field->beginEditing();
  // The full-width 2 is left out along with the sign and the letter.
  G_Input->typeText("-1a２2");
  EXPECT_EQ(field->text(), "12");
}

TEST_F(EditFieldTest, ABoxOverItNeitherEndsTheEditNorHearsItsInput) {
  int heardByBox = 0;
  field->beginEditing();
  const auto box = scene->add<Node>();
  // Even at a priority ahead of the default, the box hears nothing of what the edit takes.
  box->onKey({.pressed = [&](KeyCode) { return ++heardByBox > 0; }}, -100);
  box->onTouch({.began = [&](const Touch&) { return ++heardByBox > 0; }}, -100);

  G_Input->pressKey(KeyCode::Menu);
  G_Input->tap({0, 0});
  EXPECT_TRUE(field->isEditing());
  G_Input->tap({900, 900});
  field->beginEditing();
  G_Input->pressKey(KeyCode::Back);
  EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Ended));
  EXPECT_EQ(heardByBox, 0);
}

TEST_F(EditFieldTest, LetsGoOfTheInputWhenRemovedByItsOwnHandler) {
  field->beginEditing();
  // Replaces the handler from the setup. The field is removed while still reporting its change, so
  // leaving must also release the captured input.
  field->onEdit([this](EditEvent) { field->removeFromParent(); });
  G_Input->typeText("a");
  advance(1);
  EXPECT_FALSE(G_Input->isCapturingText());
}

}  // namespace
}  // namespace vorla::test
