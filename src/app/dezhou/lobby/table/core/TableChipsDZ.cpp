/*
 * Keeps the chips that lie at the bets, the side pots and the main pot, and moves them between
 * places. A pile is drawn on the table's node and not inside its spot, so label and pile have to
 * be changed together; ShowSpot and HideSpot do both. Flying chips are sprites of their own that
 * remove themselves on landing. Whoever starts a flight redraws the lasting pile through the
 * arrived callback.
 */
#include "app/dezhou/lobby/table/core/TableChipsDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/ChipsDZ.h"
#include "app/lobby/common/Formats.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

ChipSpotDZ FindSpot(Node& layout, const std::string& name) {
  ChipSpotDZ spot;
  spot.spot = layout.find(name);
  spot.text = spot.spot->find<Label>("Text_chips");
  spot.spot->setVisible(false);
  return spot;
}

constexpr float PILE_BOTTOM = 17;
constexpr float PILE_STEP = 8;

}  // namespace

void ChipSpotDZ::ShowAmount(Chips amount) {
  text->setText(GetConversionAmount(amount));
  chips = amount;
}

void ChipSpotDZ::Reset() {
  text->setText("0");
  chips = 0;
}

TableChipsDZ::TableChipsDZ(TableStageDZ& stage) : _stage(stage) {
  Node& layout = stage.Layout();
  for (int i = 1; i <= SEAT_COUNT; ++i) {
    _chipsNumSpriteList[static_cast<std::size_t>(i - 1)] =
        FindSpot(layout, "Sprite_chipsNumBg_" + std::to_string(i));
  }
  for (std::size_t i = 0; i < SIDE_POTS; ++i) {
    _edgePoolSpriteList[i] = FindSpot(layout, "Sprite_edge_pool_" + std::to_string(i + 1));
  }
  // The main pot follows the naming of the bet spots, under number 6.
  _chipsTotalPool = FindSpot(layout, "Sprite_chipsNumBg_6");
  _coverBgSprite = layout.find("Sprite_cover_bg");
  // Where the setup has no pot text the handle stays empty, and ShowPotText and HidePotText do
  // nothing.
  if (stage.setup.usesPotText) {
    _endPoolText = layout.find<Label>("Text_end_pool");
    _endPoolText->setVisible(false);
  }
}

Vec2 TableChipsDZ::PileBase(const ChipSpotDZ& spot) const {
  return _stage.ToDrawn(*spot.spot, {_stage.setup.pileInset, PILE_BOTTOM});
}

void TableChipsDZ::RefreshChipSprite(ChipSpotDZ& spot, std::optional<Chips> amount) {
  // No amount means no change: the old pile stays. Zero is an amount and does redraw the pile.
  if (!spot.spot || !amount) return;
  for (const auto& chip : spot.chipsList)
    removeIfPresent(chip);
  spot.chipsList.clear();
  const Vec2 base = PileBase(spot);
  int i = 0;
  for (const std::string& picture : GetChipsMappingImgPath(*amount)) {
    auto chip = create<Sprite>(picture);
    chip->setAnchor(ANCHOR_CENTER);
    // Chips rise by 8 each: the first lies at the base, the second 8 above it, the third 16.
    chip->setPosition({base.x, base.y + PILE_STEP * static_cast<float>(i++)});
    spot.chipsList.push_back(_stage.DrawOn().addChild(std::move(chip)));
  }
}

void TableChipsDZ::ShowSpot(ChipSpotDZ& spot, Chips amount) {
  spot.spot->setVisible(true);
  spot.ShowAmount(amount);
  RefreshChipSprite(spot, amount);
}

void TableChipsDZ::HideSpot(ChipSpotDZ& spot) {
  spot.spot->setVisible(false);
  // Hiding the node does not touch the pile, which is no child of it. The kept amount stays too,
  // which is why ClearTable calls Reset on the pots.
  RefreshChipSprite(spot, 0);
}

void TableChipsDZ::Fly(Chips amount, Vec2 from, float rise, Vec2 to,
                       const std::function<Seconds(int)>& time, std::function<void()> arrived,
                       int z) {
  const std::vector<std::string> pictures = GetChipsMappingImgPath(amount);
  // With no chips to fly, arrived is not called either.
  if (pictures.empty()) return;
  // One counter shared by the callbacks of the whole flight. With three chips it goes 1, 2, 3, and
  // only the third landing runs arrived, whatever the order of the times.
  auto landed = std::make_shared<std::size_t>(0);
  const std::size_t count = pictures.size();
  auto done = std::make_shared<std::function<void()>>(std::move(arrived));
  for (std::size_t i = 0; i < count; ++i) {
    auto chip = create<Sprite>(pictures[i]);
    chip->setAnchor(ANCHOR_CENTER);
    chip->setPosition({from.x, from.y + rise * static_cast<float>(i)});
    Handle<Sprite> flying = _stage.DrawOn().addChild(std::move(chip), z);
    // The time function is given the chip's number from 1, not its index.
    flying->runAction(act::sequence(act::moveTo(time(static_cast<int>(i) + 1), to),
                                    act::call([landed, count, done] {
                                      if (++*landed == count && *done) (*done)();
                                    }),
                                    act::removeSelf()));
  }
}

void TableChipsDZ::GatherBets(const PotRecordDZ& record) {
  AudioDZ::playEffect(AudioDZ::Effect::chipsound);
  const Vec2 pot = _stage.CentreOf(*_chipsTotalPool.spot);
  for (ChipSpotDZ& spot : _chipsNumSpriteList) {
    spot.spot->setVisible(false);
    for (const auto& chip : spot.chipsList) {
      // The chips remove themselves at the pot, 0.2 seconds later.
      if (chip) chip->runAction(act::sequence(act::moveTo(0.2, pot), act::removeSelf()));
    }
    // Lets go of the chips in flight, so that the next bet on this spot starts a new pile and does
    // not remove them on their way.
    spot.chipsList.clear();
  }
  for (ChipSpotDZ& spot : _edgePoolSpriteList) {
    spot.spot->setVisible(false);
    for (const auto& chip : spot.chipsList) {
      // Hidden but still listed; the next redraw of this pile removes them.
      if (chip) chip->setVisible(false);
    }
  }
  // Pots beyond SIDE_POTS have no spot and are left out. The main pot is not drawn here but by
  // ShowMainPot, once the bets have landed.
  for (std::size_t i = 0; i < record.side_pots.size() && i < SIDE_POTS; ++i) {
    ShowSpot(_edgePoolSpriteList[i], record.side_pots[i]);
  }
}

void TableChipsDZ::ShowMainPot(Chips amount) {
  ShowSpot(_chipsTotalPool, amount);
}

void TableChipsDZ::DrawPots(const TableInfoDZ& table) {
  // An empty main pot is not shown at all, while side pots are drawn as the snapshot lists them.
  if (table.main_pot > 0) ShowMainPot(table.main_pot);
  for (std::size_t i = 0; i < table.side_pots.size() && i < SIDE_POTS; ++i) {
    ShowSpot(_edgePoolSpriteList[i], table.side_pots[i]);
  }
}

void TableChipsDZ::ShowPotText(Chips pot) {
  if (!_endPoolText) return;
  _endPoolText->setVisible(true);
  _endPoolText->setText("底池 " + std::to_string(pot));
}

void TableChipsDZ::HidePotText() {
  if (_endPoolText) _endPoolText->setVisible(false);
}

void TableChipsDZ::ClearTable() {
  for (ChipSpotDZ& spot : _chipsNumSpriteList)
    HideSpot(spot);
  for (ChipSpotDZ& spot : _edgePoolSpriteList) {
    HideSpot(spot);
    spot.Reset();
  }
  HideSpot(_chipsTotalPool);
  _chipsTotalPool.Reset();
  // Stops a fade that still runs, which would otherwise work against this one.
  _coverBgSprite->stopAllActions();
  _coverBgSprite->runAction(act::fadeTo(0.25, 0));
}

}  // namespace vorla::dz
