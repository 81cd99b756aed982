#pragma once

#include <array>
#include <string_view>

/// The fixed settings of the Doudizhu table. The port and the tokens are in `Settings`.
namespace vorla::ddz::AppConfig {

// Drawing orders

inline constexpr int PokerCardStartZOrder = 10;
inline constexpr int PokerCardExistsNumZOrder = 32;
inline constexpr int PokerScrambleZOrder = 98;
inline constexpr int LoadingViewZOrder = 99;
inline constexpr int PopupStartZOrder = 100;
inline constexpr int PokerAnimationZOrder = 999;
inline constexpr int VirtualKeypadZOrder = 9999;

// The time for a turn, in seconds

inline constexpr int CallLordTimeout = 10;
inline constexpr int GrabLordTimeout = 10;
inline constexpr int SendCardTimeout = 25;

/// The multiple of a table before anything has raised it.
inline constexpr int DefaultTimes = 1;

/// Of an integer that is 1 once the player has had enough of the remote control's introduction.
inline constexpr std::string_view KeypadIntroStorageKey = "config_keypad_intro_nevershow";

namespace ModelId {
inline constexpr int normal = 0;
inline constexpr int contest = 1;
}  // namespace ModelId

/// The folder and the prefix of downloaded prize pictures.
inline constexpr std::string_view prizeSmall = "prize_small";
inline constexpr std::string_view imgNamePrefix = "c_";

/// The quick-talk phrases. Each has a voice of its own, numbered from 1.
inline constexpr std::array<std::string_view, 7> TableContent{
    "快点啊，等得花儿都谢了", "你的牌打的也太好了",     "和你合作真是太愉快了",
    "不要吵了，专心玩游戏吧", "怎么又断线了，网络真差", "交个朋友吧，下次再一起玩",
    "再见了，我会想念大家的",
};

}  // namespace vorla::ddz::AppConfig
