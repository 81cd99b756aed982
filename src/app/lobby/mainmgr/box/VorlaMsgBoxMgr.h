#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

/// The stack of showing boxes. The top one has the keys and the touches.
class VorlaMsgBoxMgr : public Node {
public:
  /// Builds a new box for the caller to `Show`. One that is not shown in this frame is dropped.
  template <class... Args>
  Handle<VorlaMsgBox> GetMessageBox(BoxKey<Args...> key,
                                    const std::type_identity_t<Args>&... args) {
    return Hold(G_VorlaMsgBoxDefine->BoxFactory(key, args...), key);
  }

  /// A game's box by its class path, which is also its type: a new one, visible, for the caller
  /// to `Show`. `inline constexpr BoxKey<Record>
  /// GENERAL_TIPS_DZ{"src.app.dezhou.lobby.GeneralTipsDZ"};`
  template <class... Args>
  Handle<VorlaMsgBox> GetPopWindow(BoxKey<Args...> key, const std::type_identity_t<Args>&... args) {
    expect(std::holds_alternative<std::string_view>(key.type), "a pop window has a class path");
    auto box = GetMessageBox(key, args...);
    box->setVisible(true);
    return box;
  }

  /// The lowest showing box of that class path, or nothing: `GetPopWindow(key, ONLY_FIND)`.
  struct OnlyFind {};
  static constexpr OnlyFind ONLY_FIND{};
  template <class... Args>
  Handle<VorlaMsgBox> GetPopWindow(BoxKey<Args...> key, OnlyFind /*onlyFind*/) const {
    return isMessageBox(key);
  }

  /// The lowest showing box of the type, or nothing.
  Handle<VorlaMsgBox> isMessageBox(BoxType type) const;

  /// The lowest showing box of the type that carries the tag, or nothing.
  Handle<VorlaMsgBox> FindTaggedBox(BoxType type, std::string_view tag) const;

  Handle<VorlaMsgBox> GetTopShowingBox() const;
  const std::vector<Handle<VorlaMsgBox>>& GetShowingBoxes() const { return _arrShowingBoxes; }

  /// From the top down, and also those that the closing opens.
  void CloseAllBox();

  /// Whether a box of the type that came of what is handed on now would be kept out, as one
  /// whose kin the player put away after it came.
  bool KeepsOut(BoxType type) const;

  /// The screen under the boxes, whose focus hides while a box covers it.
  void SetScreen(std::function<Handle<IVorlaBaseNode>()> screen) { _screen = std::move(screen); }

protected:
  void OnCreate() override;
  void onExitTransitionStart() override { CloseAllBox(); }

private:
  friend class VorlaMsgBox;

  Handle<VorlaMsgBox> Hold(Owned<VorlaMsgBox> box, BoxType type);
  /// False when a box of its kind with its text already shows.
  bool ShowBox(VorlaMsgBox& box);
  bool MakeRoom(const VorlaMsgBox& box);
  void CloseBox(VorlaMsgBox& box);
  void CloseKin(const VorlaMsgBox& box);
  bool KeepsOut(BoxType type, std::int64_t arrivedAt) const;
  bool IsOutsideTopBox(const Touch& touch) const;
  void OnOutsideTouchEnded(const Touch& touch);
  void ShowOnlyTopFocus() const;

  std::vector<Owned<VorlaMsgBox>> _builtBoxes;
  std::vector<Handle<VorlaMsgBox>> _arrShowingBoxes;
  struct PutAway {
    BoxType type;
    std::int64_t at;  ///< a frame of the clock
  };
  std::vector<PutAway> _putAway;
  std::function<Handle<IVorlaBaseNode>()> _screen;
};

}  // namespace vorla
