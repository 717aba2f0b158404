/*
 * Opens a window over a temporary folder and replaces the index probe and the default-app opener
 * with recorders that tests can read.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ui/views/file_view/tab_context.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui::testing {

// A window on an empty temporary folder, English texts, settings at their
// defaults, and a file-index probe that only counts its starts.
class PaletteWindow : public quorin::testing::UiWindowTest {
 protected:
  PaletteWindow() {
    // Set before the window opens, so a probe started while opening is counted too.
    set_index_probe_starter([this] {
      ++probes;
      return true;
    });
    open_window(dir.path().string());
    services.open_default_app = [this](const std::string& path) -> std::expected<void, std::string> {
      opened.push_back(path);
      return {};
    };
  }
  ~PaletteWindow() override {
    // The starter captures this, so it is replaced before the fixture's members are destroyed.
    set_index_probe_starter({});
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  // Gives an empty string when there is no toast.
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }

  text::FontContext fonts = text::testing::pinned_fonts();
  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  std::vector<std::string> opened;
  int probes = 0;
};

}  // namespace quorin::ui::testing
