/*
 * Writes one mail into a detail layout that is used again for the next mail, so visibility is set
 * both ways instead of relying on the layout's starting state. The payload is split into
 * attachments, bad ones are dropped, and the rest fill numbered slots in order.
 */
#include "app/lobby/lobby/mail/MailDetail.h"

#include <fmt/core.h>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/lobby/mail/VorlaMainCell.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/rewards/Reward.h"
#include "engine/core/Log.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::size_t SLOT_COUNT = 5;

using enum RewardEntry::Kind;

// Malformed entries are removed before slots are numbered, so they leave no gap; the log gets one
// line per mail, however many were bad.
std::vector<RewardEntry> ParseReward(const MailItem& mail) {
  auto attachments = SplitReward(mail.payload);
  if (std::erase_if(attachments, [](const auto& entry) { return entry.kind == Malformed; }) > 0) {
    logInfo("error: mail {} has a malformed attachment", mail.id.Text());
  }
  return attachments;
}

/// Experience has no icon, nor has an item that the catalogue lacks.
void ShowIcon(Sprite& icon, const RewardEntry& attachment) {
  const auto& catalogue = G_VorlaAllData->GetUserData().GetItemList();
  const auto item = catalogue.find(attachment.itemId);
  icon.setVisible(true);
  if (attachment.kind == Gold) {
    icon.setPicture("vl_hall_shop_1.png");
  } else if (attachment.kind == Ticket) {
    icon.setPicture("vl_hall_ticket_1.png");
  } else if (attachment.kind == Item && item != catalogue.end()) {
    // The stock picture replaces the previous mail's icon before ShowItemPicture is handed the
    // sprite.
    icon.setPicture("kit/gift.png");
    ShowItemPicture(icon, item->second.icon);
  } else {
    icon.setVisible(false);
  }
}

void FillSlot(const Node& slot, std::size_t number, const RewardEntry& attachment, bool received) {
  slot.find(fmt::format("Sprite_N{}", number))->setVisible(!received);
  slot.find(fmt::format("Sprite_Y{}", number))->setVisible(received);
  slot.find(fmt::format("Sprite{}", number))->setVisible(received);
  slot.find<Label>(fmt::format("Text_{}", number))->setText(attachment.amount);
  // Text_exp and Sprite_icon carry no slot number, so the search for them must start at the slot.
  slot.find("Text_exp")->setVisible(attachment.kind == Exp);
  ShowIcon(*slot.find<Sprite>("Sprite_icon"), attachment);
}

}  // namespace

void ShowMailDetail(const Node& layout, const MailItem& mail) {
  const std::string sender = SenderOf(mail);
  layout.find<Label>("Text_title")->setText(mail.title);
  layout.find<Label>("Text_from")->setText(sender.empty() ? "" : "送信者: " + sender);
  layout.find<Label>("Text_text")->setText(mail.content);

  const auto attachments = ParseReward(mail);
  layout.find("Image_item")->setVisible(true);
  layout.find("Text_none")->setVisible(attachments.empty());
  for (std::size_t number = 1; number <= SLOT_COUNT; ++number) {
    const auto slot = layout.find(fmt::format("Node_slot_{}", number));
    // With 2 attachments, slots 1 and 2 are filled and 3 to 5 hidden. A sixth attachment would
    // have no slot and is not shown.
    slot->setVisible(number <= attachments.size());
    if (slot->isVisible()) FillSlot(*slot, number, attachments[number - 1], mail.accepted);
  }
}

void ClearMailDetail(const Node& layout) {
  ShowMailDetail(layout, {});
  // ShowMailDetail turns Image_item on, so hiding it must come afterwards.
  layout.find("Image_item")->setVisible(false);
}

}  // namespace vorla
