/*
 * Carries out the device requests with SDL. A clipboard failure is only logged, while a page that
 * does not open is also told to the player.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "host/desktop/Identity.h"
#include "host/desktop/Refusals.h"

namespace vorla::host {

void DesktopDevice::copyToClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    logWarning("cannot reach the clipboard: {}", SDL_GetError());
  }
}

void DesktopDevice::openWebView(std::string_view url) {
  // An address that is not a web address is refused before SDL sees it.
  if (!isWebAddress(url) || SDL_OpenURL(std::string(url).c_str()) != 0) {
    _replies.notify(refusal::WEB_PAGE);
  }
}

std::optional<std::string> DesktopDevice::getDeviceId() {
  return deviceId();
}

}  // namespace vorla::host
