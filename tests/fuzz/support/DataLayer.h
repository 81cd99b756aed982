#pragma once

#include "app/lobby/common/Settings.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "engine/Engine.h"
#include "host/Host.h"

namespace vorla::test {

/// The hall up to its data model, with no screen and no connection. Each input gets a new one, so
/// that a finding repeats.
class DataLayer {
public:
  DataLayer();

private:
  Engine _engine;
  Published<Settings> _settings{G_Settings};
  Published<host::Host> _host;
  Published<VorlaNetworkMgr> _connection{G_VorlaNetworkMgr};
  Published<VorlaAllData> _data{G_VorlaAllData};
};

}  // namespace vorla::test
