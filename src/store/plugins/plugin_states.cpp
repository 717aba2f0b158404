/*
 * Checks plug-in ids against a fixed character set, a length limit and the placing of dots.
 */
#include "store/plugins/plugin_states.h"

#include <algorithm>

namespace quorin::store {
namespace {

constexpr std::size_t kMaxPluginIdLength = 128;

bool is_id_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

bool is_valid_plugin_id(std::string_view id) {
  // Single dots inside are allowed: "a.b" passes, while ".a", "a." and "a..b" fail.
  return !id.empty() && id.size() <= kMaxPluginIdLength && std::ranges::all_of(id, is_id_character) &&
         !id.starts_with('.') && !id.ends_with('.') && !id.contains("..");
}

}  // namespace quorin::store
