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

/// The `code` of a reply or a push, which is unique only within its service.
namespace Response {

enum class HeartBeat {
  Alive = 0,
};

enum class Login {
  FDResult = 8,
  OK = 10,
  NoDevice = 11,
  ErrorDevice = 12,
  NotReg = 13,
  NoNum = 14,
  LoginFailed = 15,
};

enum class Broadcast {
  Notice = 301,
  ShowActivity = 306,
};

enum class System {
  GetFileResult = 106,
  GetTipsResult = 108,
  GetNewMailResult = 112,
  GetNewActivityResult = 130,
  GetNewAnnouncementResult = 132,
  ModifyAgeResult = 208,
  MailResult = 212,
  ReadMailResult = 214,
  GetMailAttachmentResult = 216,
  DelMailResult = 218,
  ConsumeResult = 232,
  ActivityResult = 402,
  OpenAdvertisingResult = 404,
  AnnouncementResult = 432,
  RichRankResult = 612,
  EveryDayRankResult = 622,
  EveryWeekRankResult = 632,
};

enum class Game {
  // Contests, rewards and ranks
  LoginContestSignUpResult = 102,
  ContestSignUpResult = 104,
  CancelContestSignUpResult = 106,
  ContestStart = 108,
  GiveUpContestResult = 110,
  ContestOut = 112,
  ContestEnd = 114,
  ContestFormalEnd = 116,
  SendContestReward = 118,
  SendContestWeekReward = 120,
  InvalidGameModel = 122,
  ChangeSkinResult = 124,
  BuySkinResult = 126,
  LuckyDrawViewResult = 132,
  LuckyDrawResult = 134,
  LuckyDrawRecordResult = 136,
  LoginRewardViewResult = 138,
  LoginRewardResult = 140,
  GameDayRankResult = 142,
  GameThisWeekRankResult = 144,
  GameLastWeekRankResult = 146,
  ActivityBarResult = 148,
  GiftBagResult = 150,

  // The table
  NoLogin = 1000,
  Queued = 1001,
  TableReady = 1002,
  PlayerReady = 1003,
  GameReady = 1004,
  SendCard = 1005,
  CallLord = 1006,
  CallLordOver = 1007,
  TurnCallLord = 1008,
  TurnSendCard = 1009,
  ContinueGame = 1010,
  TurnGrabLord = 1011,
  InvalidCardSender = 1012,
  InvalidCardNum = 1013,
  GameComplete = 1014,
  InitOk = 1015,
  GrabLord = 1016,
  PlayerSendCard = 1017,
  PlayerNotSend = 1018,
  PlayerShowCard = 1019,
  InvalidCardType = 1020,
  TableTimesUpdate = 1021,
  RequestReady = 1023,
  SendCoinsFree = 1024,
  TableUserExit = 1025,
  CoinsNoMatchRoom = 1027,
  PlayerDelegated = 1028,
  PlayerCancelDelegate = 1029,

  // Profile, talk and money
  UpdateSuccess = 2000,
  UpdateFailed = 2001,
  UpdateUnknownErr = 2002,
  SayToTableInfo = 3000,
  ExchangeGoldToCoinOK = 4000,
  ExchangeGoldToCoinERROR = 4001,
  RechargeOk = 4002,
};

enum class Props {
  GetPersonalItems = 102,
  GetPublicItems = 104,
  GetPropsGift = 106,
  PlunderGiftResult = 108,
};

}  // namespace Response
}  // namespace vorla::ddz::Protocol
