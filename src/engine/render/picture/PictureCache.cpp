/*
 * Finds frames by name, first in the added sheets and then as picture files, and keeps one shared
 * picture or sheet for each path. A new picture has its size read at once, while its pixels are
 * decoded on another thread or when first needed. Entries can go once nothing but the cache holds
 * them; purgeBeforeDrawing puts that off until the next beginDrawing, which also lets go of pixels
 * that have waited long for a first draw.
 */
#include "engine/render/picture/PictureCache.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Heap.h"
#include "engine/core/encoding/Json.h"
#include "engine/render/Display.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/Sheet.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

constexpr char FRAME_MARK = '#';
/// Long enough that what a screen that comes makes as it starts is not counted.
constexpr Seconds LONG_AHEAD = 2;
constexpr std::size_t PNG_HEADER_BYTES = 32;

std::optional<Size> measureFile(const std::string& path) {
  std::string header(PNG_HEADER_BYTES, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
  if (const auto size = Bitmap::measure(header)) return size;
  // A JPEG may give its size further in than the header bytes read above, so the whole file is
  // tried next.
  return Bitmap::measure(readFile(path).value_or(""));
}

/// Without a window, pictures are drawn only when asked for, and decoded then.
std::shared_ptr<Picture> pictureOfFile(const std::string& path, Size size, bool bothSizes) {
  // The path is copied in, as this may run later on another thread; the file is read anew at each
  // decoding.
  const auto decode = [path] { return Bitmap::decode(readFile(path).value_or("")); };
  auto picture = std::make_shared<Picture>(size, decode, path);
  if (bothSizes) picture->loadBothSizesAtOnce();
  if (G_Display->hasWindow()) picture->prefetch();
  return picture;
}

/// A sheet lists x, y, width and height from the top-left corner.
Rect areaOf(const Json& box, Size picture) {
  const auto field = [&box](std::size_t index) {
    return static_cast<float>(box.at(index).smallIntegerOr(0));
  };
  // Rectangles count from the bottom: a box at y 20, 40 high, in a picture 256 high starts at 256
  // - 20 - 40 = 196.
  return {{field(0), picture.height - field(1) - field(3)}, {field(2), field(3)}};
}

}  // namespace

PictureCache::PictureCache() {
  Bitmap::prepareDecoders();
}

Frame PictureCache::frame(std::string_view name) {
  if (name.empty()) return {};
  if (const Frame* found = findFrame(name)) return *found;
  if (name.starts_with(FRAME_MARK)) {
    reportFault(fmt::format("missing picture: {} (is its sheet added?)", name));
    return {};
  }
  std::shared_ptr<Picture> whole = picture(name);
  return whole ? Frame::whole(std::move(whole)) : Frame();
}

bool PictureCache::has(std::string_view name) const {
  return findFrame(name) || G_Files->exists(name);
}

void PictureCache::addSheet(std::string_view name) {
  // This second owner keeps the sheet through purges, and the sheet's frames keep its picture.
  _addedSheets[std::string(name)] = sheet(name);
}

void PictureCache::removeSheet(std::string_view name) {
  _addedSheets.erase(std::string(name));
}

std::shared_ptr<const Sheet> PictureCache::sheet(std::string_view name) {
  const auto path = G_Files->find(name);
  if (!path) {
    reportFault(fmt::format("missing sheet: {}", name));
    return std::make_shared<Sheet>();
  }
  // The reference outlasts readSheet, which adds to _pictures but not to _sheets.
  std::shared_ptr<const Sheet>& cached = _sheets[*path];
  if (!cached) cached = std::make_shared<Sheet>(readSheet(name, *path));
  return cached;
}

void PictureCache::purgeUnused() {
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  // Sheets go first, as their frames hold pictures that would otherwise still count as used.
  std::erase_if(_sheets, unused);
  std::erase_if(_pictures, unused);
}

void PictureCache::purgeBeforeDrawing() {
  // Only marked here, so that whatever the next screen takes up before it draws has a second owner
  // and stays.
  _purgeDue = true;
  for (const auto& [path, picture] : _pictures) {
    picture->forgetShowingWhole();
  }
  G_Display->forgetScreen();
}

void PictureCache::beginDrawing() {
  if (!std::exchange(_purgeDue, false)) return;
  std::erase_if(_sheets, [](const auto& entry) { return entry.second.use_count() <= 1; });
  // A small picture takes no more than its room in the atlas, whose page stays in any case; the
  // next screen may well show it again, and would decode it on this thread.
  std::erase_if(_pictures, [](const auto& entry) {
    return entry.second.use_count() <= 1 && !entry.second->holdsOnlyRoomInTheAtlas();
  });
  letGoOfPixelsLongAhead();
  heap::giveBackFreePages();
}

void PictureCache::letGoOfPixelsLongAhead() {
  const std::int64_t longAgo = G_Clock->frame() - framesIn(LONG_AHEAD);
  // Were two seconds 120 frames, then at frame 1000 a picture noted at 880 would lose its pixels,
  // and one noted at 881 would keep them. Pictures already drawn or purged just leave the list.
  std::erase_if(_aheadSince, [this, longAgo](const auto& entry) {
    const auto found = _pictures.find(entry.first);
    if (found == _pictures.end() || !found->second->waitsForFirstDraw()) return true;
    if (entry.second > longAgo) return false;
    found->second->letGoOfPixelsAhead();
    return true;
  });
}

const Frame* PictureCache::findFrame(std::string_view name) const {
  // The mark is optional here, so an added frame also hides a file of the same name.
  if (name.starts_with(FRAME_MARK)) name.remove_prefix(1);
  for (const auto& [sheetName, added] : _addedSheets) {
    const auto found = added->frames.find(name);
    if (found != added->frames.end()) return &found->second;
  }
  return nullptr;
}

std::shared_ptr<Picture> PictureCache::picture(std::string_view name, bool bothSizes) {
  const auto path = G_Files->find(name);
  if (!path) {
    reportFault(fmt::format("missing picture: {}", name));
    return nullptr;
  }
  std::shared_ptr<Picture>& cached = _pictures[*path];
  if (cached) {
    // Set before the call below, which turns down a picture that loads both sizes.
    if (bothSizes) cached->loadBothSizesAtOnce();
    // Asked for again by a box being built over the screen that shows it, not yet drawn.
    if (G_Display->hasWindow() && cached->prefetchForAnotherDraw()) {
      _aheadSince[*path] = G_Clock->frame();
    }
    return cached;
  }
  if (const auto size = measureFile(*path)) {
    cached = pictureOfFile(*path, *size, bothSizes);
    if (cached->waitsForFirstDraw()) _aheadSince[*path] = G_Clock->frame();
  } else {
    reportFault("damaged picture: " + *path);
  }
  return cached;
}

Sheet PictureCache::readSheet(std::string_view name, const std::string& path) {
  const Json json = Json::parse(readFile(path).value_or("")).value_or(Json());
  const auto texture = json["texture"].text();
  if (!texture) {
    reportFault("damaged sheet: " + path);
    return {};
  }
  // With no slash, npos + 1 wraps to 0 and the folder is empty; "ui/panel.json" gives "ui/".
  const std::string folder(name.substr(0, name.rfind('/') + 1));
  Sheet read{.picture = picture(folder + *texture, /*bothSizes=*/true),
             .spacing = static_cast<float>(json["spacing"].number().value_or(0))};
  if (!read.picture) return read;
  for (const auto& [frameName, box] : json["frames"].members()) {
    // At density 2, a frame 100 pixels wide measures 50 design units.
    const auto density = static_cast<float>(json["densities"][frameName].number().value_or(1));
    read.frames[frameName] = {read.picture, areaOf(box, read.picture->size()), density};
  }
  return read;
}

}  // namespace vorla
