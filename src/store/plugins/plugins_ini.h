#pragma once

#include <string>
#include <string_view>

#include "store/plugins/plugin_states.h"

namespace quorin::store {

inline constexpr std::string_view kPluginsFileName = "plugins.ini";

// plugins.ini: two comment lines, then "p = <1|0> <failed version|-> <id>"
// for every plug-in, in id order, whose state departs from the default.
std::string plugin_states_text(const PluginStateTable& table);

// The table of a file text, at revision 0. Lines with another flag than "0"
// or "1", a missing part or an invalid id are skipped; a later line for an
// id replaces an earlier one.
PluginStateTable read_plugin_states(std::string_view text);

}  // namespace quorin::store
