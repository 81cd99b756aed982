/*
 * Follows a dropped gift from its arrival to its end. The box drops first, and after a pause the
 * gift is either opened or offered for grabbing; the answer to a grab comes back as a separate
 * reply. The popup handles link these steps, and each later step tests them because a popup can be
 * gone by then.
 */
#include "app/doudizhu/controllers/table/Gifts.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/popups/prizes/PrizeAnimationController.h"
#include "app/doudizhu/controllers/popups/prizes/PrizeButtonController.h"
#include "app/doudizhu/controllers/table/TableNotices.h"
#include "app/doudizhu/services/PropsRPCService.h"

namespace vorla::ddz {
namespace {

using Outcome = PrizeButtonController::Outcome;

/// From the drop of the box until something happens to it.
constexpr Seconds SUSPENSE = 3;

// An accepted request counts as won unless its type is Failed, so a result of type Grab is a win
// too.
Outcome outcomeOf(const PropsGiftInfo& result) {
  if (!result.ok) return Outcome::Refused;
  return result.type == GiftType::Failed ? Outcome::Failed : Outcome::Won;
}

}  // namespace

Gifts::Gifts(Table& table, TableNotices& notices) : _table(table), _notices(notices) {
  using namespace Events::Network;
  table.onReply(GetPropsGift, [this](const PropsGiftInfo& gift) { handleGetPropsGift(gift); });
  table.onReply(PlunderGiftResult,
                [this](const PropsGiftInfo& result) { handlePlunderGiftResult(result); });
}

void Gifts::handleGetPropsGift(const PropsGiftInfo& gift) {
  if (!gift.ok) return TableNotices::showAlert(gift.error, /*topmost=*/false);
  _prizeAnimationController = openPopup<PrizeAnimationController>(PRIZE_OPTIONS);
  // The gift is captured by value, because the reply's reference does not last through the 3 s
  // pause.
  _table.layout->after(SUSPENSE, [this, gift] {
    if (gift.type == GiftType::Mail) openBox(gift);
    if (gift.type == GiftType::Grab) offerGrab(gift);
  });
}

void Gifts::handlePlunderGiftResult(const PropsGiftInfo& result) {
  const Outcome outcome = outcomeOf(result);
  if (_prizeButtonController)
    _prizeButtonController->handlePlunderGiftResult(outcome, result.error);
  if (outcome == Outcome::Won) openBox(result);
  // A refused grab leaves the box on show; only a failed one closes it here.
  if (outcome == Outcome::Failed && _prizeAnimationController) _prizeAnimationController->close();
}

void Gifts::offerGrab(const PropsGiftInfo& gift) {
  const auto grab = [id = gift.id] { Table::send(PropsRPCService::plunderGift(id)); };
  // The error field supplies the popup's text here, although only a gift with ok set gets this
  // far.
  _prizeButtonController = openPopup<PrizeButtonController>(PRIZE_OPTIONS, gift.error, grab);
}

void Gifts::openBox(const PropsGiftInfo& prize) const {
  if (_prizeAnimationController) _prizeAnimationController->giftOpenAnimation(prize.fileids);
  _notices.showPrize(prize);
}

}  // namespace vorla::ddz
