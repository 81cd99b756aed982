/*
 * Joins a data object to the hall connection for its lifetime and routes each message to the
 * handler registered for its code. Handlers check payloads with Require or DropUnless, whose
 * exception OnMessage turns into a rejected reply.
 */
#include "app/lobby/userdata/IVorlaData.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/core/Log.h"

namespace vorla {
namespace {

/// The server's mistake and not ours, so it is no `Fault`.
struct InvalidMessage {};

}  // namespace

IVorlaData::IVorlaData() : IVorlaData(Sharing::Claim) {}

IVorlaData::IVorlaData(Sharing sharing) : _sharing(sharing) {
  G_VorlaNetworkMgr->AddNetworkDelegate(*this);
}

IVorlaData::~IVorlaData() {
  G_VorlaNetworkMgr->RemoveNetworkDelegate(*this);
}

bool IVorlaData::OnMessage(VorlaCommand code, const Json& reply) {
  const auto handler = _handlers.find(code);
  if (handler == _handlers.end()) return false;
  try {
    handler->second(reply["result"]);
    // Under any other sharing the message passes on, so that later delegates can read it too.
    return _sharing == Sharing::Claim;
  } catch (const InvalidMessage&) {
    logInfo("invalid msg {}", static_cast<std::uint32_t>(code));
    // Claiming alone would count as an answer; the rejection keeps the request awaited.
    G_VorlaNetworkMgr->RejectReply();
    return true;
  }
}

void IVorlaData::Require(const Json& result, Fields fields) {
  // A null result is dropped even when no fields are asked for.
  DropUnless(!result.isNull());
  for (const std::string_view field : fields) {
    DropUnless(result.has(field));
  }
}

void IVorlaData::DropUnless(bool usable) {
  if (!usable) throw InvalidMessage();
}

void IVorlaData::OnReply(VorlaCommand code, Handler handler) {
  // emplace keeps an existing handler and reports false, which fails the expectation.
  expect(_handlers.emplace(code, std::move(handler)).second, "a command has two handlers");
}

void IVorlaData::Relay(const Message<>& message) {
  OnReply(message, [message](const Json&) { G_Events->dispatch(message); });
}

}  // namespace vorla
