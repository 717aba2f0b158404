#include "app/events/wheel_events.h"

#include "app/events/palette_pointer.h"
#include "app/events/text_input.h"
#include "term/terminal_grid.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/window/frame/folder_card_requests.h"
#include "ui/window/input/wheel_routing.h"
#include "ui/views/panes/pane.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/views/panes/tab_strip_metrics.h"

namespace quorin::app {

namespace {

// The wheel's view of the window: the parts that exist here answer; the
// others answer nothing open and take nothing.
class WindowWheelServices : public ui::WheelServices {
 public:
  WindowWheelServices(App& app, AppWindow& window) : app_(app), window_(window) {}

  void drop_delayed_folder_press() override { window_.ui.pointer.delayed_folder_press.reset(); }
  void sync_ime_allowed() override { app::sync_ime_allowed(app_, window_); }
  void repaint() override { window_.window->request_redraw(); }
  void scroll_terminal_view(std::uint32_t pane_id, std::int32_t lines) override {
    ui::Pane* pane = ui::find_pane_cached(window_.ui, pane_id);
    if (pane == nullptr || pane->tabs.empty() || !ui::active_tab(*pane).terminal) return;
    if (term::scroll_terminal_view(ui::active_tab(*pane).terminal->grid, lines) != 0) repaint();
  }

  // The open panel scrolls its list; a line step is three text lines.
  bool activity_panel_wheel(const ui::WheelAt& at) override {
    const ui::PaneArea area = window_pane_area(window_);
    const ui::ActivityWindow w{static_cast<float>(area.window_width), static_cast<float>(area.window_height),
                               ui::quick_bar_row_height()};
    const auto dy = static_cast<float>(at.pixels ? at.dy : at.dy * 3 * ui::text_line_height());
    if (!ui::activity_panel_wheel(window_.ui.activity, window_.ui.activity_panel_open, w, at.x, at.y, dy)) return false;
    repaint();
    return true;
  }
  bool palette_wheel(const ui::WheelAt& at, const ui::NotchCounter& notches) override {
    return app::palette_wheel(app_, window_, at, notches);
  }
  bool palette_open() const override { return palette_shown(window_); }
  bool folder_covers_wheel(const ui::WheelAt&, const ui::NotchCounter& notches) override {
    if (!ui::step_folder_cover(window_.ui, window_.preview_memory, notches)) return false;
    repaint();
    return true;
  }
  // The folder picker's rail scrolls by whole rows; its drawn rows ease
  // after the new first row.
  std::optional<ui::ScrolledList> list_state(ui::WheelList which) const override {
    const ui::FolderPicker& picker = window_.ui.folder_picker;
    if (which != ui::WheelList::PickerFolders || !picker.open) return std::nullopt;
    return ui::ScrolledList{
        .total = picker.rail.size(), .visible = picker_layout().visible_rows, .first = picker.rail_scroll};
  }
  void set_list_first(ui::WheelList which, std::size_t first) override {
    if (which == ui::WheelList::PickerFolders) window_.ui.folder_picker.rail_scroll = first;
  }
  bool picker_list_contains(float x, float y) const override {
    const ui::Rect list = picker_layout().list;
    return x >= list.x && y >= list.y && x < list.x + list.width && y < list.y + list.height;
  }
  // The list holds the items the bar has no room for.
  std::optional<std::size_t> quick_bar_overflow_entries() const override {
    const float width = static_cast<float>(window_pane_area(window_).window_width);
    return ui::window_quick_bar_layout(window_.ui, width).hidden.size();
  }
  std::optional<store::Action> wheel_action(const store::Chord& chord) const override {
    return ui::key_map_wheel_action(chord);
  }

  bool capturing_shortcut() const override { return false; }  // not wired yet: the shortcut page records no wheel
  void record_shortcut_chord(const store::Chord&) override {}  // not wired yet: the shortcut page records no wheel
  bool is_open(ui::WheelLayer) const override { return false; }  // not wired yet: no layer swallows the wheel
  void step_ui_scale(std::int32_t, bool) override {}  // not wired yet: the wheel leaves the UI scale alone
  // not wired yet: the wheel turns no preview pages
  bool multipage_preview_wheel(const ui::WheelAt&, const ui::NotchCounter&) override { return false; }
  // not wired yet: the wheel zooms no preview
  std::optional<std::uint32_t> zoomable_preview_pane(float, float) const override { return std::nullopt; }
  bool sidebar_wheel(const ui::WheelAt&) override { return false; }  // not wired yet: the sidebar takes no wheel
  // not wired yet: the wheel leaves a preview pane alone
  bool preview_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  // not wired yet: the wheel leaves the columns view alone
  bool columns_view_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  // not wired yet: the wheel leaves the gallery alone
  bool gallery_wheel(std::uint32_t, const ui::Rect&, const ui::WheelAt&) override { return false; }
  void set_tab_expanded(std::uint32_t, bool) override {}  // not wired yet: the expand-all control ignores it
  void update_cursor() override {}  // not wired yet: the wheel leaves the pointer's shape alone
  void refresh() override { repaint(); }  // not wired yet: no hover update, only the repaint

 private:
  ui::FolderPickerLayout picker_layout() const {
    const ui::PaneArea area = window_pane_area(window_);
    return ui::folder_picker_layout(window_.ui.folder_picker, static_cast<float>(area.window_width),
                                    static_cast<float>(area.window_height));
  }

  App& app_;
  AppWindow& window_;
};

}  // namespace

void mouse_wheel(App& app, AppWindow& w, const platform::ev::MouseWheel& e) {
  WindowWheelServices services(app, w);
  ui::WheelRouting routing{.ui = w.ui, .area = window_pane_area(w), .services = services};
  ui::route_wheel(routing, ui::WheelEvent{.dx = e.dx, .dy = e.dy, .pixels = e.pixels, .phase = e.phase});
}

void pinch(App& app, AppWindow& w, const platform::ev::Pinch& e) {
  WindowWheelServices services(app, w);
  ui::WheelRouting routing{.ui = w.ui, .area = window_pane_area(w), .services = services};
  ui::route_pinch(routing, e.magnification, e.phase);
}

}  // namespace quorin::app
