/*
 * Checks the shell's socket byte by byte against a local TCP peer, and its account requests
 * against a local web server. The fixture puts its sink in place before any connection, so a test
 * can compare what the server got (`server.frames`) with what the hub was handed (`delivered`). A
 * test that exchanges bytes calls `open()`, which returns once the login has arrived, so the login
 * is the first frame and later ones are counted after it. The account tests reuse the same fixture
 * but look at posted forms instead of frames.
 */
#include <fstream>
#include <sstream>

#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "app/doudizhu/standalone/net/AccountService.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "engine/core/encoding/Digest.h"
#include "peers/TcpPeer.h"
#include "support/Shell.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::SizeIs;

// Writes the highest byte first whatever the machine's own byte order: 300 becomes 00 00 01 2c.
std::string word(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the three words after it and the body, but not itself. A body of 20 bytes
// gives a length of 32 and a frame of 36 bytes.
std::string frame(std::uint32_t command, std::string_view body) {
  return word(12 + body.size()) + word(command) + word(0) + word(0) + std::string(body);
}

/// The Doudizhu server as the shell's own socket meets it: it notes every frame and sends what it
/// is told, in whatever pieces.
class ScriptServer : public TcpPeer {
public:
  std::vector<DoudizhuFrame> frames;

protected:
  // Bytes may arrive in any pieces, and the reader is new on each call, so an unfinished frame has
  // to stay in `unread` until the rest of it comes.
  void consume(std::string& unread) override {
    DoudizhuFrameReader reader;
    std::string_view rest = unread;
    while (auto read = reader.read(rest)) {
      frames.push_back(*read);
    }
    // What the reader has not taken is still in `rest`, and the difference in size is what it used
    // up: 40 bytes holding one frame of 36 leave 4, so 36 are erased.
    unread.erase(0, unread.size() - rest.size());
  }
};

class ScriptSocket : public testing::Test, public Shell {
protected:
  ScriptSocket() {
    addPeer(server);
    show<Node>();
    // The frame is copied, so the tests can look at it long after the call has ended.
    G_NetManager->setSink([this](const DoudizhuFrame& frame) { delivered.push_back(frame); });
  }

  void open(bool retry = true) {
    G_NetManager->init(LOOPBACK, server.port(), retry);
    // The shell speaks first, so one frame at the server means that the connection stands and the
    // login is through.
    ASSERT_TRUE(waitUntil([this] { return !server.frames.empty(); }, 3));
  }

  ScriptServer server;
  std::vector<DoudizhuFrame> delivered;
};

TEST_F(ScriptSocket, LogsInFirstOnEveryConnection) {
  open();
  const DoudizhuFrame& login = server.frames.front();
  EXPECT_EQ(login.command, 1u);
  EXPECT_EQ(login.sender, 1u);
  EXPECT_EQ(login.receiver, 2u);
  const Json body = Json::parse(login.body).value();
  EXPECT_EQ(body["t"].integer(), 0);
  EXPECT_EQ(body["c"].text(), "1.0.5");
  EXPECT_EQ(body["v"].text(), "1.0.0");
  EXPECT_EQ(body["tv"].integer(), 1);
  EXPECT_EQ(body["e"].text(), "test-setup");
  EXPECT_EQ(body["u"].integer(), 1);
  EXPECT_EQ(body["p"].integer(), 1);
  EXPECT_EQ(body["d"].text(), DeviceHelper::getEncryptedDeviceId());

  // A lost connection comes back by itself about 6 s later, and logs in again.
  server.drop();
  // Together with the wait below this brackets the delay: nothing new after 5 s, and the second
  // login within 4 s more.
  advance(5);
  EXPECT_THAT(server.frames, SizeIs(1));
  ASSERT_TRUE(waitUntil([this] { return server.frames.size() == 2; }, 4));
  // The count is of connections made so far, not of those open now, so the dropped one is still in
  // it.
  EXPECT_EQ(server.connectionCount(), 2);
  EXPECT_EQ(server.frames.back().command, 1u);
}

TEST_F(ScriptSocket, WithoutRetryALostConnectionStaysLost) {
  open(false);
  server.drop();
  // Well beyond the 6 s or so after which a retrying socket is back, so a count of one means that
  // no attempt was made.
  advance(10);
  EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ScriptSocket, RepliesReachTheHubInOrderThoughOneIsSplit) {
  open();
  // Cut after 9 bytes, the third frame breaks off inside its header, past the length and the
  // command. The socket has to keep those bytes and join them to the later ones.
  const std::string third = frame(5, R"({"code":3,"data":{}})");
  server.write(frame(5, R"({"code":1,"data":{}})") + frame(4, R"({"code":2,"data":{}})") +
               third.substr(0, 9));
  advance(1.5);
  EXPECT_THAT(delivered, SizeIs(2)) << "the whole frames, on the next drain";
  server.write(third.substr(9));
  ASSERT_TRUE(waitUntil([this] { return delivered.size() == 3; }, 3));
  std::vector<std::int64_t> codes;
  for (const DoudizhuFrame& each : delivered) {
    // A reply without a code would show up as -1 in the comparison below instead of passing
    // unnoticed.
    codes.push_back(Json::parse(each.body).value()["code"].integerOr(-1));
  }
  EXPECT_THAT(codes, ElementsAre(1, 2, 3));
  EXPECT_EQ(delivered[1].command, 4u);
  EXPECT_EQ(G_NetManager->queued(), 0u);
}

TEST_F(ScriptSocket, ALengthBelowTwelveEndsTheConnection) {
  open();
  // The three header words after the length take 12 bytes by themselves, so a length of 11 cannot
  // describe a frame.
  server.write(word(11) + word(5) + word(0));
  advance(1.5);
  EXPECT_FALSE(server.isConnected());
  EXPECT_TRUE(delivered.empty());
  // An empty body is still a frame.
  ASSERT_TRUE(waitUntil([this] { return server.isConnected(); }, 8));
  // This frame has a length of exactly 12, the smallest that is accepted.
  server.write(frame(5, ""));
  ASSERT_TRUE(waitUntil([this] { return delivered.size() == 1; }, 3));
  EXPECT_EQ(delivered.front().body, "");
}

TEST_F(ScriptSocket, AFrameThatTheHubRefusesIsNotOfferedAgain) {
  int offers = 0;
  // Replaces the fixture's sink. The offer is counted before the throw, so a refused frame counts
  // as well.
  G_NetManager->setSink([&](const DoudizhuFrame& frame) {
    ++offers;
    if (frame.command == 77) throw Fault("Receive an invalid network packet");
    delivered.push_back(frame);
  });
  // Both frames are queued by hand before there is a connection, and the scripted server sends
  // nothing of its own, so each offer comes from these two.
  G_NetManager->receiveMsg({77, 0, 0, "{}"});
  G_NetManager->receiveMsg({5, 0, 0, "{}"});
  open();
  advance(1);
  // One offer for each frame. Had the refused one stayed at the head of the queue, it would have
  // been offered again or held up the second.
  EXPECT_EQ(offers, 2);
  EXPECT_THAT(delivered, SizeIs(1));
  EXPECT_EQ(G_NetManager->queued(), 0u);
}

TEST_F(ScriptSocket, SentMessagesAreNotedByTheirLengthInTheDataFolder) {
  open();
  G_NetManager->sendMessage(5, R"({"t":31,"word":"secret"})");
  ASSERT_TRUE(waitUntil([this] { return server.frames.size() == 2; }, 3));
  EXPECT_EQ(server.frames.back().body, R"({"t":31,"word":"secret"})");
  std::ifstream file(dataFolder() + "/receive.txt");
  std::stringstream log;
  log << file.rdbuf();
  // The file holds this one line: the login that `open()` waited for leaves no entry, and of the
  // message only its command and its 24 bytes of length are noted, not its text.
  EXPECT_EQ(log.str(), "send----------------5:   24 bytes\n");
}

TEST_F(ScriptSocket, PackedRecordsFollowTheMessagePackFormat) {
  const auto packed = [](const Json& value) {
    // Skips the two bytes of length and the four of the id, which leaves the packed value.
    return SocketNet::encodeData(7, value).value().substr(6);
  };
  // The values that the packed record is written for, against the published format.
  EXPECT_EQ(packed(Json(5)), "\x05");
  EXPECT_EQ(packed(Json(-1)), "\xff");
  // 300 is 0x012c, too large for one byte, so a marker and two bytes follow, the high one first.
  EXPECT_EQ(packed(Json(300)), std::string("\xcd\x01\x2c", 3));
  // The literal is in two parts because a and b are hexadecimal digits, which the compiler would
  // otherwise read as part of the escape.
  EXPECT_EQ(packed(Json("ab")),
            "\xa2"
            "ab");
  EXPECT_EQ(packed(Json(true)), "\xc3");
  EXPECT_EQ(packed(Json()), "\xc0");
  EXPECT_EQ(packed(Json::array({Json(1), Json(2)})), "\x92\x01\x02");
  // The size is given because the text ends in a zero byte, at which a plain literal would be cut
  // short.
  EXPECT_EQ(packed(Json::object({{"t", 0}})), std::string("\x81\xa1t\x00", 4));

  // Ten bytes of value: a length of 14, the id, and the value.
  const std::string tenBytes = SocketNet::encodeData(1, Json("123456789")).value();
  // Nine characters and one byte of string header make the ten. The length of 14 adds the id's
  // four but not its own two bytes, hence 16 in all.
  EXPECT_EQ(tenBytes.size(), 16u);
  EXPECT_EQ(tenBytes.substr(0, 6), std::string("\x00\x0e\x00\x00\x00\x01", 6));

  EXPECT_FALSE(SocketNet::encodeData(std::nullopt, Json(1)));
  // The two-byte length would wrap.
  EXPECT_TRUE(SocketNet::encodeData(1, Json(std::string(65528, 'x'))));
  // A string this long has a header of three bytes. With the id's four, 65528 characters make
  // 65535, the most that two bytes can hold, and 65529 make 65536.
  EXPECT_FALSE(SocketNet::encodeData(1, Json(std::string(65529, 'x'))));
}

class Accounts : public ScriptSocket {
protected:
  // Both members stay empty until a callback runs, so a test can tell a reply, a failure and no
  // answer at all apart.
  struct Answer {
    std::optional<Json> reply;
    std::optional<std::pair<int, std::string>> failure;
  };

  // The callbacks write through a reference, so the answer must still exist when the request ends.
  // The tests declare it first and let time pass while it is in scope.
  HttpCallbacks into(Answer& answer) {
    return {.success = [&answer](const Json& reply) { answer.reply = reply; },
            .failure =
                [&answer](int code, std::string_view reason) {
                  // The reason is only a view, so its text is copied to outlast the callback.
                  answer.failure = std::pair(code, std::string(reason));
                }};
  }

  std::vector<Subscription> requests;
};

TEST_F(Accounts, FormsGoToTheRoutedAddresses) {
  G_GlobalRouter->reg = web.url("/reg");
  G_GlobalRouter->createorder = web.url("/order");
  G_GlobalRouter->tksdkpay = web.url("/sdk");
  for (const char* path : {"/reg", "/order", "/sdk"}) {
    web.answerJson(path, Json::object({{"ok", 1}}));
  }
  Answer device;
  Answer account;
  Answer order;
  Answer sdk;
  requests.push_back(G_AccountService->registerDevice("d", "u", "v", "c", "e", into(device)));
  requests.push_back(G_AccountService->register3rdAcct("d", "a", "p", "v", "c", into(account)));
  requests.push_back(G_AccountService->createOrder("c", "5", "2", into(order)));
  requests.push_back(G_AccountService->createOrderBySDK("pl", "c", "600", "5", into(sdk)));
  advance();

  for (const Answer* answer : {&device, &account, &order, &sdk}) {
    EXPECT_EQ(answer->reply, Json::object({{"ok", 1}}));
  }
  const auto registrations = web.received("/reg");
  // Both kinds of registration go to the one address, and the second form is that of the partner
  // account.
  ASSERT_THAT(registrations, SizeIs(2));
  EXPECT_EQ(registrations[1].form.at("t"), "name") << "no partner address, so the device's";
  const auto orders = web.received("/order");
  ASSERT_THAT(orders, SizeIs(1));
  EXPECT_EQ(orders[0].form.at("uid"), "5");
  EXPECT_EQ(orders[0].form.at("channel"), "c");
  // The signature covers user, channel and the third argument in this order, with the token last,
  // although the call names the channel before the user.
  EXPECT_EQ(orders[0].form.at("signature"), md5("5|c|2|" + G_ShellSettings->CreateOrderToken));
  EXPECT_EQ(web.received("/sdk").at(0).form.at("appid"), "1006");
}

TEST_F(Accounts, AnUnsetOrForeignAddressFailsWithoutARequest) {
  // `reg` is left unset, while this address is set but is not a web address. Both must end in the
  // failure callback before anything is sent.
  G_GlobalRouter->createorder = "ftp://example.org/order";
  Answer unset;
  Answer foreign;
  requests.push_back(G_AccountService->registerDevice("d", "u", "v", "c", "e", into(unset)));
  requests.push_back(G_AccountService->createOrder("c", "5", "2", into(foreign)));
  advance();
  EXPECT_TRUE(unset.failure && foreign.failure);
  EXPECT_FALSE(unset.reply || foreign.reply);
  EXPECT_TRUE(web.requests().empty());
}

}  // namespace
}  // namespace vorla::test
