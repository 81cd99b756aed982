#pragma once

namespace vorla {

struct ExchangeReply;

/// Leads the player to an envelope that the server has granted: through WeChat on a phone, and
/// through a web page on a television.
void ShowRedEnvelopeAnswer(const ExchangeReply& reply);

}  // namespace vorla
