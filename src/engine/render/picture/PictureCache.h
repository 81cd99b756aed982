#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/render/picture/Frame.h"

namespace vorla {

struct Sheet;

/// Pictures and sheets by their names on the search path. What is missing or damaged is reported
/// as a fault, without ending the caller.
class PictureCache {
public:
  PictureCache();

  /// "#name" is a frame of an added sheet; a plain name is such a frame or else a file.
  /// The empty name is no picture.
  Frame frame(std::string_view name);
  bool has(std::string_view name) const;

  /// Makes a sheet's frames known by name. Sprites keep showing the frames of a removed sheet.
  void addSheet(std::string_view name);
  void removeSheet(std::string_view name);
  bool hasSheet(std::string_view name) const { return _addedSheets.contains(name); }

  /// A sheet whose frames are the caller's alone, as those of a font are. Never null.
  std::shared_ptr<const Sheet> sheet(std::string_view name);

  /// Frees every picture that no node and no added sheet uses.
  void purgeUnused();

  /// Purges as the next frame begins to be drawn, when the nodes removed meanwhile are freed and
  /// their pictures have not yet been joined by those that take their place. For when a whole
  /// screen goes; the memory that it held is given back to the system. The display's copy of
  /// what lay still on it goes at once, before the next screen is made. So do the pixels decoded
  /// long ahead for pictures that have still not been drawn, as those of hidden nodes and of
  /// sheets added in case.
  void purgeBeforeDrawing();

  /// Called by the display as it begins a frame.
  void beginDrawing();

private:
  template <class T>
  using ByName = std::map<std::string, std::shared_ptr<T>, std::less<>>;

  const Frame* findFrame(std::string_view name) const;
  /// A sheet's picture shows at all sizes, so it is halved as soon as it is decoded.
  std::shared_ptr<Picture> picture(std::string_view name, bool bothSizes = false);
  Sheet readSheet(std::string_view name, const std::string& path);
  void letGoOfPixelsLongAhead();

  // By path, because a change of the search path may give a name to another file.
  ByName<Picture> _pictures;
  ByName<const Sheet> _sheets;

  ByName<const Sheet> _addedSheets;
  /// The frame of the clock on which each picture by this path was sent to be decoded ahead.
  std::map<std::string, std::int64_t, std::less<>> _aheadSince;
  bool _purgeDue = false;
};

inline Global<PictureCache> G_Pictures{"G_Pictures"};

}  // namespace vorla
