#include "ui/window/input/wheel_events.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "term/terminal_grid.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/expanded_mode.h"
#include "ui/views/gallery/gallery_details.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/info_panel/zoomable_preview.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_wheel.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/preview_wheel.h"
#include "ui/window/input/wheel_routing.h"
#include "ui/window/input/palette_pointer.h"
#include "ui/window/geometry/pane_geometry.h"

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
    if (!step_folder_cover(w_.ui, notches)) return false;
    repaint();
    return true;
  }
  // The folder picker's rail scrolls by whole rows; its drawn rows ease
  // after the new first row. The follow menu shows its first 12 rows from
  // its scroll.
  std::optional<ScrolledList> list_state(WheelList which) const override {
    if (which == WheelList::FollowMenu) {
      const FollowMenu& menu = w_.ui.follow_menu;
      if (!menu.open) return std::nullopt;
      return ScrolledList{.total = menu.items.size(), .visible = kFollowMenuRows, .first = menu.scroll};
    }
    const FolderPicker& picker = w_.ui.folder_picker;
    if (which != WheelList::PickerFolders || !picker.open) return std::nullopt;
    return ScrolledList{
        .total = picker.rail.size(), .visible = picker_layout().visible_rows, .first = picker.rail_scroll};
  }
  void set_list_first(WheelList which, std::size_t first) override {
    if (which == WheelList::PickerFolders) w_.ui.folder_picker.rail_scroll = first;
    if (which == WheelList::FollowMenu) w_.ui.follow_menu.scroll = first;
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

  // The keyboard shortcuts page records the wheel's chord while it waits
  // for one.
  bool capturing_shortcut() const override {
    const PaletteState* palette = find_palette(w_.ui.palette_state);
    return palette != nullptr && palette->shown && pages::KeyboardShortcuts::recording(*palette);
  }
  void record_shortcut_chord(const store::Chord& chord) override {
    pages::KeyboardShortcuts::record_chord(palette_of(w_.ui.palette_state), chord);
  }
  bool is_open(WheelLayer layer) const override {
    switch (layer) {
      case WheelLayer::LayoutTemplate: return w_.ui.layout_template_dialog.open;
      case WheelLayer::PreviewPlacement: return w_.ui.preview_placement.active;
    }
    return false;
  }
  void step_ui_scale(std::int32_t direction, bool fine) override {
    ui::step_ui_scale(w_.ui, direction, fine, w_.fonts);
    repaint();
  }
  // A document of several pages under the pointer: its continuous strip
  // scrolls by the wheel's pixels; other layouts turn one page a notch
  // (two side by side), back for wheel up.
  bool multipage_preview_wheel(const WheelAt& at, const NotchCounter& notches) override {
    const std::optional<PointedPane> p = pointed_pane(at.x, at.y);
    if (!p) return false;
    const WindowPreviewLookup previews(w_.ui.preview);
    const std::optional<std::uint16_t> pages = multipage_preview_at(*p->pane, p->g, previews, at.x, at.y);
    if (!pages) return false;
    Tab& tab = active_tab(*p->pane);
    if (tab.page_layout == 1) {
      const std::optional<Rect> card = info_panel_rect(tab, p->g);
      const std::optional<std::string> path = current_preview_path(tab);
      if (card && path &&
          scroll_page_strip(tab, *pages, *card, page_aspect(previews, *path), static_cast<float>(at.dy))) {
        repaint();
      }
      return true;
    }
    const std::int64_t step = tab.page_layout == 2 ? 2 : 1;
    const std::int64_t page = std::max<std::int64_t>(std::int64_t{tab.current_page} - step * notches(), 0);
    const std::uint16_t before = tab.current_page;
    set_preview_page(tab, static_cast<std::uint32_t>(std::min<std::int64_t>(page, 0xFFFF)), *pages);
    if (tab.current_page != before) repaint();
    return true;
  }
  std::optional<std::uint32_t> zoomable_preview_pane(float x, float y) const override {
    const std::optional<PointedPane> p = pointed_pane(x, y);
    if (!p) return std::nullopt;
    const WindowPreviewLookup previews(w_.ui.preview);
    const CachedPreviewPictures pictures(previews, active_tab(*p->pane), p->g);
    const ZoomTarget target = zoomable_preview_at(*p->pane, p->g, pictures, x, y);
    if (target.zone == kZoneNone) return std::nullopt;
    return target.pane_id;
  }
  // Over the open sidebar the panel under the pointer takes the step
  // (its tabs in its header band, else its content), even when nothing
  // moves; the panes never see it.
  bool sidebar_wheel(const WheelAt& at) override {
    Sidebar& s = *w_.ui.sidebar;
    const PaneArea area = window_pane_area(w_);
    const auto width = static_cast<float>(area.window_width);
    if (!sidebar_visible(s, width)) return false;
    const SidebarFrame f = sidebar_frame(s, current_sidebar_metrics(), width, static_cast<float>(area.window_height));
    if (!touches_point(f.rect, at.x, at.y)) return false;
    if (sidebar_wheel_at(s, f, at.x, at.y, at.horizontal_flag, static_cast<float>(at.dx), static_cast<float>(at.dy))) {
      refresh();
    }
    return true;
  }
  // A text or spreadsheet card under the pointer scrolls.
  bool preview_wheel(std::uint32_t pane_id, const Rect&, const WheelAt& at) override {
    const Pane* pane = find_pane_cached(w_.ui, pane_id);
    if (pane == nullptr || !preview_card_wheel(w_.ui, *pane, window_pane_layout(w_), at)) return false;
    repaint();
    return true;
  }
  // The column under the pointer scrolls its list, else the columns move
  // sideways.
  bool columns_view_wheel(std::uint32_t pane_id, const Rect& rect, const WheelAt& at) override {
    Pane* pane = find_pane_cached(w_.ui, pane_id);
    if (pane == nullptr || pane->tabs.empty()) return false;
    const ListArea list = list_area(*pane, rect);
    ui::columns_view_wheel(active_tab(*pane), at.x - rect.x - list.left, static_cast<float>(at.dx),
                           static_cast<float>(at.dy), columns_band(*pane, list));
    return true;
  }
  // The details panel under the pointer scrolls while its content
  // overflows, then a text or sheet card on the stage; otherwise the
  // gallery glides to the position the wheel gives (the deltas are pixels
  // by now).
  bool gallery_wheel(std::uint32_t pane_id, const Rect& rect, const WheelAt& at) override {
    Pane* pane = find_pane_cached(w_.ui, pane_id);
    if (pane == nullptr || pane->tabs.empty()) return false;
    Tab& tab = active_tab(*pane);
    const auto dx = static_cast<float>(at.dx);
    const auto dy = static_cast<float>(at.dy);
    const GalleryPaneArea area = gallery_pane_area(*pane, rect.width, rect.height);
    const std::optional<Rect> info = gallery_split(tab, area.area, area.bottom).info;
    if (info && rect_contains(*info, at.x - rect.x, at.y - rect.y)) {
      if (const std::optional<GalleryDetails> details = gallery_details(tab, w_.ui.shared_labels);
          details &&
          wheel_gallery_info(tab, *info, gallery_details_content(*details, tab.gallery_details_side, ui_line_height()),
                             dx, dy)) {
        return true;
      }
    }
    // A text or spreadsheet card on the stage scrolls before the gallery moves.
    if (preview_card_wheel(w_.ui, *pane, window_pane_layout(w_), at)) return true;
    set_gallery_target(tab, ui::gallery_wheel(tab, true, dx, dy));
    return true;
  }
  void set_tab_expanded(std::uint32_t pane_id, bool on) override {
    Pane* pane = find_pane_cached(w_.ui, pane_id);
    if (pane == nullptr || pane->tabs.empty() || active_tab(*pane).expanded_view == on) return;
    toggle_expanded_mode(*pane, w_.tabs, window_load_starters(w_.ui).child);
  }
  void update_cursor() override { refresh_cursor(w_); }
  void refresh() override {
    refresh_hover(w_);
    refresh_cursor(w_);
    repaint();
  }

 private:
  // The pane under a window point with its file view's geometry; none while
  // a drag holds the pointer.
  struct PointedPane {
    Pane* pane = nullptr;
    PaneViewGeometry g;
  };
  std::optional<PointedPane> pointed_pane(float x, float y) const {
    if (capture_active(w_.ui.pointer.capture)) return std::nullopt;
    const PaneLayout layout = layout_panes(w_.ui, window_pane_area(w_).content);
    const std::optional<PaneRect> rect = pane_at(layout, x, y);
    if (!rect) return std::nullopt;
    Pane* pane = find_pane_cached(w_.ui, rect->pane_id);
    if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
    const std::optional<PaneViewGeometry> g = pane_view_geometry(*pane, layout);
    if (!g) return std::nullopt;
    return PointedPane{pane, *g};
  }

  FolderPickerLayout picker_layout() const {
    const PaneArea area = window_pane_area(w_);
    return folder_picker_layout(w_.ui.folder_picker, static_cast<float>(area.window_width),
                                static_cast<float>(area.window_height));
  }

  // The part of the pane's body its file view lists in, beside a docked
  // preview panel.
  static ListArea list_area(const Pane& pane, const Rect& rect) {
    const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
    return split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height), rect.width, rect.height,
                               band)
        .list;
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
