#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/doudizhu/components/Popup.h"
#include "app/doudizhu/services/ContestMessages.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/EventKey.h"

namespace vorla::niuniu {

/// The hub's news that the cards of a round are being dealt.
inline constexpr EventKey<> NiuNiu_B_PushCards{"NiuNiu_B_PushCards"};

/// What the all-in popup raises on the hub when it confirms an all-in from the history.
inline constexpr EventKey<ddz::ReplyEvent> HistoryAllIn{"niuniu_history_allin"};

/// "+12", "-3", "0"; from 1,000,000 on, in ten thousands with at most one decimal cut: "+123.4W".
std::string covertToString(std::int64_t amount);

/// Asks to bet everything on an area, or confirms an all-in from the history.
class NiuNiuAllInController : public ddz::Popup {
public:
  struct Wager {
    int position = 0;
    std::int64_t num = 0;
  };
  using Sender = std::function<void(const Wager& wager)>;

  NiuNiuAllInController(bool isChipIn, int betPosition, std::int64_t amount, Sender send);

  void OnBtnOKClicked();
  void OnBtnCancelClicked();

protected:
  void OnCreate() override;
  void onEnter() override;
  bool onKeypadBack() override;
  bool onKeypadConfirm() override;

private:
  bool isChipIn;
  int betPosition;
  std::int64_t coin_chipIn;
  Sender _send;
};

/// The coins of a round and its total, over an animation of its own.
class NiuNiuResultController : public ddz::Popup {
protected:
  NiuNiuResultController(std::string_view layout, std::int64_t coin, Json subTotal, bool signs);

  void onEnter() override;

  /// The Back key is taken, and does nothing.
  bool onKeypadBack() override { return true; }

  virtual void animate() {}

private:
  std::int64_t coin;
  Json subTotal;
  bool _signs;
};

class NiuNiu_WinController : public NiuNiuResultController {
public:
  NiuNiu_WinController(std::int64_t coin, Json subTotal);

protected:
  void animate() override;
};

class NiuNiu_TiedController : public NiuNiuResultController {
public:
  NiuNiu_TiedController(std::int64_t coin, Json subTotal);
};

class NiuNiu_LoseController : public NiuNiuResultController {
public:
  NiuNiu_LoseController(std::int64_t coin, Json subTotal);

protected:
  void animate() override;
};

}  // namespace vorla::niuniu
