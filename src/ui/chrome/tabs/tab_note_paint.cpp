/*
 * Turns the shaped note of the hovered tab into rectangles and glyphs on a draw list. Drawing asks
 * for the box first and stops when there is none, so its later dereference of the note rests on
 * the checks made there. The box is measured from the tab's scrolled place in the strip, so it
 * follows the tab as the strip scrolls.
 */
#include "ui/chrome/tabs/tab_note_paint.h"

#include <span>

#include "gpu/shapes.h"
#include "text/text_layout.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

namespace {

constexpr float kGap = 4.0F;
constexpr float kPadding = 8.0F;

}  // namespace

std::optional<Rect> tab_note_box(const Pane& pane, std::size_t index, const Rect& pane_rect,
                                 const TabStripInsets& insets) {
  const std::span<const Tab> tabs = tab_strip_tabs(pane);
  // The bounds test has to come first, since the hovered index arrives here unchecked.
  if (index >= tabs.size() || !tabs[index].notes.shown) return std::nullopt;
  const std::optional<Rect> tab =
      tab_rect(tabs, index, pane_rect.width, insets.left, insets.right, pane.tab_strip_scroll);
  if (!tab) return std::nullopt;
  const text::TextLayout& note = *tabs[index].notes.shown;
  const float lines = static_cast<float>(text::line_count(note));
  return Rect{pane_rect.x + tab->x, pane_rect.y + tab->y + tab->height + kGap, text::text_width(note) + 2 * kPadding,
              lines * note.line_height + 2 * kPadding};
}

void draw_hovered_tab_note(gpu::DrawList& list, const Pane& pane, const Rect& pane_rect, const TabStripInsets& insets,
                           const store::ThemePalette& palette, std::uint16_t glyph_size) {
  if (!pane.hovered_tab) return;
  const std::optional<Rect> box = tab_note_box(pane, *pane.hovered_tab, pane_rect, insets);
  if (!box) return;
  const text::TextLayout& note = *tab_strip_tabs(pane)[*pane.hovered_tab].notes.shown;
  list.rects.push_back(
      gpu::rect_instance(palette[store::PaletteEntry::bg_float], box->x, box->y, box->width, box->height, 6));
  gpu::outline_into(palette[store::PaletteEntry::border], list.rects, box->x, box->y, box->width, box->height, 1, 6);
  // Each wrapped line on its own baseline.
  const gpu::Color colour = palette[store::PaletteEntry::text];
  for (const text::LayoutRun& run : note.runs) {
    for (const text::PlacedGlyph& glyph : note.run_glyphs(run)) {
      // The run's baseline already differs from line to line, so no line offset is added.
      list.glyphs.push_back(glyph_instance(glyph, colour, glyph_size, box->x + kPadding, box->y + kPadding + run.baseline));
    }
  }
}

}  // namespace quorin::ui
