#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorla::host {

/// Takes one file of an archive; false stops the unpacking.
using ArchiveSink = std::function<bool(const std::string& name, std::string_view content)>;

/// Hands each file of a zip archive to `sink`, and takes its size off `allowance`. It stops and
/// gives false at anything damaged, at a link, at a name that leads out of the folder, and when
/// the allowance would be exceeded.
[[nodiscard]] bool unpackArchive(std::string_view bytes, std::int64_t& allowance,
                                 const ArchiveSink& sink);

}  // namespace vorla::host
