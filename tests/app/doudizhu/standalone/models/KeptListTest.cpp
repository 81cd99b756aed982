/*
 * Checks the order and the length limit of a list of Json entries that grows by whole notices, at
 * its front or its back. Entries are told apart by id and ordered by `sort`, and ties must fall as
 * the plain exchange sort below leaves them. That sort serves as the reference for random notices,
 * and a last test fills the list far past its limit.
 */
#include <random>

#include <gmock/gmock.h>

#include "app/doudizhu/standalone/models/KeptList.h"

namespace vorla::test {
namespace {

using ddz::KeptList;
using testing::ElementsAre;

Json entry(int sort, int id) {
  return Json::object({{"sort", sort}, {"id", id}});
}

std::vector<int> idsOf(const std::vector<Json>& entries) {
  std::vector<int> ids;
  // An entry without a usable id shows up as -1, which no random entry has.
  for (const Json& kept : entries)
    ids.push_back(kept["id"].smallIntegerOr(-1));
  return ids;
}

/// The shell's order as it has always been worked out: each place in turn is compared with every
/// later one, and the two change places when the later one has the smaller `sort`.
void exchangeSorted(std::vector<Json>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i; j < entries.size(); ++j) {
      if (entries[i]["sort"].number() > entries[j]["sort"].number()) {
        std::swap(entries[i], entries[j]);
      }
    }
  }
}

// The exchange sort is not stable. With sorts 2, 2, 1 the first and third entries change places,
// so ids 1, 2, 3 become 3, 2, 1 and the tied pair is turned round. A stable sort would give 3, 1,
// 2.
TEST(KeptList, EqualSortsChangePlacesAsTheyAlwaysHave) {
  KeptList list("test");
  list.assign({entry(2, 1), entry(2, 2), entry(1, 3)});
  EXPECT_THAT(idsOf(list.entries()), ElementsAre(3, 2, 1));
  list.prepend({entry(3, 4), entry(1, 5)});
  EXPECT_THAT(idsOf(list.entries()), ElementsAre(5, 3, 2, 1, 4));
}

TEST(KeptList, KeepsTheOrderOfAWholeSortAtEveryNotice) {
  // The fixed seed lets a failing trial be repeated. Just five sort values are drawn, so ties are
  // frequent.
  std::mt19937 chance(7);
  std::uniform_int_distribution<int> sorts(0, 4);
  std::uniform_int_distribution<int> lengths(0, 8);
  int id = 0;
  for (int trial = 0; trial < 300; ++trial) {
    KeptList list("test");
    std::vector<Json> expected;
    // Six notices of at most 8 entries make 48, which stays below the list's limit, so nothing is
    // dropped here.
    for (int notice = 0; notice < 6; ++notice) {
      std::vector<Json> entries;
      for (int count = lengths(chance); count > 0; --count)
        entries.push_back(entry(sorts(chance), id++));
      if (notice == 0) {
        list.assign(entries);
        expected = entries;
      } else if (trial % 2 == 0) {
        list.prepend(entries);
        // Entries are put in front one after another, so the last of a notice ends up first.
        expected.insert(expected.begin(), entries.rbegin(), entries.rend());
      } else {
        list.append(entries);
        expected.insert(expected.end(), entries.begin(), entries.end());
      }
      exchangeSorted(expected);
      ASSERT_EQ(idsOf(list.entries()), idsOf(expected))
          << "trial " << trial << ", notice " << notice;
    }
  }
}

TEST(KeptList, HoldsOnlyTheNewestEntries) {
  KeptList list("test");
  list.assign({entry(0, -1)});
  for (int notice = 0; notice < 100; ++notice) {
    std::vector<Json> entries;
    for (int count = 0; count < 10; ++count)
      entries.push_back(entry((notice * 7 + count * 13) % 50, notice * 10 + count));
    notice % 2 == 0 ? list.prepend(entries) : list.append(entries);
  }
  ASSERT_EQ(list.size(), KeptList::LONGEST);
  std::vector<int> ids = idsOf(list.entries());
  // Age decides what is dropped, not `sort`: of ids 0 to 999 the highest ones remain, whichever
  // end they were added to.
  EXPECT_EQ(std::ranges::min(ids), 1000 - static_cast<int>(KeptList::LONGEST));
  for (std::size_t place = 1; place < list.size(); ++place) {
    EXPECT_LE(list.entries()[place - 1]["sort"].integer(), list.entries()[place]["sort"].integer());
  }

  // One notice longer than the list keeps its own last entries.
  std::vector<Json> flood;
  // Later entries get smaller sorts, so the newest, 4999, comes first. The lowest id left is 4900,
  // which means that the hundred newest remain and the list's earlier entries are gone.
  for (int count = 0; count < 5000; ++count)
    flood.push_back(entry(5000 - count, count));
  list.append(flood);
  ids = idsOf(list.entries());
  EXPECT_EQ(ids.front(), 4999);
  EXPECT_EQ(std::ranges::min(ids), 4900);
}

}  // namespace
}  // namespace vorla::test
