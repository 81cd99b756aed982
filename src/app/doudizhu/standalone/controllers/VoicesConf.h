#pragma once

#include <string_view>

/// The two commands that every dialog of the shell understands by voice.
namespace vorla::ddz::VoicesConf {

inline constexpr std::string_view confirmkey = "confirm";
inline constexpr std::string_view confirmval = "确定";
inline constexpr std::string_view returnkey = "return";
inline constexpr std::string_view returnval = "返回";

}  // namespace vorla::ddz::VoicesConf
