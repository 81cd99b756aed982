#pragma once

#include <optional>
#include <string>

#include "app/dezhou/common/records/FieldsDZ.h"

// The pictures a card face is made of, all under "dezhou/cards/".
namespace vorla::dz {

/// The rank picture, which depends on the rank and the colour of the suit only.
std::string CardMapping(CardCode card);

/// The small suit picture under the rank and the big one in the corner.
struct SuitPicturesDZ {
  std::string small;
  std::string big;  ///< for a jack, queen or king its face picture
};

/// A missing card gives the spade pictures.
SuitPicturesDZ GetCardMappingColorName(std::optional<CardCode> card);

}  // namespace vorla::dz
