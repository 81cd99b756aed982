/*
 * Keeps one list of chips per area, oldest first, and their sprites in one layer of the table.
 * Fly() appends chips that travel to a random point of the area and then come to rest; at the
 * settlement CollectLosing() and HandOut() send them on to the banker or the winners through
 * moveBet(), whose last step removes the sprite. An entry can outlast its sprite, so the handle is
 * tested before use. Areas count from 1 and the lists from 0, which On() bridges.
 */
#include "app/niuniu/views/NiuNiuChipDesk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/models/Amounts.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr std::string_view CHIP = "niuniu/images/sp_gold.png";

/// Chips at rest lie beneath those that move, in the order in which they came to rest. A frame
/// then begins with the same desk of chips as the frame before, which is drawn once, however many
/// chips fly over it.
constexpr int RESTING_Z = 5;
constexpr int MOVING_Z = 6;
/// The layer's depth on the table while it takes bets.
constexpr int BETTING_DEPTH = 5;

}  // namespace

bool NiuNiuGold::isVisible() const {
  // A chip waiting under the crowd's picture has a hidden sprite, yet it counts as present for
  // ChipCount() and DropHiddenChips().
  return sprite && (sprite->isVisible() || underCrowd);
}

Vec2 NiuNiuGold::getPosition() const {
  return sprite ? sprite->position() : Vec2{-100, -100};
}

NiuNiuChipDesk::NiuNiuChipDesk(Node& table, std::function<Vec2(int)> spotPosition)
    : _table(table),
      _spotPosition(std::move(spotPosition)),
      _chipLayer(table.addChild(create<Node>(), BETTING_DEPTH)) {}

std::size_t NiuNiuChipDesk::ChipCount() const {
  std::size_t count = 0;
  for (const auto& chips : Ani_bets) {
    count += static_cast<std::size_t>(std::ranges::count_if(chips, &NiuNiuGold::isVisible));
  }
  return count;
}

void NiuNiuChipDesk::SetDepth(int depth) {
  _chipLayer->setZOrder(depth);
}

void NiuNiuChipDesk::Leave() {
  _chipLayer->removeFromParent();
}

void NiuNiuChipDesk::Lay(int area, int count) {
  for (int i = count; i > 0; --i) {
    auto chip = create<Sprite>(CHIP);
    chip->setPosition(RandomPointOf(area));
    // These chips never fly, so they start with their action over and hasBetRunning() passes over
    // them.
    On(area).push_back({_chipLayer->addChild(std::move(chip), RESTING_Z), true, {}});
  }
}

void NiuNiuChipDesk::BeginBatch(std::string sound, int counter) {
  batchSound = std::move(sound);
  batchCounter = counter;
}

void NiuNiuChipDesk::EndBatch() {
  batchSound.reset();
  batchCounter = 0;
}

std::string NiuNiuChipDesk::ChipSound(const ChipFlight& flight, int chip) {
  // Outside a batch, a flight of 12 chips sounds on chips 1, 5 and 10.
  if (!flight.inBatch || !batchSound)
    return chip == 1 || chip % 5 == 0 ? flight.sound : std::string();
  // In a batch the counter runs down across all its flights and sounds at each multiple of 5 and
  // at 1. From 12 that is at 10, 5 and 1, the third, eighth and twelfth chip; chips beyond the
  // counter are silent.
  const bool sounds = batchCounter > 0 && (batchCounter == 1 || batchCounter % 5 == 0);
  --batchCounter;
  return sounds ? *batchSound : std::string();
}

void NiuNiuChipDesk::Fly(const ChipFlight& flight, std::int64_t rise) {
  const int area = flight.area;
  const Vec2 origin = _spotPosition(flight.from);
  int count = bet2SpriteNum(rise, flight.mostChips);
  // The limit is applied here as well, so it holds whatever number bet2SpriteNum() returns.
  if (flight.mostChips && *flight.mostChips < count) count = *flight.mostChips;
  for (int i = 1; i <= count; ++i) {
    const std::string sound = ChipSound(flight, i);
    ++accountBetCount;
    auto sprite = create<Sprite>(CHIP);
    sprite->setPosition(origin);
    sprite->setVisible(false);
    sprite->setOpacity(0);
    const Vec2 target = RandomPointOf(area);
    // Only the horizontal distance counts: 1360 across takes 0.7 seconds, while 340 would take
    // 0.175 and is raised to 0.35. The floor holds for distances below 680.
    const Seconds time = std::max(std::abs(origin.x - target.x) / 1360 * 0.7, 0.35);
    const auto handle = _chipLayer->addChild(std::move(sprite), MOVING_Z);
    // The steps below look the chip up in this list by its handle, so it needs its entry before
    // they run.
    On(area).push_back({handle, false, sound});
    // The waits spread the chips over 1.2 seconds however many there are: four chips set off after
    // 0.3, 0.6, 0.9 and 1.2.
    std::vector<ActionPtr> flightSteps =
        WaitToSetOff(area, handle, flight.from == CROWD_SPOT, 1.2 * i / count);
    // A silent chip swells on its way and then takes the same time again to shrink, and counts as
    // running until that is done. A chip with a sound skips this, so its sound comes as it
    // arrives.
    if (sound.empty()) {
      flightSteps.push_back(spawn(moveTo(time, target), fadeTo(time, 254), scaleTo(time, 1.1F)));
      flightSteps.push_back(scaleTo(time, 1.F));
    } else {
      flightSteps.push_back(spawn(moveTo(time, target), fadeTo(time, 254)));
    }
    flightSteps.push_back(call([this, area, handle] {
      // The entry is looked up anew because the list may have grown, which moves its entries, or
      // may have dropped this chip since the start.
      if (NiuNiuGold* chip = FlyingChip(area, handle)) {
        chip->actionOver = true;
        if (!chip->sound.empty()) AudioHelper::playEffect(chip->sound);
      }
      LayDown(handle);
    }));
    handle->runAction(sequence(std::move(flightSteps)));
  }
  KeepChipsCountable(area);
}

void NiuNiuChipDesk::KeepChipsCountable(int area) {
  constexpr auto MOST = static_cast<std::size_t>(MAX_CHIPS_PER_AREA);
  auto& chips = On(area);
  if (chips.size() <= MOST) return;
  // New chips are appended, so the surplus is at the front: a list that is 12 over the limit loses
  // its first 12 entries.
  const auto oldest = chips.begin() + static_cast<std::ptrdiff_t>(chips.size() - MOST);
  for (auto chip = chips.begin(); chip != oldest; ++chip) {
    if (chip->sprite) chip->sprite->removeFromParent();
  }
  chips.erase(chips.begin(), oldest);
}

// Beneath the crowd's picture the chips that wait to set off cannot be seen; they fade as they
// wait, for one that is called away early, but are drawn only once they leave it.
std::vector<ActionPtr> NiuNiuChipDesk::WaitToSetOff(int area, const Handle<Sprite>& handle,
                                                    bool fromCrowd, Seconds wait) {
  const auto hideUnderCrowd = [this, area, handle](bool hidden) {
    return call([this, area, handle, hidden] {
      if (NiuNiuGold* chip = FlyingChip(area, handle)) chip->underCrowd = hidden;
      if (handle && !hidden) handle->setVisible(true);
    });
  };
  std::vector<ActionPtr> steps;
  // Until this first step runs, a crowd chip is neither visible nor marked as under the crowd, so
  // DropHiddenChips() would take it away.
  steps.push_back(fromCrowd ? hideUnderCrowd(true) : show());
  steps.push_back(fadeTo(wait, 150));
  if (fromCrowd) steps.push_back(hideUnderCrowd(false));
  return steps;
}

NiuNiuGold* NiuNiuChipDesk::FlyingChip(int area, const Handle<Sprite>& sprite) {
  auto& chips = On(area);
  // The newest chips are the ones that fly.
  const auto found = std::ranges::find(chips.rbegin(), chips.rend(), sprite, &NiuNiuGold::sprite);
  // The pointer leads into the vector and holds only until chips are next added to or erased from
  // that area.
  return found == chips.rend() ? nullptr : &*found;
}

/// Among those that move, chips keep the order in which they lay, so the pile does not turn over as
/// the payout takes it off the desk from the top down.
void NiuNiuChipDesk::TakeOff(const Handle<Sprite>& chip) {
  if (chip) chip->setZOrder(MOVING_Z);
}

void NiuNiuChipDesk::LayDown(const Handle<Sprite>& chip) {
  if (!chip || chip->zOrder() == RESTING_Z) return;
  // Detaching and adding again, rather than only changing the depth, puts the chip behind none
  // that already rest: it becomes the latest of them. Chips already at rest were turned away above
  // and keep their order.
  if (auto resting = chip->detach()) _chipLayer->addChild(std::move(resting), RESTING_Z);
}

void NiuNiuChipDesk::RemoveAll() {
  for (auto& chips : Ani_bets) {
    for (NiuNiuGold& chip : chips) {
      if (chip.sprite) chip.sprite->removeFromParent();
    }
    chips.clear();
  }
}

void NiuNiuChipDesk::DropHiddenChips() {
  for (auto& chips : Ani_bets) {
    // Entries whose sprite has gone count as hidden too, so this also clears what earlier payouts
    // left in the lists.
    std::erase_if(chips, [](const NiuNiuGold& chip) {
      if (chip.isVisible()) return false;
      if (chip.sprite) chip.sprite->removeFromParent();
      return true;
    });
  }
}

bool NiuNiuChipDesk::hasBetRunning() const {
  // A chip sent off by moveBet() never gets its action marked as over; it stops counting once its
  // sprite is removed.
  return std::ranges::any_of(Ani_bets, [](const auto& chips) {
    return std::ranges::any_of(
        chips, [](const NiuNiuGold& chip) { return chip.sprite && !chip.actionOver; });
  });
}

void NiuNiuChipDesk::updateDesktopBet(const AreaAmounts& desktopBet) {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const auto [text, big] = DeskAmount(desktopBet[static_cast<std::size_t>(area - 1)]);
    const auto number = _table.find<DigitLabel>(fmt::format("alb_bet_desktop{}", area));
    const auto mark = _table.find(fmt::format("sp_bet_w_desktop{}", area));
    const auto background = _table.find(fmt::format("sp_bet_bg_desktop{}", area));
    // The text goes in first, because the layout below reads the width it gives the number.
    number->setText(text);
    mark->setVisible(big);
    const Vec2 centre = background->position();
    if (big) {
      // Number and mark are centred as one block. With a centre of 400, a number 60 wide and a
      // mark 20 wide, the block ends at 440, so the mark goes to 430 and the number to 390, and
      // they touch at 420.
      const float joint = number->size().width + mark->size().width;
      mark->setPosition({centre.x + joint / 2 - mark->size().width / 2, centre.y});
      number->setPosition(
          {centre.x + joint / 2 - mark->size().width - number->size().width / 2, centre.y});
    } else {
      number->setPosition(centre);
    }
  }
}

Vec2 NiuNiuChipDesk::RandomPointOf(int area) const {
  const Vec2 centre = _table.find(fmt::format("sp_bet_sel{}", area))->position();
  return {std::round(centre.x + static_cast<float>(G_Random->between(-100, 100))),
          std::round(centre.y + static_cast<float>(G_Random->between(-26, 150)))};
}

void NiuNiuChipDesk::moveBet(NiuNiuGold& chip, Vec2 target, Seconds wait) {
  if (!chip.sprite) return;
  const Vec2 from = chip.sprite->position();
  const float dx = target.x - from.x;
  const float dy = target.y - from.y;
  const auto k = static_cast<float>(G_Random->between(4, 8));
  const auto q = static_cast<float>(BackOffRatio(dx, dy));
  // The chip first draws back a little, away from its target. With dx = 300, dy = -150, k = 6 and
  // a ratio of 0.5, it goes to from.x - 6 and from.y + 3. An axis without distance gets no step
  // back.
  const Vec2 back{from.x - (dx == 0 ? 0 : (dx > 0 ? k : -k)),
                  from.y - (dy == 0 ? 0 : (dy > 0 ? k * q : -k * q))};
  chip.actionOver = false;
  // Called away while it waits beneath the crowd's picture, it comes out from under it as it is.
  if (std::exchange(chip.underCrowd, false)) chip.sprite->setVisible(true);
  TakeOff(chip.sprite);
  // The callback takes its own copy, as the list entry may be cleared while the chip is still
  // flying.
  const std::string sound = chip.sound;
  // Without a wait this takes 0.75 seconds; the wait lengthens the pause after the step back.
  chip.sprite->runAction(sequence(moveTo(0.2, back), delay(0.2 + wait), moveTo(0.35, target),
                                  call([sound] {
                                    if (!sound.empty()) AudioHelper::playEffect(sound);
                                  }),
                                  removeSelf()));
}

bool NiuNiuChipDesk::CollectLosing(const std::function<bool(int)>& won) {
  bool taken = false;
  const Vec2 bankerSpot = _spotPosition(BANKER_SPOT);
  for (int area = 1; area <= AREA_COUNT; ++area) {
    auto& chips = On(area);
    // An area without chips sends nothing, and divides nothing.
    if (won(area) || chips.empty()) continue;
    // The last chip sets off less than a second after the first, whatever their number: four chips
    // wait 0, 0.25, 0.5 and 0.75 seconds.
    const double step = 1.0 / static_cast<double>(chips.size());
    for (std::size_t j = 0; j < chips.size(); ++j) {
      NiuNiuGold& chip = chips[chips.size() - 1 - j];
      // One sound serves the whole collection: the first chip of the first losing area has it, and
      // the others lose the sound left from their flight.
      chip.sound = taken ? std::string() : std::string(AudioHelper::BET_GETTED);
      taken = true;
      ++accountBetCount;
      moveBet(chip, bankerSpot, static_cast<double>(j) * step);
    }
  }
  return taken;
}

std::optional<double> NiuNiuChipDesk::HandOut(int area, std::int64_t desktopBet, std::int64_t myBet,
                                              const std::vector<SeatStake>& seats) {
  auto& chips = On(area);
  // The shares are worked out from the number of chips, so entries without a sprite must go first
  // or someone would be paid with chips that cannot be seen.
  std::erase_if(chips, [](const NiuNiuGold& chip) { return !chip.sprite; });
  const auto shares = ShareArea(static_cast<int>(chips.size()), desktopBet, myBet, seats);
  // Shares and chips are paired by index up to the shorter of the two; a chip without a share
  // stays where it is.
  for (std::size_t i = 0; i < shares.chips.size() && i < chips.size(); ++i) {
    const ChipShare& share = shares.chips[i];
    chips[i].sound.clear();
    const int spot = share.to == ChipShare::To::Me     ? MY_SPOT
                     : share.to == ChipShare::To::Seat ? share.seat
                                                       : CROWD_SPOT;
    moveBet(chips[i], _spotPosition(spot), share.wait);
  }
  return shares.smallestStep;
}

}  // namespace vorla::nn
