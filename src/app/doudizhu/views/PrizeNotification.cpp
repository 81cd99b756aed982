/*
 * Shows a toast that needs no owner: it waits 5 seconds, then rises by half its height while it
 * fades for 1, and is removed after 6.
 */
#include "app/doudizhu/views/PrizeNotification.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr Seconds STAY_TIME = 5;
constexpr Seconds RISE_TIME = 1;

}  // namespace

void PrizeNotification::OnCreate() {
  const auto toast = addChild(loadLayout("table/toast"));
  toast->find<Label>("text")->setText(_text);
  // The fade runs on this node and must reach the toast below it.
  setCascades(true);
  auto rise = act::moveBy(RISE_TIME, {0, toast->size().height / 2});
  runAction(act::sequence(act::delay(STAY_TIME),
                          act::spawn(std::move(rise), act::fadeOut(RISE_TIME)), act::removeSelf()));
}

}  // namespace vorla::ddz
