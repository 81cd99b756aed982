#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

class EditField;

/// The player's profile. Every change is a request, and shows only once the server has agreed.
class VorlaMsgBoxUserInfo : public VorlaMsgBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_userInfo.csb"};

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void BuildFocusRing();
  void ListenForChanges();

  void RefreshView();
  void ShowStatistics(std::string_view game, const std::vector<std::string>& texts);
  void ShowSignature(const std::string& signature);
  void ShowSex(int sex);
  void ShowHead(const std::string& picture);

  void OnNameEdited();
  void OnSignatureEditBegan();
  void OnSignatureEdited();
  void OnChangeSexClick();
  void OnHeadpicClick();
  void OnMyItemsClick();

  Handle<Node> _layout;
  Handle<EditField> _name;
  Handle<EditField> _signature;
  int _sex = 0;
  std::int64_t _headpicIndex = 0;
};

}  // namespace vorla
