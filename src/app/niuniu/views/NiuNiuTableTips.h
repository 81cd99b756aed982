#pragma once

#include <cstdint>
#include <string>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace vorla {
class VorlaMsgBox;
}  // namespace vorla

namespace vorla::nn {

/// Opens the typed tip box over the table: its type, text, bet area and amount.
Handle<VorlaMsgBox> showPopTip(int type, const std::string& text, int position = 0,
                               std::int64_t amount = 0);

/// The table's own tips, by their picture; any other kind opens the hall's tips box.
enum TableTip { TIP_START_BET = 0, TIP_STOP_BET = 1, TIP_WAITING = 2 };

/// The short tips over the table, the server's words in a reply, and the phone's hint that points
/// at the areas.
class NiuNiuTableTips {
public:
  explicit NiuNiuTableTips(Node& host) : _host(host) {}

  /// The phone's hint may still show: it goes for good after the first bet.
  bool showChipTip = true;

  /// The phone's hint, hidden.
  void BuildChipTip();
  /// One tip at a time, gone after its seconds; it sounds unless `silent`.
  void showTip(const std::string& text, Seconds seconds, int kind, bool silent = false);
  /// A refusal, else a notice.
  void showTexts(const ReplyTexts& texts);
  /// Only a refusal.
  void showError(const ReplyTexts& texts);
  void ShowChipTip(bool shown);
  bool ChipTipShown() const;

private:
  Node& _host;
  Handle<Node> _chipTip;
  Handle<Node> _csbTip;
};

}  // namespace vorla::nn
