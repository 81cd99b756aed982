/*
 * Implements the steps that contest tests share: entering the lobby with a blank module in the
 * table's place, choosing rooms, playing a contest to its end through server pushes, and reading
 * lists back as text. The blank table's factory notes the room it is entered with, and playUntil
 * checks and clears that note.
 */
#include "app/lobby/contest/ContestTest.h"

#include <algorithm>

#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::test {
namespace {

class BlankTable : public VorlaModuleMgr {
  void OnLoadingOver() override { ShowModuleLayer(create<VorlaModuleLayer>(*this)); }
  void OnChangeModule() override {}
};

std::string contentOf(const Handle<Node>& node) {
  // A missing and a hidden node both read as "". A visible one that is neither kind of label must
  // be a sprite, since its picture is read without a check.
  if (!node || !node->isVisible()) return "";
  if (const auto label = node.as<Label>()) return label->text();
  if (const auto digits = node.as<DigitLabel>()) return digits->text();
  return node.as<Sprite>()->picture();
}

}  // namespace

void ContestTest::enter() {
  enterLobby();
  G_VorlaModuleDefine->Register(MODULE::DDZ, [this](const ModuleStart&, const ModuleExtra& extra) {
    table = extra.room->id;
    return create<BlankTable>();
  });
  if (!settings.offline) chooseCell("List_games", 0, 1);
}

void ContestTest::openRoom(RoomId id) {
  const auto& rooms = G_VorlaAllData->GetRoomData().GetDDZRoomList();
  // The id must be in the list; otherwise the index points one past the last room.
  const auto index = std::ranges::find(rooms, id, &ContestRoom::id) - rooms.begin();
  chooseCell("List_rooms", static_cast<int>(index), 1);
}

void ContestTest::changeClassicRoom(std::string_view members) {
  Json list = server.fixture(VorlaCommand::GET_ROOM_LIST);
  auto rooms = list["DDZ"].items();
  // Relies on the fixture listing the classic room first. The other rooms are sent back unchanged.
  rooms.front() = merged(rooms.front(), members);
  server.answer(VorlaCommand::GET_ROOM_LIST, list.set("DDZ", Json::array(rooms)));
}

void ContestTest::playUntil(RoomId id, VorlaCommand push, const Json& result) {
  server.push(VorlaCommand::GAME_START, Json::object({{"roomId", id}}));
  advance();
  // Taking the id out leaves the note empty, so a second game cannot pass on the room of the
  // first.
  EXPECT_EQ(std::exchange(table, std::nullopt), id);
  // From here on roomsSent sees only what the end of the game caused.
  server.forgetRequests();
  server.push(push, result);
  advance(VorlaDefine::DELAY_TIME_FROM_DDZ + MOMENT);
}

void ContestTest::dismiss(std::string_view button) {
  settings.IsTv() ? press(KeyName::Back) : tap(button);
}

void ContestTest::confirm(std::string_view button) {
  settings.IsTv() ? press(KeyName::Ok) : tap(button);
}

std::vector<RoomId> ContestTest::roomsSent(VorlaCommand code) const {
  std::vector<RoomId> rooms;
  for (const Json& data : server.received(code)) {
    rooms.push_back(data["roomId"].integerOr(0));
  }
  return rooms;
}

Json ContestTest::json(std::string_view text) {
  return Json::parse(text).value();
}

Json ContestTest::merged(Json object, std::string_view members) {
  // Members of the text replace those of the same key and add the rest. The object is a copy, so
  // the caller's stays as it was.
  for (const auto& [key, value] : json(members).members()) {
    object.set(key, value);
  }
  return object;
}

std::vector<std::string> ContestTest::column(std::string_view list, std::string_view name) {
  std::vector<std::string> contents;
  for (const auto& cell : showing(list).as<ScrollView>()->items()) {
    contents.push_back(contentOf(cell->tryFind(name)));
  }
  return contents;
}

float ContestTest::scrolled(std::string_view list) {
  return showing(list).as<ScrollView>()->offset();
}

}  // namespace vorla::test
