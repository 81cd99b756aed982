#pragma once

#include <string>
#include <vector>

#include "app/doudizhu/components/Popup.h"
#include "app/doudizhu/components/PopupOptions.h"

namespace vorla::ddz {

inline constexpr PopupOptions PRIZE_OPTIONS{.topmost = true, .nooverlay = true, .swallow = true};

/// A gift box drops onto the table and waits to be opened. It closes by itself in the end, and
/// with Back once it is open.
class PrizeAnimationController : public Popup {
public:
  PrizeAnimationController() : Popup("ccb/PrizeAnimation") {}

  /// Shows the pictures of the first two prizes.
  void giftOpenAnimation(const std::vector<std::string>& fileids);

protected:
  void OnCreate() override;
  bool onKeypadBack() override;

private:
  void burst(const std::vector<std::string>& fileids);
  void showPrize(const std::string& fileid, float x);

  bool _canClose = false;
};

}  // namespace vorla::ddz
