#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"
#include "peers/Loopback.h"
#include "peers/Peer.h"

namespace vorla::test {

struct WebRequest {
  using Parameters = std::map<std::string, std::string>;

  std::string method;
  std::string path;
  Parameters query;
  std::string body;
  Parameters form;  ///< the body, decoded
};

struct WebAnswer {
  int status = 200;
  std::string body;
  std::string location;                   ///< of a redirect
  std::optional<std::size_t> breakOffAt;  ///< closes the connection after so much of the body
};

/// The stand-in web server. It answers by path: as a test has told it, else from `fixtures/web`,
/// else with 404.
class WebPeer : public Peer {
public:
  using Handler = std::function<WebAnswer(const WebRequest&)>;

  explicit WebPeer(int port = 0);

  int port() const { return _listener.port(); }
  std::string url(std::string_view path = {}) const;

  /// These hold for every later request of the path, until another replaces them.
  void answer(const std::string& path, WebAnswer answer);
  void answerJson(const std::string& path, const Json& json);
  void answerWith(const std::string& path, Handler handler);

  /// Sends only so much of the path's body until `resume`.
  void stall(const std::string& path, std::size_t afterBytes = 0) { _stalls[path] = afterBytes; }
  void resume(const std::string& path) { _stalls.erase(path); }
  void refuseConnections(bool refuse = true) { _listener.setListening(!refuse); }

  const std::vector<WebRequest>& requests() const { return _requests; }
  std::vector<WebRequest> received(std::string_view path) const;

  bool poll() override;
  int stalledTransfers() const override;

private:
  struct Exchange {
    std::unique_ptr<Stream> stream;
    std::string unread;
    std::optional<std::string> path;  ///< known once the request is whole
    std::string unsent;
    std::size_t bodySize = 0;
  };

  bool serve(Exchange& exchange);
  void respond(Exchange& exchange, const WebRequest& request);
  std::size_t heldBack(const Exchange& exchange) const;

  Listener _listener;
  std::list<Exchange> _exchanges;
  std::map<std::string, Handler> _handlers;
  std::map<std::string, std::size_t> _stalls;
  std::vector<WebRequest> _requests;
};

}  // namespace vorla::test
