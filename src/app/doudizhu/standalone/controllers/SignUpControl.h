#pragma once

#include <functional>
#include <map>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

struct TableRoomInfo;

/// The sign-up board: three buttons above a grid of nine sign-up buttons on the first of three
/// panels. One request signs up; the server's room login then opens the contest table.
class SignUpControl : public KeypadReceiver {
public:
  explicit SignUpControl(Node& root);

  void initNode(Node& root);
  void setNodeSelect(int index, bool selected);
  void setPanel(int number);
  void clickGame(int index);
  void signUpGame(int index);
  void handleLoginRoomResult(const TableRoomInfo& room);

  void onEnter();
  void onExit();

  bool onKeypadConfirm() override;
  bool onKeypadBack() override;
  bool onKeypadLeft() override { return moveTo(m_iSelect - 1); }
  bool onKeypadRight() override { return moveTo(m_iSelect + 1); }
  bool onKeypadUp() override;
  bool onKeypadDown() override;

  int selected() const { return m_iSelect; }
  bool signedUp() const { return m_bSignUp; }

private:
  bool moveTo(int index);

  Node& m_node;
  std::map<int, Handle<Node>> m_nodes;
  std::map<int, std::function<void()>> m_handlers;
  std::vector<Handle<Node>> m_panels;
  int m_iSelect = 1;
  int m_panelSelect = 1;
  bool m_bSignUp = false;
  Subscription _keypad;
  Subscription _roomLogin;
  Subscription _signUpReply;
};

}  // namespace vorla::ddz
