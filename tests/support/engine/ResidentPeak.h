#pragma once

#include <cstddef>

namespace vorla::test {

/// How far the memory that the process holds rises at most from its making on, for tests that a
/// piece of work never holds the same pixels twice. The system starts its count of the peak anew.
class ResidentPeak {
public:
  ResidentPeak();

  /// False where the system keeps no such count or will not start it anew.
  bool known() const { return _known; }

  std::size_t risenBytes() const;

private:
  bool _known = false;
  std::size_t _start = 0;
};

}  // namespace vorla::test
