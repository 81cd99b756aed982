/*
 * Wires an offer's buy button to the native payment call, and closes the box on the payment event
 * rather than on the click.
 */
#include "app/lobby/lobby/gifts/OfferBox.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"

namespace vorla {

void OfferBox::Sell(const Node& layout, std::string_view button,
                    const std::optional<std::string>& goods) {
  AddButton(layout, button, [goods] {
    if (goods) VorlaNativeBridge::Pay(*goods);
  });
  AddCustomEvent(*this, VorlaEvent::GET_PAY_STATE, [this] { Close(); });
}

}  // namespace vorla
