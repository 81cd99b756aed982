/*
 * Drives the contest sign-up board: three buttons on top, three panels, and a grid of nine cells
 * on the first panel. `initNode` files the buttons in `m_nodes` and their actions in `m_handlers`
 * under the same index, 1 to 3 for the top row and 11 to 19 for the grid, so clicks and the
 * confirm key run the same handlers. A cell sends the sign-up request, and the server's room login
 * then replaces the scene with the table. `onEnter` and `onExit` bracket the time in which the
 * board hears the keypad and the server.
 */
#include "app/doudizhu/standalone/controllers/SignUpControl.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/scenes/ShellTableScene.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace vorla::ddz {
namespace {

constexpr int TOP_ROW = 36;
constexpr int TOP_BUTTONS = 51;
constexpr int PANELS = 37;
constexpr int FIRST_PANEL = 38;
constexpr int PANEL_COUNT = 3;
constexpr int GRID_BUTTONS = 41;
constexpr int GRID_FIRST = 11;
constexpr int GRID_SIZE = 9;
constexpr int GRID_COLUMNS = 3;
constexpr int TOP_COUNT = 3;
constexpr int ROW_STEP = 10;

// Grid cells, from 11 up, take the default.
std::string_view prefixOf(int index) {
  switch (index) {
    case 1: return "chengjiu_";
    case 2: return "chongzhi_";
    case 3: return "kefu_";
    default: return "btn_";
  }
}

}  // namespace

SignUpControl::SignUpControl(Node& root) : m_node(root) {
  initNode(root);
}

// Meant to run once, as a second call would append the panels again. The click handlers capture
// `this`, so the control must live as long as its buttons can be clicked.
void SignUpControl::initNode(Node& root) {
  const auto top = root.childByTag(TOP_ROW);
  for (int index = 1; index <= TOP_COUNT; ++index) {
    m_nodes[index] = top->childByTag(TOP_BUTTONS + index - 1);
  }
  const auto panels = root.childByTag(PANELS);
  for (int panel = 0; panel < PANEL_COUNT; ++panel) {
    m_panels.push_back(panels->childByTag(FIRST_PANEL + panel));
  }
  for (int cell = 0; cell < GRID_SIZE; ++cell) {
    // The grid hangs under the first panel, so `m_panels` has to be filled before this loop.
    m_nodes[GRID_FIRST + cell] = m_panels.front()->childByTag(GRID_BUTTONS + cell);
    m_handlers[GRID_FIRST + cell] = [this, index = GRID_FIRST + cell] { signUpGame(index); };
  }
  m_handlers[1] = [this] { clickGame(1); };
  m_handlers[2] = [this] { clickGame(2); };
  for (const auto& [index, node] : m_nodes) {
    if (auto button = node.as<Widget>()) {
      button->onClick([this, index] {
        // Button 3 has a node but no handler; without the check, `[]` would add an empty one and
        // call it.
        if (m_handlers.contains(index)) m_handlers[index]();
      });
    }
    setNodeSelect(index, false);
  }
  setPanel(m_panelSelect);
  setNodeSelect(m_iSelect, true);
}

void SignUpControl::setNodeSelect(int index, bool selected) {
  const auto button = m_nodes.contains(index) ? m_nodes[index].as<Button>() : Handle<Button>();
  if (!button) return;
  const std::string prefix(prefixOf(index));
  // Selecting swaps the two pictures: button 1 gets "chengjiu_0.png" and "chengjiu_1.png" when
  // selected, and the reverse when not.
  button->setPictures(prefix + (selected ? "0.png" : "1.png"),
                      prefix + (selected ? "1.png" : "0.png"));
}

// `number` counts from 1; one out of range leaves the present panel showing.
void SignUpControl::setPanel(int number) {
  if (number < 1 || number > static_cast<int>(m_panels.size())) return;
  for (const auto& panel : m_panels) {
    panel->setVisible(false);
  }
  m_panels.at(number - 1)->setVisible(true);
}

void SignUpControl::clickGame(int index) {
  setPanel(index);
}

void SignUpControl::signUpGame(int /*index*/) {
  // Once per board, whichever of the nine, until the server refuses it.
  if (std::exchange(m_bSignUp, true)) return;
  G_RPCProxy->sendRequest(GameRPCService::contestSignUp(AppConfig::ModelId::contest));
}

bool SignUpControl::moveTo(int index) {
  // A target with no node leaves the selection where it is, so the key handlers can compute an
  // index without checking it.
  if (!m_nodes.contains(index) || !m_nodes[index]) return true;
  setNodeSelect(m_iSelect, false);
  setNodeSelect(index, true);
  m_iSelect = index;
  return true;
}

bool SignUpControl::onKeypadUp() {
  // From the top row, 1 goes to 11. Within the grid a row is three cells, so 12 goes to 15, while
  // 18 would give 21, which has no node, and stays.
  return moveTo(m_iSelect <= TOP_COUNT ? m_iSelect * ROW_STEP + 1 : m_iSelect + GRID_COLUMNS);
}

bool SignUpControl::onKeypadDown() {
  // The cells 11 to 13 divide down to 1, the first top button; 15 goes to 12. From 1 the result is
  // 0, which has no node.
  return moveTo(m_iSelect <= GRID_FIRST + 2 ? m_iSelect / ROW_STEP : m_iSelect - GRID_COLUMNS);
}

bool SignUpControl::onKeypadConfirm() {
  if (m_handlers.contains(m_iSelect)) m_handlers[m_iSelect]();
  return true;
}

bool SignUpControl::onKeypadBack() {
  // Set before the switch, so that the hall scene finds it already true.
  G_ShellState->isFirst = true;
  G_ShellApp->enterHallScene();
  return true;
}

void SignUpControl::onEnter() {
  _keypad = acquireKeypad(*this);
  _roomLogin = G_RPCProxy->addEventListener(
      Events::Network::LoginRoomResult,
      [this](const TableRoomInfo& room) { handleLoginRoomResult(room); });
  _signUpReply = G_RPCProxy->addEventListener(Events::Network::ContestSignUpResult,
                                              [this](const ReplyEvent& reply) {
                                                // A refusal opens the board to another sign-up;
                                                // after an accepted one the flag stays set.
                                                if (!reply.ok) m_bSignUp = false;
                                              });
}

// Cancels what `onEnter` took, so no reply reaches the board once it has left the stage.
void SignUpControl::onExit() {
  _roomLogin.cancel();
  _signUpReply.cancel();
  _keypad.cancel();
}

void SignUpControl::handleLoginRoomResult(const TableRoomInfo& room) {
  // Room logins for other models, or refused for want of coins, are ignored and the board stays.
  if (room.noCoin || room.modelId != AppConfig::ModelId::contest) return;
  G_PlayerDetailModel->score = room.score;
  AudioHelper::playMusic("tableMusic");
  TableProperties table{.baseCoins = room.baseCoins,
                        .limitCoins = room.limitCoins,
                        .rake = room.rake,
                        .roomId = room.roomId};
  // Without a positive rate, both multipliers keep the defaults of `TableProperties`.
  if (room.rate > 0) table.originalTimes = table.accumulatedTimes = room.rate;
  G_Director->replaceScene(create<ShellTableScene>(table));
}

}  // namespace vorla::ddz
