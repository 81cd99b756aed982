/*
 * Gives the gold square's dialogs their common steps, from loading the layout to refreshing the
 * board on closing. LoadLayout must run first, because ShowPost, AddField and AddAction look up
 * their controls in _layout.
 */
#include "app/lobby/lobby/goldsquare/dialogs/GoldSquareDialog.h"

#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/EditField.h"

namespace vorla {

void GoldSquareDialog::LoadLayout(std::string_view file) {
  _layout = AddLayout(file);
  BindCloseButton(*_layout);
}

void GoldSquareDialog::ShowPost(const GoldSquarePost& post) const {
  _layout->find<Label>("Text_name")->setText(post.sender_name);
  _layout->find<Label>("Text_desc")->setText(post.desc);
  ShowHeadPicture(*_layout->find<Sprite>("Sprite_headpic"), post.sender_picture);
}

Handle<EditField> GoldSquareDialog::AddField(std::string_view name) {
  auto field = _layout->find<EditField>(name);
  field->onEdit([this, field](EditEvent event) {
    // Only the start of an edit takes the focus; later edit events leave it where it is.
    if (event == EditEvent::Began) Focus(field);
  });
  AddButton(field);
  return field;
}

Handle<Widget> GoldSquareDialog::AddAction(std::string_view name,
                                           const std::function<void()>& action) {
  return AddButton(*_layout, name, [this, action, button = _layout->find<Widget>(name)] {
    // The focus moves before the action, which may go on to open or close a box.
    Focus(button);
    action();
  });
}

// Tests for empty text alone, so "0" passes and is left to the server to judge.
bool GoldSquareDialog::HasGold(const EditField& field) {
  if (field.text().empty()) ShowTips("请填写金币数");
  return !field.text().empty();
}

void GoldSquareDialog::RefreshBoardAndClose() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_WELFARE_LIST);
  Close();
}

}  // namespace vorla
