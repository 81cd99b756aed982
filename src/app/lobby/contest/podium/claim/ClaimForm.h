#pragma once

#include "app/lobby/contest/podium/claim/DeliveryFields.h"
#include "app/lobby/contest/podium/claim/PrizeClaim.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Asks where a prize should go. When the details will do, it stores them and claims the prize.
class ClaimForm : public VorlaMsgBox {
protected:
  ClaimForm(std::string layoutFile, PrizeClaim claim)
      : _layoutFile(std::move(layoutFile)), _claim(std::move(claim)) {}

  void OnCreate() override;

  /// The toast for details that will not do.
  virtual std::optional<std::string_view> Complaint(const DeliveryDetails& typed) const = 0;
  virtual bool StaysAfterComplaint() const { return false; }

private:
  void OnPresentButtonClick();
  void SendClaim(const DeliveryDetails& details) const;

  std::string _layoutFile;
  PrizeClaim _claim;
  DeliveryFields _fields;
};

/// For phone credit.
class VorlaMsgBoxPhonePodium : public ClaimForm {
public:
  explicit VorlaMsgBoxPhonePodium(const PrizeClaim& claim)
      : ClaimForm("csb_vl_phone_podium.csb", claim) {}

protected:
  std::optional<std::string_view> Complaint(const DeliveryDetails& typed) const override;
};

/// For goods.
class VorlaMsgBoxPodiumKind : public ClaimForm {
public:
  explicit VorlaMsgBoxPodiumKind(const PrizeClaim& claim)
      : ClaimForm("csb_podium_kind.csb", claim) {}

protected:
  std::optional<std::string_view> Complaint(const DeliveryDetails& typed) const override;
  bool StaysAfterComplaint() const override { return true; }
};

/// For a prize that is sent through WeChat.
class VorlaMsgBoxWechatPodium : public ClaimForm {
public:
  explicit VorlaMsgBoxWechatPodium(const PrizeClaim& claim)
      : ClaimForm("csb_vl_wechat_podium.csb", claim) {}

protected:
  std::optional<std::string_view> Complaint(const DeliveryDetails& typed) const override;
};

}  // namespace vorla
