#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/state/window_host.h"

namespace quorin::testing {

// A window host that only remembers what is asked of it, on a surface of
// a settable size: repaints, input-method switches, pointer shapes, window
// moves and zooms, new windows and refilters, in order, the last input
// method area and pointer shape, and the paste jobs of dropped files.
class WindowHostStub : public ui::WindowHost {
 public:
  void repaint() override { calls.emplace_back("repaint"); }
  ui::SurfaceSize surface_size() const override { return surface; }
  void set_ime_allowed(bool allowed) override { calls.emplace_back(allowed ? "ime on" : "ime off"); }
  void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    calls.emplace_back("ime area");
    ime_area = std::array<std::int32_t, 4>{x, y, width, height};
  }
  void show_cursor_icon(platform::CursorIcon icon) override {
    calls.emplace_back("cursor");
    cursor = icon;
  }
  bool begin_move_drag() override {
    calls.emplace_back("move drag");
    return false;
  }
  void toggle_maximized() override { calls.emplace_back("zoom"); }
  void open_new_window() override { calls.emplace_back("new window"); }
  void refilter_other_windows() override { calls.emplace_back("refilter others"); }
  ui::FolderPickerServices folder_picker_services() override { return {}; }
  ui::StartDropPaste drop_paste() override {
    return [this](ops::PasteRequest request, std::optional<std::string>) { pastes.push_back(std::move(request)); };
  }

  ui::TabMarkSlot& tab_marks() override { return marks; }

  ui::SurfaceSize surface{800, 600};
  ui::TabMarkSlot marks;
  std::vector<std::string> calls;
  std::optional<std::array<std::int32_t, 4>> ime_area;  // the last one set, physical pixels
  std::optional<platform::CursorIcon> cursor;           // the last shape shown
  std::vector<ops::PasteRequest> pastes;
};

// A window on a fresh temporary folder (UiWindowTest) with pinned fonts and
// a host stub, as the window room's routing takes it.
class HostedWindowTest : public UiWindowTest {
 protected:
  ui::WindowContext window() { return ui::WindowContext{ui, fonts, ctx, host}; }

  text::FontContext fonts = text::testing::pinned_fonts();
  WindowHostStub host;
};

}  // namespace quorin::testing
