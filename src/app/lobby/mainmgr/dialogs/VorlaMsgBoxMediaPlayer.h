#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Holds the screen while the host plays a video, and closes when that ends.
class VorlaMsgBoxMediaPlayer : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxMediaPlayer(std::string url) : _url(std::move(url)) {}

protected:
  void OnShow() override;
  void OnClose() override;

private:
  std::string _url;
};

}  // namespace vorla
