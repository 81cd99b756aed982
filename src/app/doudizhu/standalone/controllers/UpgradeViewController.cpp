#include "app/doudizhu/standalone/controllers/UpgradeViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {

void UpgradeViewController::OnCreate() {
  addChild(loadLayout("ccb/UpgradeView"));
}

void UpgradeViewController::updateRatio(double percent) {
  _percent = std::clamp(percent, 0.0, 100.0);
  find<ProgressBar>("barProgress")->setPercent(static_cast<float>(_percent));
  find<Label>("labelPercent")->setText(fmt::format("{}%", static_cast<int>(_percent)));
}

void UpgradeViewController::setTotalFilesAndBytes(std::int64_t /*files*/, std::int64_t bytes) {
  _totalBytes = bytes;
  _doneBytes = 0;
  _fileBytes = 0;
  showBytes();
}

void UpgradeViewController::onSingleFileCompleted(std::int64_t bytes) {
  _doneBytes += bytes;
  _fileBytes = 0;
  showBytes();
}

void UpgradeViewController::onSingleFileProgress(std::int64_t bytes) {
  _fileBytes = bytes;
  showBytes();
}

void UpgradeViewController::showBytes() {
  if (_totalBytes > 0) {
    updateRatio(100.0 * static_cast<double>(_doneBytes + _fileBytes) /
                static_cast<double>(_totalBytes));
  }
}

}  // namespace vorla::ddz
