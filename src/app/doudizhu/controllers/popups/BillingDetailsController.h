#pragma once

#include <cstdint>
#include <string>

#include "app/doudizhu/views/PlayerView.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// How one seat came out of a hand.
struct BillingRow {
  std::string nickname;
  Portrait portrait;
  std::int64_t scoreTotal = 0;
  bool isWinner = false;
  bool isLandlord = false;
};

struct BillingRows {
  BillingRow left;
  BillingRow my;
  BillingRow right;
};

/// The settlement panel. It dims the table, and sits somewhat below its position: less so in a
/// red-envelope room, where the play-again buttons go under it in place of the waiting text.
class BillingDetailsController : public Node {
public:
  BillingDetailsController(BillingRows rows, bool inRedEnvelopeRoom);

  void close() { removeFromParent(); }

protected:
  void OnCreate() override;

private:
  void fillRow(const std::string& side, const BillingRow& row);
  void runWaitingText();

  BillingRows _rows;
  bool _inRedEnvelopeRoom;
};

}  // namespace vorla::ddz
