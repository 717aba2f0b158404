/*
 * Base class for palette tests: it builds the window and the services the palette calls, and
 * records their effects in opened and probes for a test to read.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/tab_context.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "ui/palette/apply_setting.h"
#include "ui/palette/palette_lifecycle.h"
#include "ui/palette/palette_state.h"
#include "ui/ui_state.h"

namespace quorin::ui::testing {

// A window on an empty temporary folder, English texts, settings at their
// defaults, and a file-index probe that only counts its starts.
class PaletteWindow : public ::testing::Test {
 protected:
  PaletteWindow() {
    store::reset_all_settings_for_tests();
    // Set before the window is built, so a probe started during that would be counted too.
    set_index_probe_starter([this] {
      ++probes;
      return true;
    });
    ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
    services.open_default_app = [this](const std::string& path) -> std::expected<void, std::string> {
      // Records the path and reports success, so no application starts.
      opened.push_back(path);
      return {};
    };
  }
  ~PaletteWindow() override {
    // The starter captures this fixture and would outlive it if left in place.
    set_index_probe_starter({});
    store::reset_all_settings_for_tests();
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }

  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  text::FontContext fonts = text::testing::pinned_fonts();
  fs::TabContext ctx;
  UiState ui;
  // Must stay below fonts and ctx, since members are initialised in declaration order.
  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  std::vector<std::string> opened;
  int probes = 0;
};

}  // namespace quorin::ui::testing
