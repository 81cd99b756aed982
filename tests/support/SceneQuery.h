#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/widget/Widget.h"

/// What a player would see. A node counts when it and all its ancestors are visible.
namespace vorla::test {

/// The topmost first.
std::vector<Handle<Node>> showingNodes(Node& root);
std::vector<Handle<Node>> showingNodes();

template <class T>
std::vector<Handle<T>> allShowing() {
  std::vector<Handle<T>> found;
  for (const auto& node : showingNodes()) {
    if (auto typed = node.as<T>()) found.push_back(std::move(typed));
  }
  return found;
}

/// The topmost showing node of the name, or nothing; "a/b" is b below a.
Handle<Node> showing(std::string_view path);

/// The texts of all showing labels, one on each line.
std::string showingText();
bool shows(std::string_view fragment);

/// How many controls show the focus. A list shows it on its cells, not on itself.
int focusRingsShowing();

/// Whether the topmost showing picture, text or button over the middle of `node` is `node` or a
/// part of it.
bool uncovered(const Node& node);

/// The text of the showing label of this name; a fault if there is none.
std::string textOf(std::string_view path);

/// Whether the showing node of this name keeps to the safe area of the 1920 by 1080 screen: 96
/// from either side and 54 from the top and the bottom. Else it says which edge it crosses.
testing::AssertionResult insideSafeArea(std::string_view path);
testing::AssertionResult insideSafeArea(const Node& node);

/// The contrast, from 1 to 21, between the letters of the showing label of this name and what lies
/// round it, in the picture that the screen shows now: the median of a ring just outside the
/// label against the pixel inside it that stands out from that the most.
double contrastOf(std::string_view path);

/// Whether two boxes share any pixels.
bool overlap(const Rect& one, const Rect& other);

}  // namespace vorla::test
