#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

/// Downloaded pictures are kept in the writable folder, under a digest of their whole address.
std::optional<std::string> loadWebPicture(std::string_view address);

/// The oldest pictures give way when the folder has grown large.
void storeWebPicture(std::string_view address, std::string_view bytes);

}  // namespace vorla
