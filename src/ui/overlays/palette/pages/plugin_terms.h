#pragma once

#include <cstdint>

namespace quorin::ui {

// Where agreeing to the plug-in terms leads: back to the plug-ins page, or
// on from there to choosing a package to install, when "Install from file…"
// was what asked for them.
enum class AfterPluginTerms : std::uint8_t { plugins_page = 0, choose_package = 1 };

// Whether the plug-in terms count as agreed: on their own, or with the full
// terms agreed at the first start, which hold them.
bool plugin_terms_agreed();

}  // namespace quorin::ui
