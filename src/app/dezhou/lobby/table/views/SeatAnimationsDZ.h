#pragma once

#include <string>

#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "engine/scene/Node.h"

namespace vorla::dz {

class PlayerViewDZ;

/// The short animation on a newcomer's seat before the seat view shows.
class SitAniDZ : public Node {
public:
  SitAniDZ(bool isTranslucent, std::string picture, Handle<PlayerViewDZ> view);

protected:
  void OnCreate() override;

private:
  bool _isTranslucent;
  std::string _picture;
  Handle<PlayerViewDZ> _view;
};

/// The overlay in the middle of the table when the user has won.
class WinAniDZ : public Node {
public:
  explicit WinAniDZ(WinnerRecordDZ winner);

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  WinnerRecordDZ _winner;
};

}  // namespace vorla::dz
