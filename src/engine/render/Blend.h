#pragma once

namespace vorla {

enum class Blend { Normal, Additive };

}  // namespace vorla
