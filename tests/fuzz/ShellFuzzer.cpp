// The stand-alone shell's socket: its reader's frames are queued, and drained into the hub as its
// timer does, while the log reads the first frame of each piece.

#include "app/doudizhu/models/NoticeQueues.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "app/doudizhu/standalone/net/SocketNet.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Script.h"

namespace vorla::test {
namespace {

std::string encode(std::uint32_t command, const std::string& body) {
  return ddz::DoudizhuFrame{.command = command, .body = body}.encode();
}

}  // namespace

void fuzz(std::string_view input) {
  using namespace ddz;
  const DataLayer hall;
  const Published<PlayerDetailModel> player{G_PlayerDetailModel};
  const Published<NoticeQueues> notices{G_NoticeQueues};
  const Published<RPCProxy> hub{G_RPCProxy};
  const Published<NetManager> net{G_NetManager};

  DoudizhuFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    SocketNet::decodeData(piece);
    while (auto frame = reader.read(piece)) {
      net->receiveMsg(std::move(*frame));
    }
    check(piece.empty() || reader.isBroken(), "a sound reader uses its piece up");
    net->update();
    check(net->queued() == 0, "a drain empties the queue");
  });
}

}  // namespace vorla::test
