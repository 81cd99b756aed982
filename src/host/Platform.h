#pragma once

namespace vorla::host {

/// Which platform's account, payment and package services the host answers as.
enum class Platform { Android, Ios, Mac };

}  // namespace vorla::host
