/*
 * Implements the whole WheelServices interface with idle answers, so a test double compiles
 * without spelling out each hook. Questions answer false or nullopt, and requests do nothing,
 * except that refresh passes on to repaint.
 */
#pragma once

#include <optional>

#include "ui/window/state/wheel_services.h"

namespace quorin::testing {

// The wheel routing's hooks with nothing bound, nothing open and nothing
// taken, for test doubles that override only what their test looks at.
class WheelServicesStub : public ui::WheelServices {
 public:
  bool capturing_shortcut() const override { return false; }
  void record_shortcut_chord(const store::Chord&) override {}
  std::optional<store::Action> wheel_action(const store::Chord&) const override { return std::nullopt; }
  void drop_delayed_folder_press() override {}
  // No list is reported as open. A double that returns one here should override set_list_first as
  // well, or the position the routing computes is dropped.
  std::optional<ui::ScrolledList> list_state(ui::WheelList) const override { return std::nullopt; }
  void set_list_first(ui::WheelList, std::size_t) override {}
  bool picker_list_contains(float, float) const override { return false; }
  bool is_open(ui::WheelLayer) const override { return false; }
  std::optional<std::size_t> quick_bar_overflow_entries() const override { return std::nullopt; }
  // For this and the other bool hooks ending in _wheel, false means the event was not taken, so it
  // stays available to whatever lies behind.
  bool activity_panel_wheel(const ui::WheelAt&) override { return false; }
  void step_ui_scale(std::int32_t, bool) override {}
  bool palette_wheel(const ui::WheelAt&, const ui::NotchCounter&) override { return false; }
  bool palette_open() const override { return false; }
  bool folder_covers_wheel(const ui::WheelAt&, const ui::NotchCounter&) override { return false; }
  bool multipage_preview_wheel(const ui::WheelAt&, const ui::NotchCounter&) override { return false; }
  std::optional<std::uint32_t> zoomable_preview_pane(float, float) const override { return std::nullopt; }
  bool sidebar_wheel(const ui::WheelAt&) override { return false; }
  void scroll_terminal_view(std::uint32_t, std::int32_t) override {}
  bool preview_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  bool columns_view_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  bool gallery_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  void set_tab_expanded(std::uint32_t, bool) override {}
  void sync_ime_allowed() override {}
  void update_cursor() override {}
  void repaint() override {}
  // Calls the virtual repaint, so a double that counts repaints also counts refreshes without
  // overriding both.
  void refresh() override { repaint(); }
};

}  // namespace quorin::testing
