#include <algorithm>

#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_geometry.h"
#include "ui/overlays/palette/subpage/subpage_cards.h"
#include "ui/overlays/palette/subpage/subpage_menu_paint.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

void draw_tunable_entry(const PaletteState& s, const PalettePainter& p, const ShellExtensionsPage& page,
                        const Rect& r, std::size_t row, const ShellExtRow& entry) {
  const Rect button = shell_ext_mode_button_rect(page, r);
  p.text_truncated(entry.name, p.colors.text, r.x + 14, std::max(button.x - 14 - (r.x + 14), 0.0F), r.y + 23);
  p.text_truncated(entry.detail, p.colors.text_muted, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 42, 0.9F, true);
  const bool lit = palette_hovered(s, EK::ShellExtMode, row) || (page.menu && page.menu->row == row);
  p.fill(button, lit ? p.colors.selected_hover_fill : p.colors.hover_fill, 6);
  const float e = p.metrics.chevron;
  const bool never = entry.mode == store::ShellExtState::off;
  p.text_truncated(entry.state, never ? p.colors.text : p.colors.text_muted, button.x + 10,
                   std::max(button.width - 26 - e, 0.0F), button.y + 0.66F * button.height);
  draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::ChevronDown), p.fade(p.colors.text_muted, 0.9F),
                   button.x + button.width - 10 - e / 2, button.y + button.height / 2, p.metrics.icon);
}

void draw_plain_entry(const PalettePainter& p, const Rect& r, const ShellExtRow& entry) {
  const float label = text::text_width(entry.state);
  const float label_x = r.x + r.width - 14 - label;
  p.text(entry.state, p.colors.text_muted, label_x, r.y + 25.6F, 0.9F);
  p.text_truncated(entry.name, p.colors.text, r.x + 14, std::max(label_x - 14 - (r.x + 14), 0.0F), r.y + 25.6F);
}

void draw_shell_ext_row(const PaletteState& s, const PalettePainter& p, const ShellExtensionsPage& page, const Rect& r,
                        std::size_t row) {
  const std::size_t value = page.values[row];
  switch (static_cast<ShellExtRowKind>(page.list.rows[row].kind)) {
    case ShellExtRowKind::group_title: p.draw_row_note(r, page.group_titles[std::min<std::size_t>(value, 1)]); break;
    case ShellExtRowKind::group_note: p.draw_muted_description(r, value == 0 ? page.hint : page.registry_note); break;
    case ShellExtRowKind::empty: p.draw_muted_description(r, page.empty); break;
    case ShellExtRowKind::no_match: p.draw_muted_description(r, page.no_match); break;
    case ShellExtRowKind::entry:
      if (value >= page.entries.size()) break;
      if (page.entries[value].loads_addon) {
        draw_tunable_entry(s, p, page, r, row, page.entries[value]);
      } else {
        draw_plain_entry(p, r, page.entries[value]);
      }
      break;
  }
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

// The header with "Rescan", the group cards and the rows; the filter line
// is the palette's.
void ShellExtensions::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  p.draw_subpage_header(panel, layout.back, page.back, page.title, palette_hovered(s, EK::ShellExtBack),
                        palette_hovered(s, EK::Close));
  p.draw_button(layout.rescan, page.rescan,
                palette_hovered(s, EK::ShellExtRescan) ? p.colors.selected_hover_fill : p.colors.hover_fill,
                p.colors.text);
  draw_subpage_cards(p, page.list, layout.rows.size(), panel, shell_extension_row_group);
  for (const ShownSubpageRow& shown : layout.rows) draw_shell_ext_row(s, p, page, shown.rect, shown.index);
}

// The mode list floats over the panel, above the settings' choice pop-up.
void ShellExtensions::paint_popovers(const State& page, const PaletteState&, const PopoverCanvas& canvas,
                                     PopoverLayer layer) {
  if (layer != PopoverLayer::over_choice) return;
  const auto placed = shell_ext_menu_rect(page, canvas.panel, static_cast<std::uint32_t>(canvas.canvas.height));
  if (!placed) return;
  const ShellExtRow* entry = tunable_entry_on_row(page, page.menu->row);
  draw_subpage_menu(canvas, page.mode_labels, subpage_menu_paint(*placed, *page.menu, static_cast<std::size_t>(entry->mode)));
}

}  // namespace quorin::ui::pages
