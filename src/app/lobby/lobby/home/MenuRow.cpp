/*
 * Sets up the lobby's menu buttons and keeps their animations and marks in step with focus and
 * events. OnCreate describes the buttons as entries, Add turns each entry into a stored item, and
 * the other methods work from those items. Offline, items that are not offered stay in the list
 * but are hidden and left out of the focus ring.
 */
#include "app/lobby/lobby/home/MenuRow.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"

namespace vorla {
namespace {

std::function<void()> Opener(BoxKey<> box) {
  return [box] { OpenBox(box); };
}

/// Whether an icon loops or plays once is its layout's to say.
Handle<Node> AddAnimation(Node& button, std::string_view name, int variant) {
  return button.addCentered(loadLayout(fmt::format("csb_vl_menu_{}_{}.csb", name, variant)));
}

}  // namespace

// The order of the Add calls matters: Buttons returns the items in this order, and the lobby links
// its focus ring from that.
void MenuRow::OnCreate() {
  using Report = VorlaTakeTokenAction;
  Add({"Button_info", "", BOX_TYPE::MB_USERINFO, Opener(BOX_TYPE::MB_USERINFO),
       &Report::ActionUserInfo, true});
  Add({"Button_shop", "recharge", BOX_TYPE::MB_SHOP, Opener(BOX_TYPE::MB_SHOP),
       &Report::ActionShop});
  Add({"Button_podium", "podium", BOX_TYPE::MB_PODIUM, [this] { OnPodiumClick(); },
       &Report::ActionReward});
  Add({"Button_rank", "rank", BOX_TYPE::MB_RANK, Opener(BOX_TYPE::MB_RANK)});
  Add({"Button_activity", "activity", BOX_TYPE::MB_ACTIVITY_TYPE, OnActivityClick,
       &Report::ActionActivity});
  Add({"Button_mail", "mail", BOX_TYPE::MB_MAIL, [this] { OnMailClick(); }, &Report::ActionMail});
  Add({"Button_service", "help", BOX_TYPE::MB_HELP, Opener(BOX_TYPE::MB_HELP),
       &Report::ActionCustomer});
  Add({"Button_setting", "set", BOX_TYPE::MB_SET, Opener(BOX_TYPE::MB_SET), &Report::ActionSetting,
       true});
  // This button is not an item, so it has no highlight or report, and Buttons does not return it.
  _layout->find<Widget>("Button_goldsquare")->onClick(Opener(BOX_TYPE::MB_GOLD_SQUARE));
  // No item matches null, so this rests the animations. It also hides what is not offered, which
  // Add does not do, so it has to follow the last Add.
  Highlight(nullptr);

  _newMailNoticeSprite = _layout->find("Sprite_new_mail_notice");
  _newRewardNotifySprite = _layout->find("Sprite_new_reward");
  // The stored flag covers mail that came before this row was built; later mail comes through the
  // event.
  _newMailNoticeSprite->setVisible(G_VorlaAllData->GetUserData().GetHasNewMail());
  AddCustomEvent(*this, VorlaEvent::NEW_MAIL_NOTICE,
                 [this] { _newMailNoticeSprite->setVisible(true); });
  AddCustomEvent(*this, VorlaEvent::NOTIFY_THE_REWARD,
                 [this] { _newRewardNotifySprite->setVisible(true); });
}

void MenuRow::Add(const Entry& entry) {
  // With GLOBAL_ISDANJI set, Button_shop is not offered but Button_setting is, through
  // offersOffline. With it unset, both are.
  Item item{.button = _layout->find<Widget>(entry.button),
            .beacon = entry.beacon,
            .offered = entry.offersOffline || !G_Settings->GLOBAL_ISDANJI};
  // Without an animation name both handles stay empty, as for Button_info, and Highlight tests for
  // that.
  if (!entry.animation.empty()) {
    item.resting = AddAnimation(*item.button, entry.animation, 0);
    item.lively = AddAnimation(*item.button, entry.animation, 1);
  }
  // Layouts are prepared only for boxes whose button can be pressed.
  if (item.offered) G_VorlaMsgBoxDefine->PrepareLayouts(entry.box);
  // The button and the handler are copied into the callback, since the entry is a temporary that
  // is gone by the time of a click.
  item.button->onClick([this, button = item.button, handler = entry.handler] {
    Highlight(button);
    handler();
  });
  _items.push_back(std::move(item));
}

std::vector<Handle<Widget>> MenuRow::Buttons() const {
  std::vector<Handle<Widget>> buttons;
  for (const auto& item : _items) {
    if (item.offered) buttons.push_back(item.button);
  }
  return buttons;
}

// Online this is the shop. Offline the shop is not among the offered buttons, so the last one is
// taken, which is Button_setting. The row needs at least one offered entry for back() to be valid.
Handle<Widget> MenuRow::EntryButton() const {
  const auto shop = _layout->find<Widget>("Button_shop");
  const auto offered = Buttons();
  return std::ranges::count(offered, shop) > 0 ? shop : offered.back();
}

void MenuRow::Highlight(const Handle<Widget>& control) {
  for (const auto& item : _items) {
    const bool chosen = item.button == control;
    // Visibility is set before the check for an animation, so that items without one are shown or
    // hidden too.
    item.button->setVisible(item.offered);
    if (!item.lively) continue;
    item.resting->setVisible(!chosen);
    item.lively->setVisible(chosen);
    // The lively animation starts from its beginning each time its button is chosen, even when it
    // is chosen twice in a row.
    if (chosen) timelineOf(*item.lively)->restart();
  }
}

void MenuRow::ReportConfirm(const Handle<Widget>& control) const {
  for (const auto& item : _items) {
    // Items without a beacon, such as Button_rank, report nothing, and neither does a control from
    // outside the row.
    if (item.button == control && item.beacon) {
      std::invoke(item.beacon, G_VorlaAllData->GetTakeTokenActiion());
    }
  }
}

void MenuRow::OnMailClick() {
  // The stored flag is cleared along with the sprite; otherwise the mark would return when the row
  // is next built.
  G_VorlaAllData->GetUserData().SetHasNewMail(false);
  _newMailNoticeSprite->setVisible(false);
  OpenBox(BOX_TYPE::MB_MAIL);
}

void MenuRow::OnPodiumClick() {
  _newRewardNotifySprite->setVisible(false);
  OpenBox(BOX_TYPE::MB_PODIUM);
}

// No box opens here. The answer arrives as the GET_ACTIVITY_TYPE event, whose handler in
// ListenForOffers picks the activity box or a notice.
void MenuRow::OnActivityClick() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_ACTIVITY_TYPE);
}

}  // namespace vorla
