/*
 * Builds a box of two tab pages over one another and links the focus between the tabs, their lists
 * and the send button. When a tab button is selected, OnSelectButton shows its page, hides the
 * other and asks for the chosen list again. The description that comes with the welfare board is
 * kept for the send dialog.
 */
#include "app/lobby/lobby/goldsquare/VorlaMsgBoxGoldSquare.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareOperation.h"
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareWelfare.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

namespace vorla {

void VorlaMsgBoxGoldSquare::OnCreate() {
  const auto layout = AddLayout("csb_vl_gold_square.csb");
  BindCloseButton(*layout, "Button_back");
  _welfare = AddTab(layout->find<Widget>("Button_welfare"), create<VorlaGoldSquareWelfare>());
  _operation = AddTab(layout->find<Widget>("Button_operation"), create<VorlaGoldSquareOperation>());
  _sendButton = layout->find<Widget>("Button_send");
  _sendButton->onClick([this] { OnSendClick(); });
  // Must follow the tabs and the send button, whose handles it links.
  LinkControls();

  AddCustomEvent(*this, VorlaEvent::GS_WELFARE_LIST, [this](const WelfareBoard& board) {
    // A board without a description leaves the last one in place.
    if (board.desc) _description = *board.desc;
  });
}

VorlaMsgBoxGoldSquare::Tab VorlaMsgBoxGoldSquare::AddTab(const Handle<Widget>& button,
                                                         Owned<GoldSquareTab> page) {
  const Tab tab{button, addCentered(std::move(page))};
  // Both pages start hidden; ChooseTab shows one and hides the other.
  tab.page->setVisible(false);
  tab.page->OnListUsed([this, list = tab.page->getListView()] { Focus(list); });
  button->onClick([this, button] { Focus(button); });
  return tab;
}

// The send button gets no neighbours here, because they depend on which page is showing; ChooseTab
// sets them.
void VorlaMsgBoxGoldSquare::LinkControls() {
  const auto posts = _welfare.page->getListView();
  const auto records = _operation.page->getListView();
  SetNeighbours(_welfare.button, {.up = _sendButton, .down = posts});
  SetNeighbours(_operation.button, {.up = _sendButton, .down = records});
  LinkRow({_welfare.button, _operation.button}, Wrap::Around);
  SetNeighbours(posts, {.up = _welfare.button, .down = _sendButton});
  // With two tabs, left and right from the records both lead to the other tab.
  SetNeighbours(records, {.left = _welfare.button,
                          .right = _welfare.button,
                          .up = _operation.button,
                          .down = _sendButton});

  AddButton(_welfare.button, ButtonType::Selected);
  AddButton(_operation.button, ButtonType::Selected);
  AddButton(posts);
  AddButton(records);
  AddButton(_sendButton);
}

// The tab buttons are handled here in full and do not reach the base class.
void VorlaMsgBoxGoldSquare::OnSelectButton(const Handle<Widget>& control) {
  if (control == _welfare.button) return ChooseTab(_welfare, _operation);
  if (control == _operation.button) return ChooseTab(_operation, _welfare);
  VorlaMsgBox::OnSelectButton(control);
}

void VorlaMsgBoxGoldSquare::ChooseTab(const Tab& chosen, const Tab& other) {
  chosen.button->setSelected(true);
  chosen.page->setVisible(true);
  other.button->setSelected(false);
  other.page->setVisible(false);
  // With welfare chosen, up from the send button leads to the posts, down to the welfare button
  // and sideways to the operation button. Without this update the focus could move to the hidden
  // page's list.
  SetNeighbours(_sendButton, {.left = other.button,
                              .right = other.button,
                              .up = chosen.page->getListView(),
                              .down = chosen.button});
  chosen.page->RequestList();
}

void VorlaMsgBoxGoldSquare::OnSendClick() {
  // A touch also leaves the focus on the button that opened the dialog.
  Focus(_sendButton);
  OpenBox(BOX_TYPE::MB_GOLD_SQUARE_SEND, _description);
}

}  // namespace vorla
