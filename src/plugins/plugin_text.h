#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::plugins {

// Texts a plug-in or the catalogue sends for display lose control, bidi
// and line-separator characters and are cut to this many characters.
inline constexpr std::size_t kPluginTextMaxChars = 300;
std::string clean_plugin_text(std::string_view text, std::size_t max_chars = kPluginTextMaxChars);

}  // namespace quorin::plugins
