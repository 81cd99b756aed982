#pragma once

#include "app/doudizhu/components/SceneComponents.h"
#include "support/Hall.h"

namespace vorla::test {

/// From the lobby, enters a Doudizhu module that holds only the table's layout and the scene's
/// components, for the tests of what is shown at the table. Returns the layout.
Handle<Node> enterBareTable(Hall& hall);

}  // namespace vorla::test
