#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/doudizhu/configs/Protocol.h"
#include "app/doudizhu/rpc/DoudizhuReply.h"
#include "app/doudizhu/services/ContestMessages.h"
#include "app/doudizhu/services/TableMessages.h"
#include "app/lobby/config/Message.h"

namespace vorla::ddz {

/// Turns a reply into what its event carries.
template <class Payload>
using ReplyDecoder = Payload (*)(const DoudizhuReply& reply);

/// The record's own `decode` of the reply's data.
template <class Record>
Record decodeData(const DoudizhuReply& reply) {
  return Record::decode(reply.data);
}

/// Another decoder of the reply's data.
template <auto decode>
auto fromData(const DoudizhuReply& reply) {
  return decode(reply.data);
}

/// The name of a field of the data, written as a literal where a type is: `seatIn<"callId">`.
template <std::size_t Size>
struct FieldName {
  constexpr FieldName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  char text[Size]{};
};

/// The seat that the field of the data names.
template <FieldName field>
SeatId seatIn(const DoudizhuReply& reply) {
  return decodeSeat(reply.data[field.text]);
}

// How a reply reports its outcome: always a success, always a refusal, or by its `errno`.
ReplyEvent succeeds(const DoudizhuReply& reply);
ReplyEvent fails(const DoudizhuReply& reply);
ReplyEvent byErrno(const DoudizhuReply& reply);

/// How a reply is read when its declaration says nothing: by the record's own `decode`, or not at
/// all for an event that carries nothing.
template <class Payload>
inline constexpr ReplyDecoder<Payload> DEFAULT_DECODER = &decodeData<Payload>;
template <>
inline constexpr ReplyDecoder<void> DEFAULT_DECODER<void> = nullptr;

/// One reply or push of a service, declared once: its code, which the built-in server sends too,
/// and the key of the event that announces it, with the type of what that carries and how that is
/// read from the reply. It serves as either. The service and the reading are part of the type, so
/// that it holds no more than the key.
template <Protocol::Command Service, class Payload = void,
          ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
struct ServiceReply : Message<Payload, int> {
  using Message<Payload, int>::Message;

  static constexpr Protocol::Command service = Service;

  static Payload decode(const DoudizhuReply& reply) { return Decode(reply); }

  /// The same event, which another code of the service raises too, read in its own way or alike.
  template <ReplyDecoder<Payload> OtherDecode = Decode>
  constexpr ServiceReply<Service, Payload, OtherDecode> on(int otherCode) const {
    return {otherCode, this->name};
  }
};

}  // namespace vorla::ddz
