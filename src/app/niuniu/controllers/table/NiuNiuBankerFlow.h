#pragma once

#include <optional>
#include <string>

#include "app/niuniu/controllers/table/NiuNiuTableViews.h"
#include "app/niuniu/models/NiuNiuTableModel.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// Banking: the banker button, the queue box that it opens, applying, leaving the queue, stepping
/// down, a change of banker, and the question to bank again once the player's banking has ended.
class NiuNiuBankerFlow {
public:
  NiuNiuBankerFlow(Node& host, NiuNiuTableModel& model, NiuNiuTableViews& views)
      : _host(host), _model(model), _views(views) {}

  /// Hears the server's banking messages for as long as the table shows.
  void BindListeners();
  void onBtnBankerUpClicked();

private:
  void handleNiuNiu_B_ChangeBanker(const ChangeBankerPush& push);
  void handleNiuNiu_B_UnBanker(const UnBankerPush& push);
  void handleNiuNiu_Banker_Quit(const BankerQuitReply& reply);
  void handleNiuNiu_Banker_Apply(const BankerApplyReply& reply);
  void handleNiuNiu_Candidate(const CandidateReply& reply);
  void EndOfBanking(std::optional<std::string> asked);

  Node& _host;
  NiuNiuTableModel& _model;
  NiuNiuTableViews& _views;
};

}  // namespace vorla::nn
