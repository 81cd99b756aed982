#pragma once

#include "engine/widget/Widget.h"

namespace vorla {

/// The base of a list's cells. A cell's layout follows its focus by itself; `OnHighLight` is for
/// what a layout cannot do.
class VorlaMyListViewCell : public Widget {
public:
  explicit VorlaMyListViewCell(int index = 0) : _index(index) {}

  /// The screen's own number for this cell; the list does not read it.
  int GetIndex() const { return _index; }

  void SetHighlight(bool on) {
    setHighlighted(on);
    OnHighLight(on);
  }

protected:
  virtual void OnHighLight(bool /*on*/) {}

  int _index;
};

}  // namespace vorla
