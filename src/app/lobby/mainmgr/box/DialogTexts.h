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

/// What the two-button box asks. Back closes it without either action.
struct Question {
  std::string text;
  std::function<void()> onLeft;
  std::function<void()> onRight;
  std::string leftImage;
  std::string rightImage;
};

}  // namespace vorla
