#pragma once

#include <string>

#include "engine/core/Global.h"

namespace vorla::ddz {

/// What the stand-alone edition is built with. The keys and tokens are shared with its servers, so
/// they are settings, and none of them is ever logged.
struct ShellSettings {
  /// Names the app to the host's voice service: its package, a colon and its name.
  std::string voiceScene = "org.vorla.doudizhu:斗地主";

  /// The key under which the game state is kept: 20 characters.
  std::string MusicVolumeToken = "vorla-doudizhu-state";

  /// Signs the orders.
  std::string CreateOrderToken;

  /// The identifier of the server's test set-up, sent with the login and the device registration.
  std::string testSetup;

  /// Of the maker's payment service.
  int appid = 1006;

  /// Where the newest installation package is announced.
  std::string updateHost;

  /// Whether the host can be asked for the account balance.
  bool verGE120 = false;

  /// The nickname that the distribution channel gives the player; none when empty.
  std::string channelNickname;
};

inline Global<ShellSettings> G_ShellSettings{"G_ShellSettings"};

}  // namespace vorla::ddz
