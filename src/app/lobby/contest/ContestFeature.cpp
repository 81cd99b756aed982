/*
 * Ties each contest box class to the box type by which it is opened. The function only fills the
 * registry and opens nothing, so it has to run before one of these types is asked for. The groups
 * follow the course of a contest: sign-up, play, standings and result.
 */
#include "app/lobby/contest/ContestFeature.h"

#include "app/lobby/contest/progress/VorlaMsgBoxBeforeGame.h"
#include "app/lobby/contest/progress/VorlaMsgBoxDDZReturnLobby.h"
#include "app/lobby/contest/progress/VorlaMsgBoxEliminateInGame.h"
#include "app/lobby/contest/progress/VorlaMsgBoxInterval.h"
#include "app/lobby/contest/result/VorlaMsgBoxJJWinInEnd.h"
#include "app/lobby/contest/result/VorlaMsgBoxLoseInEnd.h"
#include "app/lobby/contest/result/VorlaMsgBoxWinInEnd.h"
#include "app/lobby/contest/signup/classic/VorlaMsgBoxSignIn.h"
#include "app/lobby/contest/signup/classic/VorlaMsgBoxSignInSuccess.h"
#include "app/lobby/contest/signup/envelope/VorlaMsgBoxDDZRedEnvelopeSignIn.h"
#include "app/lobby/contest/signup/envelope/VorlaMsgBoxGoldNotEnoughREDDZ.h"
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZPromotionWaiting.h"
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZSignIn.h"
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZSignInWaiting.h"
#include "app/lobby/contest/standings/VorlaMsgBoxRankInEnd.h"
#include "app/lobby/contest/standings/VorlaMsgBoxRankInGame.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"

namespace vorla {

void RegisterContests() {
  using namespace BOX_TYPE;
  // The global pointer is dereferenced at once, so the registry must exist before this call.
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;

  // The two classic sign-up boxes come first, then the three of the promotion contest, then the
  // two of the red-envelope contest.
  boxes.Register<VorlaMsgBoxSignIn>(MB_SIGN_IN);
  boxes.Register<VorlaMsgBoxSignInSuccess>(MB_SIGN_IN_SUCCESS);
  boxes.Register<VorlaMsgBoxDDZSignIn>(MB_DDZ_SIGN_UP);
  boxes.Register<VorlaMsgBoxDDZSignInWaiting>(MB_DDZ_SIGN_UP_WAITING);
  boxes.Register<VorlaMsgBoxDDZPromotionWaiting>(MB_DDZ_PROMOTION_WAITING);
  boxes.Register<VorlaMsgBoxDDZRedEnvelopeSignIn>(MB_DDZ_RED_ENVELOPE_SIGN_UP);
  boxes.Register<VorlaMsgBoxGoldNotEnoughREDDZ>(MB_GOLD_NOT_ENOUGH_REDDZ);

  boxes.Register<VorlaMsgBoxBeforeGame>(MB_BEFORE_GAME);
  boxes.Register<VorlaMsgBoxEliminateInGame>(MB_ELIMINATE_IN_GAME);
  // This class and the two Rise classes below have no include of their own name above; they come
  // in through another header, so an include that looks unrelated may still be needed.
  boxes.Register<VorlaMsgBoxExtraTimeInGame>(MB_EXTRA_TIME_IN_GAME);
  boxes.Register<VorlaMsgBoxDDZReturnLobby>(MB_DDZ_RETURN_LOBBY);
  boxes.Register<VorlaMsgBoxRiseInGame>(MB_RISE_IN_GAME);
  boxes.Register<VorlaMsgBoxRiseInGameNew>(MB_RISE_IN_GAME_NEW);

  boxes.Register<VorlaMsgBoxRankInGame>(MB_RANK_IN_GAME);
  boxes.Register<VorlaMsgBoxRankInEnd>(MB_RANK_IN_END);

  boxes.Register<VorlaMsgBoxWinInEnd>(MB_WIN_IN_END);
  // The pairing is made here and not by name: the class says InEnd, while its type says IN_GAME.
  boxes.Register<VorlaMsgBoxLoseInEnd>(MB_LOSE_IN_GAME);
  // The JJ results have types of their own, so the caller picks this pair or the plain one above
  // by the type it opens.
  boxes.Register<VorlaMsgBoxJJWinInEnd>(MB_DDZ_JJ_WIN);
  boxes.Register<VorlaMsgBoxJJLoseInEnd>(MB_DDZ_JJ_LOSE);
}

}  // namespace vorla
