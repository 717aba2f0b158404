/*
 * Turns clicks, keys and frame ticks on the Visibility page into changes of the settings store. A
 * press first settles a pattern edit that is open, then goes to act, which picks the action by
 * element kind. Rule changes copy the stored list, alter the copy and hand it to store_rules,
 * which stores it, rebuilds the page and tells the listings. Elements name list rows, and the
 * page's row values turn these into store indices, so a row number holds only until the next
 * rebuild. The query field is shared: it carries the pattern while editing_row is set.
 */
#include <algorithm>
#include <cmath>
#include <utility>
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
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/overlays/palette/pages/visibility/visibility_paint.h"
#include "ui/overlays/palette/subpage/page_closing.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"
#include "ui/overlays/picker/folder_picker_purpose.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using T = i18n::TextId;

void toast_rule_error(PageServices& services, T text) {
  push_toast(services.toasts(), ToastKind::Error, std::string(i18n::tr(text)));
}

// Gives the rule's index in the stored list, not its place on screen. With a filter that leaves
// only rule 5, the rows are the heading and that rule, so row 1 yields 5. A row that is gone or of
// another kind yields nothing, and callers then do nothing.
std::optional<std::size_t> rule_of_row(const VisibilityPage& page, std::size_t row) {
  const auto ref = visibility_row(page, row);
  if (!ref || ref->kind != VisibilityPage::kRuleRow) return std::nullopt;
  return ref->value;
}

VisibilityPage* open_visibility(PageServices& services) { return services.palette().page<VisibilityPage>(); }

// Replaces the page's contents in place, so pointers to the page stay good, but references to its
// rows, rules or storage items do not. The open edit, the scope drop-down and a pending folder
// choice are dropped with the old contents.
void rebuild_visibility(PageServices& services) {
  PaletteState& s = services.palette();
  refresh_visibility_page(s.page<VisibilityPage>(), services.fonts(), s.filter_field.text);
}

// Stores a changed rule list unless the store would drop a rule from it:
// then nothing is stored and a toast says why. True when stored.
bool store_rules(PageServices& services, const std::vector<store::HideRule>& rules) {
  // Checked before storing, so a refused list leaves both store and page as they were and
  // commit_edit can keep the typed text for correction.
  if (const auto shrink = store::hide_rules_shrink(rules)) {
    switch (*shrink) {
      case store::HideRulesShrink::too_many: toast_rule_error(services, T::hp_too_many); break;
      case store::HideRulesShrink::duplicate: toast_rule_error(services, T::hp_duplicate); break;
      case store::HideRulesShrink::unusable: toast_rule_error(services, T::hp_invalid); break;
    }
    return false;
  }
  // When this reports false, the rebuild and the listing signal are skipped but the result is
  // still true. Callers therefore clear their own page state and do not count on the rebuild for
  // it.
  if (store::set_hide_rules(rules)) {
    rebuild_visibility(services);
    services.listings_changed();
  }
  return true;
}

// A pattern the page accepts for a row's syntax.
bool pattern_acceptable(std::string_view text, bool regex) {
  // The syntax decides about the two separators: "*.tmp;*.bak" is refused as a wildcard, while
  // "a|b" passes as a regular expression. Whether an expression compiles is not tested here.
  if (text.empty() || store::has_control_character(text)) return false;
  return regex || text.find_first_of(";|") == std::string_view::npos;
}

// Supplies the folder for a scope when the rule has none yet. Locations that are not plain file
// system paths give nothing, and the rule then stays as it is.
std::optional<std::string> focused_plain_folder(PageServices& services) {
  std::optional<std::string> location = services.focused_location();
  if (!location || !fs::is_plain_fs_path(*location)) return std::nullopt;
  return location;
}

// Opens the edit on a rule row or the add row and ignores other kinds. The query field is emptied
// first because it may hold other text; the add row leaves it empty, a rule row fills it with the
// current pattern.
void start_pattern_edit(PageServices& services, std::size_t row) {
  PaletteState& s = services.palette();
  VisibilityPage& page = *s.page<VisibilityPage>();
  const auto ref = visibility_row(page, row);
  if (!ref || (ref->kind != VisibilityPage::kRuleRow && ref->kind != VisibilityPage::kAddRuleRow)) return;
  page.editing_row = row;
  page.scope_picker_row.reset();
  text::clear_text_field(s.query);
  if (ref->kind == VisibilityPage::kRuleRow && ref->value < page.rules.size()) {
    text::insert_text(s.query, page.rules[ref->value].pattern.text, services.fonts());
    // With the whole pattern selected, the first typed character replaces it.
    text::select_all_text(s.query);
  }
}

// Applies one small change to the rule behind a row. The callback is a plain function pointer, so
// the lambdas passed in cannot capture; what they need comes through arg.
void change_rule(PageServices& services, std::size_t row, void (*change)(store::HideRule&, std::uint8_t),
                 std::uint8_t arg) {
  const auto index = rule_of_row(*open_visibility(services), row);
  std::vector<store::HideRule> rules = store::hide_rules();
  // The index comes from the page but the list is read fresh from the store, which may have become
  // shorter since the page was built.
  if (!index || *index >= rules.size()) return;
  change(rules[*index], arg);
  store_rules(services, rules);
}

// Items follow the order of scope_labels: 0 everywhere, 1 only the folder, 2 the folder and its
// subfolders, 3 browse. Items 0 to 2 double as the stored scope value.
void choose_rule_scope(PageServices& services, std::size_t row, std::size_t item) {
  VisibilityPage& page = *open_visibility(services);
  const auto index = rule_of_row(page, row);
  if (!index) {
    page.scope_picker_row.reset();
    return;
  }
  // Browsing ends later: the row is remembered here and set_rule_folder takes it up once a folder
  // has been picked. The rule is left unchanged until then.
  if (item == 3) {
    page.pending_scope_row = row;
    page.scope_picker_row.reset();
    services.pick_folder(FolderPickerPurpose::vis_scope, services.focused_location());
    return;
  }
  std::vector<store::HideRule> rules = store::hide_rules();
  if (*index < rules.size()) {
    store::HideRule& rule = rules[*index];
    std::optional<std::string> folder;
    // A folder the rule already has wins over the focused one, so switching between items 1 and 2
    // keeps the folder. With neither folder, items 1 and 2 store nothing.
    if (!rule.folder.empty()) {
      folder = rule.folder;
    } else {
      folder = focused_plain_folder(services);
    }
    if (item == 0) {
      rule.scope = 0;
      rule.folder.clear();
      store_rules(services, rules);
    } else if (folder) {
      rule.scope = static_cast<std::uint8_t>(item);
      rule.folder = *folder;
      store_rules(services, rules);
    }
  }
  // A rebuild has already closed the drop-down; this closes it when nothing was stored.
  if (VisibilityPage* open = open_visibility(services)) open->scope_picker_row.reset();
  services.listings_changed();
}

// Hides a shown storage item or shows a hidden one by adding it to or taking it from the hidden
// list.
void toggle_storage(PageServices& services, std::size_t row) {
  const VisibilityPage& page = *open_visibility(services);
  const auto ref = visibility_row(page, row);
  if (!ref || ref->kind != VisibilityPage::kStorageRow || ref->value >= page.storage.size()) return;
  const std::string wanted = store::normalize_setting_path(page.storage[ref->value].location);
  std::vector<std::string> hidden = store::hidden_storage_list();
  // Both sides are normalized before comparing, so an entry spelled differently from the page's
  // location is still found and removed instead of being added a second time.
  const auto found = std::find_if(hidden.begin(), hidden.end(), [&](const std::string& entry) {
    return store::normalize_setting_path(entry) == wanted;
  });
  if (found != hidden.end()) {
    hidden.erase(found);
  } else {
    hidden.push_back(page.storage[ref->value].location);
  }
  if (store::set_hidden_storage(hidden)) {
    services.listings_changed();
    rebuild_visibility(services);
  }
}

void remove_rule(PageServices& services, std::size_t row) {
  const auto index = rule_of_row(*open_visibility(services), row);
  std::vector<store::HideRule> rules = store::hide_rules();
  if (!index || *index >= rules.size()) return;
  // Later rules move down by one: after rule 1 goes, the former rule 2 is rule 1. Row values are
  // out of date until store_rules has rebuilt the page.
  rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(*index));
  store_rules(services, rules);
}

void close_and_list(PageServices& services) {
  Visibility::close(services);
  filter_palette(services.palette());
}

// The element's own action; the edit was dealt with before.
bool act(PageServices& services, const SettingsElement& e) {
  // Needs an open page. In the element, index is the list row, index2 the drop-down item and a the
  // pill or mode button pressed.
  VisibilityPage& page = *open_visibility(services);
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::VisibilityMode:
      // A value other than 1 or 2 falls back to mode 0, so the store gets nothing outside 0 to 2.
      if (store::visibility_mode.set(e.a == 1 || e.a == 2 ? e.a : 0)) services.listings_changed();
      rebuild_visibility(services);
      return true;
    case EK::VisibilityPresetToggle:
      if (store::set_hide_system_noise(!store::hide_system_noise())) {
        services.listings_changed();
        rebuild_visibility(services);
      }
      return true;
    case EK::VisibilityPattern:
    case EK::VisibilityAddRule: start_pattern_edit(services, row); return true;
    case EK::VisibilityActionPill:
      change_rule(services, row, [](store::HideRule& r, std::uint8_t pill) { r.show = pill == 1; }, e.a);
      return true;
    case EK::VisibilitySyntaxPill:
      change_rule(services, row, [](store::HideRule& r, std::uint8_t pill) { r.regex = pill == 1; }, e.a);
      return true;
    case EK::VisibilityScope:
      // A second press on the same scope line closes its drop-down; a press on another rule's line
      // moves it there, as only one row is remembered.
      if (page.scope_picker_row == row) {
        page.scope_picker_row.reset();
      } else if (rule_of_row(page, row)) {
        page.scope_picker_row = row;
      }
      return true;
    case EK::VisibilityScopeItem: choose_rule_scope(services, row, static_cast<std::size_t>(e.index2)); return true;
    case EK::VisibilityScopeOutside: page.scope_picker_row.reset(); return true;
    case EK::VisibilityRuleRemove: remove_rule(services, row); return true;
    case EK::VisibilityStorageToggle: toggle_storage(services, row); return true;
    case EK::VisibilityBack: close_and_list(services); return true;
    default: return false;
  }
}

}  // namespace

void Visibility::open(PageServices& services) {
  PaletteState& s = services.palette();
  close_sub_pages(s);
  text::clear_text_field(s.filter_field);
  // Built with width 0, so its texts are not wrapped yet. The next step sees the real panel width
  // and wraps them. The filter field was emptied above to agree with the empty filter passed here.
  s.show(build_visibility_page(services.fonts(), "", 0));
}

// Marks come after open, which builds a fresh page with no filter, so every stored rule has a row
// to scroll to. The wrapping done by the first step keeps the marks.
void Visibility::open_marked(PageServices& services, std::uint64_t pane_rule_mask) {
  open(services);
  highlight_visibility_rules(*open_visibility(services), rules_of_mask(store::hide_rules(), pane_rule_mask));
}

// Returns true when the press was used up and nothing when the page has no action for the element.
// Needs an open page.
std::optional<bool> Visibility::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  SettingsElement e = click.element;
  const bool starts_edit = e.kind == EK::VisibilityPattern || e.kind == EK::VisibilityAddRule;
  // Pressing the row already being edited must not commit it, so this comes before the commit
  // below.
  if (starts_edit && s.page<VisibilityPage>()->editing_row == e.index) return true;
  // The query field is exempt: a press there belongs to the text being typed.
  if (s.page<VisibilityPage>()->editing_row && e.kind != EK::QueryField) {
    const std::size_t rows_before = s.page<VisibilityPage>()->list.rows.size();
    commit_edit(services);
    if (!s.page<VisibilityPage>()) return true;
    // commit_edit returns true for refused text as well, so a still set editing_row is the sign
    // that the text was not accepted.
    if (s.page<VisibilityPage>()->editing_row) {
      // Refused: another pattern or "+ Add rule" drops the text; anything
      // else leaves the edit open to be corrected.
      if (!starts_edit) return true;
      leave_edit(services);
    } else if (s.page<VisibilityPage>()->list.rows.size() != rows_before) {
      // The rows moved under the pointer: ask again what it is over.
      e = palette_hit_test(s, click.window_width, click.window_height, click.x, click.y);
    }
  }
  if (act(services, e)) return true;
  return std::nullopt;
}

bool Visibility::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool Visibility::drag(PageServices&, const PagePointer&) { return false; }

std::optional<PageKey> Visibility::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  VisibilityPage& page = *open_visibility(services);
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  const bool escape = is_key(key, platform::KeyCode::Escape);
  // During an edit Enter commits and Escape drops the text, ahead of the meanings below. A refused
  // commit also reports Changed and leaves the edit open.
  if (page.editing_row) {
    if (enter) {
      commit_edit(services);
      return PageKey::Changed;
    }
    if (escape) {
      leave_edit(services);
      return PageKey::Changed;
    }
    return PageKey::Edit;
  }
  if (escape) {
    // Escape closes the innermost thing first: the drop-down, and only with the next press the
    // page.
    if (page.scope_picker_row) {
      page.scope_picker_row.reset();
    } else {
      close_and_list(services);
    }
    return PageKey::Changed;
  }
  if (enter) return PageKey::Kept;
  return PageKey::Edit;
}

// The stores changed elsewhere: the page is read again; the edit, the scope
// drop-down and the marks go.
void Visibility::refresh(PageServices& services) { rebuild_visibility(services); }

// Shaped again in the language and font of the moment; the edit and the
// scope drop-down stay as they were.
void Visibility::relayout(PageServices& services) {
  PaletteState& s = services.palette();
  if (VisibilityPage* page = s.page<VisibilityPage>()) {
    rewrap_visibility_page(*page, services.fonts(), s.filter_field.text, page->width);
  }
}

// The query holds a pattern being typed; only the filter rebuilds.
void Visibility::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  // A rebuild here would drop editing_row after the first typed character.
  if (page.editing_row) return;
  refresh_visibility_page(&page, fonts, palette.filter_field.text);
  // The refresh keeps the old scroll position, which means little among newly filtered rows, so
  // the list starts at the top.
  page.list.first_visible = 0;
}

// Follows the panel's width and the mounted volumes; eases the switches.
bool Visibility::step(PageServices& services, const PageFrame& frame, float dt) {
  PaletteState& s = services.palette();
  VisibilityPage* page = s.page<VisibilityPage>();
  if (page == nullptr) return false;
  const float width = frame.panel.width - 28;
  // Differences under half a pixel are ignored, so 472.0 to 472.3 does not reshape all the texts.
  // Rewrapping, unlike a refresh, keeps an open edit, which matters while the panel is being
  // resized.
  if (std::abs(width - page->width) >= 0.5F) rewrap_visibility_page(*page, services.fonts(), s.filter_field.text, width);
  // A rebuild records the current generation, so one change of volumes causes one refresh, and
  // none if the rewrap above has just run.
  if (page->volumes_generation != fs::volumes_generation()) {
    refresh_visibility_page(page, services.fonts(), s.filter_field.text);
  }
  const float step = store::animations() ? dt : 1.0F;
  bool moving = s.fades.animate(visibility_preset_switch_key(), page->system_noise ? 1.0F : 0.0F, step);
  for (const VisibilityStorageRow& item : page->storage) {
    // The switch is on for a shown item, hence 0 for a hidden one. The |= runs the call even when
    // an earlier switch is moving, so all of them advance in the same frame.
    moving |= s.fades.animate(storage_switch_key(item.location), item.hidden ? 0.0F : 1.0F, step);
  }
  return moving;
}

std::optional<SubpageInput> Visibility::input(const State&, const PaletteState&) {
  return SubpageInput{i18n::tr(T::vis_filter_hint)};
}

PageTyping Visibility::typing(const State& page) {
  return {.into_filter = true, .edit_open = page.editing_row.has_value()};
}

bool Visibility::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

// True means that an edit was open, not that it was stored. Refused text leaves editing_row and
// the query field untouched, and press relies on that.
bool Visibility::commit_edit(PageServices& services) {
  PaletteState& s = services.palette();
  if (!s.page<VisibilityPage>() || !s.page<VisibilityPage>()->editing_row) return false;
  const VisibilityPage& page = *s.page<VisibilityPage>();
  const std::string text(store::trim_white_space(s.query.text));
  const auto ref = visibility_row(page, *page.editing_row);
  std::vector<store::HideRule> rules = store::hide_rules();
  // The rule may have left the store since the edit began; such an edit is refused like a bad
  // pattern.
  const bool on_rule = ref && ref->kind == VisibilityPage::kRuleRow && ref->value < rules.size();
  const bool on_add = ref && ref->kind == VisibilityPage::kAddRuleRow;
  // A new rule has no syntax yet and is tested as a wildcard, which matches how it is added below.
  const bool regex = on_rule && rules[ref->value].regex;
  if ((!on_rule && !on_add) || !pattern_acceptable(text, regex)) {
    toast_rule_error(services, T::hp_invalid);
    return true;
  }
  if (on_add) {
    rules.push_back(store::HideRule{.scope = 0, .folder = {}, .pattern = text, .show = false, .regex = false});
  } else {
    rules[ref->value].pattern = text;
  }
  if (!store_rules(services, rules)) return true;
  // Reset here as well because store_rules skips the rebuild when the store reports no change.
  if (VisibilityPage* open = s.page<VisibilityPage>()) open->editing_row.reset();
  text::clear_text_field(s.query);
  return true;
}

bool Visibility::leave_edit(PageServices& services) {
  PaletteState& s = services.palette();
  if (!s.page<VisibilityPage>() || !s.page<VisibilityPage>()->editing_row) return false;
  s.page<VisibilityPage>()->editing_row.reset();
  text::clear_text_field(s.query);
  return true;
}

bool Visibility::close(PageServices& services) {
  return close_page_emptying<VisibilityPage>(services.palette(), ClosingFields::query_and_filter);
}

// Finishes the browse item of the scope drop-down. False means that no page is open, no row is
// waiting or the rule is gone.
bool Visibility::set_rule_folder(PageServices& services, const std::string& folder) {
  VisibilityPage* page = open_visibility(services);
  if (page == nullptr) return false;
  // Taking the row and clearing it in one step lets a folder choice be used only once.
  const std::optional<std::size_t> row = std::exchange(page->pending_scope_row, std::nullopt);
  if (!row) return false;
  const auto index = rule_of_row(*page, *row);
  std::vector<store::HideRule> rules = store::hide_rules();
  if (!index || *index >= rules.size()) return false;
  rules[*index].folder = folder;
  // Scope 1 is kept; 0 and 2 become 2. A rule that applied everywhere thus covers the picked
  // folder and its subfolders.
  rules[*index].scope = rules[*index].scope == 1 ? 1 : 2;
  store_rules(services, rules);
  if (VisibilityPage* open = open_visibility(services)) open->scope_picker_row.reset();
  services.listings_changed();
  return true;
}

}  // namespace quorin::ui::pages
