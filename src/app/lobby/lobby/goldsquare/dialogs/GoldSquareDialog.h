#pragma once

#include <optional>
#include <string>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

class EditField;
struct GoldSquarePost;

/// The base of the three small boxes over the gold square.
class GoldSquareDialog : public VorlaMsgBox {
protected:
  void LoadLayout(std::string_view file);
  void ShowPost(const GoldSquarePost& post) const;

  /// Each takes the focus when it is touched.
  Handle<EditField> AddField(std::string_view name);
  Handle<Widget> AddAction(std::string_view name, const std::function<void()>& action);

  /// Tells the player when the field is empty.
  static bool HasGold(const EditField& field);

  void RefreshBoardAndClose();

  Handle<Node> _layout;
};

}  // namespace vorla
