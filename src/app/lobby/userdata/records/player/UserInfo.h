/*
 * Holds the player's record: profile, balances, delivery details, prompts, the current sign-up and
 * the hall's games. Defaults match the fallbacks used when it is read from JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/common/WireId.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// Where prizes go. Never log these.
struct DeliveryDetails {
  std::string phone;
  std::string realname;
  std::string address;
  std::string wechat;

  static DeliveryDetails From(const Json& json);
  // Compares the four texts exactly, so a change of a space or a capital already makes two sets of
  // details differ.
  bool operator==(const DeliveryDetails&) const = default;
};

/// The player's record.
struct UserInfo {
  std::string id;
  WireId sdk_id;
  // Empty when the server named none.
  std::optional<std::string> channel;
  std::optional<std::string> version;
  std::string nickname;
  int sex = 0;
  std::string picture;
  std::string picture2;
  std::string signature;
  int level = 1;
  std::int64_t exp = 0;
  std::int64_t max_exp = 0;
  std::int64_t gold = 0;
  std::int64_t ticket = 0;
  int payed = 0;
  std::string ddz_ip;
  DeliveryDetails delivery;
  bool is_change_name = false;
  std::string prompt_str;
  int prompt_type = 0;
  int login_times = 0;
  bool has_new_mail = false;
  // The contest signed up for, 0 for none; as wide as RoomId.
  std::int64_t enrolled_room_id = 0;
  std::vector<GameListEntry> gameList;
  bool is_open_horn = false;
  bool is_close_fish = false;
  UnixTime last_champion_time = 0;
  std::vector<std::string> ddz;
  std::vector<std::string> texas;
  std::vector<std::string> fruit;
  std::vector<std::string> shz;
  std::vector<std::string> cow;

  static UserInfo From(const Json& json);
};

}  // namespace vorla
