#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/lobby/mainmgr/IVorlaBaseNode.h"
#include "app/lobby/mainmgr/box/BoxKey.h"

namespace vorla {

class ColorLayer;
class VorlaMsgBoxMgr;

/// The base of every hall dialog. A box is built by its key, shown once, and gone after `Close`.
class VorlaMsgBox : public IVorlaBaseNode {
public:
  VorlaMsgBox();

  void Show();

  /// Does nothing the second time: a button's action may already have closed its box.
  void Close() final;

  BoxType GetType() const { return _type; }

  /// Lets the opener of a common dialog know its own among others of the same type.
  void SetBoxTag(std::string tag) { _boxtag = std::move(tag); }
  const std::string& GetBoxTag() const { return _boxtag; }

  /// True: a tap outside the box does not close it.
  virtual bool IsModelBox() const { return true; }

  /// True: the focus of the screen beneath stays in sight, as under a passing notice.
  virtual bool KeepsFocusBeneath() const { return false; }

  /// Boxes of a type that pushes open, any number at once. One whose text already shows in a box
  /// of its type is not shown again, and beyond `most` of them the oldest goes.
  struct Stacking {
    std::string_view text;
    std::size_t most = 0;
  };
  virtual std::optional<Stacking> Stacks() const { return std::nullopt; }

protected:
  /// A first request waits this long, so that its spinner does not cover the box's entrance.
  static constexpr Seconds REQUEST_DELAY = 0.2;

  virtual void OnShow() {}

  /// Runs while the box is still on the stack.
  virtual void OnClose() {}

  /// Closes every showing box of this type, and keeps out those that come from messages that
  /// arrived before this moment, though they are handed on later: one key puts away a flood of
  /// them, however long it takes to hand on.
  void CloseWithKin();

  virtual bool IsBackMask() const { return true; }
  virtual bool IsShowAnimation() const { return true; }
  virtual void ShowAnimation();

  Handle<ColorLayer> _blackMask;

private:
  friend class VorlaMsgBoxMgr;

  enum class State { Built, Showing, Closed };

  Handle<VorlaMsgBoxMgr> _msgBoxMgr;
  BoxType _type;
  std::string _boxtag;
  State _state = State::Built;
  std::int64_t _arrivedAt = 0;  ///< a frame of the clock: when what the box tells of came
};

}  // namespace vorla
