/*
 * Takes each accepted connection through one exchange: bytes gather in unread until parseRequest
 * finds a whole request, respond asks the handler of its path and fills unsent, and serve sends
 * that out over one or more polls. heldBack limits what may go out on a stalled path, and
 * stalledTransfers counts the exchanges that have reached that limit, so that settleIo does not
 * wait for them.
 */
#include "peers/WebPeer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "peers/Fixtures.h"

namespace vorla::test {
namespace {

constexpr int NOT_FOUND = 404;

/// The text before the first separator, and the text after it.
std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == text.npos) return {std::string(text), {}};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

std::string percentDecode(const std::string& text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%') {
      decoded += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

// "a=1&b=x%20y+z" gives a as "1" and b as "x y z". The text is split before it is decoded, so an
// encoded & or = stays inside its value.
WebRequest::Parameters decodeParameters(std::string_view text) {
  WebRequest::Parameters parameters;
  for (const std::string& pair : split(text, '&')) {
    const auto [key, value] = cut(pair, "=");
    if (!key.empty()) parameters[percentDecode(key)] = percentDecode(value);
  }
  return parameters;
}

/// Nothing until the request is whole.
std::optional<WebRequest> parseRequest(std::string_view bytes) {
  constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
  if (bytes.find(END_OF_HEAD) == bytes.npos) return std::nullopt;
  const auto [head, body] = cut(bytes, END_OF_HEAD);
  // Without a length that parses, the request counts as whole at the end of its head.
  const auto length = parseInteger(cut(cut(head, "Content-Length:").second, "\r\n").first);
  if (std::ssize(body) < length.value_or(0)) return std::nullopt;

  const std::vector<std::string> words = split(head, ' ');
  const auto [path, query] = cut(words.at(1), "?");
  return WebRequest{words.at(0), path, decodeParameters(query), body, decodeParameters(body)};
}

// Content-Length is that of the whole body, even where respond cuts the body at breakOffAt: a
// client promised 1000 bytes may get 400 and then see the connection end.
std::string headOf(const WebAnswer& answer) {
  std::string head = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n",
                                 answer.status, answer.body.size());
  if (!answer.location.empty()) head += fmt::format("Location: {}\r\n", answer.location);
  return head + "\r\n";
}

}  // namespace

WebPeer::WebPeer(int port) : _listener(port) {
  // The fixtures go in as ordinary answers, so a test replaces one by answering the same path.
  for (const auto& [path, json] : loadFixtures("web")) {
    answerJson(path, json);
  }
}

std::string WebPeer::url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", LOOPBACK, port(), path);
}

void WebPeer::answer(const std::string& path, WebAnswer answer) {
  answerWith(path, [answer = std::move(answer)](const WebRequest&) { return answer; });
}

void WebPeer::answerJson(const std::string& path, const Json& json) {
  answer(path, {.body = json.dump()});
}

void WebPeer::answerWith(const std::string& path, Handler handler) {
  _handlers[path] = std::move(handler);
}

std::vector<WebRequest> WebPeer::received(std::string_view path) const {
  std::vector<WebRequest> requests = _requests;
  std::erase_if(requests, [&](const WebRequest& request) { return request.path != path; });
  return requests;
}

bool WebPeer::poll() {
  bool moved = false;
  while (auto stream = _listener.accept()) {
    _exchanges.push_back({.stream = std::move(stream)});
    moved = true;
  }
  for (Exchange& exchange : _exchanges) {
    moved |= serve(exchange);
  }
  // An exchange with a path and nothing unsent has been answered in full. One that is stalled
  // keeps a byte in unsent and so survives this.
  std::erase_if(_exchanges, [](const Exchange& exchange) {
    return !exchange.stream->isOpen() || (exchange.path && exchange.unsent.empty());
  });
  return moved;
}

int WebPeer::stalledTransfers() const {
  return static_cast<int>(std::ranges::count_if(_exchanges, [this](const Exchange& exchange) {
    return exchange.path && heldBack(exchange) == exchange.unsent.size();
  }));
}

bool WebPeer::serve(Exchange& exchange) {
  const bool heard = exchange.stream->readInto(exchange.unread);
  // Each connection gets one answer; what arrives after the request is read but not parsed.
  if (heard && !exchange.path) {
    if (const auto request = parseRequest(exchange.unread)) respond(exchange, *request);
  }
  const std::size_t free = exchange.unsent.size() - heldBack(exchange);
  return exchange.stream->writeFrom(exchange.unsent, free) > 0 || heard;
}

void WebPeer::respond(Exchange& exchange, const WebRequest& request) {
  // Recorded before the handler is looked up, so requests that end in 404 are listed too.
  _requests.push_back(request);
  const auto handler = _handlers.find(request.path);
  const WebAnswer answer =
      handler == _handlers.end() ? WebAnswer{.status = NOT_FOUND} : handler->second(request);
  const std::string body = answer.body.substr(0, answer.breakOffAt.value_or(std::string::npos));
  exchange.path = request.path;
  exchange.unsent = headOf(answer) + body;
  exchange.bodySize = body.size();
}

/// A stall keeps back at least one byte, so that even an empty answer stays unfinished.
std::size_t WebPeer::heldBack(const Exchange& exchange) const {
  const auto stall = _stalls.find(exchange.path.value_or(""));
  if (stall == _stalls.end()) return 0;
  // With a body of 1000 bytes and a stall at 300, the last 700 are held back. With a body of 200
  // and the same stall, just the last byte is.
  const std::size_t rest =
      exchange.bodySize > stall->second ? exchange.bodySize - stall->second : 1;
  return std::min(rest, exchange.unsent.size());
}

}  // namespace vorla::test
