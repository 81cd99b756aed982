#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"

namespace vorla {
class DigitLabel;
class Label;
}  // namespace vorla

namespace vorla::nn {

/// The table's typed confirmation: one text, one or two buttons, and what OK does.
class NiuNiuTipController : public VorlaMsgBox {
public:
  NiuNiuTipController(int type, std::string text, int position, std::int64_t amount)
      : ctype(type), text(std::move(text)), betPosition(position), bet(amount) {}

protected:
  void OnCreate() override;
  void OnKeypadConfirm() override { logic(); }
  void OnKeypadBack() override;

private:
  void logic();

  int ctype;
  std::string text;
  int betPosition;
  std::int64_t bet;
  Handle<Node> _timerNode;
};

/// The current banker, the queue, and the stake to apply with.
class NiuNiu_BankerController : public VorlaMsgBox {
public:
  explicit NiuNiu_BankerController(BankerQueue queue);

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadConfirm() override { onBtnOKClicked(); }
  void OnKeypadBack() override;
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;

private:
  void onBtnOKClicked();
  void setCandidate();
  void setButton();
  void setConfigIndex(int index);
  void banker_Apply();
  std::int64_t Option(int index) const;

  std::vector<std::int64_t> configInfo;
  BankerQueue _queue;
  int CandidateIndex = 1;
  int configSelIndex = -1;
  Handle<Node> _layout;
};

/// The board that ends each round, and closes itself after five seconds.
class NiuNiu_AccountController : public VorlaMsgBox {
public:
  explicit NiuNiu_AccountController(AccountBoard board) : _board(std::move(board)) {}

  /// Once only; the table closes it too when the next round begins.
  void CloseBoard();

protected:
  void OnCreate() override;
  void OnKeypadConfirm() override { onOkClicked(); }
  void OnKeypadBack() override { onOkClicked(); }
  void OnClose() override { CloseBoard(); }

private:
  void onOkClicked();
  void ShowTitle();
  void ShowRanking();
  void ShowAmount(std::string_view label, std::optional<std::int64_t> amount, bool signedForm);

  AccountBoard _board;
  Handle<Node> _layout;
  int time = 5;
  bool closed = false;
};

/// The rules.
class NiuNiuHelpController : public VorlaMsgBox {
protected:
  void OnCreate() override;
  void OnKeypadConfirm() override { onOkClicked(); }
  void OnKeypadBack() override { onOkClicked(); }

private:
  void onOkClicked();
};

/// Which areas beat the banker in the last rounds, the latest at the left.
class NiuNiuHistoryController : public VorlaMsgBox {
public:
  explicit NiuNiuHistoryController(std::vector<NiuNiuHistory> histories)
      : histories(std::move(histories)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadConfirm() override { onOkClicked(); }
  void OnKeypadBack() override { onOkClicked(); }

private:
  void onOkClicked();

  std::vector<NiuNiuHistory> histories;
  Handle<Node> _layout;
};

}  // namespace vorla::nn
