#pragma once

#include <functional>

namespace vorla {

class Node;

/// Runs when a request is refused or the hall connection is lost, after which no reply will come.
/// A refusal does not say which request it answers.
void OnRequestFailure(Node& listener, const std::function<void()>& handler);

}  // namespace vorla
