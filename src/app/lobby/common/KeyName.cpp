/*
 * Turns a raw key code into one of the seven named keys by walking a small fixed table.
 */
#include "app/lobby/common/KeyName.h"

#include <utility>

namespace vorla {
namespace {

/// Remote controls differ, so most keys have several codes.
constexpr std::pair<int, KeyName> KEY_NAMES[] = {
    {6, KeyName::Back},   {18, KeyName::Menu}, {77, KeyName::Menu},   {15, KeyName::Menu},
    {161, KeyName::Up},   {28, KeyName::Up},   {162, KeyName::Down},  {29, KeyName::Down},
    {159, KeyName::Left}, {26, KeyName::Left}, {160, KeyName::Right}, {27, KeyName::Right},
    {163, KeyName::Ok},   {164, KeyName::Ok},  {35, KeyName::Ok},
};

}  // namespace

std::optional<KeyName> KeypadEventCodeConvert(KeyCode code) {
  for (const auto& [number, name] : KEY_NAMES) {
    // No number stands in two rows, so their order does not matter; 18, 77 and 15 give Menu.
    if (KeyCode{number} == code) return name;
  }
  return std::nullopt;
}

}  // namespace vorla
