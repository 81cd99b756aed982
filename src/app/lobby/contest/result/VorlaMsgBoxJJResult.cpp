/*
 * Fills the parts that the promotion certificates share and wires the button that signs up for the
 * same room again.
 */
#include "app/lobby/contest/result/VorlaMsgBoxJJResult.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/contest/ContestRequests.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

std::string IssueDate() {
  // One reading of the clock feeds both the date and the time, so the two cannot fall on either
  // side of midnight.
  const UnixTime now = G_Clock->now();
  std::string date = DateText(now);
  std::ranges::replace(date, '-', '/');
  return fmt::format("{}  {}", date, TimeText(now));
}

}  // namespace

Handle<Widget> VorlaMsgBoxJJResult::AddCertificate(std::string_view file) {
  AddResultLayout(file);
  find<Label>("Text_nickname")->setText(Nickname() + ":");
  find<Label>("Text_desc_2")->setText(_result.roomName);
  find<Label>("Text_date")->setText(IssueDate());

  const auto again = find<Widget>("Button_again");
  again->onClick([this] {
    SendRoomRequest(VorlaCommand::SIGN_UP_JJ_DDZ_RESULT, _result.roomId);
    LeaveForRoomList();
  });
  // Only the click handler is set here; the caller still has to pass the button to AddButton.
  return again;
}

}  // namespace vorla
