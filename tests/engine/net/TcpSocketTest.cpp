/*
 * Drives a TcpSocket against a TcpPeer and compares what its callbacks report, in order, with a
 * list of strings. open() builds the socket with callbacks that append to reports, run() from the
 * base fixture lets time pass, and the test then checks that list or what the peer holds.
 */
#include "engine/net/TcpSocket.h"
#include "peers/TcpPeer.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TcpSocketTest : public NetworkTest {
protected:
  TcpSocketTest() { peers = {&server}; }

  void open(const std::string& host, int port) {
    const auto closed = [this](TcpSocket::CloseReason reason) {
      reports.push_back(reason == TcpSocket::CloseReason::Lost ? "lost" : "failed");
    };
    // A second open() destroys the socket before it but leaves reports as they are, so a later
    // check still lists the earlier results.
    socket.emplace(TcpSocket::Options{.host = host, .port = port},
                   TcpSocket::Reports{
                       .connected = [this] { reports.push_back("connected"); },
                       .received = [this](std::string_view bytes) { reports.emplace_back(bytes); },
                       .closed = closed});
  }

  TcpPeer server;
  std::optional<TcpSocket> socket;
  std::vector<std::string> reports;
};

TEST_F(TcpSocketTest, ConnectsByNameAndReadsWhatCameBeforeTheClose) {
  open("localhost", server.port());
  run();
  server.write("goodbye");
  server.drop();
  socket->send("into a closed connection");
  socket->send("which must raise no signal");
  run();
  EXPECT_THAT(reports, ElementsAre("connected", "goodbye", "lost"));
}

TEST_F(TcpSocketTest, ConnectsOverIpv6) {
  std::optional<TcpPeer> modern;
  try {
    peers = {&modern.emplace(0, "::1")};
  } catch (const Fault&) {
    GTEST_SKIP() << "this machine has no IPv6";
  }
  open("::1", modern->port());
  run();
  EXPECT_THAT(reports, ElementsAre("connected"));
}

TEST_F(TcpSocketTest, KeepsTheOrderOfWritesTooLargeForTheSystem) {
  open(LOOPBACK, server.port());
  run();
  const std::string large(12 << 20, 'x');
  socket->send(large);
  socket->send("end");
  run();
  // Compared as a bool, so that a mismatch does not print some 12 MiB of text.
  EXPECT_TRUE(server.unread() == large + "end");
}

TEST_F(TcpSocketTest, RetriesARefusedConnectUntilItsTimeIsUp) {
  server.refuseConnections();
  open(LOOPBACK, server.port());
  run(3.9);
  EXPECT_THAT(reports, IsEmpty());
  // The two runs add up to 4 seconds: the connect must still be trying at 3.9 and have given up by
  // 4.
  run(0.1);
  EXPECT_THAT(reports, ElementsAre("failed"));

  open(LOOPBACK, server.port());
  run(3);
  server.refuseConnections(false);
  run(5);
  EXPECT_THAT(reports, ElementsAre("failed", "connected"));
}

TEST_F(TcpSocketTest, APortOutOfRangeDoesNotWrapAround) {
  // Cut to 16 bits, this sum is the peer's own port again, and the socket would report that it
  // connected.
  open(LOOPBACK, server.port() + 65536);
  run(4);
  EXPECT_THAT(reports, ElementsAre("failed"));
}

TEST_F(TcpSocketTest, SaysNothingOnceDestroyedInMidLookup) {
  open("localhost", server.port());
  socket.reset();
  run(5);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(server.connectionCount(), 0);
}

}  // namespace
}  // namespace vorla::test
