#pragma once

#include <expected>
#include <string>

namespace quorin::platform {

// Hands the path to the desktop's opener ("xdg-open", which follows the
// user's mimeapps.list), without a shell and without waiting for it.
std::expected<void, std::string> open_with_default_app(const std::string& path);

}  // namespace quorin::platform
