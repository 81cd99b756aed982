#pragma once

#include <functional>

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/messages/MailItem.h"

namespace vorla {

/// "游戏管理员" or "系统"; empty for a sender of another kind.
std::string SenderOf(const MailItem& mail);

/// A row of the mail list. Its mark says what choosing it does: read, collect or delete.
class VorlaMainCell : public VorlaMyListViewCell {
public:
  using OnHighlight = std::function<void(const MailItem&)>;

  VorlaMainCell(MailItem mail, OnHighlight onHighlight)
      : _mail(std::move(mail)), _onHighlight(std::move(onHighlight)) {}

  const MailItem& GetMailDetail() const { return _mail; }
  void MarkAccepted();

protected:
  void OnCreate() override;
  void OnHighLight(bool on) override;

private:
  void ShowMark();

  MailItem _mail;
  OnHighlight _onHighlight;
};

}  // namespace vorla
