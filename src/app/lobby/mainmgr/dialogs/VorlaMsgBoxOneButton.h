/*
 * Declares the box for a single notice, which it owns and by whose text it is stacked.
 */
#pragma once

#include "app/lobby/mainmgr/box/DialogTexts.h"
#include "app/lobby/mainmgr/dialogs/ChoiceBox.h"

namespace vorla {

/// A text that the player acknowledges.
class VorlaMsgBoxOneButton : public ChoiceBox {
public:
  explicit VorlaMsgBoxOneButton(Notice notice) : _notice(std::move(notice)) {}

  std::optional<Stacking> Stacks() const override {
    // The view points into `_notice`, so it holds only while the box lives. A fifth text closes
    // the oldest.
    return Stacking{.text = _notice.text, .most = 4};
  }

protected:
  void OnCreate() override;

private:
  Notice _notice;
};

}  // namespace vorla
