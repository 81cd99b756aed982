/*
 * Owns the hall's frame around one module at a time. On entering, it builds the box manager, the
 * key listener, the input blocker and the event listeners, then shows the login module and starts
 * the connection. Each later change runs through `LeaveModule` and `EnterModule`, which keep
 * `_currentModuleMgr` in step with the scene. Keys go to the top box or the module's layer, unless
 * a reply is awaited or a game takes them itself.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"

#include "app/lobby/common/Quit.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/config/VorlaConfigError.h"
#include "app/lobby/mainmgr/HallLink.h"
#include "app/lobby/mainmgr/TapSound.h"
#include "app/lobby/mainmgr/VorlaKeypad.h"
#include "app/lobby/mainmgr/VorlaMainLogic.h"
#include "app/lobby/mainmgr/VorlaSwallowLayer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "app/lobby/mainmgr/native/IosAccountListener.h"
#include "app/lobby/mainmgr/native/NativeCallbacks.h"
#include "app/lobby/mainmgr/update/VorlaDownloadInGame.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/core/Log.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/scene/Director.h"
#include "host/Host.h"

namespace vorla {
namespace {

/// Older Android hosts log in by themselves.
constexpr int FIRST_VERSION_WITH_LOGIN_BUTTONS = 200;

// An Android host at version 199 gets hidden buttons and one at 200 gets them shown; on other
// platforms the version does not matter.
LoginButtons FirstLoginButtons() {
  const bool oldAndroid =
      G_Settings->IsAndroid() && G_Settings->CORE_VERSION < FIRST_VERSION_WITH_LOGIN_BUTTONS;
  return oldAndroid ? LoginButtons::Hidden : LoginButtons::Shown;
}

}  // namespace

VorlaMainMgr::~VorlaMainMgr() {
  // From here on `HasMsgBoxMgr` answers false, rather than the global pointing at a destroyed
  // root.
  G_VorlaMainMgr.publish(nullptr);
}

void VorlaMainMgr::OnCreate() {
  G_VorlaMainMgr.publish(this);
  setSize(DESIGN_RESOLUTION);
  for (const std::string& sheet : VorlaModuleDefine::GetPlistByModule(MODULE::MAIN)) {
    G_Pictures->addSheet(sheet);
  }
}

void VorlaMainMgr::onEnter() {
  // Comes first because `MsgBoxMgr` dereferences this handle, and even the first `ChangeModule`
  // below closes boxes through it.
  _msgBoxMgr = addCentered(create<VorlaMsgBoxMgr>(), VorlaDefine::MSG_BOX_ZORDER);
  // Looks the module up on each call, so the box manager follows module changes without being
  // told.
  _msgBoxMgr->SetScreen([this]() -> Handle<IVorlaBaseNode> {
    return _currentModuleMgr ? _currentModuleMgr->GetModuleLayer() : nullptr;
  });
  addChild(create<VorlaKeypad>([this](KeyName key) { return OnKeyClick(key); }),
           VorlaDefine::MSG_BOX_ZORDER);
  _swallowLayer = addCentered(create<VorlaSwallowLayer>(), VorlaDefine::SWALLOW_ZORDER);
  add<VorlaMainLogic>();
  add<TapSound>();
  // Behind the modules, so that they hear of the connection before the root reacts.
  const auto link = addChild(create<HallLink>(_swallowLayer), -1);
  add<NativeCallbacks>();
  if (G_Settings->IsIos()) add<IosAccountListener>();
  ListenForNotices();

  ChangeModule(MODULE::LOGIN, MODULE::MAIN, FirstLoginButtons());
  // Started last, when the listeners and the login module are in place to hear of the connection.
  link->Start();
}

void VorlaMainMgr::ListenForNotices() {
  using namespace VorlaEvent;
  AddCustomEvent(*this, LOGIN_SUCCESS, [this] { ChangeModule(MODULE::LOBBY, MODULE::LOGIN); });
  AddCustomEvent(*this, MSG_ERROR, [](int state) { ShowTips(VorlaConfigError::TextOf(state)); });
  AddCustomEvent(*this, DROP_DOWN_TIPS, [](const std::string& text) { ShowTips(text); });
  AddCustomEvent(*this, ONE_BTN_GENERAL_TIPS,
                 [](const std::string& text) { OpenBox(BOX_TYPE::MB_ONE_BUTTON, {text}); });
  AddCustomEvent(*this, VL_KICKED_OUT,
                 [](const std::string& text) { OpenBox(BOX_TYPE::MB_KICKED_OUT, text); });
  AddCustomEvent(*this, KICK_USER_OUT, [this] {
    G_VorlaNetworkMgr->SetIsKickOut();
    OpenBox(BOX_TYPE::MB_ONE_BUTTON,
            {.text = "当前账号已经在其他设备登录！\n如非您本人操作，请联系客服！",
             .onConfirm = [this] { EndGame(); }});
  });
  AddCustomEvent(*this, DOWNLOAD_IN_GAME, [this] { add<VorlaDownloadInGame>(); });
  AddCustomEvent(*this, PUSH_HAVE_PAY,
                 [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_PAY_STATE); });
}

void VorlaMainMgr::ChangeModule(MODULE to, MODULE from, LoginButtons loginButtons) {
  SwitchModule(to, from, {.loginButtons = loginButtons});
}

// The room is passed on as a pointer and reaches the factory after the old module has been
// removed, so it must not belong to that module.
void VorlaMainMgr::ChangeModule(MODULE to, MODULE from, const ContestRoom& room) {
  SwitchModule(to, from, {.room = &room});
}

// Takes a manager that the caller has already built, so its constructor ran while the old module
// was still in place.
void VorlaMainMgr::ChangeManager(Owned<VorlaModuleMgr> manager) {
  LeaveModule();
  EnterModule(std::move(manager));
}

void VorlaMainMgr::SwitchModule(MODULE to, MODULE from, const ModuleExtra& extra) {
  // Checked before `LeaveModule`, while the current module and its boxes are still untouched.
  expect(G_VorlaModuleDefine->IsRegistered(to), "invalid params: that module cannot be entered");
  LeaveModule();
  auto manager = G_VorlaModuleDefine->ModuleFactory(to, from, extra);
  // Set after the factory and before the manager enters the scene: the factory still sees the
  // previous key, the entering module its own.
  _curModuleName = to;
  logInfo("entering module {}", static_cast<int>(to));
  EnterModule(std::move(manager));
}

void VorlaMainMgr::LeaveModule() {
  _msgBoxMgr->CloseAllBox();
  // The handle is cleared before the removal, so code that runs during it finds no current module.
  // On the first change there is nothing to remove.
  removeIfPresent(std::exchange(_currentModuleMgr, nullptr));
}

void VorlaMainMgr::EnterModule(Owned<VorlaModuleMgr> manager) {
  // Taken before the move empties `manager`, and before the module is added, so that it can
  // already be found as current while it enters.
  _currentModuleMgr = *manager;
  addCentered(std::move(manager));
}

bool VorlaMainMgr::IsReceiveKeypad() const {
  const bool gameHasKeys = _currentModuleMgr && _currentModuleMgr->TakesKeys();
  // A hall box over a game takes the keys back until it closes.
  return !gameHasKeys || _msgBoxMgr->GetTopShowingBox();
}

Handle<IVorlaBaseNode> VorlaMainMgr::GetTopNode() const {
  // The order is the priority: a pending reply blocks all, then the top box hides the module from
  // the keys.
  if (_swallowLayer->IsSwallow()) return nullptr;
  if (const auto box = _msgBoxMgr->GetTopShowingBox()) return box;
  return _currentModuleMgr ? _currentModuleMgr->GetModuleLayer() : nullptr;
}

bool VorlaMainMgr::OnKeyClick(KeyName key) const {
  const auto top = IsReceiveKeypad() ? GetTopNode() : nullptr;
  // False leaves the key to other listeners, such as a game that reads keys itself. Once a screen
  // has been given the key it counts as handled, even if that screen ignores it.
  if (!top) return false;
  top->OnKeyClick(key);
  return true;
}

void VorlaMainMgr::EndGame() {
  // Sending on a lost connection would only bring the reconnect box back for a moment.
  if (G_VorlaNetworkMgr->IsConnected()) G_VorlaNetworkMgr->SendMsg(VorlaCommand::EXIT_NOTICE);
  StartQuitSequence(*this);
  G_Host->analytics().signOut();
  G_Host->analytics().stop();
}

}  // namespace vorla
