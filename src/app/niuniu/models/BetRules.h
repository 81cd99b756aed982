#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorla::nn {

inline constexpr int AREA_COUNT = 4;
inline constexpr int SEAT_COUNT = 8;
using AreaAmounts = std::array<std::int64_t, AREA_COUNT>;

std::int64_t Sum(const AreaAmounts& amounts);

/// What one bet may be now: one step, within a fifth of the gold held when betting began, and with
/// a banker, within a fifth of the banker's gold for all bets on the desk together.
struct BetLimit {
  std::int64_t goldAtStart = 0;
  AreaAmounts myInvestment{};
  AreaAmounts desktopBet{};
  std::optional<std::int64_t> bankerGold;  ///< none without a banker record

  std::int64_t getCanBetNum() const;
};

/// How many chip pictures an amount is drawn with.
int bet2SpriteNum(std::int64_t amount, std::optional<int> mostChips = std::nullopt);

/// The bets that continue bet repeats: each area of last round in turn, within the gold.
struct RepeatedBet {
  int area = 0;  ///< 1..4
  std::int64_t amount = 0;
};
std::vector<RepeatedBet> ContinueBets(const AreaAmounts& preInvestment, std::int64_t gold);

/// Who takes the chips of a winning area, and how long each chip waits before it flies.
struct ChipShare {
  enum class To { Me, Seat, Crowd };
  To to = To::Crowd;
  int seat = 0;  ///< 1..8 for a seat
  double wait = 0;
};

struct AreaShares {
  std::vector<ChipShare> chips;  ///< one for each chip of the area, from the first
  std::optional<double> smallestStep;
};

struct SeatStake {
  int seat = 0;
  std::int64_t amount = 0;  ///< what the seat won on the area
};

/// Shares in proportion to the bets, at least one chip for each who bet; an empty desk or a target
/// without chips divides nothing.
AreaShares ShareArea(int chips, std::int64_t desktopBet, std::int64_t myBet,
                     const std::vector<SeatStake>& seats);

/// The y part of a chip's short step back before it is collected, as a share of the x part.
double BackOffRatio(double dx, double dy);

}  // namespace vorla::nn
