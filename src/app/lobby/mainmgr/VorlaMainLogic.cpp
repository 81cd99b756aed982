/*
 * Subscribes to hall events and answers each with a tip or a box. Events that end play take a
 * longer path through `ReturnToLobby`: a delay, the change to the lobby, and only then the box.
 * The order matters because changing the module closes every open box. Data for those boxes is
 * captured by value, since the event is long over when they open.
 */
#include "app/lobby/mainmgr/VorlaMainLogic.h"

#include <fmt/core.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"

namespace vorla {
namespace {

using namespace BOX_TYPE;

// Other notices use the one-button box too, so this tag is what lets `HideWaitForStart` close the
// waiting notice and no other.
constexpr std::string_view WAITING_TAG = "view rank in game";
constexpr int EXTRA_TIME_COUNTDOWN = 2;

void AskForStandings() {
  const RoomId room = G_VorlaAllData->GetRoomData().GetCurrRoomId();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GAME_RANK, Json::object({{"roomId", room}}));
}

void ShowWaitForStart(int tables) {
  const Notice notice{.text = fmt::format("当前剩余{}桌，请耐心等待剩余牌桌完成......", tables),
                      .onConfirm = AskForStandings,
                      .confirmImage = "vl_game_before_tips_view.png"};
  OpenBox(MB_ONE_BUTTON, notice)->SetBoxTag(std::string(WAITING_TAG));
}

void HideWaitForStart() {
  if (const auto box = MsgBoxMgr().FindTaggedBox(MB_ONE_BUTTON, WAITING_TAG)) box->Close();
}

void ShowRankInGame(const ContestStandings& standings) {
  OpenBox(MB_RANK_IN_GAME, standings);
}

// Extra time opens its countdown box with 2; any other promotion opens the return box with false,
// meaning no extra time.
void ShowRiseInGame(const ContestPromotion& promotion) {
  if (promotion.isExtra) {
    OpenBox(MB_EXTRA_TIME_IN_GAME, EXTRA_TIME_COUNTDOWN);
  } else {
    OpenBox(MB_DDZ_RETURN_LOBBY, false);
  }
}

void ShowGameResult(const ContestResult& result) {
  // Winning here means having at least one reward, whatever else the result says. A result with
  // `is_jinji_match` set and `is_show` unset opens no box, though the player has been taken to the
  // lobby by then.
  const bool won = !result.rewards.empty();
  if (!result.is_jinji_match) {
    OpenBox(won ? MB_WIN_IN_END : MB_LOSE_IN_GAME, result);
  } else if (result.is_show) {
    OpenBox(won ? MB_DDZ_JJ_WIN : MB_DDZ_JJ_LOSE, result);
  }
}

}  // namespace

void VorlaMainLogic::OnCreate() {
  using namespace VorlaEvent;
  ListenForEndsOfPlay();
  AddCustomEvent(*this, GAME_WAIT_IN_GAME, ShowWaitForStart);
  AddCustomEvent(*this, GAME_RANK, ShowRankInGame);
  AddCustomEvent(*this, GAME_PUZZLE_LEVEL_UP, [](std::int64_t score) {
    ShowTips(fmt::format("淘汰基数已提升，低于{}分将被淘汰", score));
  });
  AddCustomEvent(*this, GAME_BASE_COIN_UP,
                 [](std::int64_t score) { ShowTips(fmt::format("底分已提升到{}分", score)); });
  AddCustomEvent(*this, GET_PAY_STATE,
                 [](const PayState& state) { ShowTips(state.msg.value_or("充值已成功！")); });
  AddCustomEvent(*this, LEVEL_UP,
                 [](int level) { ShowTips(fmt::format("恭喜！您的等级提升至{}级！", level)); });
}

void VorlaMainLogic::ListenForEndsOfPlay() {
  using namespace VorlaEvent;
  AddCustomEvent(*this, GAME_ELIMINATE_IN_GAME, [this](std::int64_t limit) {
    ReturnToLobby([limit] { OpenBox(MB_ELIMINATE_IN_GAME, limit); });
  });
  AddCustomEvent(*this, GAME_RISE_IN_GAME, [this](const ContestPromotion& promotion) {
    ReturnToLobby([promotion] { ShowRiseInGame(promotion); });
  });
  AddCustomEvent(*this, GAME_RESULT, [this](const ContestResult& result) {
    // Closed at once; otherwise the waiting notice would stay up through the delay, until the
    // module change closed it.
    HideWaitForStart();
    ReturnToLobby([result] { ShowGameResult(result); });
  });
  AddCustomEvent(*this, PROMOTION_JJ_SUCCESS_DDZ,
                 [this] { ReturnToLobby([] { OpenBox(MB_DDZ_PROMOTION_WAITING); }); });
}

void VorlaMainLogic::ReturnToLobby(std::function<void()> next) {
  // The module is checked when the delay ends, not when the event comes, so a player who reaches
  // the login screen in between stays there and `next` is dropped.
  after(VorlaDefine::DELAY_TIME_FROM_DDZ, [next = std::move(next)] {
    // A push may come before any login, or after the player has gone to change accounts.
    if (G_VorlaMainMgr->GetCurrentModule() == MODULE::LOGIN) return;
    // Must come before `next`: a box opened first would be closed by this change.
    G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZJJ);
    next();
  });
}

}  // namespace vorla
