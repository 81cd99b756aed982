#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files behind the keys of the table's sounds. A key without an entry has none, and where
/// there are several, any of them will do.
namespace vorla::ddz::AppConfig {

std::vector<std::string> Effects(std::string_view key);
std::vector<std::string> Sounds(std::string_view key);

}  // namespace vorla::ddz::AppConfig
