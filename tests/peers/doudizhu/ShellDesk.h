#pragma once

#include <functional>

#include "engine/core/encoding/Json.h"
#include "peers/doudizhu/PendingStep.h"

namespace vorla::test {

class ScriptedTable;

/// What the stand-in Doudizhu server answers beside its table: the pages of the shell's hall, its
/// activity list, the contest sign-up, and the talk at the table. Its texts are the members of
/// `fixtures/doudizhu/shell.json`.
class ShellDesk {
public:
  /// A service number, as the server's frames carry it.
  using Send = std::function<void(std::uint32_t service, int code, const Json& data)>;

  ShellDesk(Send send, ScriptedTable& table);

  /// Whether the request was one of the desk's.
  bool onRequest(std::uint32_t service, const Json& request);
  void tick() { _next.tick(); }

private:
  void signUp(const Json& request);
  void giveUp();
  void mailTheResult();

  Send _send;
  ScriptedTable& _table;
  PendingStep _next;
  int _unreadMail = 0;
};

}  // namespace vorla::test
