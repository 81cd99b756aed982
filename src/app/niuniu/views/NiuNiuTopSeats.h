#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/niuniu/models/NiuNiuSeats.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
class Sprite;
}  // namespace vorla

namespace vorla::nn {

/// One top seat's panel on the phone.
struct TopSeat {
  Handle<Sprite> sp_head;
  Handle<Node> head_panel;
  Handle<Node> sp_gold_flag_player;
  Handle<Node> sp_gold_bg_player;
  Handle<Label> tb_name;
  Handle<Label> tb_gold_player;
  Vec2 spot;  ///< where the seat's chips start, in the table's coordinates
  /// The pictures that the head shows, while someone sits there.
  std::optional<std::pair<std::string, std::string>> shownHead;
};

using SeatResults = std::array<std::optional<SeatResult>, SEAT_COUNT>;

/// A head picture: a built-in one by number, a web picture, or the built-in fallback.
void setHeadImage(Sprite& head, const std::string& picture, const std::string& picture2);

/// The phone's eight top seats above the table, with the flags of the three richest and the
/// results that a settlement shows on them. They show the seats as the server fills them.
class NiuNiuTopSeats {
public:
  NiuNiuTopSeats(Node& table, NiuNiuSeats& seats, NiuNiuMe& me);

  void BuildTopSeats();
  void BuildFlags();

  void setTopThreeFlag();
  void ShowSeatResults(const SeatResults& sitdown_player_data);
  void removeAllTop_Account_Ani();
  /// The seat 1..8 whose panel holds the point, or -1.
  int touchInPlayerIndex(Vec2 world) const;
  /// A seat's gold label, between the seat updates that fill it.
  void ShowGold(int seat, std::int64_t gold);
  /// Where the chips of the seat 1..8 start.
  Vec2 spot(int seat) const { return topPlayers[static_cast<std::size_t>(seat - 1)].spot; }

private:
  void setTopPlayer();
  void ShowSeat(TopSeat& top, const TopPlayer& player);
  void ShowMyGold(std::int64_t gold);

  Node& _table;
  const NiuNiuSeats& _seats;
  const NiuNiuMe& _me;
  Subscription _seated;
  Subscription _myGold;
  std::array<TopSeat, SEAT_COUNT> topPlayers;
  std::array<Handle<Sprite>, 3> topFlags;
  std::vector<Handle<Node>> top_account_ani;
};

}  // namespace vorla::nn
