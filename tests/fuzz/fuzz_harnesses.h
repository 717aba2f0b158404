#pragma once

#include <string_view>

// The harnesses, one per parser; each folder under tests/fuzz/corpus/ is
// named after one of them.
bool fuzz_session_ini(std::string_view input);
bool fuzz_config_ini(std::string_view input);
bool fuzz_layouts_ini(std::string_view input);
bool fuzz_folder_views_ini(std::string_view input);
bool fuzz_commands_ini(std::string_view input);
bool fuzz_tags_ini(std::string_view input);
bool fuzz_plugins_ini(std::string_view input);
bool fuzz_shellext_ini(std::string_view input);
bool fuzz_dirstats_ini(std::string_view input);
bool fuzz_activity_ini(std::string_view input);
bool fuzz_location(std::string_view input);
