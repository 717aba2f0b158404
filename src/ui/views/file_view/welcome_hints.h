#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/labels/tab_label.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// One shortcut hint of the start page.
struct WelcomeHint {
  TabLabel action;
  TabLabel chord;
};

// The start page's hints, with the key-map revision and UI language they
// were built for (rebuilt when either changes).
struct WelcomeHints {
  std::vector<WelcomeHint> hints;
  std::uint64_t keymap_revision = 0;
  std::string language;
};

// The start page's hints in the current language, shaped.
WelcomeHints build_welcome_hints(const TabContext& ctx);

}  // namespace quorin::ui
