#include "app/niuniu/NiuniuGame.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/niuniu/VorlaModuleMgrNN.h"
#include "app/niuniu/controllers/boxes/NiuNiuBoxes.h"
#include "app/share/cards/CardFace.h"

namespace vorla::nn {
namespace {

void RegisterBoxes() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<NiuNiuTipController>(NNBox::TIP);
  boxes.Register<NiuNiu_BankerController>(NNBox::BANKER);
  boxes.Register<NiuNiuHistoryController>(NNBox::HISTORY);
  boxes.Register<NiuNiuHelpController>(NNBox::HELP);
  boxes.Register<NiuNiu_AccountController>(NNBox::ACCOUNT);
}

}  // namespace

GameRegistration NiuniuGame() {
  return {
      .name = "niuniu",
      .classPaths = {std::string(VorlaModuleMgrNN::CLASS_PATH)},
      // Whatever the lobby hands over is not needed: the game stays on the hall connection.
      .createGame = [](const std::optional<EnterGameReply>&) { return create<VorlaModuleMgrNN>(); },
      // The cards are the card games' shared ones.
      .plists = {CARD_SHEET},
      .resourceFolders = {"res/niuniu"},
      .registerBoxes = RegisterBoxes,
  };
}

}  // namespace vorla::nn
