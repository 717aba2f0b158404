#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/kit/geometry/rect.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// The global metrics every sidebar rectangle depends on.
struct SidebarMetrics {
  float font_size = 14;
  float scale = 1;
  float top_inset = 0;  // the quick bar's row height
};

inline constexpr float kPanelHeader = 27;
inline constexpr float kPanelGap = 8;
inline constexpr float kRowIndent = 18;
inline constexpr float kFilterHitHeight = 32;
inline constexpr float kTagEditorHeight = 140;

// Widths and the sidebar's rectangle.
float sidebar_target_width(const Sidebar& s, float window_width);
float sidebar_animated_width(const Sidebar& s, float window_width);
bool sidebar_visible(const Sidebar& s, float window_width);
float sidebar_occupied_width(const Sidebar& s, float window_width);
Rect sidebar_rect(Sidebar& s, float window_width, float window_height);
// The pane area `area` (the window inside its margins) less the room the
// sidebar occupies at its left; never a negative width.
Rect beside_sidebar(const Rect& area, const Sidebar& s, float window_width);
Rect sidebar_rect_of(const Sidebar& s, float window_width, float window_height);
bool point_in_sidebar(const Sidebar& s, float window_width, float window_height, float x, float y);
// The width dragged by the resize edge; false when it moved less than 0.5.
bool resize_sidebar_to(Sidebar& s, float window_width, float pointer_x, float grab);

Rect sidebar_filter_rect(const Sidebar& s, const SidebarMetrics& m, float window_width);
Rect filter_mode_button_rect(const Rect& filter, int button);

// Row heights.
float plain_row_height(const SidebarMetrics& m);
float sidebar_row_height(const SidebarSection& section, const SidebarMetrics& m);
float sidebar_item_row_height(const SidebarSection& section, const SidebarRow& row, const SidebarMetrics& m);
float rows_height_before(const SidebarSection& section, std::size_t n, const SidebarMetrics& m);
float min_panel_height(const SidebarMetrics& m);

// One visible sidebar panel laid out; values relative to the sidebar's top.
struct PanelSpan {
  std::size_t panel = 0;
  float top = 0;
  float header_bottom = 0;
  float bottom = 0;
  bool operator==(const PanelSpan&) const = default;
};
using PanelRect = PanelSpan;

bool filter_active(const Sidebar& s);
std::vector<std::size_t> visible_panels(const Sidebar& s);
// Heights of panels by weight in `available`; `collapsed` per panel.
std::vector<float> distribute_panel_heights(const std::vector<float>& weights, const std::vector<bool>& collapsed,
                                            float available);
// Panels with more height than their rows need (`needs`: the header and
// every row) lend the rest to panels with more rows than room, so that a
// short section does not hold space a long one could show rows in; the
// heights of panels that all fit, or that all lack room, stay.
std::vector<float> fit_panels_to_content(std::vector<float> heights, const std::vector<float>& needs,
                                         const std::vector<bool>& collapsed);
std::vector<PanelSpan> layout_sidebar_panels(const Sidebar& s, const SidebarMetrics& m, float sidebar_height);
PanelSpan first_panel_slot(const Sidebar& s, const SidebarMetrics& m, float sidebar_height);
std::optional<PanelSpan> panel_at_y(const std::vector<PanelSpan>& spans, float y);

// The sidebar layout for one window size, computed once and shared by the
// queries below.
struct SidebarFrame {
  const Sidebar* sidebar = nullptr;
  SidebarMetrics metrics{};
  float window_width = 0;
  float window_height = 0;
  Rect rect{};
  std::vector<PanelSpan> spans{};
  // Each panel's overflows, found on first use within this one layout
  // (they walk the shown section's rows).
  mutable std::vector<std::optional<float>> vertical_overflow{};
  mutable std::vector<std::optional<float>> horizontal_overflow{};
};
SidebarFrame sidebar_frame(const Sidebar& s, const SidebarMetrics& m, float window_width, float window_height);

std::optional<PanelRect> panel_rect(const SidebarFrame& f, std::size_t p);
Rect panel_frame_rect(const SidebarFrame& f, std::size_t p);
float panel_content_width(const SidebarFrame& f, std::size_t p);
std::optional<float> panel_header_top(const SidebarFrame& f, std::size_t p);

// Section bodies.
struct ExpandingRows {
  std::size_t first = 0;
  std::size_t count = 0;
  float eased = 0;
  float height = 0;
};
std::optional<ExpandingRows> expanding_rows(const Sidebar& s, std::size_t section, const SidebarMetrics& m);
std::optional<std::size_t> find_row_by_key(const Sidebar& s, std::size_t section, SidebarRowKey key);
float section_body_height(const Sidebar& s, std::size_t section, const SidebarMetrics& m);
float row_offset_in_section(const Sidebar& s, std::size_t section, std::size_t row, const SidebarMetrics& m);
std::optional<std::size_t> row_index_at_offset(const Sidebar& s, std::size_t section, float y,
                                               const SidebarMetrics& m);
float row_drop_fraction(const Sidebar& s, std::size_t section, std::size_t row, float y, const SidebarMetrics& m);
std::optional<float> tag_editor_offset(const Sidebar& s, const SidebarMetrics& m);

struct SectionSpan {
  float top = 0;
  float height = 0;
};
SectionSpan section_span(const SidebarFrame& f, std::size_t section, bool scrolled);

float row_left(const SidebarFrame& f, std::size_t p, std::size_t section);
float row_width(const SidebarFrame& f, std::size_t p, std::size_t section);
std::optional<Rect> row_rect(const SidebarFrame& f, std::size_t section, std::size_t row);
std::optional<Rect> inline_rename_rect(const SidebarFrame& f);
std::optional<Rect> tag_editor_rect(const SidebarFrame& f);

// Panel headers.
struct PanelTab {
  std::size_t section = 0;
  float x = 0;
  float width = 0;
  bool full = true;
};
Rect panel_tab_area(const SidebarFrame& f, std::size_t p);
Rect panel_chevron_rect(const SidebarFrame& f, std::size_t p);
std::optional<Rect> section_button_rect(const SidebarFrame& f, std::size_t p);
std::vector<PanelTab> layout_panel_tabs(const SidebarFrame& f, std::size_t p);
// How much wider the panel's tabs are than their room.
float panel_tab_overflow(const SidebarFrame& f, std::size_t p);
float clamped_tab_scroll(const SidebarFrame& f, std::size_t p);
std::vector<PanelTab> scrolled_panel_tabs(const SidebarFrame& f, std::size_t p);
Rect dragged_tab_rect(const SidebarFrame& f);

// Scrolling.
float hits_top(const SidebarFrame& f, std::size_t p);
// The panel lists the filter's search hits instead of its section.
bool shows_filter_hits(const SidebarFrame& f, std::size_t p);
// Search hit `hit`'s 32-px row as the hit list paints it: 8 px in from the
// sidebar's left, its width less 16; none while no hit list shows or the
// hit is past its end.
std::optional<Rect> filter_hit_rect(const SidebarFrame& f, std::size_t hit);
float panel_vertical_overflow(const SidebarFrame& f, std::size_t p);
float panel_horizontal_overflow(const SidebarFrame& f, std::size_t p);
float panel_scroll(const SidebarFrame& f, std::size_t p);
struct ScrollbarRects {
  Rect track{};
  Rect thumb{};
};
std::optional<ScrollbarRects> vertical_scrollbar(const SidebarFrame& f, std::size_t p);
std::optional<ScrollbarRects> horizontal_scrollbar(const SidebarFrame& f, std::size_t p);
void reveal_row(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height, std::size_t section,
                std::size_t row);
void reveal_filter_hit(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height,
                       std::size_t hit);

// Where a section tab of `dragged` kind lands when let go at the window
// point: a panel's tab strip, a new panel above or below one, or a merge
// into one; none outside the panels.
std::optional<SectionDropTarget> section_drop_target(const SidebarFrame& f, SidebarSectionKind dragged, float x,
                                                     float y);

// Row menus.
Rect popup_menu_rect(const SidebarFrame& f, std::size_t p, std::size_t items, float row_y, float row_height);
struct OpenRowMenu {
  const SidebarRowMenu* menu = nullptr;
  Rect rect{};
};
// The menu of a row of the kind's section, and whichever row menu is open
// (the tag menu, else the Layouts one, else the Bookmarks one).
std::optional<Rect> row_menu_rect(const SidebarFrame& f, SidebarSectionKind kind, const SidebarRowMenu& menu);
std::optional<OpenRowMenu> open_row_menu_rect(const SidebarFrame& f);

}  // namespace quorin::ui
