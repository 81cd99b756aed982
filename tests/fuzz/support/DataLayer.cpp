/*
 * Starts a silent engine with a fixed seed and a stepped clock, then puts a scripted host in
 * place.
 */
#include "fuzz/support/DataLayer.h"

#include "support/ScriptedHost.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

/// The evening that the fixtures describe.
constexpr Clock::Stepped EVENING{.start = 1'767'441'600, .utcOffsetSeconds = 8 * 3600};

// Created on first use and shared by every input of the process.
const std::string& scratchFolder() {
  static const TemporaryFolder folder;
  return folder.path();
}

}  // namespace

DataLayer::DataLayer()
    : _engine({.resourceFolder = buildFolder(),
               .writableFolder = scratchFolder(),
               .seed = 1,
               .steppedClock = EVENING,
               .silent = true}),
      _host(G_Host, std::make_unique<ScriptedHost>()) {}

}  // namespace vorla::test
