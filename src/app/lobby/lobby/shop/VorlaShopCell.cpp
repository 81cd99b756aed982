/*
 * Fills a shop cell from its row and starts the payment for it. The cell's own button and the
 * list's click callback both end in OnPayButtonClick, so either way pays for the same product.
 */
#include "app/lobby/lobby/shop/VorlaShopCell.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::size_t YUAN_FIELD = 2;

}  // namespace

void VorlaShopCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_shop_cell.csb"));
  find<Widget>("Button_pay")->onClick([this] { OnPayButtonClick(); });
  find<Label>("Text_gold")->setText(_shopDetail.item_NAME);
  find<Label>("Text_desc")->setText(_shopDetail.item_DESCRIPTION);
  find("Sprite_hot")->setVisible(_shopDetail.IsHotSale());
  ShowPrice();

  const auto picture = find<Sprite>("Sprite_pack");
  // A row without an icon name hides the sprite.
  picture->setVisible(!_shopDetail.shop_ITEM_ICON.empty());
  ShowBuiltInPicture(*picture, _shopDetail.shop_ITEM_ICON);
}

void VorlaShopCell::ShowPrice() const {
  const auto fields = AnalyzeString(_shopDetail.item_PRICE);
  // The price is the third field, at index 2, so at least three are needed. With fewer, the label
  // keeps its layout text.
  if (fields.size() <= YUAN_FIELD) return;
  find<DigitLabel>("AtlasLabel_price")->setText(fields[YUAN_FIELD] + "元");
}

void VorlaShopCell::OnPayButtonClick() const {
  VorlaNativeBridge::Pay(_shopDetail.shop_ID.Text());
}

}  // namespace vorla
