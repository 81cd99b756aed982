/*
 * Finds the device's identifier through the host, by platform and, on Android, by edition, and
 * derives a digest from it. It also passes the balance request on to the host's payment part.
 */
#include "app/doudizhu/helpers/DeviceHelper.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/lobby/common/Settings.h"
#include "engine/core/encoding/Digest.h"
#include "host/Device.h"
#include "host/Host.h"
#include "host/Payment.h"

namespace vorla::ddz::DeviceHelper {
namespace {

std::optional<std::string> androidId(host::Device& device) {
  const std::string edition = device.getPlatformIdentifier();
  if (edition == "brelk") return device.getUniquePsuedoID();
  if (edition != "quendaljx") return device.getDeviceId();

  // This edition can lack a key. The empty result then travels up to `getDeviceId`, which turns it
  // into "undefined", without the prefix.
  const auto key = device.getUniqueKey();
  if (!key) return std::nullopt;
  return "qdl_" + *key;
}

std::optional<std::string> hostId() {
  if (G_Settings->IsAndroid()) return androidId(G_Host->device());
  if (G_Settings->IsIos()) return G_Host->device().getDeviceId();
  return std::nullopt;
}

}  // namespace

std::string getDeviceId() {
  return hostId().value_or("undefined");
}

std::string getEncryptedDeviceId() {
  // Without an identifier the digest is still made, from "undefined" followed by the token.
  return md5(getDeviceId() + DdzSettings().DeviceIdEncryptToken);
}

void pullbalance() {
  if (G_Settings->IsAndroid()) G_Host->payment().pullbalance();
}

}  // namespace vorla::ddz::DeviceHelper
