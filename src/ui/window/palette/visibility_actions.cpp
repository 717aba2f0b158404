/*
 * Runs the page that decides which files and storage places are hidden. A row on the page is first
 * resolved to a rule or storage index, then a copy of the stored list is changed and handed back
 * whole, and the page is refreshed from the store. Pattern edits borrow the palette's query field,
 * and editing_row tells whether one is open; a press elsewhere commits it before its own action
 * runs. Storing can refresh other parts of the window, so the page is looked up again after such
 * calls instead of being assumed open. Choosing a folder for a rule spans two calls, joined by
 * pending_scope_row.
 */
#include "ui/window/palette/visibility_actions.h"

#include <algorithm>
#include <vector>

#include "fs/locations/location.h"
#include "fs/volumes/volumes_generation.h"
#include "i18n/text_lookup.h"
#include "store/config/path_lists.h"
#include "store/settings/hide_rules.h"
#include "store/settings/setting_path.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_rules.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/visibility_geometry.h"
#include "ui/overlays/palette/visibility_page.h"
#include "ui/overlays/palette/visibility_paint.h"
#include "ui/overlays/picker/folder_picker_purpose.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using T = i18n::TextId;

void toast_error(UiState& ui, T text) { push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(text))); }

// Gives the index into the rule list, or nothing for rows of another kind. Callers still check it
// against the stored list, which they read separately.
std::optional<std::size_t> rule_of_row(const VisibilityPage& page, std::size_t row) {
  const auto ref = visibility_row(page, row);
  if (!ref || ref->kind != VisibilityPage::kRuleRow) return std::nullopt;
  return ref->value;
}

void refresh(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  refresh_visibility_page(s.page<VisibilityPage>(), fonts, s.filter_field.text);
}

// Stores a changed rule list unless the store would drop a rule from it:
// then nothing is stored and a toast says why. True when stored.
bool store_rules(UiState& ui, PaletteServices& services, const std::vector<store::HideRule>& rules) {
  // Asked before storing, so a list is either accepted whole or left as it was.
  if (const auto shrink = store::hide_rules_shrink(rules)) {
    switch (*shrink) {
      case store::HideRulesShrink::too_many: toast_error(ui, T::hp_too_many); break;
      case store::HideRulesShrink::duplicate: toast_error(ui, T::hp_duplicate); break;
      case store::HideRulesShrink::unusable: toast_error(ui, T::hp_invalid); break;
    }
    return false;
  }
  // An unchanged list skips the refreshes but still counts as stored, so an edit confirmed without
  // changes ends normally.
  if (store::set_hide_rules(rules)) {
    refresh(ui, services.fonts);
    settings_changed_refresh(ui, services);
  }
  return true;
}

// A pattern the page accepts for a row's syntax.
bool pattern_acceptable(std::string_view text, bool regex) {
  if (text.empty() || store::has_control_character(text)) return false;
  // Outside regex rows, ";" and "|" are refused: "a;b" is turned down there but accepted for a
  // regex row.
  return regex || text.find_first_of(";|") == std::string_view::npos;
}

std::optional<std::string> focused_plain_folder(UiState& ui) {
  const Pane& pane = focused_pane(ui);
  // A pane without tabs has no active tab to ask. Locations that are not plain file system paths
  // give nothing, so they cannot become a rule's folder.
  if (pane.tabs.empty()) return std::nullopt;
  const std::string& location = active_tab(pane).location;
  if (!fs::is_plain_fs_path(location)) return std::nullopt;
  return location;
}

void start_edit(UiState& ui, text::FontContext& fonts, std::size_t row) {
  PaletteState& s = palette_of(ui.palette_state);
  VisibilityPage& page = *s.page<VisibilityPage>();
  const auto ref = visibility_row(page, row);
  if (!ref || (ref->kind != VisibilityPage::kRuleRow && ref->kind != VisibilityPage::kAddRuleRow)) return;
  page.editing_row = row;
  // The scope picker and a pattern edit are not open together after this.
  page.scope_picker_row.reset();
  text::clear_text_field(s.query);
  // An existing pattern is loaded and fully selected, so typing replaces it. The "add rule" row
  // starts with an empty field.
  if (ref->kind == VisibilityPage::kRuleRow && ref->value < page.rules.size()) {
    text::insert_text(s.query, page.rules[ref->value].pattern.text, fonts);
    text::select_all_text(s.query);
  }
}

void change_rule(UiState& ui, PaletteServices& services, std::size_t row,
                 void (*change)(store::HideRule&, std::uint8_t), std::uint8_t arg) {
  const VisibilityPage& page = *palette_of(ui.palette_state).page<VisibilityPage>();
  const auto index = rule_of_row(page, row);
  // The change is made on a fresh copy of the stored rules and goes through store_rules, so a
  // change that would make the list unacceptable is dropped with a toast.
  std::vector<store::HideRule> rules = store::hide_rules();
  if (!index || *index >= rules.size()) return;
  change(rules[*index], arg);
  store_rules(ui, services, rules);
}

// Items are positions in the scope picker: 0 applies the rule everywhere by clearing its folder, 3
// asks for a folder, and other items are stored as the scope number together with a folder.
void choose_scope(UiState& ui, PaletteServices& services, std::size_t row, std::size_t item) {
  PaletteState& s = palette_of(ui.palette_state);
  VisibilityPage& page = *s.page<VisibilityPage>();
  const auto index = rule_of_row(page, row);
  if (!index) {
    page.scope_picker_row.reset();
    return;
  }
  if (item == 3) {
    // Remembers which row the folder is for; set_visibility_rule_folder picks it up once a folder
    // is chosen. Nothing is stored until then.
    page.pending_scope_row = row;
    page.scope_picker_row.reset();
    const Pane& pane = focused_pane(ui);
    std::optional<std::string> start;
    if (!pane.tabs.empty()) start = active_tab(pane).location;
    open_folder_picker(ui, services.fonts, services.tabs, FolderPickerPurpose::vis_scope, start);
    return;
  }
  std::vector<store::HideRule> rules = store::hide_rules();
  if (*index < rules.size()) {
    store::HideRule& rule = rules[*index];
    std::optional<std::string> folder;
    // The rule's own folder is preferred over the focused pane's, so switching a rule from scope 2
    // to scope 1 keeps its folder even while another one is being browsed.
    if (!rule.folder.empty()) {
      folder = rule.folder;
    } else {
      folder = focused_plain_folder(ui);
    }
    if (item == 0) {
      rule.scope = 0;
      rule.folder.clear();
      store_rules(ui, services, rules);
    } else if (folder) {
      rule.scope = static_cast<std::uint8_t>(item);
      rule.folder = *folder;
      store_rules(ui, services, rules);
    }
  }
  // Looked up again because store_rules may have run a settings refresh in between.
  if (s.page<VisibilityPage>()) s.page<VisibilityPage>()->scope_picker_row.reset();
  settings_changed_refresh(ui, services);
}

void toggle_storage(UiState& ui, PaletteServices& services, std::size_t row) {
  const VisibilityPage& page = *palette_of(ui.palette_state).page<VisibilityPage>();
  const auto ref = visibility_row(page, row);
  if (!ref || ref->kind != VisibilityPage::kStorageRow || ref->value >= page.storage.size()) return;
  // Both sides are normalized before comparing, so an entry spelled differently from the page's
  // location is still found. When it has to be added, the location is stored as the page has it.
  const std::string wanted = store::normalize_setting_path(page.storage[ref->value].location);
  std::vector<std::string> hidden = store::hidden_storage_list();
  const auto found = std::find_if(hidden.begin(), hidden.end(), [&](const std::string& entry) {
    return store::normalize_setting_path(entry) == wanted;
  });
  // Presence in the list means hidden, so the toggle removes a match or appends the location.
  if (found != hidden.end()) {
    hidden.erase(found);
  } else {
    hidden.push_back(page.storage[ref->value].location);
  }
  if (store::set_hidden_storage(hidden)) {
    settings_changed_refresh(ui, services);
    refresh(ui, services.fonts);
  }
}

void remove_rule(UiState& ui, PaletteServices& services, std::size_t row) {
  const VisibilityPage& page = *palette_of(ui.palette_state).page<VisibilityPage>();
  const auto index = rule_of_row(page, row);
  std::vector<store::HideRule> rules = store::hide_rules();
  if (!index || *index >= rules.size()) return;
  rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(*index));
  store_rules(ui, services, rules);
}

// The element's own action; the edit was dealt with before.
bool act(UiState& ui, const SettingsElement& e, PaletteServices& services) {
  // The page must be open here, as it is used without a check; visibility_click makes sure of
  // that.
  PaletteState& s = palette_of(ui.palette_state);
  VisibilityPage& page = *s.page<VisibilityPage>();
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::VisibilityMode:
      // Values other than 1 and 2 are taken as mode 0.
      set_visibility_mode(e.a == 1 || e.a == 2 ? e.a : 0, ui, services);
      refresh(ui, services.fonts);
      return true;
    case EK::VisibilityPresetToggle:
      if (store::set_hide_system_noise(!store::hide_system_noise())) {
        settings_changed_refresh(ui, services);
        refresh(ui, services.fonts);
      }
      return true;
    case EK::VisibilityPattern:
    case EK::VisibilityAddRule: start_edit(ui, services.fonts, row); return true;
    case EK::VisibilityActionPill:
      // Pill 1 makes the rule show matches; any other pill makes it hide them.
      change_rule(ui, services, row, [](store::HideRule& r, std::uint8_t pill) { r.show = pill == 1; }, e.a);
      return true;
    case EK::VisibilitySyntaxPill:
      change_rule(ui, services, row, [](store::HideRule& r, std::uint8_t pill) { r.regex = pill == 1; }, e.a);
      return true;
    case EK::VisibilityScope:
      // A second press on the same row closes its picker. A press on another rule's scope moves
      // the picker there, and rows that hold no rule cannot open one.
      if (page.scope_picker_row == row) {
        page.scope_picker_row.reset();
      } else if (rule_of_row(page, row)) {
        page.scope_picker_row = row;
      }
      return true;
    case EK::VisibilityScopeItem: choose_scope(ui, services, row, static_cast<std::size_t>(e.index2)); return true;
    case EK::VisibilityScopeOutside: page.scope_picker_row.reset(); return true;
    case EK::VisibilityRuleRemove: remove_rule(ui, services, row); return true;
    case EK::VisibilityStorageToggle: toggle_storage(ui, services, row); return true;
    case EK::VisibilityBack:
      // Closing empties the query and filter but does not filter the list again, so that follows
      // here.
      close_visibility_page(ui);
      filter_palette(s);
      return true;
    default: return false;
  }
}

std::optional<bool> visibility_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>()) return std::nullopt;
  // A copy, since the element may be replaced by a new hit test further down.
  SettingsElement e = click.element;
  const bool starts_edit = e.kind == EK::VisibilityPattern || e.kind == EK::VisibilityAddRule;
  // Pressing the pattern already being edited must not commit it, so this comes before the commit
  // below.
  if (starts_edit && s.page<VisibilityPage>()->editing_row == e.index) return true;
  // The query field is the editor itself, so a press in it leaves the edit open.
  if (s.page<VisibilityPage>()->editing_row && e.kind != EK::QueryField) {
    // Kept to notice whether the commit added or removed rows.
    const std::size_t rows_before = s.page<VisibilityPage>()->list.rows.size();
    commit_visibility_edit(ui, services);
    // The commit can refresh the window, so the page may be gone; the press then counts as used
    // up.
    if (!s.page<VisibilityPage>()) return true;
    // An edit still open after the commit means it was refused, as commit_visibility_edit clears
    // editing_row on success.
    if (s.page<VisibilityPage>()->editing_row) {
      // Refused: another pattern or "+ Add rule" drops the text; anything
      // else leaves the edit open to be corrected.
      if (!starts_edit) return true;
      leave_visibility_edit(ui);
    } else if (s.page<VisibilityPage>()->list.rows.size() != rows_before) {
      // The rows moved under the pointer: ask again what it is over.
      e = palette_hit_test(s, click.window_width, click.window_height, click.x, click.y);
    }
  }
  // Presses that act does not know are given back as not handled, even if an edit was committed on
  // the way.
  if (act(ui, e, services)) return true;
  return std::nullopt;
}

std::optional<PageKey> visibility_key(UiState& ui, const platform::KeyInput& key, std::uint32_t,
                                      PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>()) return std::nullopt;
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  const bool escape = is_key(key, platform::KeyCode::Escape);
  // An open edit takes the keys first: Enter commits, Escape drops the text, and the rest is left
  // to text editing.
  if (s.page<VisibilityPage>()->editing_row) {
    if (enter) {
      commit_visibility_edit(ui, services);
      return PageKey::Changed;
    }
    if (escape) {
      leave_visibility_edit(ui);
      return PageKey::Changed;
    }
    return PageKey::Edit;
  }
  if (escape) {
    // Escape undoes one layer at a time. After an edit has been left, the next press closes an
    // open scope picker, and the one after that closes the page.
    if (s.page<VisibilityPage>()->scope_picker_row) {
      s.page<VisibilityPage>()->scope_picker_row.reset();
    } else {
      close_visibility_page(ui);
      filter_palette(s);
    }
    return PageKey::Changed;
  }
  if (enter) return PageKey::Kept;
  return PageKey::Edit;
}

// Follows the panel's width and the mounted volumes; eases the switches.
bool visibility_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                      float dt) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>()) return false;
  const Rect panel = palette_rect(s, window_width, window_height);
  const float width = panel.width - 28;
  // Small width differences are ignored so rows are not wrapped again for nothing: from 500 to
  // 500.3 nothing happens, from 500 to 500.5 the page is rewrapped.
  if (std::abs(width - s.page<VisibilityPage>()->width) >= 0.5F) {
    rewrap_visibility_page(*s.page<VisibilityPage>(), fonts, s.filter_field.text, width);
  }
  // A differing generation means the volumes changed since the page was built, so its storage rows
  // are brought up to date.
  if (s.page<VisibilityPage>()->volumes_generation != fs::volumes_generation()) {
    refresh_visibility_page(s.page<VisibilityPage>(), fonts, s.filter_field.text);
  }
  const VisibilityPage& page = *s.page<VisibilityPage>();
  // With animations off, a fixed step of 1.0 replaces the frame time.
  const float step = store::animations() ? dt : 1.0F;
  bool moving = s.fades.animate(visibility_preset_switch_key(), page.system_noise ? 1.0F : 0.0F, step);
  for (const VisibilityStorageRow& item : page.storage) {
    // The storage switch is on for a visible place, hence the inverted value. Using |= keeps
    // calling animate for later rows after one is found moving; a short-circuiting "or" would
    // stall them.
    moving |= s.fades.animate(storage_switch_key(item.location), item.hidden ? 0.0F : 1.0F, step);
  }
  return moving;
}

}  // namespace

void open_visibility_page(UiState& ui, text::FontContext& fonts, std::optional<std::uint64_t> pane_rule_mask) {
  PaletteState& s = palette_of(ui.palette_state);
  close_sub_pages(s);
  text::clear_text_field(s.filter_field);
  s.show(build_visibility_page(fonts, "", 0));
  // The mask is turned into rules against the stored list, and the page has to be shown first
  // because the highlight is set on it.
  if (pane_rule_mask) highlight_visibility_rules(*s.page<VisibilityPage>(), rules_of_mask(store::hide_rules(), *pane_rule_mask));
}

// True means an edit was open, not that it was stored. Callers tell a refusal by editing_row still
// being set, with the typed text left in the query.
bool commit_visibility_edit(UiState& ui, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>() || !s.page<VisibilityPage>()->editing_row) return false;
  const VisibilityPage& page = *s.page<VisibilityPage>();
  const std::string text(store::trim_white_space(s.query.text));
  const auto ref = visibility_row(page, *page.editing_row);
  std::vector<store::HideRule> rules = store::hide_rules();
  // The row is checked against the stored rules, since that list is the one changed below.
  const bool on_rule = ref && ref->kind == VisibilityPage::kRuleRow && ref->value < rules.size();
  const bool on_add = ref && ref->kind == VisibilityPage::kAddRuleRow;
  // False for the "add rule" row, so a new pattern is held to the stricter non-regex check.
  const bool regex = on_rule && rules[ref->value].regex;
  if ((!on_rule && !on_add) || !pattern_acceptable(text, regex)) {
    toast_error(ui, T::hp_invalid);
    return true;
  }
  if (on_add) {
    // A new rule starts out hiding its matches everywhere, as a non-regex pattern; the pills and
    // scope picker change that later.
    rules.push_back(store::HideRule{.scope = 0, .folder = {}, .pattern = text, .show = false, .regex = false});
  } else {
    rules[ref->value].pattern = text;
  }
  if (!store_rules(ui, services, rules)) return true;
  if (s.page<VisibilityPage>()) s.page<VisibilityPage>()->editing_row.reset();
  text::clear_text_field(s.query);
  return true;
}

// Drops the typed text without storing it; false when no edit was open.
bool leave_visibility_edit(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>() || !s.page<VisibilityPage>()->editing_row) return false;
  s.page<VisibilityPage>()->editing_row.reset();
  text::clear_text_field(s.query);
  return true;
}

bool close_visibility_page(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>()) return false;
  s.close<VisibilityPage>();
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  return true;
}

bool set_visibility_rule_folder(UiState& ui, PaletteServices& services, const std::string& folder) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<VisibilityPage>()) return false;
  // Taking the row out clears it at once, so one folder choice is applied at most once, even if
  // the checks below fail.
  const std::optional<std::size_t> row = std::exchange(s.page<VisibilityPage>()->pending_scope_row, std::nullopt);
  if (!row) return false;
  const auto index = rule_of_row(*s.page<VisibilityPage>(), *row);
  std::vector<store::HideRule> rules = store::hide_rules();
  if (!index || *index >= rules.size()) return false;
  rules[*index].folder = folder;
  // Scope 1 is kept and any other becomes 2, so a rule at scope 0, which has no folder, changes to
  // 2 when given one.
  rules[*index].scope = rules[*index].scope == 1 ? 1 : 2;
  store_rules(ui, services, rules);
  if (s.page<VisibilityPage>()) s.page<VisibilityPage>()->scope_picker_row.reset();
  settings_changed_refresh(ui, services);
  return true;
}

// Connects the opener, hooks, painter and input handlers. The opener passes no rule mask, so
// opening the page this way highlights no rules.
void register_visibility_page() {
  register_palette_opener(PaletteOpener::visibility_page,
                          [](UiState& ui, text::FontContext& fonts) { open_visibility_page(ui, fonts); });
  register_visibility_page_hooks();
  register_subpage_painter(SettingsPage::visibility, draw_visibility_page);
  register_settings_page_actions(SettingsPage::visibility, SettingsPageActions{
                                                               .click = visibility_click,
                                                               .key = visibility_key,
                                                               .frame = visibility_frame,
                                                               .pointer_moved = nullptr,
                                                               .pointer_released = nullptr,
                                                           });
}

}  // namespace quorin::ui
