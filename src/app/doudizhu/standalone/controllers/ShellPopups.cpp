#include "app/doudizhu/standalone/controllers/ShellPopups.h"

#include <fmt/format.h>

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

ShellPopup::ShellPopup(std::string_view layout, std::string_view title)
    : Popup(layout), _title(title) {}

void ShellPopup::OnCreate() {
  find<Label>("labelTitle")->setText(_title);
  find<Widget>("btnClose")->onClick([this] { close(); });
}

bool ShellPopup::onKeypadBack() {
  AudioHelper::playEffect("ok");
  press(find("btnClose"));
  return true;
}

InfoAndMailController::InfoAndMailController(std::string_view kind,
                                             PlayerDetailController* /*playerDetail*/,
                                             Node* /*scene*/)
    : ShellPopup("ccb/InfoAndMail", kind == "mail" ? "邮件" : "个人信息"), _kind(kind) {}

void InfoAndMailController::OnCreate() {
  ShellPopup::OnCreate();
  find<Label>("labelBody")->setText(G_PlayerDetailModel->nickname);
  updateMailNum();
}

void InfoAndMailController::updateMailNum() {
  find<Label>("labelNote")->setText(fmt::format("未读邮件 {}", G_PlayerDetailModel->mailUnread));
}

ActivityBarController::ActivityBarController(Node* /*scene*/, Json data)
    : ShellPopup("ccb/ActivityBar", "活动"), _data(std::move(data)) {}

void ActivityBarController::refreshTableView() {
  ++_refreshes;
}

}  // namespace vorla::ddz
