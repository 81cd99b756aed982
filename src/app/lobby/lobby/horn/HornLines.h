#pragma once

#include "app/lobby/userdata/records/messages/Horn.h"
#include "engine/widget/ScrollView.h"

namespace vorla {

/// Appends a broadcast line to the view, and drops the oldest if there are then more than `limit`.
/// The view keeps its distance from the newest line, so at the end it follows the conversation.
void AppendHornLine(ScrollView& view, const HornMessage& line, int limit);

}  // namespace vorla
