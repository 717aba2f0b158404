/*
 * Paints one sidebar section's body into layer 0, along with the small glyphs and focus marks that
 * go with it. draw_section sets up the clips, works out where each row lies, including rows that
 * are folding, dragged or pushed down by the tag editor, and hands each row in view to draw_row.
 * That paints the fills first, then the end buttons, whose count decides how much width the label
 * keeps, then label, marks, expander and count. Hover, focus, open menus and inline inputs are
 * read from the Sidebar and never changed here. Later shapes cover earlier ones, so the drawing
 * order matters throughout.
 */
#include "ui/chrome/sidebar/sidebar_section_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/tag_color.h"
#include "text/text_layout.h"
#include "ui/kit/paint/item_label_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/bookmark_ribbon.h"
#include "ui/chrome/sidebar/row_end_buttons.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/tag_editor_paint.h"

namespace quorin::ui {

namespace {

// Width of an end button's cell and of the expander's cell, and the least height of a button's
// hover square.
constexpr float kCell = 18;
// Label width given up for each button place: the 18 of the cell plus 4 of spacing.
constexpr float kButtonRoom = 22;
// These icon numbers are passed straight to draw_vector_icon_centered, so they have to agree with
// the numbering it uses.
constexpr std::uint8_t kIconRemove = 1;
constexpr std::uint8_t kIconExpanded = 6;
constexpr std::uint8_t kIconCollapsed = 7;
constexpr std::uint8_t kIconMore = 12;
constexpr std::uint8_t kIconReload = 13;
constexpr float kSpinnerHalfSweep = 2.0734513F;

using gpu::rect_instance;

// Rounds to whole pixels and never goes below 1, so a tiny font size can't produce an icon of size
// zero.
float section_icon_size(float font_size) { return std::max(1.0F, std::round(font_size)); }

// A row counts as hovered while the pointer is on any of its parts, so its fill and buttons stay
// when the pointer moves from the label onto a button. A new kind of hit inside a row has to be
// listed here too, or the row loses its hover look under it.
bool row_hovered(const Sidebar& s, std::size_t section, std::size_t row) {
  switch (s.hover.kind) {
    case SidebarHit::Row:
    case SidebarHit::RowRemove:
    case SidebarHit::RowExpander:
    case SidebarHit::TagDot:
    case SidebarHit::RowMenu:
    case SidebarHit::LayoutLock:
    case SidebarHit::LayoutReload: return s.hover.first == section && s.hover.second == row;
    default: return false;
  }
}

// Narrower than row_hovered: it matches one kind of hit, so just the button or expander under the
// pointer lights up.
bool hit_on(const Sidebar& s, std::uint8_t kind, std::size_t section, std::size_t row) {
  return s.hover.kind == kind && s.hover.first == section && s.hover.second == row;
}

// Focus names its section by kind, whereas hover names it by index, so the two tests take
// different arguments.
bool row_focused(const Sidebar& s, SidebarSectionKind kind, std::size_t row) {
  const auto& f = s.focus.focus;
  return f && f->kind == SidebarFocusEntry::Kind::Row && f->section_kind == static_cast<std::uint8_t>(kind) &&
         f->row == row;
}

// Two levels of absence: a null pointer means the kind has no inline input at all, and an empty
// optional means it has one that is not open. Callers have to test both before reading the row.
const std::optional<SidebarRowInput>* inline_input_of(const Sidebar& s, SidebarSectionKind kind) {
  switch (kind) {
    case SidebarSectionKind::Layouts: return &s.layout_rename;
    case SidebarSectionKind::Bookmarks: return &s.bookmark_rename;
    case SidebarSectionKind::Places: return &s.network_input;
    case SidebarSectionKind::Tags: return &s.tag_rename;
    default: return nullptr;
  }
}

// A tag colour as a row keeps it: byte 0 the colour's kind (255: none),
// bytes 1 to 3 its payload.
std::optional<gpu::Color> row_tag_colour(std::uint32_t packed) {
  const auto kind = static_cast<std::uint8_t>(packed & 0xFF);
  // Checked before the cast, with rgb taken as the highest kind. The 255 that marks no colour ends
  // here as well.
  if (kind > static_cast<std::uint8_t>(store::TagColor::Kind::rgb)) return std::nullopt;
  // The payload is unpacked from low byte to high: 0x332211 in the upper three bytes gives 0x11,
  // 0x22, 0x33.
  store::TagColor c{.kind = static_cast<store::TagColor::Kind>(kind),
                    .payload = {static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed >> 16),
                                static_cast<std::uint8_t>(packed >> 24)}};
  return store::tag_color_rgba(c);
}

// A padlock from rectangles, its body centred at (cx, cy).
void draw_padlock(std::vector<gpu::RectInstance>& rects, gpu::Color c, float cx, float cy, bool locked) {
  const float body_top = cy - 1.5F;
  rects.push_back(rect_instance(c, cx - 5.5F, body_top, 11, 6.5F, 1.6F));
  const float shackle_top = body_top - 4.6F;
  rects.push_back(rect_instance(c, cx - 3.5F, shackle_top, 7, 1.6F, 0.8F));
  rects.push_back(rect_instance(c, cx - 3.5F, shackle_top, 1.6F, 3.4F, 0.8F));
  // The right leg of the shackle is left out when unlocked, which is the whole difference between
  // the two shapes.
  if (locked) rects.push_back(rect_instance(c, cx + 1.9F, shackle_top, 1.6F, 3.4F, 0.8F));
}

void draw_row_glyph(gpu::DrawList& list, const SidebarColours& c, std::uint8_t glyph, float cx, float cy,
                    float alpha) {
  const auto fade = [&](gpu::Color col) { return gpu::scale_alpha(col, alpha); };
  switch (glyph) {
    case 2:
      list.rects.push_back(rect_instance(fade(c.dim), cx - 5, cy - 7.5F, 10, 15, 2.5F));
      // The two bars use the background colour and come after the body, so they look like slots
      // cut into it.
      list.rects.push_back(rect_instance(fade(c.bg_chrome), cx - 3, cy - 2, 6, 1.2F, 0.6F));
      list.rects.push_back(rect_instance(fade(c.bg_chrome), cx - 3, cy + 1, 6, 1.2F, 0.6F));
      break;
    case 3: draw_network_glyph(list.rects, fade(c.dim), cx, cy); break;
    case 4:
      list.rects.push_back(rect_instance(fade(gpu::scale_alpha(c.dim, 0.5F)), cx - 6, cy - 5.5F, 12, 2.5F, 1));
      list.rects.push_back(rect_instance(fade(c.dim), cx - 6, cy - 2.5F, 12, 8.5F, 1.5F));
      break;
    default:
      // Glyphs 2 to 4 are taken by the cases above, so here the low bit picks the colour: 0 gives
      // an accent dot, 1 and 5 a dim one.
      list.rects.push_back(rect_instance(fade((glyph & 1) != 0 ? c.dim : c.accent), cx - 5, cy - 5, 10, 10, 5));
      break;
  }
}

struct RowPlace {
  float left = 0;
  float right = 0;
  float top = 0;
  float height = 0;
};

// Draws the usage text under the label line and the bar near the row's bottom. The text starts 44
// from the row's left, and its room is the content width less 50, so a width of 200 leaves 150 for
// it.
void draw_usage(gpu::DrawList& list, const SidebarPaintContext& ctx, const SidebarStorageUsage& usage,
                const RowPlace& at, float pad, float content_width) {
  const SidebarMetrics& m = ctx.frame.metrics;
  // A font size of 13 gives 11.05, rounded to 11; a size of 8 would give 7 and is raised to 9 to
  // stay legible.
  const float small = std::max(std::round(0.85F * m.font_size), 9.0F);
  const float room = content_width - 50;
  const text::TextLayout* texts[] = {&usage.used_total, &usage.free, &usage.percent};
  // The candidates are tried in order and the first that fits wins. The percent text is preset so
  // that something is still shown, cut with an ellipsis if there is one, when none of them fits.
  const text::TextLayout* shown = texts[2];
  for (const text::TextLayout* t : texts) {
    if (text::text_width(*t) <= room) {
      shown = t;
      break;
    }
  }
  const float baseline = at.top + pad + 8 * m.scale + m.font_size + 0.9F * small;
  const auto size = static_cast<std::uint16_t>(small);
  if (ctx.ellipsis != nullptr && text::text_width(*shown) > room) {
    draw_text_truncated(list, *shown, *ctx.ellipsis, ctx.colours.dim, size, at.left + 44, std::max(room, 0.0F),
                        baseline);
  } else {
    draw_text_buffer(list, *shown, ctx.colours.dim, size, at.left + 44, baseline);
  }
  const float bar_x = at.left + 22;
  const float bar_w = std::max(at.right - 4 - bar_x, 0.0F);
  const float bar_y = at.top + at.height - 8;
  list.rects.push_back(rect_instance(ctx.colours.track, bar_x, bar_y, bar_w, 3, 1.5F));
  const float fraction = std::clamp(usage.used_fraction, 0.0F, 1.0F);
  const float used = fraction * bar_w;
  // A used part of half a pixel or less is skipped, leaving just the track. With a bar 100 wide, a
  // fraction of 0.004 gives 0.4 and draws no fill.
  if (used > 0.5F) {
    // The full-use colour starts at exactly 0.9, compared after clamping, so a fraction above 1
    // also gets it.
    const gpu::Color fill = fraction >= 0.9F ? ctx.colours.accent_full_use : ctx.colours.accent;
    list.rects.push_back(rect_instance(fill, bar_x, bar_y, used, 3, 1.5F));
  }
}

// One end button: its hover square, then its icon.
void draw_end_button(gpu::DrawList& list, const SidebarPaintContext& ctx, std::uint8_t icon, float x,
                     const RowPlace& at, bool hovered) {
  // The square is 8 shorter than the band but at least 18: a band of 30 gives 22, a band of 21
  // gives 18. It is centred on the band, so it overhangs evenly if the band is lower than 18.
  const float h = std::max(at.height - 8, kCell);
  if (hovered) list.rects.push_back(rect_instance(ctx.colours.hover, x, at.top + (at.height - h) / 2, kCell, h, 6));
  draw_vector_icon_centered(list, icon, x, at.top, kCell, at.height, hovered ? ctx.colours.text : ctx.colours.dim,
                            section_icon_size(ctx.frame.metrics.font_size));
}

// One sidebar row being painted: row `r` of section `i`.
struct SidebarRowPaint {
  gpu::DrawList& list;
  const SidebarPaintContext& ctx;
  const Sidebar& s;
  const SidebarSection& sec;
  const SidebarRow& row;
  std::size_t i;
  std::size_t r;
  const RowPlace& at;
  float line;  // the height of the row's text line
  float pad;   // from the row's top to its text line
  bool active;  // hovered or focused
  bool editing;  // an inline input stands in for its label
};

// The end buttons the row shows, right to left; how many places they take.
int draw_row_end_buttons(const SidebarRowPaint& p) {
  const Sidebar& s = p.s;
  const SidebarSection& sec = p.sec;
  const SidebarRow& row = p.row;
  const SidebarColours& c = p.ctx.colours;
  const bool child = row.tree_kind == TreePayloadKind::Child;
  int buttons = 0;
  // Buttons are centred on the text line and not on the whole row, so they stay level with the
  // label even where a row is taller than its line.
  const RowPlace button_band{p.at.left, p.at.right, p.at.top + p.pad, p.line};
  // Bookmarks split between the two tests: a plain path outside any tree gets the remove button,
  // while folders and tree children get the menu button. A place is removable only if the callback
  // is set and accepts its path.
  const bool removable = (sec.kind == SidebarSectionKind::Recents && !child) ||
                         (sec.kind == SidebarSectionKind::Bookmarks && row.row_kind == SidebarRowKind::Path && !child) ||
                         (sec.kind == SidebarSectionKind::Places && !child && p.ctx.user_network_place &&
                          p.ctx.user_network_place(row.path));
  // Each menu button is withheld while its own menu is open, and for tags while the editor is open
  // as well.
  const bool has_menu = (sec.kind == SidebarSectionKind::Tags && !s.tag_editor && !s.tag_menu) ||
                        (sec.kind == SidebarSectionKind::Layouts && !s.layout_menu) ||
                        (sec.kind == SidebarSectionKind::Bookmarks &&
                         (row.row_kind == SidebarRowKind::BookmarkFolder || child) && !s.bookmark_menu);
  const bool lock = row.lock != kRowNoLock;
  const RowEndButtons places = row_end_buttons(p.at.right, lock);
  if (p.active && !p.editing && removable) {
    draw_end_button(p.list, p.ctx, kIconRemove, places.end.left, button_band,
                    hit_on(s, SidebarHit::RowRemove, p.i, p.r));
    ++buttons;
  } else if (p.active && !p.editing && has_menu) {
    draw_end_button(p.list, p.ctx, kIconMore, places.end.left, button_band, hit_on(s, SidebarHit::RowMenu, p.i, p.r));
    ++buttons;
  }
  // Only Layouts rows have the lock and reload buttons, and a row being renamed shows neither.
  if (sec.kind != SidebarSectionKind::Layouts || p.editing) return buttons;
  const bool locked = row.lock == kRowLockLocked;
  const bool shown = p.active && !s.layout_menu;
  // A locked layout shows its padlock at all times; an unlocked one shows it just while the row is
  // active and no layout menu is open.
  if (lock && (locked || shown)) {
    const float x = places.lock.left;
    const bool over = hit_on(s, SidebarHit::LayoutLock, p.i, p.r);
    const float h = std::max(p.line - 8, kCell);
    if (over) p.list.rects.push_back(rect_instance(c.hover, x, button_band.top + (p.line - h) / 2, kCell, h, 6));
    draw_padlock(p.list.rects, over || locked ? c.text : c.dim, x + kCell / 2, button_band.top + p.line / 2, locked);
    // The count is of places from the right edge, not of buttons drawn. A locked row without hover
    // draws only the padlock, yet returns 2, so the label stops before the lock's place and not
    // under it.
    buttons = std::max(buttons, 2);
  }
  // Reload is offered on the active layout's row when that row is not also the current layout's
  // row.
  const bool active_layout = s.active_layout_row == p.r && s.current_layout_row != p.r;
  if (active_layout && shown) {
    draw_end_button(p.list, p.ctx, kIconReload, places.reload.left, button_band,
                    hit_on(s, SidebarHit::LayoutReload, p.i, p.r));
    // The reload button sits one place further left when the row has a lock, so the places taken
    // are 3 with it and 2 without.
    buttons = lock ? 3 : 2;
  }
  return buttons;
}

// The tag's colour dot, the mark of the active layout or tab, and the
// row's glyph, in the label's icon cell.
void draw_row_marks(const SidebarRowPaint& p, float label_x, float line_mid) {
  const SidebarColours& c = p.ctx.colours;
  if ((p.row.colour & 0xFF) != 0xFF) {
    if (const auto dot = row_tag_colour(p.row.colour)) {
      p.list.rects.push_back(rect_instance(*dot, label_x + 6.5F, line_mid - 5.5F, 11, 11, 5.5F));
    } else {
      // A colour that is set but can't be resolved becomes a ring: a disc of 11 in the border
      // colour with a background disc of 8 on top, leaving a rim of 1.5.
      p.list.rects.push_back(rect_instance(c.border, label_x + 6.5F, line_mid - 5.5F, 11, 11, 5.5F));
      p.list.rects.push_back(rect_instance(c.bg_chrome, label_x + 8, line_mid - 4, 8, 8, 4));
    }
  }
  const bool marked = (p.sec.kind == SidebarSectionKind::Layouts && p.s.active_layout_row == p.r) ||
                      (p.sec.kind == SidebarSectionKind::OpenTabs && p.s.open_tabs_active_row == p.r);
  if (marked) p.list.rects.push_back(rect_instance(c.accent, label_x + 9, line_mid - 3, 6, 6, 3));
  if (p.row.glyph != kRowNoGlyph) draw_row_glyph(p.list, c, p.row.glyph, label_x + 12, line_mid, 1);
}

// The expander or, while an unfolded node's sub-folders are being read,
// the spinner in its cell.
void draw_row_expander(const SidebarRowPaint& p, float cell_x, float line_mid) {
  const SidebarColours& c = p.ctx.colours;
  const SidebarRow& row = p.row;
  // Without the callback the row is taken as loaded and keeps its normal expander. Collapsed nodes
  // never show the spinner, even if their children are unknown.
  const bool loading = row.expander == kRowExpanded && row.tree_kind != TreePayloadKind::None &&
                       p.ctx.node_children_known && !p.ctx.node_children_known(row.node_id);
  if (loading) {
    p.list.rects.push_back(gpu::arc_instance(c.dim, cell_x + kCell / 2, line_mid, 4.5F, 1.6F, p.s.spinner_angle,
                                             kSpinnerHalfSweep));
  } else if (row.expander != kRowNoExpander) {
    const bool over = hit_on(p.s, SidebarHit::RowExpander, p.i, p.r);
    if (over) p.list.rects.push_back(rect_instance(c.hover, cell_x + 1, line_mid - 8, 16, 16, 6));
    draw_vector_icon_centered(p.list, row.expander == kRowExpanded ? kIconExpanded : kIconCollapsed, cell_x,
                              p.at.top + p.pad, kCell, p.line, over ? c.text : c.dim,
                              section_icon_size(p.ctx.frame.metrics.font_size));
  }
}

// Paints one row at the place it is given, which may be a slid or folding position. It does no
// clipping or visibility test itself, so draw_section has to do both first.
void draw_row(gpu::DrawList& list, const SidebarPaintContext& ctx, std::size_t i, std::size_t r, const RowPlace& at,
              float content_width) {
  const Sidebar& s = *ctx.frame.sidebar;
  const SidebarSection& sec = s.sections[i];
  const SidebarRow& row = sec.rows[r];
  const SidebarColours& c = ctx.colours;
  const SidebarMetrics& m = ctx.frame.metrics;
  const float line = 8 * m.scale + m.font_size;
  const float pad = row.usage ? 4.0F : (at.height - line) / 2;
  const bool hovered = row_hovered(s, i, r);
  const bool focused = row_focused(s, sec.kind, r);
  const auto* input_slot = inline_input_of(s, sec.kind);
  const bool editing = input_slot != nullptr && input_slot->has_value() && (*input_slot)->row == r;

  // Row fills.
  const bool current = !row.path.empty() && row.path == s.current_folder;
  if (current) {
    list.rects.push_back(
        rect_instance(hovered ? c.selected_hover : c.selected, at.left, at.top + 2, at.right - at.left, at.height - 4, 5));
  } else if (hovered) {
    list.rects.push_back(rect_instance(c.hover, at.left, at.top + 2, at.right - at.left, at.height - 4, 5));
  }
  // Comes after the selected and hover fills so that the focus mark covers them.
  if (focused) draw_focus_row(list.rects, c.selected, c.accent, at.left, at.top + 2, at.right - at.left, at.height - 4);

  const SidebarRowPaint paint{.list = list, .ctx = ctx, .s = s, .sec = sec, .row = row, .i = i, .r = r, .at = at,
                              .line = line, .pad = pad, .active = hovered || focused, .editing = editing};
  // Has to run before the label is laid out, because the number of places it returns sets the
  // label's width and whether the count is shown.
  const int buttons = draw_row_end_buttons(paint);
  if (row.usage) draw_usage(list, ctx, *row.usage, at, pad, content_width);

  // Icon and label.
  const float depth = static_cast<float>(row.depth) * kRowIndent;
  const float label_x = at.left + kRowIndent + depth;
  // The count and the end buttons share the right end of the row, so the count gives way as soon
  // as one place is taken.
  const bool count_shown = row.count_label && buttons == 0 && !editing;
  const float count_room = count_shown ? text::text_width(*row.count_label) + 8 : 0.0F;
  // Each button place costs 22, so a layout row with lock and reload gives up 66. Deep nesting in
  // a narrow panel can make this negative, hence the clamp where it is used.
  const float name_room = at.right - (label_x + kItemLabelTextOffset) - count_room -
                          kButtonRoom * static_cast<float>(buttons);
  if (!editing) {
    draw_item_label(list, ItemLabel{.icon = row.icon ? &*row.icon : nullptr,
                                    .icons = ctx.icons,
                                    .name = &row.label,
                                    .ellipsis = ctx.ellipsis,
                                    .x = label_x,
                                    .y = at.top + pad,
                                    .row_height = line,
                                    .max_width = std::max(name_room, 0.0F),
                                    .fade = 1,
                                    .colour = c.text,
                                    .pixel_size = ctx.glyph_size});
  }
  const float line_mid = at.top + pad + line / 2;
  draw_row_marks(paint, label_x, line_mid);
  // Placed from the depth alone, one indent to the left of the label, so expanders step inwards
  // together with their labels.
  draw_row_expander(paint, at.left + depth, line_mid);
  if (count_shown) {
    const float w = text::text_width(*row.count_label);
    draw_text_buffer(list, *row.count_label, c.dim, ctx.glyph_size, at.right - 6 - w, at.top + pad + 0.72F * line);
  }
}

}  // namespace

// The fill goes in first so that the accent bar stays visible on top of it.
void draw_focus_row(std::vector<gpu::RectInstance>& rects, gpu::Color fill, gpu::Color accent, float x, float y,
                    float width, float height) {
  rects.push_back(rect_instance(fill, x, y, width, height, 6));
  rects.push_back(rect_instance(accent, x, y, 2, height, 1));
}

void draw_section_glyph(gpu::DrawList& list, SidebarSectionKind kind, gpu::Color colour, float x, float centre_y) {
  auto& r = list.rects;
  const float y = centre_y - 6;
  // Offsets count from the top left of the 12 by 12 square, so a shape stays inside it when offset
  // plus size is at most 12, as with the right column of Layouts: 6.5 + 5.5.
  const auto box = [&](float dx, float dy, float w, float h, float radius, float alpha = 1) {
    r.push_back(rect_instance(gpu::scale_alpha(colour, alpha), x + dx, y + dy, w, h, radius));
  };
  switch (kind) {
    case SidebarSectionKind::Layouts:
      box(0, 1, 5.5F, 10, 1.5F);
      box(6.5F, 1, 5.5F, 4.5F, 1.5F);
      box(6.5F, 6.5F, 5.5F, 4.5F, 1.5F);
      break;
    case SidebarSectionKind::Recents:
      // A faint disc with two opaque bars on it as clock hands. They meet at 6.75 both ways, where
      // the upright one ends and the level one begins.
      box(0, 0, 12, 12, 6, 0.35F);
      box(5.25F, 2.2F, 1.5F, 4.55F, 0.75F);
      box(6.75F, 5.25F, 2.4F, 1.5F, 0.75F);
      break;
    case SidebarSectionKind::Bookmarks:
      draw_bookmark_ribbon(list, colour, true, x + 6, centre_y, 12);
      break;
    case SidebarSectionKind::Tags:
      box(0.5F, 1, 7, 7, 3.5F);
      box(7.5F, 7.5F, 4.5F, 4.5F, 2.25F);
      break;
    case SidebarSectionKind::Storage:
      box(0, 1.5F, 12, 4, 2);
      box(0, 6.5F, 12, 4, 2);
      break;
    case SidebarSectionKind::Places:
      box(2, 0.5F, 8, 8, 4);
      box(5.25F, 8.5F, 1.5F, 3, 0.75F);
      break;
    case SidebarSectionKind::OpenTabs:
      box(0, 0.5F, 5.5F, 3, 1);
      box(6.5F, 0.5F, 5.5F, 3, 1, 0.45F);
      box(0, 4.5F, 12, 7.5F, 1.5F);
      break;
    case SidebarSectionKind::None: break;
  }
}

// An unknown section or panel draws nothing, and both checks come before the first clip is pushed.
// From there on each push needs its pop on every path, which is why the row loop skips rows only
// before pushing a clip of its own.
void draw_section(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, std::size_t section, std::size_t p) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  if (section >= s.sections.size()) return;
  const auto panel = panel_rect(f, p);
  if (!panel) return;
  const SidebarSection& sec = s.sections[section];
  const SidebarMetrics& m = f.metrics;
  const Rect frame = panel_frame_rect(f, p);
  const float body_top = f.rect.y + panel->header_bottom;
  const float body_height = panel->bottom - panel->header_bottom;
  const float content_width = panel_content_width(f, p);
  gpu::DrawList& list = layers.layers[0];
  push_clip_rect(layers, 0, frame.x, body_top + 2, frame.width, body_height);
  if (body_height > 0.5F) {
    push_clip_rect(layers, 0, frame.x + 8, body_top + 2, content_width, body_height);
    const SectionSpan span = section_span(f, section, true);
    const float origin = f.rect.y + span.top;
    const float left = row_left(f, p, section);
    const float right = left + row_width(f, p, section);
    const float visible_top = body_top;
    const float visible_bottom = body_top + body_height;
    // An empty bookmarks list shows a hint placed like a plain row's label, but only when an
    // ellipsis layout is there to cut it with.
    if (sec.kind == SidebarSectionKind::Bookmarks && sec.rows.empty()) {
      const float h = plain_row_height(m);
      const float y = origin + (h - (8 * m.scale + m.font_size)) / 2 + 0.75F * (8 * m.scale + m.font_size);
      if (ctx.ellipsis != nullptr) {
        draw_text_truncated(list, s.status.no_bookmarks, *ctx.ellipsis, ctx.colours.dim, ctx.glyph_size,
                            left + kRowIndent, std::max(right - left - kRowIndent, 0.0F), y);
      }
    }
    // Row tops follow incrementally: the tag editor pushes the rows after
    // its row down, and a folding run lets the rows after it rise while
    // its own rows are cut at its shrinking bottom.
    const auto run = expanding_rows(s, section, m);
    const std::optional<std::size_t> editor_row =
        sec.kind == SidebarSectionKind::Tags && s.tag_editor ? std::optional(s.tag_editor->row) : std::nullopt;
    float run_top = 0;
    float plain_top = 0;
    // Saved layouts being dragged into another order slide; the dragged
    // one is drawn last, above them, where the pointer holds it.
    const std::vector<float>* slide = sec.kind == SidebarSectionKind::Layouts && s.layout_row_slide
                                          ? &*s.layout_row_slide
                                          : nullptr;
    const auto& drag = s.row_drag;
    // Set only if a slide exists, so the code after the loop may dereference the slide once it has
    // seen this.
    const std::optional<std::size_t> carried =
        slide != nullptr && drag && drag->started && drag->section_kind == SidebarSectionKind::Layouts
            ? std::optional(drag->row)
            : std::nullopt;
    for (std::size_t r = 0; r < sec.rows.size(); ++r) {
      const float h = sidebar_item_row_height(sec, sec.rows[r], m);
      float top = plain_top;
      // Advanced before any skip, so hidden, carried and slid rows still count towards the tops of
      // the rows after them.
      plain_top += h;
      if (slide != nullptr && r < slide->size()) {
        // Left for after the loop. A row beyond the end of the slide list is not skipped here but
        // drawn in its plain place, and the check after the loop leaves it out, so it is not drawn
        // twice.
        if (r == carried) continue;
        top = (*slide)[r];
      }
      if (editor_row && r > *editor_row) top += kTagEditorHeight;
      const bool in_run = run && r >= run->first && r < run->first + run->count;
      if (run && r == run->first) run_top = top;
      // With a run 120 high and eased at 0.25, the rows after it rise by 90 and the run is cut 30
      // below its top, so the two edges meet.
      if (run && r >= run->first + run->count) top -= (1 - run->eased) * run->height;
      const float y = origin + top;
      // Rows inside the run do not end the loop, because the rows after it are pulled up and may
      // still be in view although the run's last rows lie below the bottom.
      if (y > visible_bottom && !in_run) {
        // Slid tops need not follow row order, so a row below the view says nothing about the next
        // one and the loop has to go on.
        if (slide != nullptr && r < slide->size()) continue;
        break;
      }
      if (y + h < visible_top) continue;
      if (in_run) {
        const float cut = origin + run_top + run->eased * run->height;
        if (y >= cut) continue;
        // The clip lets a row that straddles the cut show just its upper part, so it does not
        // paint over the risen rows below.
        push_clip_rect(layers, 0, frame.x + 8, origin + run_top, content_width, std::max(cut - origin - run_top, 0.0F));
        draw_row(list, ctx, section, r, RowPlace{left, right, y, h}, content_width);
        pop_clip(layers, 0);
      } else {
        draw_row(list, ctx, section, r, RowPlace{left, right, y, h}, content_width);
      }
    }
    // The carried row gets an opaque backing first: a border rectangle one pixel larger on each
    // side, then the floating background, so the rows it passes over don't show through its text.
    if (carried && *carried < slide->size() && *carried < sec.rows.size()) {
      const float h = sidebar_item_row_height(sec, sec.rows[*carried], m);
      const float y = origin + (*slide)[*carried];
      list.rects.push_back(rect_instance(ctx.colours.border, left - 1, y + 1, right - left + 2, h - 2, 7));
      list.rects.push_back(rect_instance(ctx.colours.bg_float, left, y + 2, right - left, h - 4, 6));
      draw_row(list, ctx, section, *carried, RowPlace{left, right, y, h}, content_width);
    }
    if (editor_row) {
      // Drawn in the gap the loop left by moving the rows after the edited one down by
      // kTagEditorHeight, and still inside the content clip, so it is cut at the body's edges as
      // the rows are.
      if (const auto offset = tag_editor_offset(s, m)) {
        draw_tag_editor(list, ctx, TagEditorPaintPlace{.top = origin + *offset, .content_x = frame.x + 16,
                                                       .content_width = content_width});
      }
    }
    pop_clip(layers, 0);
  }
  pop_clip(layers, 0);
}

}  // namespace quorin::ui
