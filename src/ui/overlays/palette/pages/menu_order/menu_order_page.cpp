/*
 * Turns the stored customisation of five menus into the flat row list the page shows, and writes a
 * reordered menu back. build_menu_order_page shapes the fixed texts first, then appends the option
 * rows and one block per menu through add_menu, which takes its entries from menu_entries_of. The
 * rows hold shaped text and copied identities, so a later change in the stores shows up only after
 * refresh_menu_order_page builds a new page and carries the view state over. shown_menu_entries
 * reads the identities back out of the rows in the form move_menu_entry expects.
 */
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"

#include <algorithm>

#include "base/utf8_iter.h"
#include "fs/rows/fuzzy_matcher.h"
#include "i18n/text_lookup.h"
#include "store/commands/custom_command.h"
#include "store/commands/shared_commands.h"
#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/menus/menu_entry_labels.h"
#include "store/menus/menu_label_templates.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/row_menu_openers.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;
using store::MenuKind;

// The order here is the order of the blocks on the page. add_menu uses one index for both this
// array and kMenuTitles, so the two must be changed together.
constexpr std::array kMenus = {MenuKind::files, MenuKind::background, MenuKind::sidebar_tag,
                               MenuKind::sidebar_layout, MenuKind::sidebar_bookmark};
constexpr std::array kMenuTitles = {T::mo_group_files, T::mo_group_background, T::mo_group_sidebar_tag,
                                    T::mo_group_sidebar_layout, T::mo_group_sidebar_bookmark};

text::TextLayout label_of(text::FontContext& fonts, std::string_view text) { return text::shape_ui_label(fonts, text); }
text::TextLayout label_of(text::FontContext& fonts, T id) { return label_of(fonts, i18n::tr(id)); }

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, because an empty pattern matches at every position.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Commands are searched before groups, so a command wins if both carry the same id. An id found in
// neither is shown as it is, which keeps the row visible and movable.
std::string command_name(std::string_view id) {
  return store::read_custom_commands([&](const store::CustomCommandStore& s) -> std::string {
    for (const store::CustomCommand& c : s.commands) {
      if (c.id == id) return c.label;
    }
    for (const store::CommandGroup& g : s.groups) {
      if (g.id == id) return g.label;
    }
    return std::string(id);
  });
}

// What the page shows for a remembered identity.
std::string remembered_label(MenuKind kind, const std::string& identity) {
  const std::string prefix = user_command_identity("");
  // What follows the prefix is the bare id that command_name compares with the stored commands and
  // groups.
  if (identity.starts_with(prefix)) return command_name(std::string_view(identity).substr(prefix.size()));
  // An identity without a remembered label is shown as the label itself, so a row is never dropped
  // for want of a name.
  const std::string label = store::remembered_menu_entry_label(kind, identity).value_or(identity);
  return replace_all(label, store::kLabelSlot, i18n::tr(T::mo_name_slot));
}

std::string chip_key_text(char32_t key) {
  // Only a to z are shifted, by plain code point arithmetic: 'd' is 0x64, and 0x64 - 0x61 + 0x41
  // gives 0x44, 'D'. Any other key is shown unchanged. The stored key is not touched, only the
  // text of the chip.
  if (key >= U'a' && key <= U'z' && store::menu_accel_upper()) key = key - U'a' + U'A';
  std::string out;
  base::append_utf8(out, key);
  return out;
}

// Copies page.not_set for an entry without a key, so that layout has to be shaped before any row
// is added.
void set_chip(MenuOrderRow& row, const MenuOrderPage& page, text::FontContext& fonts,
              const store::CustomizedMenu& custom, MenuKind kind, std::string_view id) {
  const std::optional<char32_t> key = store::menu_item_accel(custom, kind, id);
  row.key_set = key.has_value();
  row.chip = key ? label_of(fonts, chip_key_text(*key)) : page.not_set;
}

void add_menu(MenuOrderPage& page, text::FontContext& fonts, std::size_t menu, std::string_view query,
              bool& any_entry) {
  const MenuKind kind = kMenus[menu];
  std::vector<MenuEntry> entries = menu_entries_of(kind);
  if (!query.empty()) {
    std::vector<std::string> labels;
    for (const MenuEntry& e : entries) labels.push_back(e.label);
    std::vector<MenuEntry> ranked;
    // fuzzy_rank's `at` indexes `labels`, which was filled in the order of `entries`, so it picks
    // the matching entry. While a query is set the rows therefore follow the ranking, not the
    // saved order.
    for (const auto& [at, score] : fs::fuzzy_rank(labels, query)) ranked.push_back(entries[at]);
    // A menu without a match leaves before its header is added, so filtering removes the whole
    // block. Without a query an empty menu still gets its header and a note below it.
    if (ranked.empty()) return;
    entries = std::move(ranked);
  }
  MenuOrderRow header;
  header.kind = MenuOrderRow::kHeader;
  header.menu = kind;
  header.label = label_of(fonts, kMenuTitles[menu]);
  page.rows.push_back(std::move(header));
  if (entries.empty()) {
    MenuOrderRow note;
    note.kind = MenuOrderRow::kEmpty;
    note.menu = kind;
    // The same empty list has two notes: a loading hint while the menu is in page.reading,
    // otherwise the hint for an empty menu.
    const bool reading = std::ranges::find(page.reading, kind) != page.reading.end();
    note.label = label_of(fonts, reading ? T::mo_loading_hint : T::mo_empty_hint);
    page.rows.push_back(std::move(note));
    return;
  }
  const store::CustomizedMenu custom = store::customized_menu(kind);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MenuOrderRow row;
    row.kind = MenuOrderRow::kEntry;
    row.menu = kind;
    row.label = label_of(fonts, entries[i].label);
    row.id = entries[i].id;
    // Position and count refer to the rows listed now, after filtering. With 3 matches out of 10
    // entries they run from 0 to 2 with a count of 3, and the painter uses them to disable the
    // arrows at both ends.
    row.position = i;
    row.count = entries.size();
    row.hidden = store::menu_item_hidden(custom, row.id);
    set_chip(row, page, fonts, custom, kind, row.id);
    page.rows.push_back(std::move(row));
  }
  any_entry = true;
}

void add_option_rows(MenuOrderPage& page, text::FontContext& fonts) {
  constexpr std::array<std::pair<std::uint8_t, T>, 5> kOptions = {{
      {MenuOrderRow::kDragLock, T::mo_lock_drag},
      {MenuOrderRow::kAccel, T::mo_accel_enable},
      {MenuOrderRow::kAccelUpper, T::mo_accel_upper},
      {MenuOrderRow::kAccelCase, T::mo_accel_case},
      {MenuOrderRow::kSearchKey, T::mo_accel_search},
  }};
  for (const auto& [kind, text] : kOptions) {
    MenuOrderRow row;
    row.kind = kind;
    row.label = label_of(fonts, text);
    // The search box's key is looked up in the files menu's customisation under the reserved
    // identity, although the row stands among the options and is no entry of that menu.
    if (kind == MenuOrderRow::kSearchKey) {
      row.id = std::string(kMenuSearchIdentity);
      set_chip(row, page, fonts, store::customized_menu(MenuKind::files), MenuKind::files, kMenuSearchIdentity);
    }
    page.rows.push_back(std::move(row));
  }
}

}  // namespace

std::vector<MenuEntry> menu_entries_of(MenuKind kind) {
  std::vector<MenuEntry> out;
  if (kind == MenuKind::files || kind == MenuKind::background) {
    for (const std::string& id : store::customized_menu(kind).order) out.push_back({id, remembered_label(kind, id)});
    return out;
  }
  // Both vectors are filled in step, so one index from the permutation selects an identity
  // together with its label.
  std::vector<std::string> ids;
  std::vector<std::string> labels;
  for (const SidebarMenuCandidate& c : fixed_sidebar_menu_entries(kind)) {
    ids.emplace_back(c.key);
    labels.emplace_back(i18n::tr(c.label));
  }
  for (const std::size_t at : store::menu_order_permutation(store::customized_menu(kind), ids)) {
    out.push_back({ids[at], labels[at]});
  }
  return out;
}

MenuOrderPage build_menu_order_page(text::FontContext& fonts, std::span<const MenuKind> reading,
                                    std::string_view query) {
  MenuOrderPage page;
  page.title = label_of(fonts, T::palette_menu_order);
  page.back = label_of(fonts, T::keybind_back);
  page.reset = label_of(fonts, T::mo_reset_all);
  page.not_set = text::shape_ui_text(fonts, i18n::tr(T::mo_accel_unset), 256);
  // The chip is as wide as the "not set" text plus 16, but at least 30: a text 40 wide gives 56,
  // one 10 wide gives 30.
  page.chip_width = std::max(text::text_width(page.not_set) + 16, 30.0F);
  page.reading.assign(reading.begin(), reading.end());
  // The order must match the row kinds from kDragLock to kAccelCase, because the painter finds a
  // knob by subtracting kDragLock from the kind.
  page.knobs = {store::menu_drag_lock() ? 1.0F : 0.0F, store::menu_accel() ? 1.0F : 0.0F,
                store::menu_accel_upper() ? 1.0F : 0.0F, store::menu_accel_case_sensitive() ? 1.0F : 0.0F};
  // The options are not searched; any query hides them and leaves only menu entries or the
  // no-match note.
  if (query.empty()) add_option_rows(page, fonts);
  bool any_entry = false;
  for (std::size_t m = 0; m < kMenus.size(); ++m) add_menu(page, fonts, m, query, any_entry);
  if (!query.empty() && !any_entry) {
    MenuOrderRow none;
    none.kind = MenuOrderRow::kNoMatch;
    none.label = label_of(fonts, T::mo_no_match);
    page.rows.push_back(std::move(none));
  }
  return page;
}

void refresh_menu_order_page(MenuOrderPage& page, text::FontContext& fonts, std::string_view query) {
  // `page.reading` is passed as a view into the old page. The build copies it into the new page,
  // so it is still intact when the old one is overwritten at the end.
  MenuOrderPage fresh = build_menu_order_page(fonts, page.reading, query);
  // The row list may have become shorter, so the scroll position is limited to the last row; the
  // empty case is split off because size() - 1 would wrap around. A drag or a key capture in
  // progress is not carried over and ends here.
  fresh.first_visible = fresh.rows.empty() ? 0 : std::min(page.first_visible, fresh.rows.size() - 1);
  if (page.selected && *page.selected < fresh.rows.size() && fresh.rows[*page.selected].is_entry()) {
    fresh.selected = page.selected;
  }
  // Keeps the switches where they are drawn now, instead of jumping to the 0 or 1 the build has
  // just set.
  fresh.knobs = page.knobs;
  page = std::move(fresh);
}

bool move_menu_entry(MenuKind kind, std::span<const std::string> shown, std::size_t from, std::size_t to) {
  if (from >= shown.size() || to >= shown.size() || from == to) return false;
  std::vector<std::string> order(shown.begin(), shown.end());
  std::string moved = std::move(order[from]);
  // The entry is taken out before it is put back, so `to` is its index in the finished list.
  // Moving 0 to 2 in a, b, c, d leaves b, c, d and then gives b, c, a, d.
  order.erase(order.begin() + static_cast<std::ptrdiff_t>(from));
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  return store::update_customized_menu(kind,
                                       [&](store::CustomizedMenu& menu) { return store::save_menu_order(menu, order); });
}

std::vector<std::string> shown_menu_entries(const MenuOrderPage& page, MenuKind kind) {
  std::vector<std::string> out;
  for (const MenuOrderRow& row : page.rows) {
    if (row.is_entry() && row.menu == kind) out.push_back(row.id);
  }
  return out;
}

std::optional<std::size_t> menu_order_entry_row(const MenuOrderPage& page, MenuKind kind, std::string_view id) {
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    if (page.rows[i].is_entry() && page.rows[i].menu == kind && page.rows[i].id == id) return i;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
