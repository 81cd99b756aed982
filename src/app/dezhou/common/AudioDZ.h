#pragma once

#include <string_view>

#include "engine/audio/Audio.h"

// The sounds of the Hold'em screens.
namespace vorla::dz::AudioDZ {

enum class Effect {
  addchip_allin,   ///< the raise reaches all-in or the cap
  allin,           ///< an all-in is shown
  bet,             ///< the user posts a blind
  call,            ///< a call is shown
  check,           ///< a check is shown
  chipsound,       ///< chips move
  click,           ///< a button or seat is chosen
  fold,            ///< a fold is shown
  mainuseractive,  ///< the user's turn begins
  myselfwin,       ///< the user wins
  otherwin,        ///< a winner's hand is lifted
  raise,           ///< a raise is shown
  send_card,       ///< a hole card is dealt
  show_card,       ///< a card turns face up
  timer,           ///< loops through the second half of a turn
  warning,         ///< a turn passes half time
};

std::string_view Effects(Effect effect);

/// The handle stops a looping sound.
EffectHandle playEffect(Effect effect, bool loop = false);

}  // namespace vorla::dz::AudioDZ
