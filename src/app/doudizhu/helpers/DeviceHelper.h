#pragma once

#include <string>

namespace vorla::ddz::DeviceHelper {

/// By the rule of the installed edition; "undefined" when the device gives none.
std::string getDeviceId();

/// The digest of the identifier and the build's token.
std::string getEncryptedDeviceId();

/// Has the host bring the player's account balance up to date; only Android's can.
void pullbalance();

}  // namespace vorla::ddz::DeviceHelper
