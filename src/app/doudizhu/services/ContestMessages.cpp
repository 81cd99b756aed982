/*
 * Turns the JSON of contest, gift and mail replies into plain structs. Nothing here refuses a
 * message: absent fields become defaults or stay empty, and the caller looks at `ok`.
 */
#include "app/doudizhu/services/ContestMessages.h"

namespace vorla::ddz {
namespace {

// An unknown or missing name gives Other, so a new kind of gift does not fail the decoding.
GiftType giftTypeNamed(std::string_view name) {
  if (name == "mail") return GiftType::Mail;
  if (name == "grab") return GiftType::Grab;
  if (name == "failed") return GiftType::Failed;
  return GiftType::Other;
}

}  // namespace

bool reportsSuccess(const Json& data) {
  return data["errno"].number() == 0.0;
}

ContestNotice ContestNotice::decode(const Json& data) {
  return {data["error"].textOr()};
}

ContestReward ContestReward::decode(const Json& data) {
  return {reportsSuccess(data), data["error"].textOr(), data["coins"].integer(), data["props"]};
}

// A missing isMyself is an empty optional, which differs from 0 and so counts as the player's own;
// only an explicit 0 gives false.
ContestGiveUp ContestGiveUp::decode(const Json& data) {
  return {reportsSuccess(data), data["error"].textOr(), data["isMyself"].integer() != 0,
          data["score"].integer()};
}

PropsGiftInfo PropsGiftInfo::decode(const Json& data) {
  return {
      .ok = reportsSuccess(data),
      .error = data["error"].textOr(),
      .type = giftTypeNamed(data["type"].textOr()),
      .fileids = data["fileids"].list([](const Json& id) { return id.textOr(); }),
      .id = WireId(data["id"]),
      .record = data.isObject() ? data.dump() : std::string(),
  };
}

NewMail NewMail::decode(const Json& data) {
  return {reportsSuccess(data), data["mail_unread"].smallIntegerOr(0), data["list"].items()};
}

}  // namespace vorla::ddz
