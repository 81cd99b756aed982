#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string_view>

#include "app/lobby/config/Message.h"
#include "app/lobby/network/NetworkDelegate.h"
#include "app/lobby/userdata/Decode.h"
#include "engine/input/EventBus.h"

namespace vorla {

/// The base of a data part: a delegate of the hall connection for as long as it lives, which turns
/// the replies that it claims into state and typed events.
class IVorlaData : public NetworkDelegate {
public:
  IVorlaData();
  IVorlaData(const IVorlaData&) = delete;
  IVorlaData& operator=(const IVorlaData&) = delete;
  ~IVorlaData() override;

  bool OnMessage(VorlaCommand code, const Json& reply) final;

protected:
  /// Whether a usable message also goes on to later delegates.
  enum class Sharing { Claim, PassOn };

  using Handler = std::function<void(const Json& result)>;
  using Fields = std::initializer_list<std::string_view>;

  explicit IVorlaData(Sharing sharing);

  /// Ends the handler, and drops the message with a log line, unless the result is there and has
  /// all the fields.
  static void Require(const Json& result, Fields fields = {});
  static void DropUnless(bool usable);

  void OnReply(VorlaCommand code, Handler handler);

  template <class Part>
  void OnReply(VorlaCommand code, void (Part::*handler)(const Json&)) {
    OnReply(code, [part = static_cast<Part*>(this), handler](const Json& result) {
      (part->*handler)(result);
    });
  }

  /// Raises the message's event, whatever the reply carries.
  void Relay(const Message<>& message);

  /// Raises the message's event with the decoded result, which must have the `required` fields.
  template <class Payload>
  void Relay(const Message<Payload>& message, std::vector<std::string_view> required = {}) {
    OnReply(message, [message, required = std::move(required)](const Json& result) {
      Require(result);
      for (const std::string_view field : required) {
        Require(result, {field});
      }
      G_Events->dispatch(message, Decode<Payload>(result));
    });
  }

  /// The messages that the part only decodes and announces.
  template <class... Payloads>
  void RelayAll(const Message<Payloads>&... messages) {
    (Relay(messages), ...);
  }

  /// Raises the message's event with one field of the result.
  template <class Payload>
  void RelayField(const Message<Payload>& message, std::string_view field) {
    OnReply(message, [message, field](const Json& result) {
      Require(result, {field});
      G_Events->dispatch(message, Decode<Payload>(result[field]));
    });
  }

private:
  Sharing _sharing;
  std::map<VorlaCommand, Handler> _handlers;
};

}  // namespace vorla
