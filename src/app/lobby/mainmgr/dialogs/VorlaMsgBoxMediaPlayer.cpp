/*
 * Ties the box's life to the host's video player: the end of either ends the other.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxMediaPlayer.h"

#include "host/Host.h"
#include "host/VideoPlayer.h"

namespace vorla {

void VorlaMsgBoxMediaPlayer::OnShow() {
  // Connected before `play`, so that even an immediate end is heard.
  keep(G_Host->videoPlayer().completed.connect([this] { Close(); }));
  G_Host->videoPlayer().play(_url);
}

void VorlaMsgBoxMediaPlayer::OnClose() {
  G_Host->videoPlayer().stop();
}

}  // namespace vorla
