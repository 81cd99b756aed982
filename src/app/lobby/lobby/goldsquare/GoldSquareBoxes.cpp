/*
 * Ties the gold square's main box and its three dialogs to their box types, so that they can be
 * opened by type.
 */
#include "app/lobby/lobby/goldsquare/GoldSquareBoxes.h"

#include "app/lobby/lobby/goldsquare/VorlaMsgBoxGoldSquare.h"
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareGuess.h"
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareSend.h"
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareShelve.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterGoldSquareBoxes() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxGoldSquare>(BOX_TYPE::MB_GOLD_SQUARE);
  boxes.Register<VorlaMsgBoxGoldSquareGuess>(BOX_TYPE::MB_GOLD_SQUARE_GUESS);
  // The main box opens this type with its description string, so the class must go on taking one.
  boxes.Register<VorlaMsgBoxGoldSquareSend>(BOX_TYPE::MB_GOLD_SQUARE_SEND);
  boxes.Register<VorlaMsgBoxGoldSquareShelve>(BOX_TYPE::MB_GOLD_SQUARE_SHELVE);
}

}  // namespace vorla
