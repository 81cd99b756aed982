/*
 * Matches reported faults against the expectations now alive; judge() marks a match, and the
 * destructor checks the mark.
 */
#include "support/engine/ExpectedFault.h"

#include <vector>

#include <gtest/gtest.h>

namespace vorla::test {
namespace {

std::vector<ExpectedFault*> expectations;

}  // namespace

ExpectedFault::ExpectedFault(std::string fragment, Need need)
    : _fragment(std::move(fragment)), _satisfied(need == Need::Tolerated) {
  expectations.push_back(this);
}

ExpectedFault::~ExpectedFault() {
  std::erase(expectations, this);
  EXPECT_TRUE(_satisfied) << "no fault mentioned \"" << _fragment << '"';
}

void ExpectedFault::judge(std::string_view complaint) {
  // The oldest match takes the fault, so one fault never satisfies two expectations.
  for (ExpectedFault* expected : expectations) {
    if (complaint.find(expected->_fragment) == std::string_view::npos) continue;
    expected->_satisfied = true;
    return;
  }
  ADD_FAILURE() << "unexpected fault: " << complaint;
}

}  // namespace vorla::test
