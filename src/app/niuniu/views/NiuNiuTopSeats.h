#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/niuniu/models/BetRules.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
class Sprite;
}  // namespace vorla

namespace vorla::nn {

/// One top seat on the phone: who sits there, and its panel.
struct TopSeat {
  bool beSeated = false;
  std::int64_t gold = 0;
  bool is_banker = false;
  WireId player_id;
  std::string picture;
  std::string picture2;
  Handle<Sprite> sp_head;
  Handle<Node> head_panel;
  Handle<Node> sp_gold_flag_player;
  Handle<Node> sp_gold_bg_player;
  Handle<Label> tb_name;
  Handle<Label> tb_gold_player;
  Vec2 spot;  ///< where the seat's chips start, in the table's coordinates
};

using SeatResults = std::array<std::optional<SeatResult>, SEAT_COUNT>;

/// The phone's eight top seats above the table, with the flags of the three richest and the
/// results that a settlement shows on them.
class NiuNiuTopSeats {
public:
  NiuNiuTopSeats(Node& table, std::function<bool(const WireId&)> isMe);

  void BuildTopSeats();
  void BuildFlags();

  /// The seats as the server fills them.
  void setTopPlayer(const std::optional<SeatMap>& seat_info);
  void setTopThreeFlag();
  void ShowSeatResults(const SeatResults& sitdown_player_data);
  void removeAllTop_Account_Ani();
  /// The seat 1..8 whose panel holds the point, or -1.
  int touchInPlayerIndex(Vec2 world) const;
  /// Whether the player sits in one of them.
  bool SeatsMe() const;
  void setHeadImage(Sprite& head, const std::string& picture, const std::string& picture2) const;

  TopSeat& operator[](int seat) { return topPlayers[static_cast<std::size_t>(seat - 1)]; }
  const TopSeat& operator[](int seat) const {
    return topPlayers[static_cast<std::size_t>(seat - 1)];
  }
  std::array<TopSeat, SEAT_COUNT>& all() { return topPlayers; }

private:
  Node& _table;
  std::function<bool(const WireId&)> _isMe;
  std::array<TopSeat, SEAT_COUNT> topPlayers;
  std::array<Handle<Sprite>, 3> topFlags;
  std::vector<Handle<Node>> top_account_ani;
};

}  // namespace vorla::nn
