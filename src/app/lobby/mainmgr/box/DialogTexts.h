#pragma once

#include <functional>
#include <string>

namespace vorla {

/// What the one-button box says and does. An empty image keeps the layout's caption.
struct Notice {
  std::string text;
  std::function<void()> onConfirm;
  std::string confirmImage;
};

/// What the two-button box asks. Back closes it without either action, unless `closesOnBack` is
/// false: then only the two answers lead on, for a question that nothing else would ask again.
struct Question {
  std::string text;
  std::function<void()> onLeft;
  std::function<void()> onRight;
  std::string leftImage;
  std::string rightImage;
  bool closesOnBack = true;
};

}  // namespace vorla
