/*
 * Holds the fixed table of the ring: which lamps belong to which betting area, and the widgets and
 * sounds that go with it. The table and the lamp lookup share one numbering, in which an area's
 * number is its row plus one.
 */
#include "app/minigames/fruit/FruitBoard.h"

namespace vorla {
namespace {

// In these pairs the jingle lamps are a subset of the area's lamps, and no lamp stands in two
// areas.
constexpr int BAR[] = {3, 4};
constexpr int BAR_JINGLE[] = {4};
constexpr int SEVENS[] = {15, 16};
constexpr int SEVENS_JINGLE[] = {16};
constexpr int STARS[] = {20, 21};
constexpr int STARS_JINGLE[] = {20};
constexpr int MELON[] = {8, 9};
constexpr int MELON_JINGLE[] = {8};
constexpr int BELL[] = {2, 14, 24};
constexpr int BELL_JINGLE[] = {2, 14};
constexpr int PAPAYA[] = {7, 18, 19};
constexpr int PAPAYA_JINGLE[] = {7, 19};
constexpr int ORANGE[] = {1, 12, 13};
constexpr int ORANGE_JINGLE[] = {1, 13};
constexpr int APPLE[] = {5, 6, 11, 17, 23};
constexpr int APPLE_JINGLE[] = {5, 11, 17, 23};

// The rows keep spans into the arrays above, not copies. Moving a row renumbers its area for both
// the lookup and the bets.
constexpr std::array<FruitMachineArea, AREA_COUNT> AREAS{{
    {"btnBar", "AtlasLabel_bar", "fruitMachine/music/bet1.mp3", "fruitMachine/music/bar.mp3", BAR,
     BAR_JINGLE},
    {"btn77", "AtlasLabel_77", "fruitMachine/music/bet2.mp3", "fruitMachine/music/qiqi.mp3", SEVENS,
     SEVENS_JINGLE},
    {"btnShuangXing", "AtlasLabel_ShuangXing", "fruitMachine/music/bet3.mp3",
     "fruitMachine/music/shuangxing.mp3", STARS, STARS_JINGLE},
    {"btnXiGua", "AtlasLabel_XiGua", "fruitMachine/music/bet4.mp3", "fruitMachine/music/xigua.mp3",
     MELON, MELON_JINGLE},
    {"btnLingDang", "AtlasLabel_LingDang", "fruitMachine/music/bet5.mp3",
     "fruitMachine/music/lingdang.mp3", BELL, BELL_JINGLE},
    {"btnMuGua", "AtlasLabel_MuGua", "fruitMachine/music/bet6.mp3", "fruitMachine/music/mugua.mp3",
     PAPAYA, PAPAYA_JINGLE},
    {"btnJuZi", "AtlasLabel_JuZi", "fruitMachine/music/bet7.mp3", "fruitMachine/music/juzi.mp3",
     ORANGE, ORANGE_JINGLE},
    {"btnPingGuo", "AtlasLabel_PingGuo", "fruitMachine/music/bet8.mp3",
     "fruitMachine/music/pingguo.mp3", APPLE, APPLE_JINGLE},
}};

}  // namespace

std::span<const FruitMachineArea, AREA_COUNT> FruitAreas() {
  return AREAS;
}

std::optional<int> AreaOfLamp(int lamp) {
  for (int area = 0; area < AREA_COUNT; ++area) {
    // Lamp 14 is found in the fifth row, where area is 4, so the result is 5.
    for (const int own : AREAS[area].lamps) {
      if (own == lamp) return area + 1;
    }
  }
  return std::nullopt;
}

}  // namespace vorla
