#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/BoxKey.h"
#include "engine/widget/Widget.h"

namespace vorla {

class VorlaTakeTokenAction;

/// The lobby's eight menu buttons: what they open, their animations and their marks.
class MenuRow : public Node {
public:
  explicit MenuRow(Handle<Node> layout) : _layout(std::move(layout)) {}

  /// In the order of the focus ring, from the player's head to the settings: those that are
  /// offered, which offline are only the head and the settings.
  std::vector<Handle<Widget>> Buttons() const;

  /// Where the focus enters the row from the lists.
  Handle<Widget> EntryButton() const;

  /// Plays the lively animation of this control, if it is one of the row's, and rests the others.
  void Highlight(const Handle<Widget>& control);

  /// Only the OK key is reported; a touch is not.
  void ReportConfirm(const Handle<Widget>& control) const;

  void OnMailClick();

protected:
  void OnCreate() override;

private:
  using Beacon = void (VorlaTakeTokenAction::*)();

  struct Entry {
    std::string_view button;
    std::string_view animation;  ///< empty for none
    BoxType box;                 ///< what the button opens, whose layouts are read ahead
    std::function<void()> handler;
    Beacon beacon = nullptr;
    bool offersOffline = false;
  };

  struct Item {
    Handle<Widget> button;
    Handle<Node> resting;
    Handle<Node> lively;
    Beacon beacon;
    bool offered;
  };

  void Add(const Entry& entry);
  void OnPodiumClick();
  static void OnActivityClick();

  Handle<Node> _layout;
  Handle<Node> _newMailNoticeSprite;
  Handle<Node> _newRewardNotifySprite;
  std::vector<Item> _items;
};

}  // namespace vorla
