#pragma once

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

/// Opens the gifts, activities and top-up offers that the server calls for while `lobby` shows.
/// A newcomer's gift leads on into `gameList`.
void ListenForOffers(Node& lobby, const Handle<VorlaMyListView>& gameList);

}  // namespace vorla
