#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/common/WireId.h"
#include "app/niuniu/models/BetRules.h"
#include "engine/core/encoding/Json.h"

namespace vorla::nn {

/// The words of the server inside a successful reply: a refusal, else a notice.
struct ReplyTexts {
  std::string error;
  std::string msg;

  static ReplyTexts From(const Json& json);
};

/// A map keyed "1".."4" per area; sparse, or `[]` for none. Absent keys stay unset.
using AreaMap = std::array<std::optional<std::int64_t>, AREA_COUNT>;
AreaMap AreaMapFrom(const Json& json);

/// The hand type that names a badge and a call, 0 to 10.
inline constexpr int MAX_HAND_TYPE = 10;

struct NiuNiuHand {
  std::vector<std::string> cards;  ///< checked codes, in the order they are laid out
  std::optional<int> type;         ///< none outside 0..10
  bool win = false;
};

/// Five hands: the banker's, then those of areas 1 to 4. Anything else is no deal.
using Hands = std::array<NiuNiuHand, 5>;
std::optional<Hands> HandsFrom(const Json& json);

struct WagerGear {
  std::int64_t least = 0;
  std::optional<std::int64_t> most;  ///< none for no top
  std::vector<std::int64_t> amount;  ///< five chip values
};

struct NiuNiuConfigs {
  std::optional<int> count_card_cd;
  std::optional<int> send_card_cd;
  std::optional<int> start_new;
  std::optional<int> kict_limit;
  std::optional<std::vector<std::int64_t>> config_candidate_options;
  std::optional<std::vector<WagerGear>> wager_gear;
  std::optional<std::int64_t> config_sitdown_min_limit;

  static NiuNiuConfigs From(const Json& json);
};

struct NiuNiuBanker {
  WireId id;
  std::int64_t bet = 0;
  std::string name;
  std::string name2;
  std::string picture;
  std::string picture2;
  bool masking = false;
  std::optional<int> round;
  bool is_robot = false;
  bool bankerIsMe = false;

  /// Id 0 means that the table has no banker.
  bool IsSomebody() const { return !id.Text().empty() && id.Text() != "0"; }

  static NiuNiuBanker From(const Json& json);
};

struct NiuNiuSeat {
  WireId player_id;
  std::string nickname;
  std::string nickname2;
  bool masking = false;
  std::string player_picture;
  std::string player_picture2;
  std::int64_t gold = 0;
  bool is_banker = false;

  static NiuNiuSeat From(const Json& json);
};
using SeatMap = std::array<std::optional<NiuNiuSeat>, SEAT_COUNT>;
SeatMap SeatMapFrom(const Json& json);

/// The entry reply; the reconnect reply carries a part of the same fields.
struct NiuNiuEnterInfo {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;
  std::optional<std::string> nickname;
  std::optional<std::int64_t> player_num;
  std::optional<WireId> player_id;
  std::optional<std::string> picture;
  std::optional<std::string> picture2;
  std::optional<std::int64_t> limit_gold;
  std::optional<SeatMap> seat_info;
  std::optional<Hands> handful_cards;
  std::optional<AreaMap> positions;
  std::optional<int> wager_cd;
  bool bankerIsMe = false;
  std::optional<NiuNiuConfigs> configs;
  std::optional<int> yet_start_time;
  std::optional<NiuNiuBanker> banker;
  std::optional<AreaMap> investments;
  bool is_in_candidates = false;

  static NiuNiuEnterInfo From(const Json& json);
};
using NiuNiuReConnectInfo = NiuNiuEnterInfo;

struct SeatResult {
  std::int64_t profit = 0;
  std::array<std::int64_t, AREA_COUNT> profit_position{};
  std::optional<std::int64_t> free_gold;
};

struct RankRow {
  std::string nickname;
  std::string nickname2;
  bool masking = false;
  WireId id;
  std::int64_t win_num = 0;
};

struct NiuNiuAccount {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;
  AreaMap subtotal{};
  std::optional<std::int64_t> banker_bet;
  std::int64_t profit = 0;
  std::optional<int> banker_round;
  bool is_in_candidates = false;
  std::optional<std::array<std::optional<SeatResult>, SEAT_COUNT>> sitdown_player_data;
  std::optional<int> title_type;
  std::optional<std::int64_t> my_all_bet;
  std::optional<std::int64_t> all_bet;
  std::optional<std::int64_t> banker_profit;
  std::vector<RankRow> rank_info;  ///< at most four

  static NiuNiuAccount From(const Json& json);
};

struct NiuNiuCandidate {
  std::int64_t num = 0;
  std::string name;
  std::string name2;
  bool masking = false;
  WireId id;
};

/// Which areas beat the banker in one round.
using NiuNiuHistory = std::array<bool, AREA_COUNT>;

// The other replies and pushes

struct WagerReply {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;
  std::int64_t num = 0;
  std::optional<int> position;  ///< 1..4
  std::optional<std::int64_t> investment;

  static WagerReply From(const Json& json);
};

struct BankerApplyReply {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;
  bool beTheCandidate = false;
  std::vector<NiuNiuCandidate> candidates;

  static BankerApplyReply From(const Json& json);
};

/// Also the leave-queue reply, which carries no `force`.
struct BankerQuitReply {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;
  bool force = false;  ///< present at all
  std::vector<NiuNiuCandidate> candidates;

  static BankerQuitReply From(const Json& json);
};

struct CandidateReply {
  ReplyTexts texts;
  std::vector<NiuNiuCandidate> candidates;

  static CandidateReply From(const Json& json);
};

struct HistoryReply {
  ReplyTexts texts;
  std::optional<std::vector<NiuNiuHistory>> histories;

  static HistoryReply From(const Json& json);
};

struct PushCardsPush {
  ReplyTexts texts;
  std::optional<Hands> handful_cards;

  static PushCardsPush From(const Json& json);
};

struct ChangeBankerPush {
  ReplyTexts texts;
  std::optional<NiuNiuBanker> banker;

  static ChangeBankerPush From(const Json& json);
};

struct BetChangedPush {
  ReplyTexts texts;
  std::optional<int> maxbet;
  std::optional<AreaMap> deposits;

  static BetChangedPush From(const Json& json);
};

struct UnBankerPush {
  ReplyTexts texts;
  std::optional<std::int64_t> bet;

  static UnBankerPush From(const Json& json);
};

struct NewGamePush {
  ReplyTexts texts;
  std::optional<std::int64_t> banker_bet;
  std::optional<std::int64_t> my_bet;
  std::optional<int> banker_round;

  static NewGamePush From(const Json& json);
};

struct OnlinePush {
  ReplyTexts texts;
  std::optional<std::int64_t> player_num;

  static OnlinePush From(const Json& json);
};

struct UpdateSeatPush {
  std::optional<SeatMap> seat_info;

  static UpdateSeatPush From(const Json& json);
};

struct WageredSeatPush {
  std::optional<int> seat_id;  ///< 1..8
  std::optional<std::int64_t> bet;
  std::int64_t num = 0;
  std::optional<int> position;  ///< 1..4

  static WageredSeatPush From(const Json& json);
};

struct CountdownPush {
  ReplyTexts texts;
  std::optional<int> send_card_cd;

  static CountdownPush From(const Json& json);
};

/// The most chips that one area holds, at rest or on their way, and so the most that one rise may
/// fly with: enough for the whole batch, and as many as the eye can tell apart.
inline constexpr int MAX_CHIPS_PER_AREA = 250;

}  // namespace vorla::nn
