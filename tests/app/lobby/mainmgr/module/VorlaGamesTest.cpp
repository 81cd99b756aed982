/*
 * Registers a made-up chess game with the hall and checks that everything named in its
 * registration takes effect: its module, sheets, folders, options, published object, box and data
 * part. Chess() builds the registration, enterLobbyWith adds it before the hall starts, and the
 * tests then enter the game by module key or class path, or use its parts straight from the lobby.
 * ChessBoard and ChessLayer count keys separately, which shows whether the game or the hall
 * handled a press.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/storage/FileSystem.h"
#include "main/Options.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;

/// A game that the core has never heard of.
constexpr MODULE CHESS{40};

struct ChessSettings {
  int chessPort = 7000;
};

// Counts how often it is made and dropped. Copying is ruled out, since a copy would be dropped
// without having been counted as made.
struct ChessClub {
  ChessClub() { ++made; }
  ~ChessClub() { ++dropped; }
  ChessClub(const ChessClub&) = delete;
  ChessClub& operator=(const ChessClub&) = delete;

  static inline int made = 0;
  static inline int dropped = 0;
};

class ChessLayer : public VorlaModuleLayer {
public:
  using VorlaModuleLayer::VorlaModuleLayer;

  int confirmed = 0;

protected:
  // Reached through the hall's own key handling, so it stays at zero while the game takes the keys
  // itself.
  void OnKeypadConfirm() override { ++confirmed; }
};

class ChessBoard : public VorlaModuleMgr {
public:
  using VorlaModuleMgr::VorlaModuleMgr;

  /// The keys that its own listener heard.
  int ownKeys = 0;
  Handle<ChessLayer> layer;

protected:
  void OnShow() override {
    onKey({[this](KeyCode) {
             ++ownKeys;
             return true;
           },
           {}});
  }
  // The check keeps a repeated call from putting a second layer over the first.
  void OnLoadingOver() override {
    if (!layer) layer = ShowModuleLayer(create<ChessLayer>(*this));
  }
  void OnChangeModule() override {}
};

/// The chess clock, a box of the game's own.
class ChessClock : public VorlaMsgBox {
public:
  explicit ChessClock(int minutes) : minutes(minutes) {}

  int minutes;
};

inline constexpr BoxKey<int> CHESS_CLOCK{"games.chess.ChessClock"};

/// The game's router of hall messages, which no hall part claims.
class ChessData : public IVorlaData {
public:
  // The hall's enum has no name for this code, so it is cast from its number.
  static constexpr auto MOVE = static_cast<VorlaCommand>(190001);

  // The handler exists from construction on, so moves pushed before the part is made are not
  // recorded.
  ChessData() {
    OnReply(MOVE, [this](const Json& result) { moves.push_back(result["move"].textOr()); });
  }

  std::vector<std::string> moves;
};

inline constexpr DataKey<ChessData> CHESS_DATA{"games.chess.ChessData"};

// createModule hands on the start data for an entry by module key, while createGame serves an
// entry by class path and has no use for the reply. The tests vary just takesKeys.
GameRegistration Chess(bool takesKeys) {
  return {
      .name = "chess",
      .module = CHESS,
      .createModule = [](ModuleStart start,
                         const ModuleExtra&) { return create<ChessBoard>(std::move(start)); },
      .classPaths = {"games/chess/ChessBoard"},
      .createGame = [](const std::optional<EnterGameReply>&) { return create<ChessBoard>(); },
      .plists = {"ui-cards.plist"},
      .resourceFolders = {"res/chess"},
      .takesKeys = takesKeys,
      .options = {GameSetting("chess-port", "7000 by default", &ChessSettings::chessPort)},
      .publish = [] { return std::make_shared<ChessClub>(); },
      .registerBoxes = [] { G_VorlaMsgBoxDefine->Register<ChessClock>(CHESS_CLOCK); },
  };
}

// Empty while another manager is current, which is why the waiting conditions test it before they
// look at the layer.
Handle<ChessBoard> board() {
  return G_VorlaMainMgr->GetCurrentModuleMgr().as<ChessBoard>();
}

class ARegisteredGame : public HallTest {
protected:
  void enterLobbyWith(bool takesKeys) {
    // Has to come before the lobby is entered, as the hall takes the games in when it starts.
    games.push_back(Chess(takesKeys));
    enterLobby();
  }
};

TEST_F(ARegisteredGame, IsEnteredByItsKeyWithItsSheetsAndTakesTheKeysItself) {
  enterLobbyWith(true);
  // The first argument is the module to enter, the second the one being left.
  G_VorlaMainMgr->ChangeModule(CHESS, MODULE::LOBBY);
  ASSERT_TRUE(waitUntil([] { return board() && board()->layer; }));
  EXPECT_TRUE(G_Pictures->hasSheet("ui-cards.plist"));
  EXPECT_FALSE(G_VorlaMainMgr->IsReceiveKeypad());

  press(KeyName::Ok);
  EXPECT_EQ(board()->ownKeys, 1);
  EXPECT_EQ(board()->layer->confirmed, 0);

  // A hall box over the game has the keys.
  OpenBox(BOX_TYPE::MB_ONE_BUTTON, {"走一步"});
  advance();
  press(KeyName::Back);
  EXPECT_EQ(boxCount(), 0U);
  // Still 1, because the Back went to the box and not to the game's listener beneath it.
  EXPECT_EQ(board()->ownKeys, 1);

  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, CHESS);
  advance();
  EXPECT_FALSE(G_Pictures->hasSheet("ui-cards.plist"));
  // Leaving the game gives the hall its keys back.
  EXPECT_TRUE(G_VorlaMainMgr->IsReceiveKeypad());
}

TEST_F(ARegisteredGame, IsEnteredByItsClassPathSpeltWithDotsAndHasTheHallsKeys) {
  enterLobbyWith(false);
  // The registration spells the path with slashes, and this message with dots; both must name the
  // same game. The hall asks first, and the Ok below agrees.
  server.push(ENTER_DESIGNATEDGAME, Json::object({{"relogin_type", 1},
                                                  {"mainClass", "games.chess.ChessBoard"},
                                                  {"msg", "回去吗"}}));
  advance();
  press(KeyName::Ok);
  ASSERT_TRUE(waitUntil([] { return board() && board()->layer; }));
  // An entry by class path leaves the current module at the lobby, so the board is recognised by
  // its manager instead.
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOBBY);

  press(KeyName::Ok);
  EXPECT_EQ(board()->layer->confirmed, 1);
  EXPECT_EQ(board()->ownKeys, 0);
}

TEST_F(ARegisteredGame, BringsItsObjectsFoldersAndOptions) {
  // The counters are static and outlive a test, so they start afresh here.
  ChessClub::made = ChessClub::dropped = 0;
  enterLobbyWith(true);
  EXPECT_EQ(ChessClub::made, 1);
  // Written under the game's resource folder but looked up by its bare name, which works only if
  // that folder is searched.
  ASSERT_TRUE(G_Files->write("update/hall_manifest/res/chess/openings.txt", "e4"));
  EXPECT_TRUE(G_Files->exists("openings.txt"));
  quit();
  EXPECT_EQ(ChessClub::dropped, 1);

  const std::vector<std::string> port{"--chess-port", "7001"};
  const auto options = std::get<Options>(ReadOptions(port, games));
  EXPECT_EQ(options.settings.games.Of<ChessSettings>().chessPort, 7001);
  // Fresh settings keep the default, so the port read above stayed in its own options.
  EXPECT_EQ(Settings().games.Of<ChessSettings>().chessPort, 7000);
  const std::vector<std::string> badPort{"--chess-port", "0"};
  EXPECT_THROW(ReadOptions(badPort, games), Fault);
}

TEST_F(ARegisteredGame, OpensItsBoxesByClassPath) {
  enterLobbyWith(false);
  // The 5 goes to the constructor as the minutes. The box is made but not yet shown, so it is
  // neither counted nor found until Show.
  const auto clock = MsgBoxMgr().GetPopWindow(CHESS_CLOCK, 5);
  EXPECT_TRUE(clock->isVisible());
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_FALSE(MsgBoxMgr().GetPopWindow(CHESS_CLOCK, VorlaMsgBoxMgr::ONLY_FIND));

  clock->Show();
  const auto found = MsgBoxMgr().GetPopWindow(CHESS_CLOCK, VorlaMsgBoxMgr::ONLY_FIND);
  // The lookup must return the very box that was shown, not a new one.
  ASSERT_EQ(found, clock);
  EXPECT_EQ(found.as<ChessClock>()->minutes, 5);
  EXPECT_EQ(found->GetType(), BoxType(std::string_view("games.chess.ChessClock")));

  constexpr BoxKey<> UNREGISTERED{"games.chess.Sofa"};
  EXPECT_THROW(MsgBoxMgr().GetPopWindow(UNREGISTERED), Fault);
}

TEST_F(ARegisteredGame, ItsDataPartIsMadeOnFirstUseAndHearsWhatTheHallLeaves) {
  enterLobbyWith(false);
  server.push(ChessData::MOVE, Json::object({{"move", "e4"}}));
  advance();
  auto& data = G_VorlaAllData->GetData(CHESS_DATA);
  // The first move arrived before anyone had asked for the part, so it is lost. GetData makes the
  // part just above.
  EXPECT_TRUE(data.moves.empty());

  server.push(ChessData::MOVE, Json::object({{"move", "e5"}}));
  advance();
  EXPECT_THAT(data.moves, testing::ElementsAre("e5"));
  // Asking by path, with slashes for dots, gives the same object and not a second part.
  EXPECT_EQ(&G_VorlaAllData->GetData<ChessData>("games/chess/ChessData"), &data);
  // The path is right but the type is not, and that must throw instead of handing out the wrong
  // object.
  EXPECT_THROW(G_VorlaAllData->GetData<ChessClub>("games.chess.ChessData"), Fault);
}

}  // namespace
}  // namespace vorla::test
