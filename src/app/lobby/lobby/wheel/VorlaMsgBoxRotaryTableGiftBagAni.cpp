/*
 * Shows the bag for 2.5 seconds, then passes its contents to the prize box, or shows a tip if
 * there are none, and closes either way. The back key can't cut the wait short.
 */
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTableGiftBagAni.h"

#include "app/lobby/mainmgr/box/Boxes.h"

namespace vorla {
namespace {

constexpr Seconds SUSPENSE_TIME = 2.5;

}  // namespace

void VorlaMsgBoxRotaryTableGiftBagAni::OnCreate() {
  AddLayout("csb_vl_mysterious_gift_bag.csb");
}

void VorlaMsgBoxRotaryTableGiftBagAni::OnShow() {
  after(SUSPENSE_TIME, [this] { Open(); });
}

void VorlaMsgBoxRotaryTableGiftBagAni::Open() {
  if (_contents.empty()) {
    ShowTips("您小心翼翼的打开了神秘礼包，发现里面什么也没有~(>_<)~");
  } else {
    OpenBox(BOX_TYPE::MB_ROTARY_TABLE_GET_ITEM, _contents);
  }
  Close();
}

}  // namespace vorla
