/*
 * Checks the plays that are offered to a player, both to follow a standing play and to lead.
 * Tables pin the exact plays and their order for chosen hands. Two randomised tests then hold the
 * hints against the rules: the first has compare_with_last_cards accept each hint, the second
 * lists a hand's legal plays with collectPlays and expects hints exactly when one of them beats
 * the standing play. Both random generators start from constant seeds.
 */
#include <random>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/doudizhu/utils/BeatTest.h"
#include "app/doudizhu/utils/Hands.h"
#include "app/doudizhu/utils/Hints.h"

namespace vorla::test {
using namespace ddz;
using namespace ddz::CardPredicate;

namespace {

// Blanks separate whole plays, because ranksOf writes a single play without them: "66 br" is two
// hints. No hint at all gives "".
std::string hints(std::string_view last, std::string_view hand) {
  std::vector<std::string> plays;
  for (const WQCards& play : get_cards_larger(typeOfPlay(wq(last)), wq(hand))) {
    plays.push_back(ranksOf(play));
  }
  return fmt::to_string(fmt::join(plays, " "));
}

/// The lowest play of every type and length, and some that are hard to beat.
constexpr std::string_view STANDING[] = {"3",
                                         "K",
                                         "2",
                                         "b",
                                         "r",
                                         "33",
                                         "AA",
                                         "333",
                                         "QQQ",
                                         "333 4",
                                         "QQQ 4",
                                         "333 44",
                                         "QQQ 44",
                                         "333 4444 5",
                                         "34567",
                                         "6789T",
                                         "3456789",
                                         "3456789TJQK",
                                         "334455",
                                         "778899",
                                         "33445566",
                                         "333444",
                                         "333444555",
                                         "333444 56",
                                         "777888 56",
                                         "333444555 678",
                                         "333444555666 789T",
                                         "333444555666777 89TJQ",
                                         "333444 5566",
                                         "333444555 667788",
                                         "333444555666 778899TT",
                                         "3333 45",
                                         "3333 44",
                                         "3333 4455",
                                         "3333",
                                         "QQQQ"};

/// Hands from a few neighbouring ranks hold the airplanes and runs that fair deals seldom do.
WQCards crowdedHand(std::mt19937& random) {
  WQCards deck = convertTolvekToWQ(CardCode::deck());
  // The lowest rank lies 0 to 8 steps above three, and the highest 4 to 13 steps above the lowest.
  // A highest rank past the top of the deck just cuts nothing off there.
  const Rank lowest = Rank::three + static_cast<int>(random() % 9);
  const Rank highest = lowest + static_cast<int>(4 + random() % 10);
  // Two hands in three go without spades. No rank can then hold four cards, so long runs of threes
  // turn up without bombs that would beat them.
  const bool withFours = random() % 3 == 0;
  std::erase_if(deck, [&](WQCard card) {
    return card.rank < lowest || card.rank > highest || (!withFours && card.suit == Suit::spade);
  });
  std::shuffle(deck.begin(), deck.end(), random);
  // Draws 5 to 20 cards, or the whole remaining deck when it is smaller, since resize would
  // otherwise pad the hand with default cards.
  deck.resize(std::min<std::size_t>(deck.size(), 5 + random() % 16));
  // The order is needed later: collectPlays finds equal ranks side by side, and isTakenFrom
  // searches the hand with this same comparator.
  std::ranges::sort(deck, cardComparatorDes);
  return deck;
}

/// Every legal play of a hand sorted highest first. Suits matter only for the jokers, so of each
/// rank the first cards stand for any.
void collectPlays(std::span<const WQCard> rest, WQCards& play, std::vector<HandType>& types) {
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Skips a rank already tried at this depth. From 555 this yields 5, 55 and 555 once each
    // instead of seven subsets; the second 5 is still reached one level deeper, where it is the
    // first of the rest.
    if (i > 0 && rest[i].rank == rest[i - 1].rank) continue;
    play.push_back(rest[i]);
    if (get_ddz_card_type(parseCards(play)).legal()) types.push_back(typeOfPlay(play));
    // Goes on whether or not the cards so far are legal, because 34 is no play but grows into
    // 34567.
    collectPlays(rest.subspan(i + 1), play, types);
    play.pop_back();
  }
}

// The play is a copy, so that it can be sorted without disturbing the caller's. The search counts
// repeats: a play with three fives fails against a hand with two.
bool isTakenFrom(const WQCards& hand, WQCards play) {
  std::ranges::sort(play, cardComparatorDes);
  return std::ranges::includes(hand, play, cardComparatorDes);
}

}  // namespace

// The order of the hints is checked too. Over 44, the hand 555 66 7777 br offers the whole pair 66
// first, then br, then 55 broken out of the three, and last the bomb. An empty last column means
// that the hand has nothing to offer.
TEST(Hints, FollowInAFixedOrder) {
  const struct {
    std::string_view last, hand, offered;
  } cases[] = {
      {"5", "3 4 5 6 77 br", "6 7 b br"},
      {"b", "3 5 7 9 r", "r"},
      {"6", "3333 5 6 777 KK br", "7 K b 3333"},
      {"44", "555 66 7777 br", "66 br 55 7777"},
      {"333", "555 6666 777", "555 777 6666"},
      {"333 4", "555 666 77 8 b", "5558 6668"},
      {"333 4", "555 222 77", "5557 7222"},
      {"333 444 56", "666 777 888 JJJ", "66677788 66777888"},
      {"333 444 56", "666 777 888 9 JJJ", "66677789 67778889"},
      {"333 444 555 666 789T", "777 888 999 TTT QQQ KKK", "777888999TTTQQKK"},
      {"333 44", "555 666 777", "55566 55666 55777"},
      {"333 44", "555 br", "555br br"},
      {"34567", "4567 88 9TJ", "45678 56789 6789T 789TJ"},
      {"34567", "456789 TT", "45678 56789"},
      {"TJQKA", "JQKA2", ""},
      {"33 44 55", "44 555 6666 77 88", "445566 556677 667788 6666"},
      {"333 444", "555 666 7777", "555666 7777"},
      {"3333", "5555 6666 br", "5555 6666 br"},
      {"br", "2222", ""},
      {"3333 44", "5555 66 77", "555566 5555"},
      {"3333 44 55", "6666 77 88 99", "66667788 6666"},
      {"3333 4 5", "6666 7 88 9 T", "666679 6666"},
  };
  for (const auto& [last, hand, offered] : cases) {
    EXPECT_EQ(hints(last, hand), offered) << hand << " over " << last;
  }
}

// Three sevens must be broken to beat a pair of fives. The hand lists suit 4 first, yet the hint
// takes suits 1 and 3.
TEST(Hints, ABrokenGroupGivesItsLowestSuits) {
  const WQCards hand = convertTolvekToWQ({"47", "17", "37"});
  EXPECT_EQ(convertWQToTolvek(get_cards_larger(typeOfPlay(wq("55")), hand).at(0)),
            (Cards{"17", "37"}));
}

TEST(Hints, LeadWithTheWholeHandOrItsLowestGroup) {
  // A hand that is one legal play is still not led whole if that spends a bomb or both jokers: 333
  // br leads 333, and 3333 4 5 leads 4. A three takes a low companion along, as in 33377, but 333
  // 2 b leaves the two and the joker behind.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},           {"34567", "34567"},       {"KKK 3333 4", "4"},
      {"333 br", "333"},  {"3333 555 8 9", "5558"}, {"333 77 9 J", "33377"},
      {"3333 4 5", "4"},  {"3333 4444", "3333"},    {"22 br", "22"},
      {"333 2 b", "333"},
  };
  for (const auto& [hand, lead] : cases) {
    EXPECT_EQ(ranksOf(get_cards_anyone(wq(hand))), lead) << hand;
  }
}

TEST(Hints, EveryHintIsAcceptedAndComesFromTheHand) {
  std::mt19937 random(1);
  for (int round = 0; round < 1000; ++round) {
    const WQCards hand = crowdedHand(random);
    const WQCards lead = get_cards_anyone(hand);
    // A crowded hand has at least five cards, so there must be something to lead here, unlike for
    // the empty hand above.
    ASSERT_TRUE(typeOfPlay(lead).legal() && isTakenFrom(hand, lead)) << ranksOf(hand);
    for (const std::string_view standing : STANDING) {
      const WQCards last = wq(standing);
      for (const WQCards& play : get_cards_larger(typeOfPlay(last), hand)) {
        ASSERT_TRUE(compare_with_last_cards(last, play) && isTakenFrom(hand, play))
            << ranksOf(play) << " from " << ranksOf(hand) << " over " << standing;
      }
    }
  }
}

TEST(Hints, NoHintMeansThatNoSubsetOfTheHandBeatsThePlay) {
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    const WQCards hand = crowdedHand(random);
    std::vector<HandType> plays;
    WQCards scratch;
    // The plays depend on the hand alone, so they are collected once and judged against each
    // standing play below.
    collectPlays(hand, scratch, plays);
    for (const std::string_view standing : STANDING) {
      const HandType last = typeOfPlay(wq(standing));
      const auto beats = [&](const HandType& play) { return checkCurrentDispatch(last, play); };
      // The two sides must agree in both directions: a hint where nothing beats fails as much as a
      // missing one. Which of several winning plays are offered is not checked here.
      ASSERT_EQ(get_cards_larger(last, hand).empty(), std::ranges::none_of(plays, beats))
          << ranksOf(hand) << " over " << standing;
    }
  }
}

}  // namespace vorla::test
