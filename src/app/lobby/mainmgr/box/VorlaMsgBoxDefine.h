#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/BoxKey.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "engine/core/Global.h"

namespace vorla {

/// Which class stands behind each box key. Every feature registers its own, so the core includes
/// no screen, and a class that cannot be made from its key's arguments does not compile.
///
/// A box class may name in `LAYOUTS` the layouts that it and its parts build from, which
/// `PrepareLayouts` then has read while the frames are idle.
class VorlaMsgBoxDefine {
public:
  template <class Box, class... Args>
  void Register(BoxKey<Args...> key) {
    const auto creator = [](const Args&... args) { return create<Box>(args...); };
    Add(key, std::make_shared<Creator<Args...>>(creator));
    if constexpr (requires { Box::LAYOUTS; }) {
      _layouts[key] = {std::begin(Box::LAYOUTS), std::end(Box::LAYOUTS)};
    }
  }

  bool IsRegistered(BoxType type) const { return _creators.contains(type); }

  /// For a box that is likely to open soon, such as one that a button of the screen opens.
  void PrepareLayouts(BoxType type) const;

  template <class... Args>
  Owned<VorlaMsgBox> BoxFactory(BoxKey<Args...> key,
                                const std::type_identity_t<Args>&... args) const {
    return (*static_cast<const Creator<Args...>*>(Find(key)))(args...);
  }

private:
  template <class... Args>
  using Creator = std::function<Owned<VorlaMsgBox>(const Args&...)>;

  void Add(BoxType type, std::shared_ptr<const void> creator);
  const void* Find(BoxType type) const;

  /// Each is the `Creator` for the arguments of its type's one key.
  std::map<BoxType, std::shared_ptr<const void>> _creators;
  std::map<BoxType, std::vector<std::string_view>> _layouts;
};

inline Global<VorlaMsgBoxDefine> G_VorlaMsgBoxDefine{"G_VorlaMsgBoxDefine"};

}  // namespace vorla
