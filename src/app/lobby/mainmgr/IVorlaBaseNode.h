#pragma once

#include <vector>

#include "app/lobby/common/KeyName.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/common/view/VorlaMyListView.h"
#include "engine/widget/Widget.h"

namespace vorla {

/// The base of every hall screen: it moves the remote control's focus among the screen's controls,
/// and gives the seven keys and touches their default meaning.
class IVorlaBaseNode : public Node {
public:
  enum class ButtonType {
    Highlight,  ///< chosen with OK; the arrows first step through it if it is a `VorlaMyListView`
    Selected,   ///< chosen as soon as it has the focus, as a tab is
  };

  /// Where the focus goes from a control; without a neighbour it stays.
  struct Neighbours {
    Handle<Widget> left;
    Handle<Widget> right;
    Handle<Widget> up;
    Handle<Widget> down;
  };

  IVorlaBaseNode();

  virtual void Close() {}

  /// Calls the key's own operation below. A screen that treats all keys alike overrides this.
  virtual void OnKeyClick(KeyName key);

  /// The first control gets the focus, so the focus hooks may run while the screen is half built.
  void AddButton(const Handle<Widget>& control, ButtonType type = ButtonType::Highlight);

  /// The focus does not move, even if this control has it.
  void RemoveButton(const Handle<Widget>& control);

  void SetNeighbours(const Handle<Widget>& control, const Neighbours& neighbours);
  Neighbours GetNeighbours(const Handle<Widget>& control) const;

  /// Make the controls neighbours from left to right, or from the top down.
  void LinkRow(const std::vector<Handle<Widget>>& controls, Wrap wrap = Wrap::Stop);
  void LinkColumn(const std::vector<Handle<Widget>>& controls, Wrap wrap = Wrap::Stop);

  Handle<Widget> GetSelectedButton() const { return _selectedButton; }

  /// Gives the control the focus and the highlight.
  void Focus(const Handle<Widget>& control);

  /// While a box lies over the screen its focus does not show, so that only one thing has it.
  /// Shown again, the focus is where it was.
  void ShowFocus(bool shown);

  /// No control shows the focus until the next `Focus`, not even when a box over the screen
  /// closes: for a screen that has put its focus on something that is no control.
  void HideFocus();

protected:
  /// Adds a layout at the screen's centre, with its timeline playing.
  Handle<Node> AddLayout(std::string_view file, Playback playback = Playback::Once);

  /// Adds the layout's control of that name, to do `action` on a tap and on OK.
  Handle<Widget> AddButton(const Node& layout, std::string_view name, std::function<void()> action);

  /// Makes a tap on the layout's button of that name do what the Back key does.
  void BindCloseButton(const Node& layout, std::string_view name = "Button_close");

  virtual void OnKeypadBack();
  virtual void OnKeypadMenu() {}
  virtual void OnKeypadLeft() { OnDirection(KeyName::Left); }
  virtual void OnKeypadRight() { OnDirection(KeyName::Right); }
  virtual void OnKeypadUp() { OnDirection(KeyName::Up); }
  virtual void OnKeypadDown() { OnDirection(KeyName::Down); }
  virtual void OnKeypadConfirm();

  virtual bool OnTouchBegan(const Touch& /*touch*/) { return true; }
  virtual void OnTouchMoved(const Touch& /*touch*/) {}
  virtual void OnTouchEnded(const Touch& /*touch*/) {}

  virtual void OnHighlightButton(const Handle<Widget>& /*control*/) {}
  virtual void OnUnHighlightButton(const Handle<Widget>& /*control*/) {}

  /// A box has come over the screen, or the last one above it has gone: a screen that draws a
  /// focus of its own besides the controls' highlight hides it and shows it again here.
  virtual void OnFocusShown(bool /*shown*/) {}

  /// By default, what a tap would do: the control's click handler, or the list's cell callback.
  virtual void OnSelectButton(const Handle<Widget>& control);

  void OnDirection(KeyName direction);

  /// Sends the touches that no control takes to the three hooks above.
  void ListenForTouches();

  Handle<Widget> _selectedButton;

private:
  using Side = Handle<Widget> Neighbours::*;

  struct Control {
    Handle<Widget> widget;
    ButtonType type = ButtonType::Highlight;
    Neighbours neighbours;
    bool listed = false;  ///< a control may have neighbours without having been added
  };

  Control& ControlOf(const Handle<Widget>& widget);
  void Link(const std::vector<Handle<Widget>>& controls, Wrap wrap, Side back, Side forward);
  void UnhighlightAllBut(const Handle<Widget>& control);

  std::vector<Control> _allButtons;
  bool _covered = false;
  bool _focusHidden = false;  ///< the focused control lost its highlight to a box above
};

}  // namespace vorla
