/*
 * Handles the page that edits zoom level tables, the full-resolution list, view ownership and
 * remembered folder views. Clicks and keys arrive through the registered handlers, which do
 * nothing unless the page is open. Changes to the tables go to the store first, and the page is
 * then refreshed from it, so its rows are not edited directly. The palette's query field doubles
 * as the level editor, which is why opening, closing and resetting all empty it.
 */
#include "ui/window/palette/view_config_actions.h"

#include <string>
#include <vector>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/view_config_geometry.h"
#include "ui/overlays/palette/view_config_paint.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using store::ViewLevelKind;
using ConfigRow = ViewConfigRow;

// Does nothing when the page is closed, which lets reset_view_config_tables call it without
// checking.
void refresh(PaletteState& s, text::FontContext& fonts) {
  if (s.page<ViewConfigPage>()) refresh_view_config_page(*s.page<ViewConfigPage>(), fonts);
}

// The settings signal is sent only when the store reports a change, but the page is refreshed
// either way.
void store_levels(PaletteState& s, text::FontContext& fonts, ViewLevelKind mode, std::vector<std::uint16_t> levels) {
  if (store_view_levels(mode, std::move(levels))) store::mark_settings_changed();
  refresh(s, fonts);
}

// The position comes from the page's row while the levels are read anew, so it is checked against
// the current size before erasing.
void remove_level(PaletteState& s, text::FontContext& fonts, const ConfigRow& row) {
  std::vector<std::uint16_t> levels = view_levels_of(row.mode);
  if (!row.removable || row.position >= levels.size()) return;
  levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(row.position));
  store_levels(s, fonts, row.mode, std::move(levels));
}

// The HD list holds level values, not positions. With levels 16, 32, 64 and a row at position 1,
// the value is 32: an HD list of 32, 64 becomes 64, and a second toggle appends 32 again. Rows
// marked none or small cannot be toggled.
void toggle_full_res(PaletteState& s, text::FontContext& fonts, const ConfigRow& row) {
  const std::vector<std::uint16_t> levels = view_levels_of(row.mode);
  if (row.hd == ConfigRow::Hd::none || row.hd == ConfigRow::Hd::small || row.position >= levels.size()) return;
  const std::uint16_t level = levels[row.position];
  std::vector<std::uint16_t> hd = store::view_levels(ViewLevelKind::IconHd);
  if (const auto found = std::ranges::find(hd, level); found != hd.end()) {
    hd.erase(found);
  } else {
    hd.push_back(level);
  }
  store_levels(s, fonts, ViewLevelKind::IconHd, std::move(hd));
}

void clear_folder_memory(UiState& ui, PaletteState& s, text::FontContext& fonts) {
  // Counted before clearing, because the toast tells how many views were forgotten and picks its
  // plural form from that number.
  const std::size_t n = store::folder_view_count();
  store::clear_folder_views();
  refresh(s, fonts);
  std::string text = n == 0 ? std::string(i18n::tr(i18n::TextId::toast_folder_views_empty))
                            : i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::toast_folder_views_cleared, n),
                                                     "n", std::to_string(n));
  push_toast(ui.toasts, ToastKind::Neutral, std::move(text));
}

void start_edit(PaletteState& s, text::FontContext& fonts, std::size_t row) {
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  // The old edit must be finished before the query is reused for the new row. The commit's result
  // is not looked at: leave_level_edit then ends whatever edit is still open, so a refused value
  // is dropped without a toast.
  commit_level_edit(page, s.query, fonts);
  leave_level_edit(page, s.query);
  begin_level_edit(page, s.query, row, fonts);
}

std::optional<bool> view_config_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ViewConfigPage>()) return std::nullopt;
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  text::FontContext& fonts = services.fonts;
  const SettingsElement& e = click.element;
  const auto index = static_cast<std::size_t>(e.index);
  // Null when the element's index lies outside the rows; the cases that need a row check for that
  // and still consume the press.
  const ConfigRow* row = index < page.rows.size() ? &page.rows[index] : nullptr;
  switch (e.kind) {
    case EK::ViewLevelRow:
      // A press inside the row already being edited moves the caret, if the click brought a way to
      // do so, instead of restarting the edit.
      if (page.editing == index) {
        if (click.place_caret) click.place_caret();
      } else if (row != nullptr && row->kind == ConfigRow::kLevel) {
        start_edit(s, fonts, index);
      }
      return true;
    case EK::ViewLevelAdd:
      if (row != nullptr && row->kind == ConfigRow::kAdd) start_edit(s, fonts, index);
      return true;
    case EK::ViewOwnershipSegment: {
      // A chip index beyond the table falls back to the value 2.
      const std::uint8_t value = e.a < kOwnershipChipValues.size() ? kOwnershipChipValues[e.a] : 2;
      if (store::view_ownership.set(value)) store::mark_settings_changed();
      refresh(s, fonts);
      return true;
    }
    case EK::ClearFolderViews: clear_folder_memory(ui, s, fonts); return true;
    case EK::ViewLevelRemove:
      // The row is passed as a copy because storing the levels refreshes the page that owns the
      // original.
      if (row != nullptr && row->kind == ConfigRow::kLevel) remove_level(s, fonts, ConfigRow{*row});
      return true;
    case EK::ViewLevelFullRes:
      if (row != nullptr && row->kind == ConfigRow::kLevel) toggle_full_res(s, fonts, ConfigRow{*row});
      return true;
    case EK::ViewConfigReset: reset_view_config_tables(ui, fonts); return true;
    case EK::ViewConfigBack:
      close_view_config_page(ui, fonts);
      return true;
    default: return std::nullopt;
  }
}

std::optional<PageKey> view_config_key(UiState& ui, const platform::KeyInput& key, std::uint32_t,
                                       PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ViewConfigPage>()) return std::nullopt;
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  if (is_key(key, platform::KeyCode::Escape)) {
    // Escape works in two steps: the first press ends an open edit, and with no edit open it
    // closes the page.
    if (!leave_level_edit(page, s.query)) close_view_config_page(ui, services.fonts);
    return PageKey::Changed;
  }
  // Without an edit there is nothing to type into, so keys other than Escape are answered with
  // Kept.
  if (!page.editing) return PageKey::Kept;
  if (enter) {
    // Only a refused commit raises the error toast; the key counts as handled in either case.
    if (commit_level_edit(page, s.query, services.fonts) == LevelCommit::refused) {
      push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_vl_invalid)));
    }
    return PageKey::Changed;
  }
  return PageKey::Edit;
}

}  // namespace

void open_view_config_page(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  // Other sub-pages are closed and both text fields emptied before this page is shown, so no
  // leftover text filters the palette or lands in a level edit.
  close_sub_pages(s);
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  s.show(build_view_config_page(fonts));
  filter_palette(s);
}

bool close_view_config_page(UiState& ui, text::FontContext&) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ViewConfigPage>()) return false;
  s.close<ViewConfigPage>();
  text::clear_text_field(s.query);
  filter_palette(s);
  return true;
}

bool reset_view_config_tables(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  // Taken before the tables are reset, since it holds the values that Undo puts back.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::ViewLevels);
  const bool changed = reset_view_level_tables();
  if (changed) store::mark_settings_changed();
  text::clear_text_field(s.query);
  refresh(s, fonts);
  // Called even when nothing changed; the flag passes that on to the recorder.
  ops::record_settings_reset(std::move(snapshot), changed, true);
  return changed;
}

void register_view_config_page() {
  register_palette_opener(PaletteOpener::view_configuration_page,
                          [](UiState& ui, text::FontContext& fonts) { open_view_config_page(ui, fonts); });
  register_view_config_page_hooks();
  register_subpage_painter(SettingsPage::view_configuration, draw_view_config_page);
  register_settings_page_actions(SettingsPage::view_configuration, SettingsPageActions{
                                                                       .click = view_config_click,
                                                                       .key = view_config_key,
                                                                       .frame = nullptr,
                                                                       .pointer_moved = nullptr,
                                                                       .pointer_released = nullptr,
                                                                   });
}

}  // namespace quorin::ui
