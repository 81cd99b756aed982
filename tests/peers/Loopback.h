#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vorla::test {

inline constexpr const char* LOOPBACK = "127.0.0.1";

/// The server's end of one connection. Nothing here blocks.
class Stream {
public:
  explicit Stream(int descriptor);
  Stream(const Stream&) = delete;
  ~Stream();

  /// False once the client has closed its end and all that it sent has been read.
  bool isOpen() const { return _open; }

  /// Appends what has arrived. True if anything has, or the client has closed.
  bool readInto(std::string& bytes);

  /// Sends from the front of `bytes`, at most `limit`, and takes what was sent off them.
  std::size_t writeFrom(std::string& bytes, std::size_t limit = std::string::npos);

private:
  int _descriptor;
  bool _open = true;
};

/// A listening socket on this machine.
class Listener {
public:
  /// Port 0 takes a free one.
  explicit Listener(int port = 0, std::string address = LOOPBACK);
  Listener(const Listener&) = delete;
  ~Listener();

  int port() const { return _port; }

  /// While it does not listen, connections are refused; the port stays reserved.
  void setListening(bool listening);

  /// Null when nobody is waiting.
  std::unique_ptr<Stream> accept();

private:
  void bindPort();

  std::string _address;
  int _port;
  int _descriptor = -1;
};

}  // namespace vorla::test
