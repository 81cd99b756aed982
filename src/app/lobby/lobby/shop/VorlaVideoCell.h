/*
 * Pairs a video's data with the cell that shows it, and lets the list's owner read the id and link
 * of a chosen cell.
 */
#pragma once

#include <string>

#include "app/lobby/common/view/VorlaMyListViewCell.h"

namespace vorla {

struct VideoEntry {
  std::string id;
  std::string link;
  std::string image;
  std::string detail;
  std::string pv;  ///< how often it has been played
};

class VorlaVideoCell : public VorlaMyListViewCell {
public:
  VorlaVideoCell(int index, VideoEntry entry)
      : VorlaMyListViewCell(index), _entry(std::move(entry)) {}

  // Refers into the cell, so copy it if it must outlive the cell.
  const std::string& GetVideoUrl() const { return _entry.link; }
  const std::string& GetVideoId() const { return _entry.id; }

protected:
  void OnCreate() override;

private:
  VideoEntry _entry;
};

}  // namespace vorla
