#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/BoxKey.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

/// The typed confirmation box, by what confirming does.
enum TipType {
  TYPE_NORMAL = 0,
  TYPE_UNBANKER = 1,
  TYPE_GOTOSHOP = 2,
  TYPE_EXIT = 3,
  TYPE_FORCEUNBANKER = 4,
  TYPE_CANDIDATEEXIT = 5,
  TYPE_ENTRYNIUNIU = 6,
  TYPE_CHIP_ALLIN = 7,
  TYPE_BANKER_ALLIN = 9,
  TYPE_BACKTOHALL = 10,
};

/// The tag of a tip that asks about a bet of the round under way.
inline constexpr std::string_view BET_QUESTION = "bet";

/// What the banker queue box is opened with.
struct BankerQueue {
  std::optional<std::vector<std::int64_t>> options;
  std::vector<NiuNiuCandidate> candidates;
  std::optional<NiuNiuBanker> banker;
  std::int64_t gold = 0;
  bool inQueue = false;
  WireId myId;
};

/// What the settlement board is opened with.
struct AccountBoard {
  NiuNiuAccount account;
  bool bankerIsMe = false;
  WireId myId;
};

/// The Niuniu boxes, each known by its class path.
namespace NNBox {

/// The type, the text, the bet area and the amount.
inline constexpr BoxKey<int, std::string, int, std::int64_t> TIP{
    "src.app.niuniu.NiuNiuTipController"};
inline constexpr BoxKey<BankerQueue> BANKER{"src.app.niuniu.NiuNiu_BankerController"};
inline constexpr BoxKey<std::vector<NiuNiuHistory>> HISTORY{
    "src/app/niuniu/NiuNiuHistoryController"};
inline constexpr BoxKey<> HELP{"src.app.niuniu.NiuNiuHelpController"};
inline constexpr BoxKey<AccountBoard> ACCOUNT{"src/app/niuniu/NiuNiu_AccountController"};

}  // namespace NNBox
}  // namespace vorla::nn
