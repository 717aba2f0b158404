#pragma once

#include <string>
#include <string_view>

#include "store/config/config_file.h"

namespace quorin::store {

inline constexpr std::string_view kConfigFileName = "config.ini";

// Reads config.ini text. Never fails and changes no global state; lines it
// does not understand are skipped. For a one-line key the last occurrence
// decides, even when its value does not parse (except that an empty value
// of a text key that must not be empty keeps the earlier one).
ConfigFile parse_config(std::string_view text);

// The whole file for the current settings.
std::string format_config();

// Writes config.ini when the settings are dirty. The flag is taken before
// formatting, so a change made meanwhile causes another save; a failed write
// sets it again and is logged, so the change is not lost.
void save_config();

// Applies a parsed file to every setting, in the order that later values
// depend on earlier ones; out-of-range values go through the setters' rules.
// Leaves the settings clean unless the file was in an older form that must
// be rewritten.
void apply_config_file(const ConfigFile& file);

}  // namespace quorin::store
