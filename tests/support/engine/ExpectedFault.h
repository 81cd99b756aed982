#pragma once

#include <string>
#include <string_view>

namespace vorla::test {

/// Every fault fails the running test, unless one of these is alive and the fault's text contains
/// its fragment. The test also fails if no such fault comes.
class ExpectedFault {
public:
  enum class Need { Required, Tolerated };

  explicit ExpectedFault(std::string fragment, Need need = Need::Required);
  ExpectedFault(const ExpectedFault&) = delete;
  ExpectedFault& operator=(const ExpectedFault&) = delete;
  ~ExpectedFault();

  static void judge(std::string_view complaint);

private:
  std::string _fragment;
  bool _satisfied;
};

}  // namespace vorla::test
