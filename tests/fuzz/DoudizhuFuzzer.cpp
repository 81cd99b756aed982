// The Doudizhu frame reader and the hub's decoders. The cards that they let through go on to the
// hand model and the rules, which must bear a play that is illegal or not of its reported type.

#include "app/doudizhu/models/HandCard.h"
#include "app/doudizhu/models/NoticeQueues.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/TableMessages.h"
#include "app/doudizhu/utils/AutoChooseCard.h"
#include "app/doudizhu/utils/Hints.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Script.h"

namespace vorla::test {
namespace {

using namespace ddz;
using namespace ddz::CardPredicate;

std::string encode(std::uint32_t command, const std::string& body) {
  return DoudizhuFrame{.command = command, .body = body}.encode();
}

/// What the table does when it is the player's turn after `play`.
void considerAnswer(const HandCards& cards, const PlayedCards& play) {
  const Cards hand = unplayedCards(cards);
  if (hand.empty()) return;
  const HandType last = typeOfPlay(convertTolvekToWQ(play.sendCards));
  for (const WQCards& hint : get_cards_larger(last, convertTolvekToWQ(hand))) {
    check(!hint.empty() && hint.size() <= hand.size(), "a hint comes from the hand");
  }
  check(!get_cards_anyone(convertTolvekToWQ(hand)).empty(), "a hand can lead");

  for (const Cards& lifted : {Cards{hand.front()}, Cards{hand.front(), hand.back()}}) {
    const AutoChooseCard::Lift lift{hand, lifted, play.sendCards, play.cardType};
    AutoChooseCard::getCardsFromTopCards(lift);
    AutoChooseCard::getCardsFromCurrentCards(lift);
  }
}

}  // namespace

void fuzz(std::string_view input) {
  namespace Event = Events::Network;
  const DataLayer hall;
  const Published<PlayerDetailModel> player{G_PlayerDetailModel};
  const Published<NoticeQueues> notices{G_NoticeQueues};
  const Published<RPCProxy> hub{G_RPCProxy};

  HandCards hand;
  const Subscription listening[] = {
      hub->addEventListener(Event::DispatchCard,
                            [&](const DealInfo& deal) { hand = toHandCards(deal.myCard); }),
      hub->addEventListener(
          Event::PlayerShowCard,
          [&](const ShownHand& shown) { hand = toHandCards(shown.showCardInfo); }),
      hub->addEventListener(Event::PlayerSendCard,
                            [&](const PlayedCards& play) { considerAnswer(hand, play); }),
  };

  DoudizhuFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    while (const auto frame = reader.read(piece)) {
      hub->networkMessageHandler(Protocol::Command{frame->command}, frame->body);
    }
    check(piece.empty() || reader.isBroken(), "a sound reader uses its piece up");
  });
}

}  // namespace vorla::test
