/*
 * Puts the message into the layout and slides its tip straight up or down, with x unchanged, to
 * the height of the dialog's top edge.
 */
#include "app/views/dialogs/CommonFailedBox.h"

#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds SLIDE_TIME = 0.5;

}  // namespace

void CommonFailedBox::OnCreate() {
  StartupDialog::OnCreate();
  find<Label>("Text_tips")->setText(_text);
  const auto tip = find("Image_tips");
  tip->runAction(act::moveTo(SLIDE_TIME, {tip->position().x, size().height}));
}

}  // namespace vorla
