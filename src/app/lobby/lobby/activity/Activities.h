#pragma once

namespace vorla {

void RegisterActivities();

}  // namespace vorla
