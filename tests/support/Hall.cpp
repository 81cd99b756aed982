#include "support/Hall.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include <cxxabi.h>
#include <fmt/core.h>

#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/VorlaSwallowLayer.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/storage/Storage.h"
#include "main/Application.h"
#include "main/Options.h"
#include "support/engine/EngineTest.h"

namespace vorla {

// The word also names the folder in `picture` and the test instances of VORLA_ON_BOTH_DEVICES.
void PrintTo(DeviceModel model, std::ostream* out) {
  *out << (model == DeviceModel::Tv ? "tv" : "phone");
}

void PrintTo(const Json& json, std::ostream* out) {
  *out << json.dump();
}

}  // namespace vorla

namespace vorla::test {
namespace {

constexpr int MOST_KEYS_TO_A_CONTROL = 100;
constexpr int DRAG_STEPS = 12;

KeyCode codeOf(KeyName key) {
  switch (key) {
    case KeyName::Back: return KeyCode::Back;
    case KeyName::Menu: return KeyCode::Menu;
    case KeyName::Up: return KeyCode::RemoteUp;
    case KeyName::Down: return KeyCode::RemoteDown;
    case KeyName::Left: return KeyCode::RemoteLeft;
    case KeyName::Right: return KeyCode::RemoteRight;
    // Ok leaves the switch instead of returning, so every path ends in a return without a default
    // that would hide a missing key from the compiler.
    case KeyName::Ok: break;
  }
  return KeyCode::RemoteOk;
}

Handle<Node> required(std::string_view name) {
  auto node = showing(name);
  expect(static_cast<bool>(node), "nothing shows under the name " + std::string(name));
  return node;
}

/// The first key of the shortest way from the focus to `goal`.
std::optional<KeyName> keyTowards(const IVorlaBaseNode& screen, const Handle<Node>& goal) {
  using enum KeyName;
  // A breadth-first search. It has to be a deque: `control` and `firstKey` refer into an element
  // while `emplace_back` adds more, which would leave them dangling in a vector.
  std::deque<std::pair<Handle<Widget>, std::optional<KeyName>>> ways{
      {screen.GetSelectedButton(), {}}};
  for (std::size_t index = 0; index < ways.size(); ++index) {
    const auto& [control, firstKey] = ways[index];
    // Also empty when the focus is on the goal already, so `focus` tests for that before it asks.
    if (control == goal) return firstKey;
    const auto [left, right, up, down] = screen.GetNeighbours(control);
    for (const auto& [next, key] :
         {std::pair(left, Left), {right, Right}, {up, Up}, {down, Down}}) {
      const auto leadsThere = [&next](const auto& way) { return way.first == next; };
      // Controls already in the list are skipped, which ends the search where neighbours form a
      // circle. Each new one inherits the first key: if Right leads to B and Down from there to C,
      // C is stored with Right.
      if (next && std::ranges::none_of(ways, leadsThere))
        ways.emplace_back(next, firstKey.value_or(key));
    }
  }
  return std::nullopt;
}

/// Small enough that drawing every frame twice costs little.
constexpr Size CHECKING_SIZE{480, 270};

/// The size that VORLA_GALLERY_SIZE names as WxH, to look at other shapes of window.
Size gallerySize() {
  Size size = Hall::checksDrawing() ? CHECKING_SIZE : DESIGN_RESOLUTION;
  // A part that cannot be read keeps its default: "960" alone changes the width and leaves the
  // height.
  if (const char* text = std::getenv("VORLA_GALLERY_SIZE"))
    std::sscanf(text, "%fx%f", &size.width, &size.height);
  return size;
}

std::string classOf(const Node& node) {
  // The demangled name is allocated with malloc, hence `std::free`; the result is copied out
  // before it is released. Without a colon `rfind` gives npos, and npos + 1 is 0, so the whole
  // name stays.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = name.get();
  return std::string(full.substr(full.rfind(':') + 1));
}

void reportDifference(const PixelRect& area) {
  ADD_FAILURE() << fmt::format(
      "on {}, drawing only what changed differs from drawing all in the {}x{} pixels at ({}, {})",
      Hall::screenName(), area.width, area.height, area.x, area.y);
}

}  // namespace

Hall::Hall(DeviceModel device)
    : _gamePeers(MakeGamePeers(server, GamePeers::Use::Tests)), _peers{&server, &web} {
  settings.DEVICE_MODEL = device;
  settings.hallHost = LOOPBACK;
  settings.VORLA_SERVER_PORT = server.port();
  settings.updateUrl = web.url();
  settings.signSalt = HallPeer::SALT;
  for (const auto& game : _gamePeers) {
    const auto own = game->peers();
    _peers.insert(_peers.end(), own.begin(), own.end());
    ReadGameOptions(game->arguments(), games, settings);
  }
}

// Defined here because Application is incomplete in the header. `_application` is the last member,
// so it goes first, while the servers and the data folder still exist.
Hall::~Hall() = default;

void Hall::boot() {
  // A second call changes nothing, so a test may boot, prepare and then call `start` or
  // `enterLobby`.
  if (_application) return;
  const EngineOptions engine{.resourceFolder = buildFolder(),
                             .writableFolder = _data.path(),
                             .seed = seed,
                             .steppedClock = TEST_TIME,
                             .silent = true};
  const auto makeHost = [this] {
    auto host = std::make_unique<ScriptedHost>();
    // The application owns the host; this pointer is for the tests and is cleared in `quit`.
    _host = host.get();
    return host;
  };
  _application = std::make_unique<Application>(engine, settings, makeHost, games);
  // The Hold'em tutorial is offered once; most tests come later than that.
  if (!offerHoldemTutorial && !G_Storage->has("dz_hall_newbee")) {
    G_Storage->setInteger("dz_hall_newbee", 1);
  }
  _hearing = G_Audio->played.connect([this](const auto& sound) { sounds.push_back(sound.name); });
  G_Director->setWindowSize(gallerySize());
  if (checksDrawing()) G_Display->checkEachFrame(reportDifference);
}

void Hall::start() {
  boot();
  _application->Start();
  step();
}

void Hall::enterLobby() {
  start();
  const auto inLobby = [] { return currentModule() == MODULE::LOBBY; };
  // Only the first start logs in without a key.
  if (!waitUntil(inLobby, 3)) press(KeyName::Ok);
  expect(waitUntil(inLobby), "the lobby was not reached; on show is:\n" + showingText());
  advance(2);
}

void Hall::enterLobbyOffline() {
  // After `boot` a change to `settings` comes too late, so the running application's own settings
  // are asked.
  expect(!_application || G_Settings->offline, "set settings.offline before boot");
  settings.offline = true;
  enterLobby();
}

void Hall::quit() {
  _application.reset();
  _host = nullptr;
}

void Hall::step() {
  settleIo(_peers);
  G_Director->step();
  if (checksDrawing() && G_Director->takeDrawRequest()) G_Display->draw();
}

bool Hall::checksDrawing() {
  // Read once per process; a later change of the variable has no effect.
  static const bool checks = std::getenv("VORLA_DRAW_CHECK") != nullptr;
  return checks;
}

void Hall::advance(Seconds duration) {
  for (auto frames = framesIn(duration); frames > 0; --frames) {
    step();
  }
}

bool Hall::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before the first frame and again after the last, so a limit of two
  // frames gives three tests, and a limit of zero gives one.
  for (auto frames = framesIn(limit); !condition(); --frames) {
    if (frames == 0) return false;
    step();
  }
  return true;
}

void Hall::press(KeyName key, Seconds then) {
  // Down and up fall between the same two frames, so the key is never held for a frame.
  G_Input->pressKey(codeOf(key));
  G_Input->releaseKey(codeOf(key));
  advance(then);
}

void Hall::press(std::initializer_list<KeyName> keys) {
  for (const KeyName key : keys) {
    press(key);
  }
}

void Hall::tapAt(Vec2 world, Seconds then) {
  G_Input->beginTouch(world);
  G_Input->endTouch(world);
  advance(then);
}

void Hall::tap(const Handle<Node>& node, Seconds then) {
  tapAt(node->worldBox().center(), then);
}

void Hall::tap(std::string_view name, Seconds then) {
  tap(required(name), then);
}

void Hall::drag(Vec2 from, Vec2 to) {
  G_Input->beginTouch(from);
  for (int done = 1; done <= DRAG_STEPS; ++done) {
    step();
    // One twelfth of the way per frame: a drag of 120 moves by 10 each time, and the last move
    // lands on `to`. The cast keeps the division from rounding down to 0.
    G_Input->moveTouch(from + (to - from) * (static_cast<float>(done) / DRAG_STEPS));
  }
  // The finger rests before it lifts, so a list does not glide on.
  advance();
  G_Input->endTouch(to);
  advance();
}

void Hall::type(std::string_view text) {
  G_Input->typeText(text);
  step();
}

void Hall::focus(std::string_view name) {
  const auto goal = required(name);
  for (int keys = 0; keys < MOST_KEYS_TO_A_CONTROL; ++keys) {
    // Screen and route are looked up anew for every key, since a press can change both. The limit
    // of keys ends a walk that never arrives.
    const auto screen = G_VorlaMainMgr->GetTopNode();
    expect(static_cast<bool>(screen), "no screen takes keys now");
    if (screen->GetSelectedButton() == goal) return;
    const auto key = keyTowards(*screen, goal);
    if (!key) break;
    press(*key);
  }
  throw Fault("the arrow keys do not lead from " + focused() + " to " + std::string(name));
}

void Hall::choose(std::string_view name, Seconds then) {
  if (!settings.IsTv()) return tap(name, then);
  focus(name);
  press(KeyName::Ok, then);
}

void Hall::chooseCell(std::string_view list, int index, Seconds then) {
  const auto view = required(list).as<VorlaMyListView>();
  expect(view && view->item(index), "the list has no such cell");
  const auto cell = view->item(index);
  if (!settings.IsTv()) {
    // Drags the list by the cell's distance from its middle until the cell can be hit. With the
    // middle at y 540 and the cell at 140, the finger goes from 540 to 940. Near the ends a list
    // may not bring the cell to the middle, so being hit is enough.
    for (int drags = 0; drags < view->itemCount() && !cell->hitTest(cell->worldBox().center());
         ++drags) {
      const Vec2 middle = view->worldBox().center();
      drag(middle, middle + (middle - cell->worldBox().center()));
    }
    return tap(cell, then);
  }
  focus(list);
  const bool vertical = view->direction() == ScrollDirection::Vertical;
  // From selected cell 1, index 4 gives 3 presses forward and index 0 gives 1 back; at 0 only OK
  // is pressed.
  const int steps = index - view->GetCurSelectedCellIndex();
  const KeyName forward = vertical ? KeyName::Down : KeyName::Right;
  const KeyName back = vertical ? KeyName::Up : KeyName::Left;
  for (int done = 0; done < std::abs(steps); ++done) {
    press(steps > 0 ? forward : back);
  }
  press(KeyName::Ok, then);
}

std::optional<MODULE> Hall::currentModule() {
  // Checked first so that the question can be asked before `boot` too.
  if (!G_VorlaMainMgr || !G_VorlaMainMgr->isRunning()) return std::nullopt;
  return G_VorlaMainMgr->GetCurrentModule();
}

bool Hall::onTop(BoxType type) {
  const auto top = MsgBoxMgr().GetTopShowingBox();
  return top && top->GetType() == type;
}

bool Hall::isBlocked() {
  return G_VorlaMainMgr->GetSwallowLayer()->IsSwallow();
}

std::string Hall::focused() {
  const auto screen = G_VorlaMainMgr->GetTopNode();
  return screen && screen->GetSelectedButton() ? screen->GetSelectedButton()->name() : "";
}

std::string Hall::screenName() {
  // Goes from the outside in: no scene, a scene before the hall runs, the top box, the module's
  // layer, and the module itself while it has no layer yet.
  if (!G_Director->runningScene()) return "nothing";
  if (!currentModule()) return classOf(*G_Director->runningScene());
  if (const auto box = MsgBoxMgr().GetTopShowingBox()) return classOf(*box);
  const auto module = G_VorlaMainMgr->GetCurrentModuleMgr();
  if (!module) return "nothing";
  return module->GetModuleLayer() ? classOf(*module->GetModuleLayer()) : classOf(*module);
}

void Hall::picture(std::string_view name) const {
  const char* gallery = std::getenv("VORLA_GALLERY");
  if (!gallery) return;
  const auto folder =
      std::filesystem::path(gallery) / testing::PrintToString(settings.DEVICE_MODEL);
  std::filesystem::create_directories(folder);
  G_Display->savePicture(folder / (std::string(name) + ".png"));
}

}  // namespace vorla::test
