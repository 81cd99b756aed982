#pragma once

namespace vorla::ddz {

enum class ConnectionState {
  StateUnknown,
  StateNormal,     ///< connected
  StateUnuseable,  ///< connecting failed
  StateInterrupt,  ///< the connection was lost
  StateClosed,     ///< by this side
};

}  // namespace vorla::ddz
