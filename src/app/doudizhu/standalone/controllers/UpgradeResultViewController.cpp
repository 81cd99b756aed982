#include "app/doudizhu/standalone/controllers/UpgradeResultViewController.h"

#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

std::string_view textOf(UpgradeResultViewController::Type type) {
  using enum UpgradeResultViewController::Type;
  switch (type) {
    case NewBinary: return "发现新版本，请安装新版本后再进入游戏";
    case Failed: return "更新失败，请检查网络后重试";
    case Success: return "更新完成，请重新进入游戏";
  }
  return {};
}

}  // namespace

UpgradeResultViewController::UpgradeResultViewController(Type type)
    : Popup("ccb/UpgradeResultView"), _type(type) {}

void UpgradeResultViewController::OnCreate() {
  find<Label>("labelBody")->setText(textOf(_type));
  find<Widget>("btnOK")->onClick([this] { ConfirmEvent.emit(_type); });
  find<Widget>("btnCancel")->onClick([this] { CancelEvent.emit(); });
}

bool UpgradeResultViewController::onKeypadConfirm() {
  press(find("btnOK"));
  return true;
}

bool UpgradeResultViewController::onKeypadBack() {
  press(find("btnCancel"));
  return true;
}

}  // namespace vorla::ddz
