#pragma once

#include <array>
#include <string_view>

#include "app/lobby/common/view/VorlaMyListViewCell.h"

namespace vorla {

/// A cell of the lobby's lists: a card above its reflection, which part when it has the focus.
class MirroredCardCell : public VorlaMyListViewCell {
protected:
  struct Form {
    std::string_view layout;
    Size size;
    float cardRaise;    ///< above the cell's centre
    float mirrorRaise;  ///< of the foot of the upturned cell, above the cell's own
  };

  MirroredCardCell(int index, const Form& form);

  /// Both copies of the layout, the reflection first.
  std::array<Handle<Node>, 2> Copies() const { return {_reflection, _card}; }
  Node& Card() const { return *_card; }

  /// These change the node of that name in both copies.
  void Show(std::string_view name, bool shown) const;
  void SetText(std::string_view name, std::string_view text) const;
  void SetPicture(std::string_view name, std::string_view picture) const;

  /// Puts the web pictures on both copies. It runs again after a return from the background, which
  /// may have cut their downloads short.
  virtual void LoadWebPictures() = 0;

  void OnHighLight(bool on) override;

private:
  Handle<Node> _reflection;
  Handle<Node> _card;
  Vec2 _reflectionRest;
  Vec2 _cardRest;
};

}  // namespace vorla
