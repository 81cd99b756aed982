/*
 * Keeps the creators and layout lists by box type, with the creators' argument types erased;
 * `Find` hands back a bare pointer that `BoxFactory` casts by the key's arguments.
 */
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

#include <fmt/core.h>

#include "engine/layout/LayoutCache.h"

namespace vorla {
namespace {

std::string Describe(BoxType type) {
  return std::visit([](auto value) { return fmt::format("{}", value); }, type);
}

}  // namespace

void VorlaMsgBoxDefine::Add(BoxType type, std::shared_ptr<const void> creator) {
  // `emplace` leaves an existing entry as it was, so a second registration is reported and
  // replaces nothing.
  if (!_creators.emplace(type, std::move(creator)).second) {
    throw Fault("two classes are registered for the box type " + Describe(type));
  }
}

void VorlaMsgBoxDefine::PrepareLayouts(BoxType type) const {
  if (const auto found = _layouts.find(type); found != _layouts.end()) {
    G_Layouts->prepare(found->second);
  }
}

const void* VorlaMsgBoxDefine::Find(BoxType type) const {
  const auto found = _creators.find(type);
  if (found == _creators.end()) throw Fault("invalid box type: " + Describe(type));
  // The map still owns the creator.
  return found->second.get();
}

}  // namespace vorla
