#pragma once

#include <cstdint>

/// Every number of the Doudizhu wire.
namespace vorla::ddz::Protocol {

/// The service that a frame belongs to.
enum class Command : std::uint32_t {
  HeartBeat = 0,
  Login = 1,
  Text = 2,
  Broadcast = 3,
  System = 4,
  Game = 5,
  Props = 6,
  Debug = 9,
  AccountL = 10,
};

constexpr bool isKnown(Command command) {
  return command <= Command::Props || command == Command::Debug || command == Command::AccountL;
}

/// The `t` of a request.
namespace Request {

enum class HeartBeat {
  Alive = 0,
};

enum class Login {
  Guest = 0,
  Mail = 1,
  Weibo = 2,
  Facebook = 3,
  Account = 4,
  Logout = 5,
  FD = 7,
};

enum class System {
  Enter = 0,
  Leave = 1,
  Info = 2,
  Profile = 3,
  ChangeAvatar = 4,
  ChangeNick = 5,
  GetFile = 105,
  GetTips = 107,
  GetNewMail = 111,
  GetNewActivity = 129,
  GetNewAnnouncement = 131,
  ModifyAge = 207,
  Mail = 211,
  ReadMail = 213,
  GetMailAttachment = 215,
  DelMail = 217,
  Consume = 231,
  Activity = 401,
  OpenAdvertising = 403,
  Announcement = 431,
  RichRank = 611,
  EveryDayRank = 621,
  EveryWeekRank = 631,
};

enum class Game {
  Init = 0,
  Ready = 1,
  Go = 2,
  CallLord = 5,
  GrabLord = 6,
  ShowCard = 7,
  SendCard = 8,
  NotFollow = 10,
  BalanceOk = 11,
  ExitRoom = 13,
  ChangeTable = 14,
  RequestDelegate = 15,
  CancelDelegate = 16,
  EditNick = 20,
  EditSex = 21,
  EditSignature = 22,
  SayToTable = 31,
  ExchangeGoldToCoin = 41,
  LoginContestSignUp = 101,
  ContestSignUp = 103,
  CancelContestSignUp = 105,
  GiveUpContest = 109,
  ContestFramesComplete = 111,
  ChangeSkin = 123,
  BuySkin = 125,
  RefreshContestData = 127,
  LuckyDrawView = 131,
  LuckyDraw = 133,
  LuckyDrawRecord = 135,
  LoginRewardView = 137,
  LoginReward = 139,
  GameDayRank = 141,
  GameThisWeekRank = 143,
  GameLastWeekRank = 145,
  ActivityBar = 147,
  GiftBag = 149,
};

enum class Props {
  PlunderGift = 107,
};

}  // namespace Request

// The codes of replies and pushes are declared with the events that they raise, in `Response`.

}  // namespace vorla::ddz::Protocol
