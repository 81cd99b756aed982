/*
 * Keeps a list of controls with their neighbours and one selected control, and turns keys into
 * moves and clicks on them. An arrow key goes through OnDirection to Focus, which moves the
 * highlight and calls the hooks; OK goes to OnSelectButton. Entries are made on first use by
 * ControlOf, so controls may be linked before they are added. ShowFocus and HideFocus alter only
 * what is shown, not which control is selected.
 */
#include "app/lobby/mainmgr/IVorlaBaseNode.h"

#include <algorithm>
#include <utility>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/Sounds.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

Handle<Widget> Towards(KeyName direction, const IVorlaBaseNode::Neighbours& neighbours) {
  switch (direction) {
    case KeyName::Left: return neighbours.left;
    case KeyName::Right: return neighbours.right;
    case KeyName::Up: return neighbours.up;
    case KeyName::Down: return neighbours.down;
    default: return nullptr;
  }
}

}  // namespace

IVorlaBaseNode::IVorlaBaseNode() {
  setSize(DESIGN_RESOLUTION);
}

Handle<Node> IVorlaBaseNode::AddLayout(std::string_view file, Playback playback) {
  return addCentered(CreateCSBNodeWithAnimation(file, playback));
}

void IVorlaBaseNode::BindCloseButton(const Node& layout, std::string_view name) {
  // Goes through the virtual OnKeypadBack, so a screen that overrides the Back key changes this
  // tap as well.
  layout.find<Widget>(name)->onClick([this] { OnKeypadBack(); });
}

void IVorlaBaseNode::OnKeyClick(KeyName key) {
  switch (key) {
    case KeyName::Back: return OnKeypadBack();
    case KeyName::Menu: return OnKeypadMenu();
    case KeyName::Up: return OnKeypadUp();
    case KeyName::Down: return OnKeypadDown();
    case KeyName::Left: return OnKeypadLeft();
    case KeyName::Right: return OnKeypadRight();
    case KeyName::Ok: return OnKeypadConfirm();
  }
}

void IVorlaBaseNode::OnKeypadBack() {
  PlayClickSound();
  Close();
}

void IVorlaBaseNode::OnKeypadConfirm() {
  PlayClickSound();
  // A copy, since the action may move the focus and so change _selectedButton while it is in use.
  const auto control = _selectedButton;
  // A control of type Selected already acted when Focus reached it, so OK must not run it twice.
  if (control && ControlOf(control).type != ButtonType::Selected) OnSelectButton(control);
}

void IVorlaBaseNode::OnSelectButton(const Handle<Widget>& control) {
  if (const auto list = control.as<VorlaMyListView>()) {
    list->ConfirmSelectedCell();
  } else {
    control->click();
  }
}

void IVorlaBaseNode::OnDirection(KeyName direction) {
  if (!_selectedButton) return;
  PlayMoveSound();
  const auto list = _selectedButton.as<VorlaMyListView>();
  // A list uses up the arrow while it can still scroll; only then does the focus leave it.
  if (list && list->ScrollOneStep(direction)) return;
  if (const auto next = Towards(direction, GetNeighbours(_selectedButton))) Focus(next);
}

void IVorlaBaseNode::Focus(const Handle<Widget>& control) {
  // A copy, because the hooks below may change _selectedButton or the handle that the caller
  // passed.
  const auto focused = _selectedButton = control;
  UnhighlightAllBut(focused);
  if (_covered) {
    // Under a box the new focus is only noted, and ShowFocus lights it when the box has gone.
    _focusHidden = true;
  } else {
    focused->setHighlighted(true);
  }
  OnHighlightButton(focused);
  if (ControlOf(focused).type == ButtonType::Selected) OnSelectButton(focused);
}

void IVorlaBaseNode::ShowFocus(bool shown) {
  // The old _covered equals shown exactly when the state changes, so the hook is not called twice
  // for the same state: a second ShowFocus(false) finds _covered true and skips it.
  if (std::exchange(_covered, !shown) == shown) OnFocusShown(shown);
  if (!_selectedButton) return;
  // Only a highlight that was really there is noted for later, so a focus put out by HideFocus
  // stays dark.
  if (!shown && _selectedButton->isHighlighted()) {
    _focusHidden = true;
    _selectedButton->setHighlighted(false);
  } else if (shown && std::exchange(_focusHidden, false)) {
    _selectedButton->setHighlighted(true);
  }
}

void IVorlaBaseNode::HideFocus() {
  _focusHidden = false;
  if (_selectedButton) _selectedButton->setHighlighted(false);
}

void IVorlaBaseNode::UnhighlightAllBut(const Handle<Widget>& control) {
  // A copy, since the hook may add or remove controls.
  for (const Control& other : std::vector(_allButtons)) {
    if (!other.widget || other.widget == control || !other.widget->isHighlighted()) continue;
    other.widget->setHighlighted(false);
    OnUnHighlightButton(other.widget);
  }
}

void IVorlaBaseNode::AddButton(const Handle<Widget>& control, ButtonType type) {
  expect(static_cast<bool>(control), "invalid param");
  // Controls that no longer exist must not count below, so a rebuilt screen gives the focus to its
  // first new control. This also has to precede ControlOf, whose reference an erase could
  // invalidate.
  std::erase_if(_allButtons, [](const Control& known) { return !known.widget; });
  // Entries made only by linking are not listed and do not count as the first.
  const bool first = std::ranges::none_of(_allButtons, &Control::listed);
  Control& added = ControlOf(control);
  added.type = type;
  added.listed = true;
  if (!first) return;
  _selectedButton = control;
  if (G_Settings->IS_TVOS) Focus(control);
}

Handle<Widget> IVorlaBaseNode::AddButton(const Node& layout, std::string_view name,
                                         std::function<void()> action) {
  auto control = layout.find<Widget>(name);
  control->onClick(std::move(action));
  AddButton(control);
  return control;
}

void IVorlaBaseNode::RemoveButton(const Handle<Widget>& control) {
  // The entry keeps its neighbours, so the arrows can still reach the control and pass through it.
  ControlOf(control).listed = false;
}

void IVorlaBaseNode::SetNeighbours(const Handle<Widget>& control, const Neighbours& neighbours) {
  ControlOf(control).neighbours = neighbours;
}

IVorlaBaseNode::Neighbours IVorlaBaseNode::GetNeighbours(const Handle<Widget>& control) const {
  // Searches without ControlOf, so that asking about an unknown control adds no entry.
  const auto found = std::ranges::find(_allButtons, control, &Control::widget);
  return found == _allButtons.end() ? Neighbours{} : found->neighbours;
}

void IVorlaBaseNode::LinkRow(const std::vector<Handle<Widget>>& controls, Wrap wrap) {
  Link(controls, wrap, &Neighbours::left, &Neighbours::right);
}

void IVorlaBaseNode::LinkColumn(const std::vector<Handle<Widget>>& controls, Wrap wrap) {
  Link(controls, wrap, &Neighbours::up, &Neighbours::down);
}

void IVorlaBaseNode::Link(const std::vector<Handle<Widget>>& controls, Wrap wrap, Side back,
                          Side forward) {
  for (std::size_t index = 0; index < controls.size(); ++index) {
    // With three controls the last index gives (2 + 1) % 3 = 0, which joins the ends, or stops
    // here under Wrap::Stop. An empty row never gets to the division.
    const std::size_t next = (index + 1) % controls.size();
    if (next == 0 && wrap == Wrap::Stop) return;
    // ControlOf is called afresh for each side, since adding an entry can move the whole vector
    // and leave an earlier reference dangling.
    ControlOf(controls[index]).neighbours.*forward = controls[next];
    ControlOf(controls[next]).neighbours.*back = controls[index];
  }
}

IVorlaBaseNode::Control& IVorlaBaseNode::ControlOf(const Handle<Widget>& widget) {
  const auto found = std::ranges::find(_allButtons, widget, &Control::widget);
  return found != _allButtons.end() ? *found : _allButtons.emplace_back(Control{widget});
}

void IVorlaBaseNode::ListenForTouches() {
  // The base class does not call this itself, so a screen gets touches only after asking for them.
  onTouch({.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
           .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
           .ended = [this](const Touch& touch) { OnTouchEnded(touch); }});
}

}  // namespace vorla
