/*
 * Runs one hover pass for the stored pointer position. Overlays are asked first in a fixed order,
 * and the first one that takes the pointer ends the pass. Otherwise the panes are laid out once,
 * and a loop over their rectangles collects into locals what lies under the pointer. The steps
 * after the loop compare those locals with the stored marks and report differences, and the
 * tooltips are chosen last. A pointer capture skips part of this work, so some marks stay frozen
 * while others go out.
 */
#include "ui/window/hover/update_hover.h"

#include "base/assign_changed.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/hover/gallery_hover.h"
#include "ui/window/hover/hover_tip_choice.h"
#include "ui/window/hover/info_panel_hover.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/hover/popup_hover.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/views/terminal/terminal_pointer.h"
#include "ui/window/geometry/top_band_hits.h"
#include "ui/window/walks/pane_marks.h"

namespace quorin::ui {

namespace {

// A layer above the panes holds the pointer: its own hover (when it keeps
// one here) follows the pointer and every other marker is dropped.
std::optional<bool> overlay_hover(UiState& ui, const PaneArea& area, float x, float y) {
  // The optional says whether the pointer was taken, the bool inside whether to redraw. A
  // contained false still ends the pass; only `nullopt` lets the panes be tested.
  if (ui.context_menu.open || ui.small_menus.text_area.open) return clear_hover(ui);
  if (ui.confirm_dialog.open) {
    const ConfirmDialogHit hit =
        confirm_dialog_hit(ui.confirm_dialog, static_cast<float>(area.window_width),
                           static_cast<float>(area.window_height), x, y);
    const std::optional<std::uint8_t> hover =
        hit.kind == ConfirmDialogHit::Kind::Button ? std::optional<std::uint8_t>{hit.button} : std::nullopt;
    const bool changed = base::assign_changed(ui.confirm_dialog.hover, hover);
    // `clear_hover` stands on the left because `||` stops at the first true: the other way round,
    // a changed button would leave the marks below uncleared.
    return clear_hover(ui) || changed;
  }
  const auto w = static_cast<float>(area.window_width);
  const auto h = static_cast<float>(area.window_height);
  if (ui.layout_template_dialog.open && !ui.folder_picker.open) {
    const TemplateHit hit = template_dialog_hit_test(ui.layout_template_dialog, w, h, x, y);
    // The dialog's plain surface and the space around it are stored as no hover, so moving across
    // them asks for no redraw.
    const bool counts = hit.part != TemplatePart::inside && hit.part != TemplatePart::outside;
    const bool changed =
        base::assign_changed(ui.layout_template_dialog.hover, counts ? std::optional(hit) : std::nullopt);
    return clear_hover(ui) || changed;
  }
  if (ui.bookmark_form.open) {
    const BookmarkFormHit hit = bookmark_form_hit(ui.bookmark_form, w, h, x, y);
    const bool changed = base::assign_changed(ui.bookmark_form.hover, std::optional<BookmarkFormHit>(hit));
    return clear_hover(ui) || changed;
  }
  if (ui.bookmarks_popup.open) {
    const BookmarksPopupHit hit = bookmarks_popup_hit_test(ui.bookmarks_popup, w, h, x, y);
    const bool changed = base::assign_changed(ui.bookmarks_popup.hover, std::optional<BookmarksPopupHit>(hit));
    return clear_hover(ui) || changed;
  }
  // These dialogs keep their own hover, which their press handling sets.
  if (ui.paste_conflict_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open) {
    return clear_hover(ui);
  }
  // The settings overlay covers the window.
  if (const PaletteState* palette = find_palette(ui.palette_state); palette != nullptr && palette->shown) {
    const bool changed = update_palette_hover(palette_of(ui.palette_state), area.window_width, area.window_height, x, y);
    return clear_hover(ui) || changed;
  }
  return std::nullopt;
}

bool top_band_hover(UiState& ui, const PaneArea& area, float x, float y, std::uint64_t enable) {
  const TopBandGeometry g{.width = static_cast<float>(area.window_width), .row_height = quick_bar_row_height()};
  bool changed = base::assign_changed(ui.hover.top_band_key, top_band_hover_key(ui, g, x, y));
  changed |= hover_quick_bar(ui, g, x, y, enable);
  return changed;
}

// Writes only when the target differs, so a pointer moving within one button causes no repaint.
bool store_target(HoverMarks& h, const HoverTarget& next) {
  if (same_hover_target(h.target, next)) return false;
  h.target = next;
  return true;
}

// The list hovers of the pane under the pointer; the window-level ones are
// stored once, the row in the pane's active tab.
bool store_list_hover(UiState& ui, Pane* pane, const ListHover& list) {
  HoverMarks& h = ui.hover;
  bool changed = base::assign_changed(h.column_edge, list.edge);
  changed |= base::assign_changed(h.column_header, list.header);
  changed |= base::assign_changed(h.group_header, list.group);
  // Two empty values count as the same bar. The key comparison dereferences both sides, which is
  // valid only because the presence check before it has already matched.
  const bool same_bar = ui.hovered_scrollbar.has_value() == list.scrollbar.has_value() &&
                        (!list.scrollbar || scrollbar_key_eq(*ui.hovered_scrollbar, *list.scrollbar));
  if (!same_bar) {
    ui.hovered_scrollbar = list.scrollbar;
    changed = true;
  }
  // Only the pane under the pointer is written here; the other panes were cleared in the loop of
  // `update_hover`.
  if (pane != nullptr && !pane->tabs.empty()) {
    Tab& tab = active_tab(*pane);
    changed |= base::assign_changed(tab.hovered_row, list.row);
    changed |= base::assign_changed(tab.hover_marks.columns_entry, list.columns_entry);
    changed |= base::assign_changed(tab.hover_marks.columns_group, list.columns_group);
    changed |= base::assign_changed(tab.columns_active_edge, list.columns_edge);
    // The grip lights while the pointer is on it; that is read from the
    // pointer when painting, so any move along an active edge repaints.
    changed |= list.columns_edge.has_value();
  }
  return changed;
}

}  // namespace

bool update_hover(UiState& ui, const PaneArea& area, std::uint64_t quick_bar_enable, const ui::TabContext& ctx) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  if (const std::optional<bool> taken = overlay_hover(ui, area, x, y)) return *taken;

  const bool capture = capture_active(ui.pointer.capture);
  // Results are joined with `|=` from here on, which always evaluates its right side. With `||`,
  // the first change would skip the later updates and leave their marks stale.
  bool changed = top_band_hover(ui, area, x, y, quick_bar_enable);
  changed |= update_sidebar_hover(*ui.sidebar, static_cast<float>(area.window_width),
                                  static_cast<float>(area.window_height), x, y);

  const PaneLayout layout = layout_panes(ui, area.content);
  // Stays empty during a capture, so the divider mark goes out then.
  std::optional<std::uint32_t> divider;
  if (!capture) {
    if (const std::optional<SplitDivider> d = split_divider_hit(layout, x, y)) divider = d->split_id;
  }
  changed |= base::assign_changed(ui.hover.divider, divider);

  const PaneRect* hit_rect = nullptr;
  for (const PaneRect& r : layout.rects) {
    if (pane_rect_contains(r, x, y)) {
      hit_rect = &r;
      break;
    }
  }
  // Can be null even with a rectangle hit, if the lookup finds no pane. The loop below then treats
  // each pane it finds as not hovered.
  Pane* hit_pane = hit_rect != nullptr ? find_pane_cached(ui, hit_rect->pane_id) : nullptr;
  HoverTarget target;
  ListHover list;
  GalleryHover gallery;
  bool info_panel_entry = false;
  std::optional<std::uint32_t> terminal_restart;
  std::optional<std::uint32_t> badge;
  const auto w = static_cast<float>(area.window_width);
  const auto h = static_cast<float>(area.window_height);
  FindBarPart find_part = FindBarPart::None;
  TipChoice tips;
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr) continue;
    if (pane != hit_pane) {
      changed |= clear_pane_hover(*pane);
      // The point 100000 px left of and above the pane's corner stands for a pointer that is
      // elsewhere, so the chooser can run its usual update.
      changed |= hover_dock_chooser(*pane, PanePoint{layout, r, area.window_width, -1.0e5F, -1.0e5F});
      continue;
    }
    // Pane-relative point: a pointer at x 700 in a pane starting at 500 gives 200. The terminal
    // and find bar tests below take window coordinates instead.
    const PanePoint p{layout, r, area.window_width, x - r.rect.x, y - r.rect.y};
    // Placed before the capture check, so the dock chooser follows the pointer during a drag as
    // well.
    changed |= hover_dock_chooser(*pane, p);
    if (capture) continue;  // a drag keeps the pane's markers as they were
    changed |= hover_tab_strip(*pane, p);
    changed |= hover_pane_header(*pane, p);
    if (on_pane_badge(p)) badge = pane->id;
    target = toolbar_hover_target(*pane, p);
    gallery = gallery_hover_at(*pane, p);
    info_panel_entry = info_panel_entry_at(*pane, p);
    if (const auto restart = terminal_restart_rect(*pane, r.rect); restart && restart->contains(x, y)) {
      terminal_restart = pane->id;
    }
    // Over an open pop-up `list` stays empty, so the rows and headers beneath it do not light up.
    if (!popup_zone_contains(*pane, p)) list = list_hover(*pane, p);
    find_part = find_bar_hit(ui, pane->id, w, h, x, y);
  }
  // Stored during a capture too. The loop has then left these locals at their defaults, so the
  // toolbar target, badge, find bar part and restart marks go out.
  changed |= store_target(ui.hover, target);
  changed |= base::assign_changed(ui.hover.badge, badge);
  if (ui.find_bar) changed |= base::assign_changed(ui.find_bar->hovered, find_part);
  changed |= base::assign_changed(ui.hover.terminal_restart, terminal_restart);
  // Skipped during a capture because the locals are empty then: storing them would wipe the row,
  // gallery and details marks that a drag is meant to keep.
  if (!capture) {
    changed |= store_list_hover(ui, hit_pane, list);
    changed |= hover_gallery_controls(ui, hit_pane != nullptr ? hit_pane->id : 0, gallery);
    changed |= hover_info_panel_entry(ui, hit_pane != nullptr ? hit_pane->id : 0, info_panel_entry);
  }
  // Takes `capture` instead of being skipped, because the zone records must be reset during a drag
  // as well.
  changed |= hover_popups(ui, hit_pane, hit_rect, layout, area.window_width, x, y, capture);
  // The tips read the hover stored above (the tab under the pointer, the
  // badge, the band's element).
  if (!capture) {
    if (hit_pane != nullptr && hit_rect != nullptr) {
      const PanePoint p{layout, *hit_rect, area.window_width, x - hit_rect->rect.x, y - hit_rect->rect.y};
      tips = choose_hover_tips(ui, hit_pane, &p, w, h, ctx);
    } else {
      tips = choose_hover_tips(ui, nullptr, nullptr, w, h, ctx);
    }
    changed |= store_hover_tips(ui, std::move(tips));
  }
  return changed;
}

}  // namespace quorin::ui
