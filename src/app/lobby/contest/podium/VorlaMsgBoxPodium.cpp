/*
 * Joins the three tabs of the prize centre and the directional focus between them. The exchange
 * and records pages are built once in OnCreate and listen for their own events, so this box only
 * sends the requests: the ticket list after it is shown, the records through their tab. The
 * address page is built anew by its tab's callback. The ticket count is read from the user data at
 * the start and after each TICKET_CHANGE.
 */
#include "app/lobby/contest/podium/VorlaMsgBoxPodium.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/contest/podium/VorlaChampionAddress.h"
#include "app/lobby/contest/podium/VorlaChampionAward.h"
#include "app/lobby/contest/podium/VorlaChampionRecord.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

// The zero-based place of the records tab in the AddTabs list below; reordering that list means
// changing this too.
constexpr std::size_t RECORDS_TAB = 1;

void AskForRecords() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::AWARD_RECORD_LIST);
}

}  // namespace

void VorlaMsgBoxPodium::OnCreate() {
  const auto layout = AddLayout("csb_vl_podium.csb");
  BindCloseButton(*layout, "Button_back");
  _awardButton = layout->find<Widget>("Button_award");
  _recordButton = layout->find<Widget>("Button_record");
  _addressButton = layout->find<Widget>("Button_address");

  const auto awards = addCentered(create<VorlaChampionAward>());
  const auto records = addCentered(create<VorlaChampionRecord>());
  // The address tab has no page of its own here, as its callback creates one.
  AddTabs({{_awardButton, awards},
           {_recordButton, records, AskForRecords},
           {_addressButton, nullptr, [this] { OnAddressClick(); }}});
  LinkLists(awards->getListView(), records->getListView());
  LinkRow({_awardButton, _recordButton, _addressButton}, Wrap::Around);

  ShowTickets();
  AddCustomEvent(*this, VorlaEvent::TICKET_CHANGE, [this] { ShowTickets(); });
  // Sent when the back key leaves the box that explains a red envelope's code, so the player lands
  // on the records.
  AddCustomEvent(*this, VorlaEvent::Jump_Red_Envelope, [this] { OpenTab(RECORDS_TAB); });
}

void VorlaMsgBoxPodium::OnShow() {
  after(REQUEST_DELAY, [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_TICKET_LIST); });
}

// Left and right from the records lead to the tab buttons on either side of the records button.
void VorlaMsgBoxPodium::LinkLists(const Handle<Widget>& awards, const Handle<Widget>& records) {
  AddButton(awards);
  LinkColumn({_awardButton, awards}, Wrap::Around);

  AddButton(records);
  SetNeighbours(_recordButton, {.down = records});
  SetNeighbours(records, {.left = _awardButton, .right = _addressButton});
}

// The tab button and the new controls are linked here because the controls do not exist before the
// click.
void VorlaMsgBoxPodium::OnAddressClick() {
  const auto page = addCentered(create<VorlaChampionAddress>());
  SetPassingPage(page);

  const auto controls = page->Controls();
  for (const auto& control : controls) {
    AddButton(control);
    SetNeighbours(control, {.left = _recordButton, .right = _awardButton});
  }
  LinkColumn(controls, Wrap::Around);

  // The save button is last, so the last field is one before it: with four fields and the button,
  // 5 - 2 gives index 3. At least two controls are needed, or the subtraction wraps around.
  const auto& lastField = controls[controls.size() - 2];
  SetNeighbours(
      _addressButton,
      {.left = _recordButton, .right = _awardButton, .up = lastField, .down = controls.front()});
}

void VorlaMsgBoxPodium::ShowTickets() const {
  find<Label>("Text_my_tickets")
      ->setText(std::to_string(G_VorlaAllData->GetUserData().GetTicket()));
}

}  // namespace vorla
