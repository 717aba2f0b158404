/*
 * Paints the plugins page of the palette from state it only reads. A first pass draws the header,
 * its two buttons, the cards and the placed rows; a second, paint_popovers, draws the action menu
 * on top. Each row number is resolved through plugins_row into a kind and a place in the installed
 * or catalogue list, and the kind picks the painter. Hover comes from the palette state, matched
 * by element kind and, for buttons inside rows, by row number.
 */
#include <algorithm>

#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/pages/plugins/plugins_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_cards.h"
#include "ui/overlays/palette/subpage/subpage_menu_paint.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Hover is matched by kind alone, with no row number, because each header button has a kind of its
// own.
void draw_plugins_header_button(const PaletteState& s, const PalettePainter& p, const Rect& r, const text::TextLayout& label,
                        EK kind) {
  p.draw_button(r, label, palette_hovered(s, kind) ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
}

// A row's title, cut 14 px before its button, and its small detail line.
void draw_plugin_title_and_detail(const PalettePainter& p, const Rect& r, const Rect& button, const text::TextLayout& title,
                           const text::TextLayout& detail, bool detail_strong) {
  // With the row at x 10 and the button at x 300, the title starts at 24 and gets 300 - 14 - 24 =
  // 262 px. The lower bound of 0 keeps a narrow row from passing a negative width.
  p.text_truncated(title, p.colors.text, r.x + 14, std::max(button.x - 14 - (r.x + 14), 0.0F), r.y + 23);
  if (detail_strong) {
    p.text_truncated(detail, p.colors.text, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 42, 1, true);
  } else {
    p.text_truncated(detail, p.colors.text_muted, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 42, 0.9F, true);
  }
}

void draw_installed_row(const PaletteState& s, const PalettePainter& p, const PreviewPluginsPage& page, const Rect& r,
                        std::size_t row, const PluginInstalledRow& plugin) {
  // The painter asks for the button's rectangle instead of computing it, and the title's width
  // depends on it, so it has to come first.
  const Rect button = plugin_state_button_rect(page, r);
  draw_plugin_title_and_detail(p, r, button, plugin.title, plugin.detail, plugin.has_message);
  // The button stays lit while its own menu is open, even after the pointer has moved off it. Both
  // tests use the row's number on the page, not the plugin's place in the installed list.
  const bool lit = palette_hovered(s, EK::PluginStateButton, row) || (page.menu && page.menu->row == row);
  p.fill(button, lit ? p.colors.selected_hover_fill : p.colors.hover_fill, 6);
  const float e = p.metrics.chevron;
  // The 26 px are 10 before the text, 10 after the chevron and a gap of 6 between them. In a
  // button 100 wide with a chevron of 8, the text gets 66 px and ends at 76, and the chevron spans
  // 82 to 90.
  p.text_truncated(plugin.state, plugin.enabled ? p.colors.text_muted : p.colors.text, button.x + 10,
                   std::max(button.width - 26 - e, 0.0F), button.y + 0.66F * button.height);
  draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::ChevronDown), p.fade(p.colors.text_muted, 0.9F),
                   button.x + button.width - 10 - e / 2, button.y + button.height / 2, p.metrics.icon);
}

void draw_catalogue_row(const PaletteState& s, const PalettePainter& p, const PreviewPluginsPage& page, const Rect& r,
                        std::size_t row, const PluginCatalogueRow& entry) {
  const Rect button = plugin_state_button_rect(page, r);
  draw_plugin_title_and_detail(p, r, button, entry.title, entry.detail, false);
  // Only install and update look like a button, with a fill that answers hover. In the other
  // states the same text is drawn muted and without a fill, as a plain label.
  const bool active = entry.state == CatalogueAction::install || entry.state == CatalogueAction::update;
  if (active) {
    p.fill(button, palette_hovered(s, EK::PluginCatalogueAction, row) ? p.colors.selected_hover_fill
                                                                       : p.colors.hover_fill,
           6);
  }
  p.text_truncated(entry.action, active ? p.colors.text : p.colors.text_muted, button.x + 10,
                   std::max(button.width - 20, 0.0F), button.y + 0.66F * button.height);
}

void draw_plugins_row(const PaletteState& s, const PalettePainter& p, const PreviewPluginsPage& page, const Rect& r,
              std::size_t row) {
  const auto ref = plugins_row(page, row);
  // A row number that resolves to nothing is left blank.
  if (!ref) return;
  switch (ref->kind) {
    case PluginsRowKind::installed_head: p.draw_row_note(r, page.installed_head); break;
    case PluginsRowKind::catalogue_head: p.draw_row_note(r, page.catalogue_head); break;
    case PluginsRowKind::installed:
      // Two numbers are in play: row is the place on the page, which hover and the open menu
      // compare against, while ref->index is the place in the plugin list. The bound check skips
      // an index the list does not hold.
      if (ref->index < page.installed.size()) draw_installed_row(s, p, page, r, row, page.installed[ref->index]);
      break;
    case PluginsRowKind::catalogue:
      if (ref->index < page.catalogue.size()) draw_catalogue_row(s, p, page, r, row, page.catalogue[ref->index]);
      break;
    case PluginsRowKind::note: p.draw_muted_description(r, page.note); break;
    case PluginsRowKind::empty: p.draw_muted_description(r, page.empty); break;
    case PluginsRowKind::status: p.draw_muted_description(r, page.status); break;
  }
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void PreviewPlugins::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  p.draw_subpage_header(panel, layout.back, page.back, page.title, palette_hovered(s, EK::PluginsBack),
                        palette_hovered(s, EK::Close));
  draw_plugins_header_button(s, p, layout.install_from_file, page.install_from_file, EK::PluginInstallFromFile);
  draw_plugins_header_button(s, p, layout.rescan, page.rescan, EK::PluginRescan);
  // The cards are painted before the rows, since they would otherwise cover the rows' text and
  // buttons.
  draw_subpage_cards(p, page.list, layout.rows.size(), panel, plugins_row_group);
  // place.index is the row's number on the page, which hover needs; it is not the place within
  // layout.rows.
  for (const Layout::Row& place : layout.rows) draw_plugins_row(s, p, page, place.rect, place.index);
}

// The action menu floats over the settings rows' choice pop-up.
void PreviewPlugins::paint_popovers(const State& page, const PaletteState&, const PopoverCanvas& canvas,
                                    PopoverLayer layer) {
  // Answering to a single layer keeps the menu from being painted once for each layer.
  if (layer != PopoverLayer::over_choice) return;
  const auto placed = plugin_menu_rect(page, canvas.panel, static_cast<std::uint32_t>(canvas.canvas.height));
  // Without a rectangle for the menu there is nothing to draw, so the labels are not touched.
  if (!placed) return;
  draw_subpage_menu(canvas, page.menu_labels, plugin_menu_paint(page, *placed));
}

}  // namespace quorin::ui::pages
