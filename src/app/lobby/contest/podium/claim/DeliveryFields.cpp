/*
 * Ties text fields in a layout to the members of DeliveryDetails, so that forms with different
 * fields share the same code. The constructor keeps a pair of field and member pointer for each
 * field it finds; filling, reading and listing then just walk those pairs. The checks and the
 * message to the server are free functions beside it.
 */
#include "app/lobby/contest/podium/claim/DeliveryFields.h"

#include "app/lobby/mainmgr/dialogs/VorlaChampionMsgBoxBack.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/core/Text.h"

namespace vorla {
namespace {

constexpr std::size_t PHONE_NUMBER_LENGTH = 11;

// The order here is the order Controls returns, and so the order of focus.
constexpr std::array FIELDS{std::pair("Edit_realname", &DeliveryDetails::realname),
                            std::pair("Edit_address", &DeliveryDetails::address),
                            std::pair("Edit_phone", &DeliveryDetails::phone),
                            std::pair("Edit_wechat", &DeliveryDetails::wechat)};

}  // namespace

DeliveryFields::DeliveryFields(const Node& layout) {
  for (const auto& [name, detail] : FIELDS) {
    const auto field = layout.tryFind<EditField>(name);
    // A layout may lack some of the fields; they are skipped, not treated as an error.
    if (!field) continue;
    GuardEditing(*field);
    _fields.emplace_back(field, detail);
  }
  FillFromUserInfo();
}

// Replaces whatever has been typed with the stored details.
void DeliveryFields::FillFromUserInfo() const {
  const DeliveryDetails& stored = G_VorlaAllData->GetUserData().GetUserInfo().delivery;
  for (const auto& [field, detail] : _fields) {
    field->setText(stored.*detail);
  }
}

DeliveryDetails DeliveryFields::Read() const {
  DeliveryDetails typed;
  for (const auto& [field, detail] : _fields) {
    typed.*detail = field->text();
  }
  return typed;
}

std::vector<Handle<Widget>> DeliveryFields::Controls() const {
  std::vector<Handle<Widget>> controls;
  for (const auto& [field, detail] : _fields) {
    controls.emplace_back(field);
  }
  return controls;
}

bool IsBlank(std::string_view text) {
  return trim(text).empty();
}

// The size counts bytes: eleven ASCII characters pass, ten fail, and eleven spaces fail as blank.
bool IsPhoneNumber(std::string_view text) {
  return text.size() == PHONE_NUMBER_LENGTH && !IsBlank(text);
}

// All four keys are sent, an empty detail as an empty string.
void SendDeliveryDetails(const DeliveryDetails& details) {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::PODIUM_INFO,
                             Json::object({{"realname", details.realname},
                                           {"address", details.address},
                                           {"phone", details.phone},
                                           {"wechat", details.wechat}}));
}

}  // namespace vorla
