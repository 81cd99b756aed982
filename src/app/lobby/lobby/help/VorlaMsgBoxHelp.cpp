/*
 * Builds the help box out of a service page and a page of questions, each with its own tab button.
 * OnCreate puts both pages under the same node, links the buttons in a ring and keeps the
 * questions' scroll view for the keypad handlers.
 */
#include "app/lobby/lobby/help/VorlaMsgBoxHelp.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/PageSteps.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

Owned<Node> CreateServicePage() {
  auto page = CreateCSBNodeWithAnimation("csb_vl_service.csb");
  // The version in the user info comes first; the one in the settings is used only when that is
  // absent.
  const auto& version = G_VorlaAllData->GetUserData().GetUserInfo().version;
  page->find<Label>("Text_version")
      ->setText("当前版本号: " + version.value_or(G_Settings->VORLA_VERSION));
  return page;
}

}  // namespace

void VorlaMsgBoxHelp::OnCreate() {
  const auto layout = AddLayout("csb_vl_help.csb");
  BindCloseButton(*layout, "Button_back");

  const auto place = layout->find("Node_page");
  const Tab service{.selector = layout->find<Widget>("Button_service"),
                    .page = place->addCentered(CreateServicePage())};
  const Tab questions{
      .selector = layout->find<Widget>("Button_question"),
      .page = place->addCentered(CreateCSBNodeWithAnimation("csb_vl_question.csb"))};
  // OnKeypadUp and OnKeypadDown dereference this handle, so it must be set before either key
  // arrives.
  _questions = questions.page->find<ScrollView>("ScrollView_que");
  AddTabs({service, questions});
  LinkRow({service.selector, questions.selector}, Wrap::Around);
}

void VorlaMsgBoxHelp::OnKeypadUp() {
  StepUp(*_questions);
}

void VorlaMsgBoxHelp::OnKeypadDown() {
  StepDown(*_questions);
}

}  // namespace vorla
