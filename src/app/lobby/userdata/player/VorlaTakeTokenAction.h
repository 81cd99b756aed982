/*
 * Gives each step a method of its own, so that the type texts and the analytics names stand in one
 * place. Steps that go through SendTokenAction are reported at every call, those through SendOnce
 * only the first time for this object.
 */
#pragma once

#include <set>
#include <string_view>

namespace vorla {

/// Tells the hall server of the player's noteworthy steps, some only once in a run.
class VorlaTakeTokenAction {
public:
  void ActionDisplayNewbee1() { SendTokenAction("冠军介绍页1", {}, "newbee_1"); }
  void ActionDisplayNewbee2() { SendTokenAction("冠军介绍页2", {}, "newbee_2"); }
  void ActionDisplayNewbee3() { SendTokenAction("冠军介绍页3", {}, "newbee_3"); }
  void ActionDisplayNewbee4() { SendTokenAction("开启冠军之路页", {}, "newbee_4"); }
  void ActionDisplaySignIn(std::string_view roomName) { SendTokenAction("显示报名页", roomName); }
  void ActionNoviceLeft() { SendTokenAction("新手引导-左按钮"); }
  void ActionNoviceRight() { SendTokenAction("新手引导-右按钮"); }
  void ActionNoviceBack() { SendTokenAction("新手引导-返回按钮"); }

  void ActionDisplayLobby() { SendOnce("显示大厅", {}, "lobby"); }
  // Only the first room name is ever reported, since the payload plays no part in telling repeats.
  void ActionMoveInLobby(std::string_view roomName) { SendOnce("大厅操作", roomName); }
  void ActionUserInfo() { SendOnce("用户信息"); }
  void ActionShop() { SendOnce("商店"); }
  void ActionReward() { SendOnce("领奖台"); }
  void ActionActivity() { SendOnce("活动"); }
  void ActionMail() { SendOnce("邮箱"); }
  void ActionCustomer() { SendOnce("客服"); }
  void ActionSetting() { SendOnce("设置"); }

private:
  static void SendTokenAction(std::string_view type, std::string_view payload = {},
                              std::string_view analyticsEvent = {});
  void SendOnce(std::string_view type, std::string_view payload = {},
                std::string_view analyticsEvent = {});

  // Holds views, not copies, so a type must outlive this object, as the string literals above do.
  std::set<std::string_view> _sent;
};

}  // namespace vorla
