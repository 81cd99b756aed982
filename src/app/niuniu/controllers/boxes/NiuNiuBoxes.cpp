/*
 * Runs the pop-up boxes of the Niuniu table: a tip with a choice, the banker queue, the settlement
 * board, the help and the trend. The tip box is where a confirmed choice becomes a command. The
 * queue box opens it before a player leaves the queue or stakes everything, and itself sends only
 * an application for part of the gold. The queue box also keeps its own copy of the queue and
 * refreshes it from the replies while it is open. Two events are raised here for other listeners:
 * a left queue, passed on as a banker quit, and the closing of the settlement board.
 */
#include "app/niuniu/controllers/boxes/NiuNiuBoxes.h"

#include <fmt/format.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/layout/Timeline.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {
namespace {

constexpr Seconds BACK_TO_HALL_DELAY = 10;
constexpr int AUTO_CONFIRM_TAG = 17'040;
constexpr int CLOSING_FRAME = 281;
constexpr std::size_t TREND_COLUMNS = 11;
constexpr std::string_view LOSING_DIGITS = "niuniu/images/sp_num9.fnt";

void Send(VorlaCommand code, const Json& data = Json::object()) {
  G_VorlaNetworkMgr->SendMsg(code, data);
}

/// Places a number and its unit side by side, centred on where the number stood.
void CentreWithUnit(Node& number, Node& unit, Vec2 centre, float gap) {
  // A hidden unit takes no room, so its visibility and the number's text must be set before this
  // is called. With a number 60 wide, a unit 20 wide, a gap of 2 and a centre at 100, the pair is
  // 82 wide: the number goes to 89 and the unit to 131, together covering 59 to 141.
  const float unitWidth = unit.isVisible() ? unit.size().width + gap : 0;
  const float joint = number.size().width + unitWidth;
  number.setPosition({centre.x - joint / 2 + number.size().width / 2, centre.y});
  unit.setPosition({centre.x + joint / 2 - unit.size().width / 2, centre.y});
}

}  // namespace

// The tip box

void NiuNiuTipController::OnCreate() {
  const auto layout = AddLayout("niuniu/NiuNiu_Tip.csb");
  layout->find<Label>("tb_tip")->setText(text);
  // The kind decides which buttons show: these four get a single OK, the shop kind gets the charge
  // button with cancel, and the others get OK with cancel. The close button shows for all of them.
  const bool single = ctype == TYPE_NORMAL || ctype == TYPE_ENTRYNIUNIU ||
                      ctype == TYPE_CHIP_ALLIN || ctype == TYPE_BACKTOHALL;
  const bool shop = ctype == TYPE_GOTOSHOP;
  const auto ok = [this] { logic(); };
  const auto button = [&](std::string_view name, bool shown, std::function<void()> action) {
    const auto widget = layout->find<Widget>(name);
    widget->setVisible(shown);
    widget->onClick(std::move(action));
    return widget;
  };
  button("btn_single_ok", single, ok);
  button("btn_single_charge", shop, ok);
  button("btn_double_ok", !single && !shop, ok);
  button("btn_double_cancel", !single, [this] { OnKeypadBack(); });
  button("btn_close", true, [this] { OnKeypadBack(); });
  // The countdown runs on this button's node, so stopping the node's actions ends it. The handle
  // is kept for every kind, though only the return to the hall starts a countdown.
  _timerNode = layout->find("btn_single_ok");
  if (ctype == TYPE_BACKTOHALL) {
    // After ten seconds without an answer the box acts as if OK had been pressed.
    _timerNode->after(
        BACK_TO_HALL_DELAY, [this] { logic(); }, AUTO_CONFIRM_TAG);
  }
}

// Carries out the choice for OK and for the countdown alike. The countdown is stopped first, so it
// cannot send the exit a second time after a press. A kind without a case of its own just closes
// the box.
void NiuNiuTipController::logic() {
  AudioHelper::playEffect(AudioHelper::OK);
  if (_timerNode) _timerNode->stopAllActions();
  switch (ctype) {
    case TYPE_UNBANKER: Send(NNCommand::NiuNiu_Banker_Quit); break;
    case TYPE_GOTOSHOP: OpenBox(BOX_TYPE::MB_SHOP); break;
    case TYPE_EXIT:
    case TYPE_BACKTOHALL: Send(NNCommand::NiuNiu_Exit); break;
    case TYPE_FORCEUNBANKER: Send(NNCommand::NiuNiu_Candidate); break;
    case TYPE_CANDIDATEEXIT: Send(NNCommand::NiuNiu_Candidate_Quit); break;
    case TYPE_CHIP_ALLIN:
      // A stake of zero or less sends nothing, and the box still closes.
      if (bet > 0)
        Send(NNCommand::NiuNiu_Wager, Json::object({{"position", betPosition}, {"num", bet}}));
      break;
    case TYPE_BANKER_ALLIN:
      Send(NNCommand::NiuNiu_Banker_Apply, Json::object({{"num", bet}}));
      break;
    default: break;
  }
  Close();
}

void NiuNiuTipController::OnKeypadBack() {
  AudioHelper::playEffect(AudioHelper::OK);
  // Dismissing this kind still leaves the table: the same exit is sent as for OK, so the return to
  // the hall cannot be declined. For the other kinds backing out sends nothing.
  if (ctype == TYPE_BACKTOHALL) {
    if (_timerNode) _timerNode->stopAllActions();
    Send(NNCommand::NiuNiu_Exit);
  }
  Close();
}

// The banker queue box

NiuNiu_BankerController::NiuNiu_BankerController(BankerQueue queue) : _queue(std::move(queue)) {
  // The default stakes stand in only when the queue data has no list at all. A list that is
  // present but short is kept as it is, and Option answers 0 for the missing places.
  configInfo = _queue.options.value_or(
      std::vector<std::int64_t>{5'000'000, 10'000'000, 20'000'000, 50'000'000});
}

std::int64_t NiuNiu_BankerController::Option(int index) const {
  // Options count from 1. An index of 0 wraps to a huge place, fails the size test and gives 0,
  // just as one past the end does.
  const auto place = static_cast<std::size_t>(index - 1);
  return place < configInfo.size() ? configInfo[place] : 0;
}

void NiuNiu_BankerController::OnCreate() {
  _layout = AddLayout("niuniu/NiuNiu_Banker.csb");
  for (int option = 1; option <= 4; ++option) {
    _layout->find<Widget>(fmt::format("btn_do{}", option))->onClick([this, option] {
      AudioHelper::playEffect(AudioHelper::OK);
      setConfigIndex(option);
    });
  }
  _layout->find<Widget>("btn_ok")->onClick([this] { onBtnOKClicked(); });
  _layout->find<Widget>("btn_cancel")->onClick([this] { OnKeypadBack(); });
}

void NiuNiu_BankerController::OnShow() {
  const auto name = _layout->find<Label>("tb_banker_name");
  const auto stake = _layout->find<DigitLabel>("alb_bankerbet");
  const auto unit = _layout->find("sp_banker_bet_w");
  // Read before the text changes, because CentreWithUnit moves the number away from this point.
  const Vec2 stakeCentre = stake->position();
  const auto& banker = _queue.banker;
  if (banker && banker->IsSomebody()) {
    // A masked player appears to others under name2, but still sees their own name.
    name->setText(banker->masking && banker->id != _queue.myId ? banker->name2 : banker->name);
    const auto [text, big] = BankerLineAmount(banker->bet);
    stake->setText(text);
    unit->setVisible(big);
  } else {
    name->setText("暂无人上庄");
    stake->setText("0");
    unit->setVisible(false);
  }
  CentreWithUnit(*stake, *unit, stakeCentre, 2);
  setCandidate();
  // Only three choices carry a figure, since the fourth stands for all of the player's gold.
  // Amounts are shown in units of ten thousand, so 5,000,000 appears as 500.
  for (int option = 0; option < 3; ++option) {
    const auto amount = _layout->find<DigitLabel>(fmt::format("alb_gold{}", option));
    const Vec2 centre = amount->position();
    amount->setText(fmt::format("{}", Option(option + 1) / 10'000));
    CentreWithUnit(*amount, *_layout->find(fmt::format("sp_gold_w{}", option)), centre, 2);
  }
  setButton();
  AddCustomEvent(*this, NNEvent::NiuNiu_Banker_Apply, [this](const BankerApplyReply& reply) {
    // The gold is taken over before the texts are looked at, so it is up to date even when the
    // application is refused. A reply with an error or a message leaves the queue and the button
    // as they were.
    if (reply.bet) _queue.gold = *reply.bet;
    if (!reply.texts.error.empty()) return ShowTips(reply.texts.error);
    if (!reply.texts.msg.empty()) return ShowTips(reply.texts.msg);
    _queue.inQueue = reply.beTheCandidate;
    CandidateIndex = 1;
    _queue.candidates = reply.candidates;
    setButton();
    setCandidate();
  });
  AddCustomEvent(*this, NNEvent::NiuNiu_Candidate_Quit, [this](const BankerQuitReply& reply) {
    if (!reply.texts.error.empty()) return;
    if (reply.bet) _queue.gold = *reply.bet;
    _queue.inQueue = false;
    setButton();
    // The new list may be shorter than the old one, so the view goes back to the top before the
    // rows are redrawn.
    CandidateIndex = 1;
    _queue.candidates = reply.candidates;
    setCandidate();
    // Passes the reply on as a banker quit, so listeners for that event learn of the changed queue
    // too.
    DispatchCustomEvent(NNEvent::NiuNiu_Banker_Quit, reply);
  });
  // The box opens with the fourth choice, the whole gold, selected.
  setConfigIndex(4);
}

void NiuNiu_BankerController::setCandidate() {
  for (int row = 0; row < 3; ++row) {
    const auto name = _layout->find<Label>(fmt::format("tb_list_{}", row));
    const auto stake = _layout->find<Label>(fmt::format("tb_list_bet_{}", row));
    // CandidateIndex counts from 1 and names the candidate in the top row. With three candidates
    // and an index of 2, the rows take places 1, 2 and 3; the last is past the end, so that row is
    // hidden.
    const std::size_t place =
        static_cast<std::size_t>(CandidateIndex - 1) + static_cast<std::size_t>(row);
    const bool shown = place < _queue.candidates.size();
    name->setVisible(shown);
    stake->setVisible(shown);
    if (!shown) continue;
    const NiuNiuCandidate& entry = _queue.candidates[place];
    name->setText(entry.masking && entry.id != _queue.myId ? entry.name2 : entry.name);
    stake->setText(fmt::format("{}", entry.num));
  }
}

void NiuNiu_BankerController::setButton() {
  _layout->find<Sprite>("btn_ok/sp_bankerState")
      ->setPicture(_queue.inQueue ? "niuniu/images/sp_want_unbanker.png"
                                  : "niuniu/images/sp_bankerList_wantup.png");
}

void NiuNiu_BankerController::setConfigIndex(int index) {
  if (index == configSelIndex) return;
  for (int option = 1; option <= 4; ++option) {
    _layout->find(fmt::format("sp_sel{}", option))->setVisible(option == index);
  }
  configSelIndex = index;
}

void NiuNiu_BankerController::onBtnOKClicked() {
  AudioHelper::playEffect(AudioHelper::OK);
  if (_queue.inQueue) {
    OpenBox(NNBox::TIP, TYPE_CANDIDATEEXIT, std::string("确定下庄?"), 0, 0);
  } else {
    banker_Apply();
  }
}

// Compares the chosen stake with the player's gold. With the default options and 12,000,000 gold,
// choice 2 is sent at once, choice 3 leads to the shop, and choice 4 asks to confirm staking
// everything.
void NiuNiu_BankerController::banker_Apply() {
  const std::int64_t least = Option(1);
  const std::int64_t stake = configSelIndex == 4 ? _queue.gold : Option(configSelIndex);
  if (_queue.gold < stake) {
    OpenBox(NNBox::TIP, TYPE_GOTOSHOP, std::string("您的金币不足"), 0, _queue.gold);
  } else if (stake == _queue.gold) {
    // Only choice 4 needs this test in practice, as it always equals the gold, however little that
    // is: 3,000,000 is below a least stake of 5,000,000 and leads to the shop.
    if (_queue.gold < least) {
      OpenBox(NNBox::TIP, TYPE_GOTOSHOP, std::string("您的金币不足"), 0, _queue.gold);
    } else {
      OpenBox(NNBox::TIP, TYPE_BANKER_ALLIN, std::string("确定全下"), 0, _queue.gold);
    }
  } else {
    Send(NNCommand::NiuNiu_Banker_Apply, Json::object({{"num", stake}}));
  }
}

void NiuNiu_BankerController::OnKeypadBack() {
  AudioHelper::playEffect(AudioHelper::OK);
  Close();
}

void NiuNiu_BankerController::OnKeypadLeft() {
  AudioHelper::playEffect(AudioHelper::OK);
  setConfigIndex(std::max(configSelIndex - 1, 1));
}

void NiuNiu_BankerController::OnKeypadRight() {
  AudioHelper::playEffect(AudioHelper::OK);
  setConfigIndex(std::min(configSelIndex + 1, 4));
}

void NiuNiu_BankerController::OnKeypadUp() {
  AudioHelper::playEffect(AudioHelper::OK);
  if (CandidateIndex > 1) {
    --CandidateIndex;
    setCandidate();
  }
}

void NiuNiu_BankerController::OnKeypadDown() {
  AudioHelper::playEffect(AudioHelper::OK);
  // Scrolling goes on until the last candidate is in the top row, which leaves the rows beneath it
  // empty. An empty queue never scrolls.
  if (CandidateIndex + 1 <= static_cast<int>(_queue.candidates.size())) {
    ++CandidateIndex;
    setCandidate();
  }
}

// The settlement board

void NiuNiu_AccountController::OnCreate() {
  const NiuNiuAccount& account = _board.account;
  // A profit of exactly zero, or none given, uses the losing layout, though its sound below is the
  // one for a tie.
  const bool won = account.profit > 0;
  _layout = AddLayout(won ? "niuniu/NiuNiu_Account_win.csb" : "niuniu/NiuNiu_Account_failed.csb");
  ShowTitle();
  ShowAmount("mybet", account.my_all_bet, false);
  ShowAmount("totalBet", account.all_bet, false);
  ShowAmount("myWin", account.profit, true);
  ShowAmount("bankerWin", account.banker_profit, true);
  ShowRanking();

  AudioHelper::playEffect(won                  ? AudioHelper::WIN
                          : account.profit < 0 ? AudioHelper::LOSE
                                               : AudioHelper::TIE);
  const auto countdown = _layout->find<DigitLabel>("sp_bg/alb_countdown");
  countdown->setText(fmt::format("{}", time));
  every(1, [this, countdown] {
    // The shown number falls by one each second, and the board closes itself when it reaches zero.
    --time;
    if (time > 0) {
      countdown->setText(fmt::format("{}", time));
    } else {
      CloseBoard();
    }
  });
  _layout->find<Widget>("sp_bg/btn_ok")->onClick([this] { onOkClicked(); });
}

void NiuNiu_AccountController::ShowTitle() {
  const NiuNiuAccount& account = _board.account;
  const bool won = account.profit > 0;
  // A banker never counts as having staked nothing, even without a bet of their own.
  const bool stakedNothing = account.my_all_bet.value_or(0) == 0 && !_board.bankerIsMe;
  const bool banker = _board.bankerIsMe;
  std::string title;
  bool light = false;
  // Types 1 and 3 light up for a player who has a stake and is not the banker, type 2 only for the
  // banker. A player with 500 staked gets the lit title for type 1 and the unlit one for type 2. A
  // missing type counts as 0 and falls to the plain win, loss or tie titles.
  switch (account.title_type.value_or(0)) {
    case 1:
      light = !stakedNothing && !banker;
      title = light ? "sp_account_title_type11.png" : "sp_account_title_type10.png";
      break;
    case 2:
      light = !stakedNothing && banker;
      title = light ? "sp_account_title_type21.png" : "sp_account_title_type20.png";
      break;
    case 3:
      light = !stakedNothing && !banker;
      title = light ? "sp_account_title_type01.png" : "sp_account_title_type00.png";
      break;
    default:
      light = won;
      title = won                  ? "sp_account_win.png"
              : account.profit < 0 ? "sp_account_failed.png"
                                   : "sp_account_tied.png";
  }
  for (const char* name : {"sp_title", "sp_title2"}) {
    // The second title is looked up leniently, so a layout may do without either sprite.
    if (const auto sprite = _layout->tryFind<Sprite>(name))
      sprite->setPicture("niuniu/images/" + title);
  }
  const auto lightSprite = _layout->find<Sprite>("sp_light");
  lightSprite->setVisible(light);
  lightSprite->setPicture(won ? "niuniu/images/sp_light_win.png"
                              : "niuniu/images/sp_light_lose.png");
}

void NiuNiu_AccountController::ShowRanking() {
  const auto& rows = _board.account.rank_info;
  for (std::size_t row = 0; row < 4; ++row) {
    const auto name = _layout->find<Label>(fmt::format("sp_bg/tb_name{}", row + 1));
    const auto amount = _layout->find<DigitLabel>(fmt::format("sp_bg/tb_bet{}", row + 1));
    const bool shown = row < rows.size();
    name->setVisible(shown);
    amount->setVisible(shown);
    if (!shown) continue;
    const RankRow& entry = rows[row];
    name->setText(entry.masking && entry.id != _board.myId ? entry.nickname2 : entry.nickname);
    // Only losing rows change font; the others keep the one from the layout.
    if (entry.win_num < 0) amount->setFont(LOSING_DIGITS);
    amount->setText(SignedDigits(entry.win_num));
  }
}

void NiuNiu_AccountController::ShowAmount(std::string_view label,
                                          std::optional<std::int64_t> amount, bool signedForm) {
  // A missing amount leaves the layout's own text and unit in place.
  if (!amount) return;
  const auto number = _layout->find<DigitLabel>(fmt::format("sp_bg/tb_{}", label));
  const auto unit = _layout->find<Sprite>(fmt::format("sp_bg/tb_{}_w", label));
  const Vec2 centre = number->position();
  const auto [text, big] = BoardAmount(*amount);
  if (signedForm && *amount < 0) {
    number->setFont(LOSING_DIGITS);
    unit->setPicture("niuniu/images/sp_w9.png");
  }
  // A signed amount other than zero starts with "/" whether it was won or lost; the font set above
  // tells the two apart.
  number->setText(signedForm ? (*amount == 0 ? std::string("0") : "/" + text) : text);
  unit->setVisible(big);
  CentreWithUnit(*number, *unit, centre, 2);
}

void NiuNiu_AccountController::onOkClicked() {
  // In the last second the countdown is about to close the board anyway, so a press is ignored.
  if (time < 2 || closed) return;
  AudioHelper::playEffect(AudioHelper::OK);
  if (Timeline* timeline = ResumeTimeline(*_layout)) {
    timeline->playFrom(CLOSING_FRAME);
    // Leaves 0.3 seconds for the closing part of the timeline before the box goes.
    after(0.3, [this] { CloseBoard(); });
  } else {
    CloseBoard();
  }
}

void NiuNiu_AccountController::CloseBoard() {
  // The countdown and the delayed close can both arrive here. The flag lets only the first
  // through, so the closing event is raised once.
  if (closed) return;
  closed = true;
  DispatchCustomEvent(NNEvent::accountClosedListener);
  Close();
}

// Help and trend

void NiuNiuHelpController::OnCreate() {
  AddLayout("niuniu/NiuNiu_help.csb")->find<Widget>("btn_ok")->onClick([this] { onOkClicked(); });
}

void NiuNiuHelpController::onOkClicked() {
  AudioHelper::playEffect(AudioHelper::OK);
  Close();
}

void NiuNiuHistoryController::OnCreate() {
  _layout = AddLayout("niuniu/NiuNiu_Trend.csb");
  _layout->find<Widget>("btn_ok")->onClick([this] { onOkClicked(); });
}

void NiuNiuHistoryController::OnShow() {
  // This cell serves only as a pattern: it is hidden, and its position and size give the start and
  // the spacing of the marks.
  const auto cell = _layout->find("p_st1");
  cell->setVisible(false);
  const Vec2 first = cell->position();
  const Size step = cell->size();
  const std::size_t n = histories.size();
  for (std::size_t column = 0; column < std::min(n, TREND_COLUMNS); ++column) {
    // The list is read from its end. With 14 rounds the eleven columns show places 13 down to 3,
    // and the older ones are left out; an empty list draws nothing.
    const NiuNiuHistory& round = histories[n - 1 - column];
    for (int area = 0; area < AREA_COUNT; ++area) {
      auto mark = create<Sprite>(round[static_cast<std::size_t>(area)]
                                     ? "niuniu/images/sp_trend_win.png"
                                     : "niuniu/images/sp_trend_failed.png");
      mark->setPosition({first.x + static_cast<float>(column) * step.width,
                         first.y - static_cast<float>(area) * step.height});
      mark->setName("mark");
      cell->parent()->addChild(std::move(mark));
    }
  }
}

void NiuNiuHistoryController::onOkClicked() {
  AudioHelper::playEffect(AudioHelper::OK);
  Close();
}

}  // namespace vorla::nn
