#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/lobby/mainmgr/box/BoxKey.h"
#include "app/lobby/mainmgr/box/DialogTexts.h"

namespace vorla {

class VorlaMyListView;
template <class T>
class Handle;

struct ActivityEntry;
struct ContestRankRow;
struct ContestResult;
struct ContestRoom;
struct ContestStandings;
struct EnvelopeCode;
struct FirstGiftOffer;
struct GoldSquarePost;
struct LuckyGift;
struct NoviceGift;
struct PrizeClaim;
struct PromotionWaitInfo;
struct ReceivedGift;
struct RedEnvelopeSignUpReply;
struct RotaryTable;
struct WheelPrize;

/// The two horn items. The first is the one to offer when the player has chosen neither.
inline constexpr int SINGLE_HORN_ITEM = 30001;
inline constexpr int DAY_HORN_ITEM = 30002;

/// The hall's boxes, each with what its class is made from.
namespace BOX_TYPE {

// Common dialogs

inline constexpr BoxKey<std::string> MB_TIPS{1};
inline constexpr BoxKey<> MB_LOGOUT{2};
inline constexpr BoxKey<Notice> MB_ONE_BUTTON{5};
inline constexpr BoxKey<Question> MB_TWO_BUTTON{6};
inline constexpr BoxKey<> MB_MSGBOX_BACK{25};
inline constexpr BoxKey<std::string> MB_MEDIA_PLAYER{31};  ///< the video's address
inline constexpr BoxKey<std::string> MB_KICKED_OUT{66};    ///< empty keeps the layout's text

// The player's own boxes

inline constexpr BoxKey<> MB_USERINFO{3};
inline constexpr BoxKey<> MB_SET{8};
inline constexpr BoxKey<> MB_MAIL{14};
inline constexpr BoxKey<> MB_HELP{17};
inline constexpr BoxKey<> MB_RANK{52};
inline constexpr BoxKey<int> MB_HORN{54};  ///< the item to send with

// Shop, gifts and activities

inline constexpr BoxKey<> MB_WECHAT_PAY{21};
inline constexpr BoxKey<> MB_SHOP{23};
inline constexpr BoxKey<std::vector<ActivityEntry>> MB_ACTIVITY_TYPE{24};
inline constexpr BoxKey<> MB_GAME_INTRODUCE{28};
inline constexpr BoxKey<> MB_GAME_INTRODUCE_END{29};
inline constexpr BoxKey<NoviceGift, Handle<VorlaMyListView>> MB_NOVICE_GIFT{32};
inline constexpr BoxKey<LuckyGift> MB_LUCKY_GIFT{34};
inline constexpr BoxKey<> MB_GOLD_NOT_ENOUGH{36};
inline constexpr BoxKey<Handle<VorlaMyListView>> MB_FIRST_GIFT{47};  ///< the lobby's game list
inline constexpr BoxKey<RotaryTable> MB_ROTARY_TABLE{48};
inline constexpr BoxKey<ReceivedGift, Handle<VorlaMyListView>> MB_NEW_NOVICE_GIFT{49};
inline constexpr BoxKey<FirstGiftOffer> MB_FIRST_GIFT_BUY{50};
inline constexpr BoxKey<std::vector<WheelPrize>> MB_ROTARY_TABLE_GET_ITEM{51};
inline constexpr BoxKey<std::vector<WheelPrize>> MB_MYSTERIOUS_GIFT_BAG{61};
inline constexpr BoxKey<> MB_GOLD_SQUARE{62};
inline constexpr BoxKey<GoldSquarePost> MB_GOLD_SQUARE_GUESS{63};
inline constexpr BoxKey<std::string> MB_GOLD_SQUARE_SEND{64};  ///< the board's description
inline constexpr BoxKey<GoldSquarePost> MB_GOLD_SQUARE_SHELVE{65};

// Signing up for contests

inline constexpr BoxKey<ContestRoom, int> MB_SIGN_IN_SUCCESS{4};  ///< with the entrants so far
inline constexpr BoxKey<ContestRoom> MB_SIGN_IN{7};
inline constexpr BoxKey<std::string, int> MB_BEFORE_GAME{9};  ///< the room's name, the seconds
inline constexpr BoxKey<ContestRoom> MB_DDZ_SIGN_UP{56};
inline constexpr BoxKey<PromotionWaitInfo> MB_DDZ_SIGN_UP_WAITING{57};
inline constexpr BoxKey<ContestRoom> MB_DDZ_RED_ENVELOPE_SIGN_UP{67};
inline constexpr BoxKey<RedEnvelopeSignUpReply> MB_GOLD_NOT_ENOUGH_REDDZ{68};

// During and after contests

inline constexpr BoxKey<int, int> MB_RISE_IN_GAME{10};           ///< the rank, the seconds
inline constexpr BoxKey<std::int64_t> MB_ELIMINATE_IN_GAME{11};  ///< the score limit
inline constexpr BoxKey<ContestResult> MB_WIN_IN_END{12};
inline constexpr BoxKey<ContestResult> MB_LOSE_IN_GAME{13};
inline constexpr BoxKey<std::vector<ContestRankRow>> MB_RANK_IN_END{15};
inline constexpr BoxKey<ContestStandings> MB_RANK_IN_GAME{16};
inline constexpr BoxKey<int> MB_EXTRA_TIME_IN_GAME{26};     ///< the seconds
inline constexpr BoxKey<int, int> MB_RISE_IN_GAME_NEW{27};  ///< the rank, the seconds
inline constexpr BoxKey<bool> MB_DDZ_RETURN_LOBBY{30};      ///< whether it is extra time
inline constexpr BoxKey<> MB_DDZ_PROMOTION_WAITING{58};
inline constexpr BoxKey<ContestResult> MB_DDZ_JJ_LOSE{59};
inline constexpr BoxKey<ContestResult> MB_DDZ_JJ_WIN{60};

// Prizes

inline constexpr BoxKey<> MB_PODIUM{18};
inline constexpr BoxKey<PrizeClaim> MB_WECHAT{19};
inline constexpr BoxKey<PrizeClaim> MB_PHONE{20};
inline constexpr BoxKey<PrizeClaim> MB_PODIUM_KIND{22};
inline constexpr BoxKey<EnvelopeCode> MB_WECHAT_CODE{33};
inline constexpr BoxKey<std::string> MB_WECHAT_EXPLAIN{42};  ///< the code
inline constexpr BoxKey<> MB_BAG{53};
inline constexpr BoxKey<std::string, std::string> MB_RED_BINDING_TIPS{55};  ///< code and name

}  // namespace BOX_TYPE
}  // namespace vorla
