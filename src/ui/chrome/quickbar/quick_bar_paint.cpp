/*
 * Paints the bar into one layer and its pop-up lists and dragged item into the next. Both passes
 * work out the layout and the drop slot again from the same bar and context, so they agree as long
 * as neither changes in between. The bar pass leaves out the dragged cell, and the pop-up pass
 * draws it at the slot's position. Drop-down labels are looked up in the window's label cache
 * under quick_bar_entry_label_key, the key that input handling stored them with.
 */
#include "ui/chrome/quickbar/quick_bar_paint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/lists/list_scrollbar.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_cell.h"
#include "ui/chrome/quickbar/quick_bar_drag.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/kit/labels/fixed_labels.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr std::size_t kBarLayer = 0;
constexpr std::size_t kPopupLayer = 1;

std::uint16_t pixel_size(float font_size) {
  // Rounds to a whole pixel size and never returns 0, even for a tiny font.
  return static_cast<std::uint16_t>(std::max(std::round(font_size), 1.0F));
}

QuickBarLayout window_layout(const QuickBar& bar, const QuickBarPaintContext& ctx) {
  return layout_item_strip(bar, ctx.window_width, ctx.sidebar_width, ctx.metrics);
}

bool icon_shown(const QuickBarCell& cell, store::QuickBarLabels labels) {
  // In text mode an icon stays only on cells with a drop-down.
  return cell.icon != kNoIcon && (labels != store::QuickBarLabels::text || cell.has_dropdown);
}

bool label_shown(const QuickBarCell& cell, store::QuickBarLabels labels) {
  switch (cell.kind) {
    case QuickBarCellKind::command:
    case QuickBarCellKind::bookmark:
    case QuickBarCellKind::folder: return true;
    case QuickBarCellKind::separator:
    case QuickBarCellKind::spring: return false;
    // An action without an icon keeps its label even in icon mode, since the cell would otherwise
    // be blank.
    case QuickBarCellKind::action: return labels != store::QuickBarLabels::icon || cell.icon == kNoIcon;
  }
  return false;
}

// A row's label and the pixel size it was shaped at (none: the UI font's).
struct PopupLabel {
  // Borrowed from the bar's cells or the label cache, so it must not outlive them. Null leaves the
  // row without text.
  const text::TextLayout* label = nullptr;
  std::optional<std::uint16_t> size{};
};

// One pop-up list: up to 12 rows from the clamped first row, a scrollbar
// when some are out of view.
template <typename Label, typename Highlighted>
void draw_popup_list(gpu::DrawList& list, const QuickBarPaintContext& ctx, const Rect& r, std::size_t count,
                     std::size_t stored_first, Label label_of, Highlighted highlighted) {
  const store::ThemePalette& p = ctx.palette;
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_float], r.x, r.y, r.width, r.height, 6));
  occlude_hover(r.x, r.y, r.width, r.height);
  const float rh = quick_bar_popup_row_height(ctx.metrics);
  // Clamped in the same way as in quick_bar_hit, so the row drawn under the pointer is the one a
  // hit reports.
  const std::size_t first = quick_bar_popup_first_row(stored_first, count);
  const std::size_t visible = std::min(count, kQuickBarPopupRows);
  const std::uint16_t px = pixel_size(ctx.metrics.font);
  for (std::size_t k = 0; k < visible && first + k < count; ++k) {
    const std::size_t row = first + k;
    const float top = r.y + 4.0F + static_cast<float>(k) * rh;
    if (highlighted(row)) list.rects.push_back(gpu::rect_instance(quick_bar_highlight(p), r.x, top, r.width, rh, 0));
    if (const auto [label, size] = label_of(row); label != nullptr) {
      // The text is inset by 8 on both sides, and its vertical position is rounded to a whole
      // pixel.
      draw_text_truncated(list, *label, ctx.ellipsis, p[PaletteRole::text_2], size.value_or(px), r.x + 8.0F,
                          r.width - 16.0F, std::round(top + 0.75F * rh));
    }
  }
  if (const auto bar = list_scrollbar(count, visible, first, r, rh)) draw_list_scrollbar(list.rects, p, *bar, 1.0F);
}

// The dragged cell at the slot's position, above both lists.
void draw_dragged_item(gpu::DrawList& list, const QuickBar& bar, const QuickBarLayout& layout,
                       const QuickBarDropSlot& slot, const QuickBarPaintContext& ctx) {
  if (slot.kind == QuickBarDropKind::no_drag || slot.cell >= bar.cells.size()) return;
  const auto it = std::ranges::find(layout.items, slot.cell, &QuickBarItemRect::cell);
  // The dragged cell needs a laid-out rect to take its size from. A cell hidden in the overflow
  // has none and is not drawn.
  if (it == layout.items.end()) return;
  const store::ThemePalette& p = ctx.palette;
  const Rect r{slot.x, slot.y, it->rect.width, it->rect.height};
  // The outline lies one pixel outside the item, and the background goes in before the highlight
  // and the content that stand on it.
  gpu::outline_into(p[PaletteRole::border], list.rects, r.x - 1, r.y - 1, r.width + 2, r.height + 2, 1, 7);
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_float], r.x, r.y, r.width, r.height, 6));
  list.rects.push_back(gpu::rect_instance(quick_bar_highlight(p), r.x, r.y, r.width, r.height, 6));
  draw_quick_bar_item(bar.labels, list, bar.cells[slot.cell], r, p[PaletteRole::text_2], ctx.ellipsis);
}

// Finds where a cell stands while bar.slide is set; without a value the cell keeps its place in
// the layout.
std::optional<QuickBarSlidePos> slide_of(const QuickBar& bar, std::size_t cell) {
  if (!bar.slide) return std::nullopt;
  const auto it = std::ranges::find(*bar.slide, cell, &QuickBarSlidePos::cell);
  if (it == bar.slide->end()) return std::nullopt;
  return *it;
}

}  // namespace

// Folders are told apart by id and bookmarks by path, so two bookmarks with the same path share
// one cached label, and the one shaped last wins.
std::string quick_bar_entry_label_key(const QuickBarDropDownEntry& entry) {
  // The leading byte keeps these keys apart from any text shaped for itself.
  if (entry.is_folder) return "\x02quick-bar-folder:" + std::to_string(entry.folder_id);
  return "\x02quick-bar-bookmark:" + entry.path.value_or(std::string{});
}

gpu::Color quick_bar_highlight(const store::ThemePalette& palette) { return palette[PaletteRole::accent_wash]; }

void draw_quick_bar_item(store::QuickBarLabels labels, gpu::DrawList& list, const QuickBarCell& cell, const Rect& rect,
                         gpu::Color color, const text::TextLayout& ellipsis) {
  const float r = cell.scale;
  const bool icon = icon_shown(cell, labels);
  const bool label = label_shown(cell, labels) && cell.label.has_value();
  float label_x = rect.x + 8.0F * r;
  // At scale 1 an item 100 wide gives its label 84 without an icon, 64 beside a drop-down icon on
  // the right, and 60 after an icon on the left.
  float label_width = std::max(rect.width - 16.0F * r, 0.0F);
  // This asks whether the mode shows a label, not whether one has been shaped. An icon whose label
  // is still missing thus keeps its place at the side instead of jumping to the centre.
  if (icon && !label_shown(cell, labels)) {
    draw_vector_icon_centered(list, cell.icon, rect.x, rect.y, rect.width, rect.height, color, cell.font_size);
  } else if (icon) {
    const float icon_width = 28.0F * r;
    if (cell.has_dropdown) {
      draw_vector_icon_centered(list, cell.icon, rect.x + rect.width - icon_width, rect.y, icon_width, rect.height,
                                color, cell.font_size);
      label_width = std::max(rect.width - 36.0F * r, 0.0F);
    } else {
      draw_vector_icon_centered(list, cell.icon, rect.x, rect.y, icon_width, rect.height, color, cell.font_size);
      label_x = rect.x + 32.0F * r;
      label_width = std::max(rect.width - 40.0F * r, 0.0F);
    }
  }
  // The icon is already drawn by now, so a cell without a shaped label still shows it.
  if (!label) return;
  draw_text_truncated(list, *cell.label, ellipsis, color, pixel_size(cell.font_size), label_x, label_width,
                      std::round(rect.y + 0.75F * rect.height));
}

void draw_quick_bar(gpu::FrameLayers& frame, const QuickBar& bar, const QuickBarPaintContext& ctx) {
  const QuickBarLayout layout = window_layout(bar, ctx);
  const Rect& b = layout.bar;
  // Written as a negated comparison so that a height that is not a number also stops here.
  if (!(b.height > 0.0F) || bar.style.rows == 0) return;
  const store::ThemePalette& p = ctx.palette;
  const gpu::Color highlight = quick_bar_highlight(p);
  // Pushed after the early return and popped at the end, so nothing in between may return without
  // popping it.
  gpu::push_clip_rect(frame, kBarLayer, b.x, b.y, b.width, b.height);
  gpu::DrawList& list = frame.layers[kBarLayer];
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_chrome], b.x, b.y, b.width, b.height, 0));
  if (bar.file_drop.tag == QuickBarFileDrop::Tag::whole_bar) {
    // Two filled rects make a frame one pixel wide: the border colour first, then the bar's
    // background inset by one more pixel with a radius one smaller.
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::border], b.x + 1, b.y + 1, b.width - 2, b.height - 2, 6));
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_chrome], b.x + 2, b.y + 2, b.width - 4, b.height - 4, 5));
  }
  const QuickBarView view{.bar = bar, .layout = layout, .width = ctx.window_width, .metrics = ctx.metrics};
  const QuickBarDropSlot slot = quick_bar_drop_slot(ctx.capture, ctx.pointer_x, ctx.pointer_y, LaidOutQuickBar(view));
  const bool dragging = slot.kind != QuickBarDropKind::no_drag;
  for (const QuickBarItemRect& item : layout.items) {
    // The dragged cell is left to draw_quick_bar_popups, which puts it above the lists. Without
    // this check it would show twice.
    if (item.cell >= bar.cells.size() || (dragging && item.cell == slot.cell)) continue;
    const QuickBarCell& cell = bar.cells[item.cell];
    Rect r = item.rect;
    // A sliding item moves to its slide position but keeps the size the layout gave it.
    if (const auto slid = slide_of(bar, item.cell)) {
      r.x = slid->x;
      r.y = slid->y;
    }
    if (cell.kind == QuickBarCellKind::separator) {
      // A line one pixel wide, inset by 4 at both ends: in a cell 22 high at scale 1 it is 14
      // long.
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::border], std::round(r.x + r.width / 2.0F),
                                              r.y + 4.0F * cell.scale, 1.0F,
                                              std::max(r.height - 8.0F * cell.scale, 1.0F), 0));
      continue;
    }
    if (cell.kind == QuickBarCellKind::spring) continue;
    // An item can be the target of a dragged bar item or of a file drop. For into_folder,
    // slot.value is the folder's cell index.
    const bool drop_target =
        (dragging && slot.kind == QuickBarDropKind::into_folder && slot.value == item.cell) ||
        (bar.file_drop.tag == QuickBarFileDrop::Tag::folder && bar.file_drop.cell == item.cell);
    if (drop_target) {
      gpu::outline_into(p[PaletteRole::border], list.rects, r.x - 1, r.y - 1, r.width + 2, r.height + 2, 1, 7);
    }
    const bool enabled = quick_bar_action_on(bar.items, item.cell, ctx.enable);
    const bool hovered = bar.hover.kind == QuickBarHitKind::item && bar.hover.payload == item.cell;
    // A disabled item never gets the highlight, though it still gets the outline above when it is
    // a drop target.
    if (enabled && (drop_target || hovered)) {
      list.rects.push_back(gpu::rect_instance(highlight, r.x, r.y, r.width, r.height, 6));
    }
    draw_quick_bar_item(bar.labels, list, cell, r, p[enabled ? PaletteRole::text_2 : PaletteRole::text_dim],
                        ctx.ellipsis);
  }
  for (const Rect& button : layout.overflow_buttons) {
    // The hit for an overflow button does not say which row it belongs to, so with two rows both
    // buttons light up together.
    if (bar.overflow_open || bar.hover.kind == QuickBarHitKind::overflow_button) {
      list.rects.push_back(gpu::rect_instance(highlight, button.x, button.y, button.width, button.height, 6));
    }
    // Scales the icon with the button: 22 is the height at scale 1, so a button 33 high with a
    // font of 13 gives 19.5, rounded to 20.
    const float size =
        std::max(std::round(button.height / 22.0F * std::max(std::round(ctx.metrics.font), 1.0F)), 1.0F);
    draw_vector_icon_centered(list, kOverflowIcon, button.x, button.y, button.width, button.height,
                              p[PaletteRole::text_2], size);
  }
  gpu::pop_clip(frame, kBarLayer);
}

void draw_quick_bar_popups(gpu::FrameLayers& frame, const QuickBar& bar, const QuickBarPaintContext& ctx) {
  const QuickBarLayout layout = window_layout(bar, ctx);
  if (!(layout.bar.height > 0.0F) || bar.style.rows == 0) return;
  // No clip is pushed for this layer, because the lists hang below the bar and its clip would cut
  // them off.
  gpu::DrawList& list = frame.layers[kPopupLayer];
  if (const auto r = quick_bar_overflow_rect(bar.overflow_open, layout, ctx.window_width, ctx.metrics)) {
    draw_popup_list(
        list, ctx, *r, layout.hidden.size(), bar.overflow_scroll,
        // A cell's label keeps the size of its row, at which it was shaped.
        [&](std::size_t row) -> PopupLabel {
          const std::size_t cell = layout.hidden[row];
          // A hidden cell without a shaped label still takes up its row, which keeps the rows
          // lined up with layout.hidden for hit-testing.
          if (cell >= bar.cells.size() || !bar.cells[cell].label) return {};
          return {&*bar.cells[cell].label, pixel_size(bar.cells[cell].font_size)};
        },
        [&](std::size_t row) {
          return bar.hover.kind == QuickBarHitKind::overflow_row && bar.hover.payload == layout.hidden[row];
        });
  }
  if (const auto r = quick_bar_dropdown_rect(bar, layout, ctx.window_width, ctx.metrics)) {
    const QuickBarDropDown& dropdown = *bar.dropdown;
    draw_popup_list(
        list, ctx, *r, dropdown.entries.size(), dropdown.first_row,
        [&](std::size_t row) {
          // A label missing from the cache comes back as null and leaves its row blank; nothing is
          // shaped while painting.
          return PopupLabel{find_label_for_text(ctx.label_cache, quick_bar_entry_label_key(dropdown.entries[row])),
                            std::nullopt};
        },
        [&](std::size_t row) { return bar.hover.kind == QuickBarHitKind::dropdown_row && bar.hover.payload == row; });
  }
  const QuickBarView view{.bar = bar, .layout = layout, .width = ctx.window_width, .metrics = ctx.metrics};
  // Drawn last so that the dragged item lies over both lists.
  draw_dragged_item(list, bar, layout, quick_bar_drop_slot(ctx.capture, ctx.pointer_x, ctx.pointer_y, LaidOutQuickBar(view)), ctx);
}

}  // namespace quorin::ui
