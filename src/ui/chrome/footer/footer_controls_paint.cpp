/*
 * Paints a pane's footer controls: the view, sort, group and arrangement buttons, then the
 * side-panel toggle, then the pop-overs, which come last so that they lie over the buttons. A
 * button is painted inside with_button, which handles its clips and fill, and shows its value
 * through slide_labels, which draws one label at rest and two during a change. A pop-over is
 * painted at full size by its body, and draw_popover then shrinks what was appended. Pane, tab,
 * layout and labels are only read from the context; the results are instances added to the draw
 * list.
 */
#include "ui/chrome/footer/footer_controls_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/easing.h"
#include "ui/views/file_view/view_metrics.h"
#include "gpu/shapes.h"
#include "store/settings/view_levels.h"
#include "text/text_layout.h"
#include "ui/chrome/footer/view_mode_order.h"
#include "ui/chrome/footer/footer_controls_geometry.h"
#include "ui/chrome/footer/side_panel_toggle_paint.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/chrome/nav/view_popup_layout.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;
constexpr std::uint8_t kIconChevronDown = 6;
constexpr std::uint8_t kIconCheck = 8;

// Bundles the frame's layers and the context for the helpers below. It holds references only, so
// it must not outlive the call that made it, and its const methods still append to the draw list
// behind the reference.
struct FooterPainter {
  gpu::FrameLayers& layers;
  const FooterControlsContext& ctx;
  gpu::DrawList& list() const { return layers.layers[1]; }
  gpu::Color colour(PaletteRole e, float alpha = 1) const { return gpu::scale_alpha(ctx.palette[e], alpha); }
  void fill(PaletteRole e, float x, float y, float w, float h, float radius, float alpha = 1) const {
    list().rects.push_back(gpu::rect_instance(colour(e, alpha), x, y, w, h, radius));
  }
  void bar(gpu::Color c, float x, float y, float w, float h, float radius) const {
    list().rects.push_back(gpu::rect_instance(c, x, y, w, h, radius));
  }
  void label(const text::TextLayout& text, gpu::Color c, float x, float max_width, float baseline) const {
    draw_text_truncated(list(), text, ctx.labels.ellipsis, c, ctx.glyph_size, x, max_width, baseline);
  }
  float icon_size() const { return std::max(std::round(ctx.font_size), 1.0F); }
  // Pushes on layer 1, the one list() returns, so the clip applies to what the other helpers draw.
  // The caller has to pop it.
  void push_pane_clip() const {
    push_clip_rect(layers, 1, ctx.rect.rect.x, ctx.rect.rect.y, ctx.rect.rect.width, ctx.rect.rect.height);
  }
};

// -1 stands for a view without size classes. Callers raise it to 0 where they need an index or an
// unsigned value.
int size_class_of(const Tab& tab) {
  return tab.view_mode == fs::ViewMode::Icons ? ui::icon_level_class(tab.icon_level) : -1;
}

const text::TextLayout& view_name(const SharedLabels& labels, fs::ViewMode mode, int size_class) {
  switch (mode) {
    case fs::ViewMode::Details: return labels.view_mode_names[0];
    // The names are laid out as details at 0, the four icon classes at 1 to 4, gallery at 5 and
    // columns at 6. The clamp keeps a class of -1 from landing on the details name.
    case fs::ViewMode::Icons: return labels.view_mode_names[1 + static_cast<std::size_t>(std::clamp(size_class, 0, 3))];
    case fs::ViewMode::Gallery: return labels.view_mode_names[5];
    case fs::ViewMode::Columns: return labels.view_mode_names[6];
  }
  // Reached when the mode is none of the named values, which can happen because the previous mode
  // is cast from a stored number.
  return labels.view_mode_names[0];
}

const text::TextLayout& sort_label(const SharedLabels& labels, const Tab& tab, std::uint8_t key) {
  // Keys 1 to 5 stand for column kinds 0 to 4. Key 0 names no column and, like keys above 5, takes
  // the name header's label.
  if (key == 0 || key > 5) return labels.name_header;
  return column_label(labels.column_labels, location_class(tab.location), static_cast<store::ColumnKind>(key - 1));
}

// The zoom kind of a view other than icons: gallery, columns, or list for
// the details view.
std::size_t zoom_slot(fs::ViewMode mode) {
  switch (mode) {
    case fs::ViewMode::Gallery: return static_cast<std::size_t>(store::ViewLevelKind::Gallery);
    case fs::ViewMode::Columns: return static_cast<std::size_t>(store::ViewLevelKind::Columns);
    default: return static_cast<std::size_t>(store::ViewLevelKind::List);
  }
}

// The tab's level in `mode`: its icon level, else the level nearest its
// zoom percent.
std::size_t current_level_index(const Tab& tab, fs::ViewMode mode, std::span<const std::uint16_t> levels) {
  // Also keeps size() - 1 below from wrapping around on an empty list.
  if (levels.empty()) return 0;
  if (mode == fs::ViewMode::Icons) return std::min<std::size_t>(tab.icon_level, levels.size() - 1);
  return store::nearest_level_index(levels, tab.zoom_percent[zoom_slot(mode)]);
}

// Layout positions are relative to the pane; adding the pane's origin puts the button in the
// coordinates the instances use.
Rect absolute(const FooterPainter& p, float x, float width) {
  return Rect{p.ctx.rect.rect.x + x, p.ctx.rect.rect.y + p.ctx.layout.button_y, width, 22.0F};
}

// Draws one button's fill under its two clips and hands the content to
// `content` with the button rect; pops both clips.
template <typename Content>
void with_button(const FooterPainter& p, const Rect& b, bool open, Content&& content) {
  p.push_pane_clip();
  // This clip hides labels that slide out of the button. With font size 16 and spacing 1 it is 24
  // px high, 1 px more than the button above and below; with font size 13 it stays at 22.
  const Rect row = centered_row(b, p.ctx.font_size, p.ctx.spacing);
  push_clip_rect(p.layers, 1, row.x, row.y, row.width, row.height);
  p.fill(open ? PaletteRole::accent : PaletteRole::bg_chrome, b.x, b.y, b.width, b.height, 5);
  // An early return in the content comes back here, so both pops still run. Content that pushes a
  // clip of its own must pop it, or these would remove the wrong ones.
  content();
  pop_clip(p.layers, 1);
  pop_clip(p.layers, 1);
}

// Draws the old and new contents of a button while its value changes,
// else only the new one.
template <typename Draw>
void slide_labels(const LabelSlide& s, Draw&& draw_old, Draw&& draw_new) {
  if (!s.active) {
    draw_new(0.0F, 1.0F);
    return;
  }
  draw_old(s.old_dy, s.old_alpha);
  draw_new(s.new_dy, s.new_alpha);
}

void draw_sort_icon(const FooterPainter& p, gpu::Color c, float x, float cy) {
  constexpr std::array<float, 3> kWidths{12.0F, 8.5F, 5.0F};
  // The tops lie at -5.5, -1 and 3.5, so with 2 px bars the icon reaches from -5.5 to 5.5 and is
  // centred on cy.
  for (std::size_t i = 0; i < kWidths.size(); ++i) p.bar(c, x, cy - 5.5F + 4.5F * static_cast<float>(i), kWidths[i], 2, 0.8F);
}

void draw_group_icon(const FooterPainter& p, gpu::Color c, float x, float cy) {
  for (float top : {-6.0F, 0.0F, 4.0F}) p.bar(c, x, cy + top, 12, 2, 0.8F);
}

void draw_arrangement_icon(const FooterPainter& p, gpu::Color c, float x, float cy) {
  p.bar(c, x, cy - 6, 5, 12, 1);
  p.bar(c, x + 7, cy - 6, 5, 5, 1);
  p.bar(c, x + 7, cy + 1, 5, 5, 1);
}

void draw_view_button(const FooterPainter& p) {
  const Pane& pane = p.ctx.pane;
  const Tab& tab = active_tab(pane);
  const Rect b = absolute(p, p.ctx.layout.view_x, p.ctx.layout.view_width);
  if (!(b.width > 0)) return;
  const bool open = pane.view_options.open;
  with_button(p, b, open, [&] {
    const gpu::Color icon = p.colour(open ? PaletteRole::text : PaletteRole::text_2);
    const gpu::Color text = p.colour(PaletteRole::text);
    const float cy = b.y + b.height / 2;
    const int cls = size_class_of(tab);
    // Too narrow for a label: the icon alone is centred, and the chevron, name and zoom are left
    // out.
    if (b.width < 26.5F) {
      draw_view_mode_icon(p.list(), tab.view_mode, cls, icon, b.x + b.width / 2, cy);
      return;
    }
    const float k = p.icon_size();
    // The same sum vector_icon_width makes for the chevron's kind, capped at 10 px: 8.6 at icon
    // size 16.
    const float l = std::min(std::max(k * 1.6F / 16.0F, 1.2F) + 7.0F * k / 16.0F, 10.0F);
    draw_vector_icon(p.list(), kIconChevronDown, icon, b.x + b.width - 8 - l + l / 2, cy, k);
    // The room between the label's start at 30 px and 6 px before the chevron. A 120 px button
    // with an 8.6 px chevron leaves 67.4; the floor stops it going negative on narrow buttons.
    const float max_width = std::max(b.x + b.width - 14 - l - (b.x + 30), 0.0F);
    const auto content = [&](fs::ViewMode mode, int size_class) {
      // Mode and class are captured by value because they are parameters of the enclosing lambda
      // and are gone once it returns. The rest refers to locals of the button's content, which
      // outlive the drawing.
      return [&, mode, size_class](float dy, float alpha) {
        draw_view_mode_icon(p.list(), mode, size_class, gpu::scale_alpha(icon, alpha), b.x + 15, cy + dy);
        p.label(view_name(p.ctx.labels, mode, size_class), gpu::scale_alpha(text, alpha), b.x + 30, max_width,
                cy + 5 + dy);
      };
    };
    const ViewChange& change = pane.view_change;
    const auto old_mode = static_cast<fs::ViewMode>(change.old_view_mode);
    const int old_class = old_mode == fs::ViewMode::Icons ? change.old_size_class : -1;
    // The rank gives the slide its direction. From details (2) to icons of class 1 (4) the change
    // is +2, so the new label comes in from below; a falling rank brings it from above. Class -1
    // is raised to 0 first, as the cast would turn it into 255.
    const int rank_change = view_mode_rank(tab.view_mode, static_cast<std::uint8_t>(std::max(cls, 0))) -
                            view_mode_rank(old_mode, static_cast<std::uint8_t>(std::max(old_class, 0)));
    const LabelSlide s = label_slide(change.progress, b.height, rank_change < 0 ? -1 : 1, false);
    slide_labels(s, content(old_mode, old_class), content(tab.view_mode, cls));
    // The zoom follows the name while no change slides the labels.
    const std::optional<std::string> zoom = view_zoom_text(tab);
    // The zoom text is looked up among labels already shaped and is not shaped here, so when the
    // cache lacks it no zoom is drawn.
    const text::TextLayout* zoom_label = zoom ? find_label_for_text(p.ctx.labels.cache, *zoom) : nullptr;
    if (s.active || zoom_label == nullptr) return;
    const float name_width = text::text_width(view_name(p.ctx.labels, tab.view_mode, cls));
    // Uses the width the name really takes, at most max_width, so the zoom starts 6 px after a
    // truncated name too.
    const float zoom_x = b.x + 30 + std::min(name_width, max_width) + 6;
    p.label(*zoom_label, gpu::scale_alpha(text, 0.72F), zoom_x, std::max(b.x + b.width - 14 - l - zoom_x, 0.0F),
            cy + 5);
  });
}

// A list button: icon, optional order arrow and the current value's label,
// sliding between the old and new labels.
void draw_sort_button(const FooterPainter& p) {
  const Pane& pane = p.ctx.pane;
  const Tab& tab = active_tab(pane);
  const Rect b = absolute(p, p.ctx.layout.sort_x, p.ctx.layout.sort_width);
  if (!(b.width > 0)) return;
  const bool open = pane.sort_menu.open;
  with_button(p, b, open, [&] {
    const gpu::Color icon = p.colour(open ? PaletteRole::text : PaletteRole::text_2);
    const float cy = b.y + b.height / 2;
    if (b.width < 26.5F) {
      draw_sort_icon(p, icon, b.x + (b.width - 12) / 2, cy);
      return;
    }
    draw_sort_icon(p, icon, b.x + 7, cy);
    const float k = p.icon_size();
    const std::uint8_t arrow = tab.sort_ascending ? 5 : 4;
    // Capped at 9 px: at icon size 16 the arrow would measure 1.6 + 8 = 9.6.
    const float aw = std::min(vector_icon_width(arrow, k), 9.0F);
    const float ax = b.x + b.width - 7 - aw;
    draw_vector_icon(p.list(), arrow, p.colour(open ? PaletteRole::text : PaletteRole::accent), ax + aw / 2, cy, k);
    // Ends 5 px before the arrow. A 100 px button with a 9 px arrow puts the arrow at 84 and
    // leaves 84 - 5 - 25 = 54 px for the label.
    const float max_width = std::max(ax - 5 - (b.x + 25), 0.0F);
    const gpu::Color text = p.colour(PaletteRole::text);
    const auto content = [&](std::uint8_t key) {
      return [&, key](float dy, float alpha) {
        p.label(sort_label(p.ctx.labels, tab, key), gpu::scale_alpha(text, alpha), b.x + 25, max_width, cy + 5 + dy);
      };
    };
    const SortChange& change = pane.sort_change;
    const LabelSlide s = label_slide(change.progress, b.height, change.direction, false);
    slide_labels(s, content(change.old_sort_key), content(static_cast<std::uint8_t>(tab.sort_key)));
  });
}

// The group and arrangement buttons share their shape: an icon dimmed for
// the "off" value and a label that slides half the button height.
template <typename Icon>
void draw_value_button(const FooterPainter& p, const Rect& b, bool open, std::uint8_t value, std::uint8_t old_value,
                       float progress, std::int8_t direction, std::span<const text::TextLayout> names, Icon&& icon_of) {
  if (!(b.width > 0)) return;
  with_button(p, b, open, [&] {
    const gpu::Color icon = p.colour(open ? PaletteRole::text : PaletteRole::text_2, value == 0 ? 0.55F : 1.0F);
    const float cy = b.y + b.height / 2;
    if (b.width < 26.5F) {
      icon_of(icon, b.x + (b.width - 12) / 2, cy);
      return;
    }
    icon_of(icon, b.x + 7, cy);
    const gpu::Color text = p.colour(PaletteRole::text);
    const float max_width = std::max(b.width - 32, 0.0F);
    const auto content = [&](std::uint8_t v) {
      return [&, v](float dy, float alpha) {
        // A value without a name draws no label instead of reading past the end of the names.
        if (v < names.size()) p.label(names[v], gpu::scale_alpha(text, alpha), b.x + 25, max_width, cy + 5 + dy);
      };
    };
    LabelSlide s = label_slide(progress, b.height / 2, direction, true);
    // With the same value on both sides there is nothing to exchange, so the label rests even if
    // the progress is still below 1.
    if (old_value == value) s = {};
    slide_labels(s, content(old_value), content(value));
  });
}

// Frames a pop-over, lets `body` fill it, then shrinks it towards its
// bottom-right corner by its reveal.
template <typename Body>
void draw_popover(const FooterPainter& p, const Rect& local, bool open, float reveal, Body&& body) {
  if (!popover_drawn(open, reveal)) return;
  // Serves as both opacity and scale; the cap keeps a reveal above 1 from enlarging the pop-over
  // past its frame.
  const float a = std::min(reveal, 1.0F);
  const Rect r{p.ctx.rect.rect.x + local.x, p.ctx.rect.rect.y + local.y, local.width, local.height};
  p.push_pane_clip();
  gpu::DrawList& list = p.list();
  // Marks where the pop-over's instances begin, so the scaling further down leaves the buttons
  // already in the list alone. The body may therefore only append to this list.
  const std::size_t rects = list.rects.size();
  const std::size_t glyphs = list.glyphs.size();
  // Gets the full-size frame, also while the pop-over is still drawn smaller.
  occlude_hover(r.x, r.y, r.width, r.height);
  p.fill(PaletteRole::border, r.x, r.y, r.width, r.height, 8, a);
  // The border is the larger fill showing around this one: 1 px inset on each side, with the
  // radius 1 px smaller to match.
  p.fill(PaletteRole::bg_float, r.x + 1, r.y + 1, r.width - 2, r.height - 2, 7, a);
  body(r, a);
  const float right = r.x + r.width, bottom = r.y + r.height;
  // Everything from the marks on is pulled towards the bottom-right corner. At a reveal of 0.5, a
  // 200 px wide frame ending at 300 has its left edge moved from 100 to 200. The pane clip is not
  // scaled and still bounds the result.
  scale_popover_rects(std::span(list.rects).subspan(rects), right, bottom, a);
  scale_popover_glyphs(std::span(list.glyphs).subspan(glyphs), right, bottom, a);
  pop_clip(p.layers, 1);
}

void draw_list_popover(const FooterPainter& p, ToolbarPopup popup, const ToolbarMenu& menu, std::uint8_t current,
                       std::span<const text::TextLayout* const> rows) {
  draw_popover(p, toolbar_popup_rect(p.ctx.layout, popup), menu.open, menu.open_level, [&](const Rect& r, float a) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Rows are 24 px high below a 6 px margin, so row 2 starts 54 px down. Hit-testing of the
      // list has to use the same steps.
      const float top = r.y + 6 + 24 * static_cast<float>(i);
      if (menu.highlighted == i) p.fill(PaletteRole::accent_wash, r.x + 6, top, r.width - 12, 24, 6, a);
      // The row index is compared with the value itself, so callers must pass the rows in the
      // order of their values. A value beyond the rows ticks none.
      if (current == i) {
        draw_vector_icon_centered(p.list(), kIconCheck, r.x + 11, top, 18, 24, p.colour(PaletteRole::accent, a),
                                  p.icon_size());
      }
      p.label(*rows[i], p.colour(PaletteRole::text, a), r.x + 29, std::max(r.width - 41, 0.0F), top + 17);
    }
  });
}

void draw_view_popover(const FooterPainter& p) {
  const Pane& pane = p.ctx.pane;
  const Tab& tab = active_tab(pane);
  const ViewPopupLayout geometry = view_popup_layout(p.ctx.layout);
  // As read here, `hot` is 0 for a mode segment, 1 for the slider, 2 and 3 for the step buttons
  // back and forward, and 4 for the settings button. `flag` then holds the mode's number for 0 and
  // the level's index for 1. Whatever sets these must use the same numbers.
  const ViewOptionsPopover& pop = pane.view_options;
  draw_popover(p, geometry.frame, pop.open, pop.open_level, [&](const Rect& r, float a) {
    const float x = r.x, y = r.y, w = r.width;
    const int cls = size_class_of(tab);
    // Mode row: gallery, columns, details, icons.
    p.fill(PaletteRole::bg_chrome, x + 7, y + 7, w - 14, 36, 5, a);
    // A frame 218 px wide gives segments of 50 px, filled for 48 so that a 2 px gap separates
    // them.
    const float seg = (w - 18) / 4;
    constexpr std::array<fs::ViewMode, 4> kModes{fs::ViewMode::Gallery, fs::ViewMode::Columns, fs::ViewMode::Details,
                                                 fs::ViewMode::Icons};
    for (std::size_t i = 0; i < kModes.size(); ++i) {
      const fs::ViewMode mode = kModes[i];
      const float sx = x + 9 + static_cast<float>(i) * seg;
      const bool current = mode == tab.view_mode;
      // Compares with the mode's enum value and not with its place `i` in the row, as the two
      // orders need not agree.
      const bool hovered = pop.hot == 0 && pop.flag == static_cast<std::uint8_t>(mode);
      gpu::Color icon = p.colour(PaletteRole::text_2, a);
      if (current) {
        p.fill(PaletteRole::accent, sx, y + 9, seg - 2, 32, 6, a);
        icon = gpu::scale_alpha(gpu::Color{0xFFFFFFFFu}, a);
      } else if (hovered) {
        p.fill(PaletteRole::accent_wash, sx, y + 9, seg - 2, 32, 6, a);
        icon = p.colour(PaletteRole::text, a);
      }
      const int mode_class = mode == fs::ViewMode::Icons ? ui::icon_level_class(tab.icon_level) : -1;
      draw_view_mode_icon(p.list(), mode, mode_class, icon, sx + (seg - 2) / 2, y + 21);
      // The gauge of the mode's own level.
      const auto levels = ui::size_levels_for_view(mode);
      const float c = std::min(seg - 8, 18.0F);
      const float tx = sx + (seg - 2 - c) / 2;
      p.bar(gpu::scale_alpha(icon, 0.24F), tx, y + 34, c, 2, 1);
      // A mode with fewer than two levels gets its knob in the middle, which also avoids dividing
      // by zero. Level 2 of 5 gives 0.5, and on an 18 px gauge the 4 px knob then starts 7 px in.
      const float f = levels.size() < 2 ? 0.5F
                                        : static_cast<float>(current_level_index(tab, mode, levels)) /
                                              static_cast<float>(levels.size() - 1);
      p.bar(icon, tx + f * (c - 4), y + 33, 4, 4, 2);
    }
    // Slider of the current mode's levels.
    const auto levels = ui::size_levels_for_view(tab.view_mode);
    const std::size_t n = levels.size();
    const float left = x + 29, width = w - 58, cy = y + 61;
    const bool icons = tab.view_mode == fs::ViewMode::Icons;
    // Only the icons view groups its levels into size classes; other views, and a slider with a
    // single level, get one plain line.
    if (!icons || n < 2) {
      p.fill(PaletteRole::border, left, cy - 1, width, 2, 1, a);
    } else {
      std::size_t run_start = 0, run = 0;
      // Runs one step past the last level so that the final run is drawn as well; testing k < n
      // first keeps that step from reading beyond the levels. Classes 0, 0, 1, 1, 1 draw levels 0
      // to 1 at k = 2 and levels 2 to 4 at k = 5, and alternate runs are fainter so neighbours can
      // be told apart.
      for (std::size_t k = 1; k <= n; ++k) {
        if (k < n && ui::icon_level_class_of(levels, k) == ui::icon_level_class_of(levels, run_start)) continue;
        const float x1 = level_slider_x(run_start, n, left, width), x2 = level_slider_x(k - 1, n, left, width);
        p.fill(PaletteRole::border, x1 - 2.5F, cy - 2.5F, x2 - x1 + 5, 5, 2, run % 2 == 0 ? a : 0.55F * a);
        run_start = k;
        ++run;
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      // Tall ticks mark the first level of each size class in the icons view, and the 100 percent
      // level in the others.
      const bool starts = icons ? k == 0 || ui::icon_level_class_of(levels, k) != ui::icon_level_class_of(levels, k - 1)
                                : levels[k] == 100;
      const float h = starts ? 12.0F : 6.0F;
      p.fill(PaletteRole::text_2, level_slider_x(k, n, left, width) - 0.75F, cy - h / 2, 1.5F, h, 0.8F,
             (starts ? 0.85F : 0.5F) * a);
    }
    const std::size_t at = current_level_index(tab, tab.view_mode, levels);
    // A faint dot previews the hovered level. It is left out on the current level, where the knob
    // sits, and for an index beyond this mode's levels.
    if (pop.hot == 1 && pop.flag != at && pop.flag < n) {
      p.fill(PaletteRole::text, level_slider_x(pop.flag, n, left, width) - 3, cy - 3, 6, 6, 3, 0.55F * a);
    }
    // Drawn after the track, ticks and preview so that it covers them. Without levels the index is
    // 0 and level_slider_x returns the middle of the track.
    p.fill(PaletteRole::accent, level_slider_x(at, n, left, width) - 5, cy - 5, 10, 10, 5, a);
    // Step buttons, only where a step changes the mode.
    for (const int step : {-1, 1}) {
      const auto target = step_view_mode(tab.view_mode, step);
      // When there is no mode in that direction the button is left out altogether, not dimmed.
      if (!target) continue;
      const float bx = step < 0 ? x + 7 : x + w - 23;
      const bool hovered = pop.hot == (step < 0 ? 2 : 3);
      if (hovered) p.fill(PaletteRole::accent_wash, bx, y + 53, 16, 16, 6, a);
      const gpu::Color c = hovered ? p.colour(PaletteRole::text, a) : p.colour(PaletteRole::text_2, 0.42F * a);
      // The button shows the icon of the mode it leads to, at the tab's own icon size if that is
      // the icons view.
      const int target_class = *target == fs::ViewMode::Icons ? ui::icon_level_class(tab.icon_level) : -1;
      draw_view_mode_icon(p.list(), *target, target_class, c, bx + 8, y + 61);
    }
    // Text row: the mode's name.
    p.label(view_name(p.ctx.labels, tab.view_mode, cls), p.colour(PaletteRole::text, a), x + 10, 0.55F * (w - 36),
            y + 89);
    // Settings button: two sliders.
    const bool hovered = pop.hot == 4;
    const float bx = x + w - 23, by = y + 76;
    if (hovered) p.fill(PaletteRole::accent_wash, bx, by, 16, 16, 6, a);
    const gpu::Color c = hovered ? p.colour(PaletteRole::text, a) : p.colour(PaletteRole::text_2, 0.7F * a);
    const float cx = bx + 8, scy = by + 8;
    // The first number shifts a line up or down from the centre; the second places its knob, as a
    // fraction of 8 px of travel along the 11 px line.
    for (const auto& [dy, knob] : {std::pair{-3.0F, 0.68F}, std::pair{3.0F, 0.28F}}) {
      p.bar(c, cx - 5.5F, scy + dy - 0.75F, 11, 1.5F, 0.7F);
      p.bar(c, cx - 4 + knob * 8 - 1.5F, scy + dy - 2, 3, 4, 1);
    }
  });
}

}  // namespace

void draw_view_mode_icon(gpu::DrawList& list, fs::ViewMode mode, int size_class, gpu::Color c, float cx, float cy) {
  auto& rects = list.rects;
  switch (mode) {
    case fs::ViewMode::Details:
      for (int i = 0; i < 3; ++i) rects.push_back(gpu::rect_instance(c, cx - 6, cy - 5.5F + 4.5F * i, 12, 2, 0.8F));
      return;
    case fs::ViewMode::Columns:
      for (int i = 0; i < 3; ++i) rects.push_back(gpu::rect_instance(c, cx - 5.5F + 4.5F * i, cy - 6, 2, 12, 0.8F));
      return;
    case fs::ViewMode::Gallery:
      // The large square spans -6.75 to 2.25 and the small ones below it 4.25 to 6.75, so the icon
      // as a whole is centred on cy.
      rects.push_back(gpu::rect_instance(c, cx - 4.5F, cy - 6.75F, 9, 9, 1.4F));
      for (int i = 0; i < 3; ++i) {
        rects.push_back(gpu::rect_instance(c, cx - 5.75F + 4.5F * i, cy + 4.25F, 2.5F, 2.5F, 0.8F));
      }
      return;
    case fs::ViewMode::Icons: break;
  }
  struct Grid {
    int n;
    float e, g, r;
  };
  // Count per side, square size, gap and radius. The sizes keep the whole grid at 11 to 12 px in
  // each class: 4 x 2 + 3 x 1.15 = 11.45 for the finest, 2 x 5 + 2 = 12 for the 2 by 2 one.
  constexpr std::array<Grid, 4> kGrids{Grid{4, 2.0F, 1.15F, 0.6F}, Grid{3, 2.9F, 1.35F, 0.8F},
                                       Grid{2, 5.0F, 2.0F, 1.0F}, Grid{1, 11.0F, 0.0F, 1.8F}};
  // A class outside 0 to 3, such as -1, is drawn as the 2 by 2 grid.
  const Grid g = size_class >= 0 && size_class < 4 ? kGrids[static_cast<std::size_t>(size_class)] : kGrids[2];
  const float span = static_cast<float>(g.n) * g.e + static_cast<float>(g.n - 1) * g.g;
  for (int row = 0; row < g.n; ++row) {
    for (int col = 0; col < g.n; ++col) {
      rects.push_back(gpu::rect_instance(c, cx - span / 2 + static_cast<float>(col) * (g.e + g.g),
                                         cy - span / 2 + static_cast<float>(row) * (g.e + g.g), g.e, g.e, g.r));
    }
  }
}

void draw_pane_footer_controls(gpu::FrameLayers& layers, const FooterControlsContext& ctx) {
  const FooterPainter p{layers, ctx};
  const Pane& pane = ctx.pane;
  const Tab& tab = active_tab(pane);
  const ToolbarLayout& l = ctx.layout;
  const auto& labels = ctx.labels;

  draw_view_button(p);
  draw_sort_button(p);
  draw_value_button(p, absolute(p, l.group_x, l.group_width), pane.group_menu.open,
                    static_cast<std::uint8_t>(tab.group_by), pane.group_change.old_group_by,
                    pane.group_change.progress, pane.group_change.direction, labels.group_by_labels,
                    [&](gpu::Color c, float x, float cy) { draw_group_icon(p, c, x, cy); });
  draw_value_button(p, absolute(p, l.layout_x, l.layout_width), pane.variant_menu.open, tab.view_variant,
                    pane.variant_change.old_variant, pane.variant_change.progress, pane.variant_change.direction,
                    labels.gallery_layout_labels,
                    [&](gpu::Color c, float x, float cy) { draw_arrangement_icon(p, c, x, cy); });

  draw_side_panel_toggle(layers, ctx);

  // A width of 0 means the button is not laid out; its pop-over is then skipped even if it is
  // still fading.
  if (l.sort_width > 0) {
    std::array<const text::TextLayout*, 6> rows{};
    // Row k holds key k, which the tick and the highlight rely on. The pointers lead into the
    // shared labels, so nothing is copied.
    for (std::uint8_t k = 0; k < rows.size(); ++k) rows[k] = &sort_label(labels, tab, k);
    draw_list_popover(p, ToolbarPopup::Sort, pane.sort_menu, static_cast<std::uint8_t>(tab.sort_key), rows);
  }
  if (l.group_width > 0) {
    std::array<const text::TextLayout*, 6> rows{};
    // Read without a bounds check, so the labels must hold at least six group names; the
    // arrangement list below needs four in the same way.
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = &labels.group_by_labels[k];
    draw_list_popover(p, ToolbarPopup::Group, pane.group_menu, static_cast<std::uint8_t>(tab.group_by), rows);
  }
  if (l.layout_width > 0) {
    std::array<const text::TextLayout*, 4> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = &labels.gallery_layout_labels[k];
    draw_list_popover(p, ToolbarPopup::Layout, pane.variant_menu, tab.view_variant, rows);
  }
  if (l.view_width > 0) draw_view_popover(p);
}

}  // namespace quorin::ui
