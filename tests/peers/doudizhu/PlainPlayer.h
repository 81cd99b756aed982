#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"

/// How the stand-in table judges and chooses plays. No cards are a pass, or nothing to beat.
namespace vorla::test::PlainPlayer {

/// The first hint.
ddz::Cards choose(const ddz::Cards& hand, const ddz::Cards& toBeat);

bool isAllowed(const ddz::Cards& play, const ddz::Cards& hand, const ddz::Cards& toBeat);
ddz::CardType typeOf(const ddz::Cards& play);

}  // namespace vorla::test::PlainPlayer
