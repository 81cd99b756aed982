#pragma once

#include <optional>
#include <string>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The base of the paid offers. An offer stays open until the server confirms a payment.
class OfferBox : public VorlaMsgBox {
protected:
  /// Without goods the button does nothing.
  void Sell(const Node& layout, std::string_view button, const std::optional<std::string>& goods);
};

}  // namespace vorla
