#pragma once

#include "app/lobby/mainmgr/module/Module.h"
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {

struct SdkLoginInfo;

/// The login screen: it starts one of three ways in, and logs in to the hall when the account SDK
/// reports a login.
class VorlaModuleLayerLogin : public VorlaModuleLayer {
public:
  VorlaModuleLayerLogin(VorlaModuleMgr& moduleMgr, LoginButtons buttons)
      : VorlaModuleLayer(moduleMgr), _showButton(buttons) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  void BuildButtons(const Node& layout);
  Handle<Widget> AddWay(const Node& layout, std::string_view name, std::function<void()> press);
  void ListenForEvents();

  void OnGuestLogin();
  void OnAccountLogin();
  void OnWeChatLogin();
  void Press(const Handle<Widget>& button, void (*start)(), std::string_view type);

  void OnSdkInit();
  void OnSdkLogin(const SdkLoginInfo& info);

  void HideButton();
  void ShowButton();
  void SetButtonsVisible(bool visible) const;

  /// On the television the chosen button stands above the row, in a ring of light.
  void Raise(const Handle<Widget>& chosen, Seconds duration) const;

  LoginButtons _showButton;
  Handle<Widget> _guest;
  Handle<Widget> _weChat;
  Handle<Widget> _account;

  /// Offline, only the guest's.
  std::vector<Handle<Widget>> _row;
  float _restingY = 0;
  Handle<Node> _loadingTips;
  bool _lock = false;
};

}  // namespace vorla
