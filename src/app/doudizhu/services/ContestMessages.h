#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/common/WireId.h"

// What the server says beside the game: the contest, gifts and mail. The text for the player is
// called `error`, on success too.
namespace vorla::ddz {

/// A reply whose content no screen reads.
struct ReplyEvent {
  bool ok = false;
  int code = 0;
  Json data;
};

/// Whether a reply's data has an `errno` of 0.
bool reportsSuccess(const Json& data);

struct ContestNotice {
  std::string error;

  static ContestNotice decode(const Json& data);
};

struct ContestReward {
  bool ok = false;
  std::string error;
  std::optional<std::int64_t> coins;  ///< the new balance
  Json props;

  static ContestReward decode(const Json& data);
};

struct ContestGiveUp {
  bool ok = false;
  std::string error;

  /// False only when the server says that it was another player.
  bool isMyself = true;
  std::optional<std::int64_t> score;

  static ContestGiveUp decode(const Json& data);
};

enum class GiftType {
  Other,
  Mail,    ///< it has gone to the mailbox
  Grab,    ///< the players may grab it
  Failed,  ///< the grab won nothing
};

/// An item, a gift on offer, or the outcome of a grab.
struct PropsGiftInfo {
  bool ok = false;
  std::string error;
  GiftType type = GiftType::Other;

  /// Of the prizes' pictures. They are the server's texts, not yet fit for a file name.
  std::vector<std::string> fileids;

  WireId id;

  /// The whole record as text, for a report.
  std::string record;

  static PropsGiftInfo decode(const Json& data);
};

struct NewMail {
  bool ok = false;
  int mail_unread = 0;

  /// The new mails, as the server sent them.
  std::vector<Json> list;

  static NewMail decode(const Json& data);
};

}  // namespace vorla::ddz
