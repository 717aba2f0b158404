/*
 * Supplies the start page's shortcut hints, draws them and finds the action under a press.
 * welcome_hint_actions sets the order of the rows, and both the texts and the press lookup go by
 * it, so a row's index is also its action's index while the key map stays the same. Painting and
 * pressing both place the rows with welcome_table_layout, and need the same area to agree.
 */
#include "ui/chrome/window_panes/welcome_page.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/chrome/window_panes/welcome_hint_hit.h"
#include "ui/views/file_view/welcome_hints.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

std::vector<store::Action> welcome_hint_actions() {
  using store::Action;
  std::vector<Action> out;
  for (const Action action : {Action::TogglePalette, Action::NewTab, Action::FocusSidebarSearch}) {
    // An action without a key is left out and later ones move up: with NewTab unbound,
    // FocusSidebarSearch is at index 1 instead of 2.
    if (store::key_binding(store::action_id(action)).bound()) out.push_back(action);
  }
  return out;
}

ui::WelcomeHintTexts welcome_hint_texts() {
  // The revision marks which key map the labels and chords were read from.
  ui::WelcomeHintTexts out{.hints = {}, .keymap_revision = store::key_map_revision()};
  for (const store::Action action : welcome_hint_actions()) {
    const std::uint8_t slot = store::action_id(action);
    out.hints.emplace_back(std::string(store::action_label(slot)), store::chord_label(store::key_binding(slot)));
  }
  return out;
}

std::optional<std::uint8_t> welcome_card_at(const WelcomeCardQuery& query) {
  if (query.tab == nullptr || !query.tab->welcome_hints) return std::nullopt;
  const ui::WelcomeHints& hints = *query.tab->welcome_hints;
  const std::optional<WelcomeHintLayout> table = welcome_table_layout(query.page, hints.hints.size());
  if (!table) return std::nullopt;
  const std::optional<std::size_t> hit = welcome_hint_at(*table, hints, query.x, query.y);
  // The table may predate a key-map change: a row past the actions bound now
  // does nothing.
  const std::vector<store::Action> actions = welcome_hint_actions();
  if (!hit || *hit >= actions.size()) return std::nullopt;
  return store::action_id(actions[*hit]);
}

Rect welcome_page_area(const Pane& pane, const Rect& pane_rect, const PaneHeaderMetrics& metrics) {
  // A pane for which is_welcome_only holds gives up just the tab strip; any other loses the full
  // header, whose height depends on whether the Details view is on.
  const float header = is_welcome_only(pane.tabs)
                           ? metrics.tab_strip
                           : pane_header_height(metrics, active_tab(pane).view_mode == fs::ViewMode::Details);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  // The height can fall below zero: a pane 60 px high with a 40 px header and a 30 px band gives
  // -10, for which welcome_table_layout returns no table.
  return Rect{pane_rect.x, pane_rect.y + header, pane_rect.width, pane_rect.height - band - header};
}

void draw_welcome_page(gpu::FrameLayers& layers, std::size_t layer, const Pane& pane, const Rect& pane_rect,
                       const PaneHeaderMetrics& metrics, std::uint16_t glyph_size) {
  if (pane.tabs.empty()) return;
  const auto& hints = active_tab(pane).welcome_hints;
  if (!hints) return;
  const Rect area = welcome_page_area(pane, pane_rect, metrics);
  const std::optional<WelcomeHintLayout> table = welcome_table_layout(area, hints->hints.size());
  if (!table) return;
  const store::ThemePalette& p = store::theme_palette();
  const gpu::Color wash = p[store::PaletteEntry::accent_wash];
  const gpu::Color ink = p[store::PaletteEntry::text_dim];
  gpu::DrawList& list = layers.layers[layer];
  // Rows are not checked against the area's height, so the clip cuts off those that run past it;
  // it must be popped after the loop.
  gpu::push_clip_rect(layers, layer, area.x, area.y, area.width, area.height);
  const float gap = table->centre_x;
  for (std::size_t r = 0; r < hints->hints.size(); ++r) {
    const ui::WelcomeHint& hint = hints->hints[r];
    const float y = table->top + static_cast<float>(r) * table->pitch;
    const float baseline = y + 0.7F * table->row_height;
    if (hint.action.layout) {
      const float width = text::text_width(*hint.action.layout);
      draw_text_buffer(list, *hint.action.layout, ink, glyph_size, gap - 12.0F - width, baseline);
    }
    // A chord without a layout counts as 0 px wide, so its box is still drawn, 16 px wide.
    const float chord_width = hint.chord.layout ? text::text_width(*hint.chord.layout) : 0.0F;
    // The box pads the chord by 8 px on each side: a 50 px chord gets a 66 px box from 12 to 78 px
    // right of the centre, with its text starting at 20.
    list.rects.push_back(gpu::rect_instance(wash, gap + 12.0F, y, chord_width + 16.0F, table->row_height, 6));
    if (hint.chord.layout) draw_text_buffer(list, *hint.chord.layout, ink, glyph_size, gap + 20.0F, baseline);
  }
  gpu::pop_clip(layers, layer);
}

}  // namespace quorin::ui
