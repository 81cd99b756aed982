#include "app/doudizhu/services/SytemRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::SytemRPCService {
namespace {

namespace Event = Events::Network;
using Type = Protocol::Request::System;
using Code = Protocol::Response::System;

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

DoudizhuRequest getFile(std::optional<int> verfile) {
  return {SERVICE, Type::GetFile, {{"verfile", verfile}}};
}

DoudizhuRequest getTips(std::optional<int> vertips) {
  return {SERVICE, Type::GetTips, {{"vertips", vertips}}};
}

DoudizhuRequest modifyAge(int age) {
  return {SERVICE, Type::ModifyAge, {{"age", age}}};
}

DoudizhuRequest readMail(const Json& id) {
  return {SERVICE, Type::ReadMail, {{"id", id}}};
}

DoudizhuRequest getMailAttachment(const Json& id) {
  return {SERVICE, Type::GetMailAttachment, {{"id", id}}};
}

DoudizhuRequest delMail(const Json& id) {
  return {SERVICE, Type::DelMail, {{"id", id}}};
}

ReplyRoutes routes() {
  std::vector<ReplyRoute> rows{
      {Code::ActivityResult, byErrno(Event::ActivityResult)},
      {Code::AnnouncementResult, byErrno(Event::AnnouncementResult)},
      {Code::MailResult, byErrno(Event::MailResult)},
      {Code::GetFileResult, byErrno(Event::GetFileResult)},
      {Code::GetTipsResult, byErrno(Event::GetTipsResult)},
      {Code::RichRankResult, byErrno(Event::RichRankResult)},
      {Code::EveryDayRankResult, byErrno(Event::EveryDayRankResult)},
      {Code::EveryWeekRankResult, byErrno(Event::EveryWeekRankResult)},
      {Code::ModifyAgeResult, byErrno(Event::ModifyAgeResult)},
      {Code::GetNewMailResult, raises(Event::GetNewMailResult)},
      {Code::ReadMailResult, byErrno(Event::ReadMailResult)},
      {Code::GetMailAttachmentResult, byErrno(Event::GetMailAttachmentResult)},
      {Code::DelMailResult, byErrno(Event::DelMailResult)},
      {Code::GetNewActivityResult, byErrno(Event::GetNewActivityResult)},
      {Code::GetNewAnnouncementResult, byErrno(Event::GetNewAnnouncementResult)},
      {Code::OpenAdvertisingResult, byErrno(Event::OpenAdvertisingResult)},
      {Code::ConsumeResult, byErrno(Event::ConsumeResult)},
  };
  return {SERVICE, std::move(rows)};
}

}  // namespace vorla::ddz::SytemRPCService
