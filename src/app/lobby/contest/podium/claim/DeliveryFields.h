#pragma once

#include <vector>

#include "app/lobby/userdata/records/player/UserInfo.h"
#include "engine/widget/EditField.h"

namespace vorla {

inline constexpr const char* PHONE_NUMBER_COMPLAINT = "请输入11位手机号码";

/// Those of the four delivery details for which a layout has a text field.
class DeliveryFields {
public:
  DeliveryFields() = default;

  /// Guards the fields' editing, and fills them.
  explicit DeliveryFields(const Node& layout);

  void FillFromUserInfo() const;

  /// As typed; empty where there is no field.
  DeliveryDetails Read() const;

  /// From the top down.
  std::vector<Handle<Widget>> Controls() const;

private:
  using Detail = std::string DeliveryDetails::*;

  std::vector<std::pair<Handle<EditField>, Detail>> _fields;
};

bool IsBlank(std::string_view text);
bool IsPhoneNumber(std::string_view text);

void SendDeliveryDetails(const DeliveryDetails& details);

}  // namespace vorla
