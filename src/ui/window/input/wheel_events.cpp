#include "ui/window/input/wheel_events.h"

#include "term/terminal_grid.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/views/panes/pane.h"
#include "ui/views/panes/tab_strip_metrics.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/frame/folder_card_requests.h"
#include "ui/window/input/input_method.h"
#include "ui/window/input/wheel_routing.h"
#include "ui/window/palette/palette_pointer.h"
#include "ui/window/pane_geometry.h"

namespace quorin::ui {

namespace {

// The wheel's view of the window: the parts that exist here answer; the
// others answer nothing open and take nothing.
class WindowWheelServices : public WheelServices {
 public:
  explicit WindowWheelServices(const WindowContext& w) : w_(w) {}

  void drop_delayed_folder_press() override { w_.ui.pointer.delayed_folder_press.reset(); }
  void sync_ime_allowed() override { ui::sync_ime_allowed(w_); }
  void repaint() override { w_.host.repaint(); }
  void scroll_terminal_view(std::uint32_t pane_id, std::int32_t lines) override {
    Pane* pane = find_pane_cached(w_.ui, pane_id);
    if (pane == nullptr || pane->tabs.empty() || !active_tab(*pane).terminal) return;
    if (term::scroll_terminal_view(active_tab(*pane).terminal->grid, lines) != 0) repaint();
  }

  // The open panel scrolls its list; a line step is three text lines.
  bool activity_panel_wheel(const WheelAt& at) override {
    const PaneArea area = window_pane_area(w_);
    const ActivityWindow window{static_cast<float>(area.window_width), static_cast<float>(area.window_height),
                                quick_bar_row_height()};
    const auto dy = static_cast<float>(at.pixels ? at.dy : at.dy * 3 * text_line_height());
    if (!ui::activity_panel_wheel(w_.ui.activity, w_.ui.activity_panel_open, window, at.x, at.y, dy)) return false;
    repaint();
    return true;
  }
  bool palette_wheel(const WheelAt& at, const NotchCounter& notches) override {
    return ui::palette_wheel(w_, at, notches);
  }
  bool palette_open() const override { return palette_shown(w_.ui); }
  bool folder_covers_wheel(const WheelAt&, const NotchCounter& notches) override {
    if (!step_folder_cover(w_.ui, w_.ui.preview_memory, notches)) return false;
    repaint();
    return true;
  }
  // The folder picker's rail scrolls by whole rows; its drawn rows ease
  // after the new first row.
  std::optional<ScrolledList> list_state(WheelList which) const override {
    const FolderPicker& picker = w_.ui.folder_picker;
    if (which != WheelList::PickerFolders || !picker.open) return std::nullopt;
    return ScrolledList{
        .total = picker.rail.size(), .visible = picker_layout().visible_rows, .first = picker.rail_scroll};
  }
  void set_list_first(WheelList which, std::size_t first) override {
    if (which == WheelList::PickerFolders) w_.ui.folder_picker.rail_scroll = first;
  }
  bool picker_list_contains(float x, float y) const override {
    const Rect list = picker_layout().list;
    return x >= list.x && y >= list.y && x < list.x + list.width && y < list.y + list.height;
  }
  // The list holds the items the bar has no room for.
  std::optional<std::size_t> quick_bar_overflow_entries() const override {
    const float width = static_cast<float>(window_pane_area(w_).window_width);
    return window_quick_bar_layout(w_.ui, width).hidden.size();
  }
  std::optional<store::Action> wheel_action(const store::Chord& chord) const override {
    return key_map_wheel_action(chord);
  }

  bool capturing_shortcut() const override { return false; }  // not wired yet: the shortcut page records no wheel
  void record_shortcut_chord(const store::Chord&) override {}  // not wired yet: the shortcut page records no wheel
  bool is_open(WheelLayer) const override { return false; }  // not wired yet: no layer swallows the wheel
  void step_ui_scale(std::int32_t, bool) override {}  // not wired yet: the wheel leaves the UI scale alone
  // not wired yet: the wheel turns no preview pages
  bool multipage_preview_wheel(const WheelAt&, const NotchCounter&) override { return false; }
  // not wired yet: the wheel zooms no preview
  std::optional<std::uint32_t> zoomable_preview_pane(float, float) const override { return std::nullopt; }
  bool sidebar_wheel(const WheelAt&) override { return false; }  // not wired yet: the sidebar takes no wheel
  // not wired yet: the wheel leaves a preview pane alone
  bool preview_wheel(std::uint32_t, const Rect&, const WheelAt&) override { return false; }
  // not wired yet: the wheel leaves the columns view alone
  bool columns_view_wheel(std::uint32_t, const Rect&, const WheelAt&) override { return false; }
  // not wired yet: the wheel leaves the gallery alone
  bool gallery_wheel(std::uint32_t, const Rect&, const WheelAt&) override { return false; }
  void set_tab_expanded(std::uint32_t, bool) override {}  // not wired yet: the expand-all control ignores it
  void update_cursor() override {}  // not wired yet: the wheel leaves the pointer's shape alone
  void refresh() override { repaint(); }  // not wired yet: no hover update, only the repaint

 private:
  FolderPickerLayout picker_layout() const {
    const PaneArea area = window_pane_area(w_);
    return folder_picker_layout(w_.ui.folder_picker, static_cast<float>(area.window_width),
                                static_cast<float>(area.window_height));
  }

  WindowContext w_;
};

}  // namespace

void window_mouse_wheel(const WindowContext& w, const platform::ev::MouseWheel& e) {
  WindowWheelServices services(w);
  WheelRouting routing{.ui = w.ui, .area = window_pane_area(w), .services = services};
  route_wheel(routing, WheelEvent{.dx = e.dx, .dy = e.dy, .pixels = e.pixels, .phase = e.phase});
}

void window_pinch(const WindowContext& w, const platform::ev::Pinch& e) {
  WindowWheelServices services(w);
  WheelRouting routing{.ui = w.ui, .area = window_pane_area(w), .services = services};
  route_pinch(routing, e.magnification, e.phase);
}

}  // namespace quorin::ui
