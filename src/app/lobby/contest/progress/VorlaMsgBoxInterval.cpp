/*
 * Fills a countdown layout whose two buttons and expiry all end in ReturnToTable; the rank label
 * is looked up only when a rank was given.
 */
#include "app/lobby/contest/progress/VorlaMsgBoxInterval.h"

#include "app/lobby/contest/progress/ReturnToTable.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla {

void VorlaMsgBoxInterval::OnCreate() {
  AddCountdownLayout(_layoutFile);
  if (_rank) find<DigitLabel>("AtlasLabel_rank")->setText(std::to_string(*_rank));
  AddButton(*this, "Button_continue", ReturnToTable);
  find<Widget>("Button_back")->onClick(ReturnToTable);
}

void VorlaMsgBoxInterval::OnTimeCounterOver() {
  ReturnToTable();
}

}  // namespace vorla
