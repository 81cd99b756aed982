#pragma once

#include <string>

namespace vorla::host {

/// Numbers in decimal that are drawn on first use and then kept in the key-value storage. The
/// guest id is all that it takes to log in, so the device id, which goes into reports, is another.
std::string guestId();
std::string deviceId();

}  // namespace vorla::host
