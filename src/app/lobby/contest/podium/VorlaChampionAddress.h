#pragma once

#include "app/lobby/contest/podium/claim/DeliveryFields.h"

namespace vorla {

/// The prize centre's address tab, where the delivery details are kept.
class VorlaChampionAddress : public Node {
public:
  /// The four fields and the save button, from the top down.
  std::vector<Handle<Widget>> Controls() const;

protected:
  void OnCreate() override;

private:
  void SaveButtonClick();
  void OnDetailsStored();

  DeliveryFields _fields;
  Handle<Widget> _save;
  bool _saving = false;
};

}  // namespace vorla
