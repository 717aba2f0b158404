#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// What the program remembers of one preview plug-in. A plug-in without an
// entry counts as enabled with no failure.
struct PluginState {
  bool enabled = true;
  std::optional<std::string> failed_version;  // the version whose installation last failed
  bool operator==(const PluginState&) const = default;
};

// The states by plug-in id, in byte order of the ids.
struct PluginStateTable {
  std::map<std::string, PluginState, std::less<>> states;
  std::uint64_t revision = 0;
  bool operator==(const PluginStateTable&) const = default;
};

// 1 to 128 characters of a-z, 0-9, "-", "." and "_", not beginning or
// ending with "." and without "..": an id that can name a folder of its own
// and nothing outside it.
bool is_valid_plugin_id(std::string_view id);

}  // namespace quorin::store
