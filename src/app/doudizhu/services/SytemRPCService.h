/*
 * Declares the requests of the system service and its reply routes. Each function only returns a
 * request that the caller has to send.
 */
#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"

namespace vorla::ddz {
struct ReplyRoutes;
}

/// Mail, activities, announcements and ranks.
namespace vorla::ddz::SytemRPCService {

DoudizhuRequest activity();
DoudizhuRequest announcement();
DoudizhuRequest mail();
DoudizhuRequest richRank();
DoudizhuRequest everyDayRank();
DoudizhuRequest everyWeekRank();
DoudizhuRequest openAdvertising();
DoudizhuRequest consume();
// Pass std::nullopt when no version is known; getTips() takes its version in the same way.
DoudizhuRequest getFile(std::optional<int> verfile);
DoudizhuRequest getTips(std::optional<int> vertips);
DoudizhuRequest modifyAge(int age);
DoudizhuRequest readMail(const Json& id);
DoudizhuRequest getMailAttachment(const Json& id);
DoudizhuRequest delMail(const Json& id);

ReplyRoutes routes();

}  // namespace vorla::ddz::SytemRPCService
