#pragma once

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::dz {

/// The table's confirmation: confirm stands up, changes table or leaves, as its state says; with
/// no state it is a notice that confirm only closes.
class GeneralTipsDZ : public VorlaMsgBox {
public:
  explicit GeneralTipsDZ(GeneralTipsRecordDZ record) : _record(std::move(record)) {}

  void OnConfirmClick();

protected:
  void OnCreate() override;
  void OnKeypadLeft() override {}
  void OnKeypadRight() override {}
  void OnKeypadUp() override {}
  void OnKeypadDown() override {}
  void OnKeypadConfirm() override;

private:
  GeneralTipsRecordDZ _record;
  Handle<Node> _layout;
};

}  // namespace vorla::dz
