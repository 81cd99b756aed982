#pragma once

#include <string>
#include <string_view>

#include "app/doudizhu/components/Popup.h"
#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// The least that the hall's menu needs of a page: a titled popup that takes the keys and closes on
/// Back or its close button.
class ShellPopup : public Popup {
public:
  ShellPopup(std::string_view layout, std::string_view title);

protected:
  void OnCreate() override;
  bool onKeypadBack() override;
  bool onKeypadConfirm() override { return true; }
  bool onKeypadUp() override { return true; }
  bool onKeypadDown() override { return true; }
  bool onKeypadLeft() override { return true; }
  bool onKeypadRight() override { return true; }

private:
  std::string _title;
};

class PlayerDetailController;

/// The mail list of the profile-and-mail page.
class MailListController {
public:
  void refreshTableView() { ++refreshes; }
  int refreshes = 0;
};

/// The player's profile, or the mail.
class InfoAndMailController : public ShellPopup {
public:
  InfoAndMailController(std::string_view kind, PlayerDetailController* playerDetail, Node* scene);

  void updateMailNum();
  MailListController* mailController() { return _kind == "mail" ? &mailController_ : nullptr; }
  const std::string& kind() const { return _kind; }

protected:
  void OnCreate() override;

private:
  std::string _kind;
  MailListController mailController_;
};

/// The activities and announcements, from the stored lists or from the list that came with it.
class ActivityBarController : public ShellPopup {
public:
  static constexpr int ROWS = 4;

  explicit ActivityBarController(Node* scene = nullptr, Json data = {});

  /// Names the list, when the bar has one.
  std::string tableViewName_ = "activityList";
  void refreshTableView();
  int refreshes() const { return _refreshes; }

protected:
  void OnCreate() override;

private:
  /// The list that came with the bar, else the kept activities and announcements.
  std::vector<Json> shown() const;
  void showEntries();

  Json _data;
  int _refreshes = 0;
};

class GiftBagController : public ShellPopup {
public:
  explicit GiftBagController(PlayerDetailController* /*playerDetail*/)
      : ShellPopup("ccb/GiftBag", "礼包") {}
};

class ShopController : public ShellPopup {
public:
  ShopController() : ShellPopup("ccb/Shop", "商城") {}
};

class GameRankController : public ShellPopup {
public:
  GameRankController() : ShellPopup("ccb/GameRank", "排行榜") {}
};

class WeihelperController : public ShellPopup {
public:
  WeihelperController() : ShellPopup("ccb/Weihelper", "微助手") {}
};

class HelpController : public ShellPopup {
public:
  HelpController() : ShellPopup("ccb/Help", "帮助") {}
};

/// The prizes on offer, on their tiles, and the draws left today.
class LuckyDrawController : public ShellPopup {
public:
  static constexpr int PRIZES = 4;

  LuckyDrawController(Json data, Node* /*hall*/)
      : ShellPopup("ccb/LuckyDraw", "幸运抽奖"), data(std::move(data)) {}
  Json data;

protected:
  void OnCreate() override;
};

/// A week of rewards, a day to a tile: those taken ticked, today's in gold.
class LoginRewardController : public ShellPopup {
public:
  static constexpr int DAYS = 7;

  LoginRewardController(Json data, Node* /*hall*/)
      : ShellPopup("ccb/LoginReward", "登录奖励"), data(std::move(data)) {}
  Json data;

protected:
  void OnCreate() override;
};

}  // namespace vorla::ddz
