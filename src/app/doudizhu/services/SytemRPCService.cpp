/*
 * Builds the requests for mail, ranks, activities and stored texts, and lists the codes of their
 * replies. Most requests are a bare type; the rest add a single field. As nothing is kept here, a
 * caller must hold on to mail ids and versions itself.
 */
#include "app/doudizhu/services/SytemRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::SytemRPCService {
namespace {

using Type = Protocol::Request::System;
namespace Code = Protocol::Response::System;

constexpr auto SERVICE = Protocol::Command::System;

}  // namespace

DoudizhuRequest activity() {
  return {SERVICE, Type::Activity};
}

DoudizhuRequest announcement() {
  return {SERVICE, Type::Announcement};
}

DoudizhuRequest mail() {
  return {SERVICE, Type::Mail};
}

DoudizhuRequest richRank() {
  return {SERVICE, Type::RichRank};
}

DoudizhuRequest everyDayRank() {
  return {SERVICE, Type::EveryDayRank};
}

DoudizhuRequest everyWeekRank() {
  return {SERVICE, Type::EveryWeekRank};
}

DoudizhuRequest openAdvertising() {
  return {SERVICE, Type::OpenAdvertising};
}

DoudizhuRequest consume() {
  return {SERVICE, Type::Consume};
}

// The version may be absent. An empty optional is handed to the request as it is and not replaced
// by a number such as 0.
DoudizhuRequest getFile(std::optional<int> verfile) {
  return {SERVICE, Type::GetFile, {{"verfile", verfile}}};
}

DoudizhuRequest getTips(std::optional<int> vertips) {
  return {SERVICE, Type::GetTips, {{"vertips", vertips}}};
}

DoudizhuRequest modifyAge(int age) {
  return {SERVICE, Type::ModifyAge, {{"age", age}}};
}

// The id stays Json, so it goes back in the form in which the caller holds it, number or text. The
// same holds for the attachment and for deleting.
DoudizhuRequest readMail(const Json& id) {
  return {SERVICE, Type::ReadMail, {{"id", id}}};
}

DoudizhuRequest getMailAttachment(const Json& id) {
  return {SERVICE, Type::GetMailAttachment, {{"id", id}}};
}

DoudizhuRequest delMail(const Json& id) {
  return {SERVICE, Type::DelMail, {{"id", id}}};
}

// The GetNew codes have no builder above, so their replies answer no request made here.
ReplyRoutes routes() {
  return {SERVICE,
          {
              Code::ActivityResult,
              Code::AnnouncementResult,
              Code::MailResult,
              Code::GetFileResult,
              Code::GetTipsResult,
              Code::RichRankResult,
              Code::EveryDayRankResult,
              Code::EveryWeekRankResult,
              Code::ModifyAgeResult,
              Code::GetNewMailResult,
              Code::ReadMailResult,
              Code::GetMailAttachmentResult,
              Code::DelMailResult,
              Code::GetNewActivityResult,
              Code::GetNewAnnouncementResult,
              Code::OpenAdvertisingResult,
              Code::ConsumeResult,
          }};
}

}  // namespace vorla::ddz::SytemRPCService
