#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The progress of a download of new scripts, as a bar and a percentage.
class UpgradeViewController : public Node {
public:
  void updateRatio(double percent);
  void setTotalFilesAndBytes(std::int64_t files, std::int64_t bytes);
  void onSingleFileCompleted(std::int64_t bytes);
  void onSingleFileProgress(std::int64_t bytes);

  double ratio() const { return _percent; }

protected:
  void OnCreate() override;

private:
  void showBytes();

  double _percent = 0;
  std::int64_t _totalBytes = 0;
  std::int64_t _doneBytes = 0;
  std::int64_t _fileBytes = 0;
};

}  // namespace vorla::ddz
