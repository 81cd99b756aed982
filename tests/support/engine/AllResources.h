#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorla::test {

/// The files with that extension below a folder, named from there.
std::vector<std::string> filesBelow(const std::string& folder, std::string_view extension);

/// Lets any layout load outside its module: every folder is searched and every sheet is added.
void openAllResources();

}  // namespace vorla::test
