/*
 * Fills a download dialog with its notes and turns byte counts into a bar and a percentage.
 */
#include "app/views/dialogs/ApkUpdateBox.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

/// Far beyond any package, and small enough to be multiplied.
constexpr std::int64_t MAX_BYTES = std::int64_t{1} << 48;

}  // namespace

void ApkUpdateBox::OnCreate() {
  StartupDialog::OnCreate();
  // Empty notes leave the layout's own text in place.
  if (!_text.empty()) find<Label>("Text_body")->setText(_text);
  updateRatio(0, 1);
}

void ApkUpdateBox::updateRatio(std::int64_t current, std::int64_t total) {
  total = std::clamp<std::int64_t>(total, 1, MAX_BYTES);
  // Whole hundredths of a percent cut the label to two decimals: 1 of 3 bytes gives 3333, shown as
  // 33.33%. The limit on `total` keeps the product within 64 bits.
  const std::int64_t hundredths = std::clamp<std::int64_t>(current, 0, total) * 100 * 100 / total;
  const float percent = static_cast<float>(hundredths) / 100;
  find<ProgressBar>("Sprite_loadingBar")->setPercent(percent);
  find<Label>("Text_progress")->setText(fmt::format("{}%", percent));
}

}  // namespace vorla
