/*
 * Builds the shell extensions page: shaped labels, one shaped entry per found extension, and the
 * flat list of rows that the query leaves. build_shell_ext_page shapes the texts and entries
 * first, because row heights are read from them, and then lays the rows out in two groups. Stored
 * records supply each entry's mode and measurements. A rebuild goes through the same path with the
 * found entries moved over, so it also picks up changed records.
 */
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_page.h"

#include <algorithm>
#include <utility>

#include "fs/rows/fuzzy_matcher.h"
#include "fs/rows/size_texts.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/shellext/shared_shellext.h"
#include "ui/overlays/palette/subpage/subpage_texts.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;
using store::ShellExtState;

// The automatic mode reloads an add-on whose last load took longer.
constexpr std::uint32_t kSlowLoadMs = 50;

// An entry without a measurement is not slow, and the limit itself still passes: 50 ms is not
// slow, 51 ms is.
bool shell_ext_measured_slow(const store::ShellExtEntry& record) { return record.load_ms && *record.load_ms > kSlowLoadMs; }

std::string_view shell_ext_mode_text(ShellExtState state) {
  switch (state) {
    case ShellExtState::resident: return i18n::tr(T::se_mode_resident);
    case ShellExtState::reload: return i18n::tr(T::se_mode_reload);
    case ShellExtState::off: return i18n::tr(T::se_mode_off);
    // A state of none leaves the switch and gets the automatic option's text below.
    case ShellExtState::none: break;
  }
  return i18n::tr(T::se_mode_auto_opt);
}

// Measures each mode's text both alone and inside the automatic wording, so the button need not
// change width when another mode is chosen. The 26 px and the chevron are added to the widest
// text.
float shell_ext_button_width(text::FontContext& fonts) {
  float widest = 0;
  for (ShellExtState state : {ShellExtState::resident, ShellExtState::reload, ShellExtState::off}) {
    widest = std::max(widest, text::text_width(subpage_label(fonts, shell_ext_mode_text(state))));
    const std::string automatic = i18n::fill_placeholder(i18n::tr(T::se_mode_auto), "mode", shell_ext_mode_text(state));
    widest = std::max(widest, text::text_width(subpage_label(fonts, automatic)));
  }
  return widest + 26 + subpage_chevron_width();
}

float shell_ext_row_height(const ShellExtensionsPage& page, ShellExtRowKind kind, std::size_t value) {
  switch (kind) {
    case ShellExtRowKind::group_title: return 34;
    // Add-on entries are taller because they alone carry a detail line. The value indexes
    // page.entries, which must be filled by now.
    case ShellExtRowKind::entry: return page.entries[value].loads_addon ? 58 : 40;
    case ShellExtRowKind::group_note: return subpage_text_row_height(value == 0 ? page.hint : page.registry_note);
    case ShellExtRowKind::empty: return subpage_text_row_height(page.empty);
    case ShellExtRowKind::no_match: return subpage_text_row_height(page.no_match);
  }
  return 34;
}

// Rows and values grow together, so values[i] always belongs to rows[i]; adding to one alone would
// shift the later lookups. Group 255 is passed for rows that belong to no card.
void push_shell_ext_row(ShellExtensionsPage& page, ShellExtRowKind kind, std::size_t value, std::uint8_t group) {
  page.list.rows.push_back(SubpageRow{static_cast<std::uint8_t>(kind), 0, group, shell_ext_row_height(page, kind, value)});
  page.values.push_back(value);
}

// The entries the query keeps, in list order.
std::vector<std::size_t> shell_ext_kept_entries(const ShellExtensionsPage& page, std::string_view query) {
  std::vector<std::size_t> out;
  if (query.empty()) {
    for (std::size_t i = 0; i < page.found.size(); ++i) out.push_back(i);
    return out;
  }
  std::vector<std::string> names;
  for (const ShellExtFound& found : page.found) names.push_back(found.name);
  // Names were collected in the order of page.found, so the returned index points into it. With a
  // query the entries keep the ranking's order, not the found order.
  for (const auto& [index, score] : fs::fuzzy_rank(names, query)) out.push_back(index);
  return out;
}

void build_shell_ext_rows(ShellExtensionsPage& page, std::string_view query) {
  // Nothing found and nothing matched are separate cases with their own text, so the found list is
  // tested before the query is applied.
  if (page.found.empty()) {
    push_shell_ext_row(page, ShellExtRowKind::empty, 0, 255);
    return;
  }
  const std::vector<std::size_t> kept = shell_ext_kept_entries(page, query);
  if (kept.empty()) {
    push_shell_ext_row(page, ShellExtRowKind::no_match, 0, 255);
    return;
  }
  // Add-ons come first, and a group without members gets neither title nor note. With A and C as
  // add-ons and B not, found in the order A, B, C, the rows are title, A, C, note, title, B, note,
  // and their values are 0, 0, 2, 0, 1, 1, 1.
  for (std::uint8_t group : {0, 1}) {
    const bool addons = group == 0;
    std::vector<std::size_t> members;
    for (std::size_t i : kept) {
      if (page.found[i].loads_addon == addons) members.push_back(i);
    }
    if (members.empty()) continue;
    push_shell_ext_row(page, ShellExtRowKind::group_title, group, 255);
    for (std::size_t i : members) push_shell_ext_row(page, ShellExtRowKind::entry, i, group);
    push_shell_ext_row(page, ShellExtRowKind::group_note, group, 255);
  }
}

void shape_shell_ext_entries(ShellExtensionsPage& page, text::FontContext& fonts) {
  // The lambda returns the entries by value, so the loop works on its own copy of the table.
  const auto records = store::read_shell_extensions([](const store::ShellExtTable& t) { return t.entries; });
  page.entries.clear();
  for (const ShellExtFound& found : page.found) {
    const auto it = records.find(found.identity);
    // An extension without a stored record is shown with a default one.
    const store::ShellExtEntry record = it != records.end() ? it->second : store::ShellExtEntry{};
    ShellExtRow row;
    row.name = subpage_label(fonts, found.name);
    row.loads_addon = found.loads_addon;
    row.mode = record.state;
    row.state = subpage_label(fonts, shell_ext_state_text(found, record));
    if (found.loads_addon) row.detail = subpage_small_line(fonts, shell_ext_detail_text(found, record));
    // Every found entry gets a row here, whether the query keeps it or not, so entries[i] matches
    // found[i].
    page.entries.push_back(std::move(row));
  }
}

}  // namespace

// Entries that load no add-on have a fixed text, whatever is stored. Without a chosen mode the
// automatic text names what the measurement leads to: 80 ms gives reload, 50 ms or no measurement
// gives resident.
std::string shell_ext_state_text(const ShellExtFound& found, const store::ShellExtEntry& record) {
  if (!found.loads_addon) return std::string(i18n::tr(T::se_free));
  if (record.state != ShellExtState::none) return std::string(shell_ext_mode_text(record.state));
  return i18n::fill_placeholder(i18n::tr(T::se_mode_auto), "mode",
                                shell_ext_mode_text(shell_ext_measured_slow(record) ? ShellExtState::reload : ShellExtState::resident));
}

// Joins the path, load time, memory and slow note with dots. An empty path leaves no leading dot.
std::string shell_ext_detail_text(const ShellExtFound& found, const store::ShellExtEntry& record) {
  std::string out = found.path;
  const auto add = [&out](std::string_view part) {
    if (!out.empty()) out += " · ";
    out += part;
  };
  if (record.load_ms) {
    add(std::to_string(*record.load_ms) + " ms");
    // The cast comes before the multiplication, so 5,000,000 KB gives 5,120,000,000 bytes, more
    // than 32 bits hold. Missing memory counts as 0.
    add(fs::format_byte_size(static_cast<std::uint64_t>(record.memory_kb.value_or(0)) * 1024));
  } else {
    add(i18n::tr(T::se_unmeasured));
  }
  // The slow note explains the automatic choice, so an entry with a chosen mode does not get it.
  if (record.state == ShellExtState::none && shell_ext_measured_slow(record)) add(i18n::tr(T::se_slow));
  return out;
}

ShellExtensionsPage build_shell_ext_page(text::FontContext& fonts, std::vector<ShellExtFound> found,
                                         std::string_view query, float width) {
  ShellExtensionsPage page;
  page.found = std::move(found);
  page.width = width;
  page.line_height = subpage_small_line_height();
  page.title = subpage_label(fonts, T::palette_shell_ext);
  page.back = subpage_label(fonts, T::keybind_back);
  page.rescan = subpage_label(fonts, T::se_rescan);
  page.hint = subpage_wrapped(fonts, i18n::tr(T::se_hint), width);
  page.registry_note = subpage_wrapped(fonts, i18n::tr(T::se_group_free_note), width);
  page.empty = subpage_wrapped(fonts, i18n::tr(T::se_empty), width);
  page.no_match = subpage_wrapped(fonts, i18n::tr(T::se_no_match), width);
  page.group_titles = {subpage_label(fonts, T::se_group_payable), subpage_label(fonts, T::se_group_free)};
  // The labels must stay in the order of the menu's positions, automatic first, and number
  // kShellExtModes.
  for (ShellExtState state : {ShellExtState::none, ShellExtState::resident, ShellExtState::reload, ShellExtState::off}) {
    page.mode_labels.push_back(subpage_label(fonts, shell_ext_mode_text(state)));
  }
  page.button_width = shell_ext_button_width(fonts);
  page.list.input_strip = 38;
  // Entries must be shaped before the rows are built, because each entry row's height depends on
  // its loads_addon flag.
  shape_shell_ext_entries(page, fonts);
  build_shell_ext_rows(page, query);
  return page;
}

void rebuild_shell_ext_page(ShellExtensionsPage& page, text::FontContext& fonts, std::string_view query, float width,
                            bool keep_menu) {
  // The scroll position and the menu are saved first, because the assignment below replaces the
  // whole page.
  const std::size_t first = page.list.first_visible;
  const std::optional<SubpageMenu> menu = page.menu;
  page = build_shell_ext_page(fonts, std::move(page.found), query, width);
  // Keeps the first row inside a list that became shorter: 9 with four rows left becomes 3.
  page.list.first_visible = page.list.rows.empty() ? 0 : std::min(first, page.list.rows.size() - 1);
  // The menu is held by row number, so keep_menu suits a rebuild that leaves the rows in place.
  // After another query the same number could be a different entry.
  if (keep_menu && menu && tunable_entry_on_row(page, menu->row) != nullptr) page.menu = menu;
}

// Row numbers past the end give null, so a number kept from an earlier list can be passed. The
// pointer leads into page.entries and must not be kept across a rebuild.
const ShellExtRow* tunable_entry_on_row(const ShellExtensionsPage& page, std::size_t row) {
  if (row >= page.list.rows.size() || page.list.rows[row].kind != static_cast<std::uint8_t>(ShellExtRowKind::entry)) {
    return nullptr;
  }
  const std::size_t index = page.values[row];
  if (index >= page.entries.size() || !page.entries[index].loads_addon) return nullptr;
  return &page.entries[index];
}

std::optional<std::uint8_t> shell_extension_row_group(const SubpageRow& row) {
  // The 1 is ShellExtRowKind::entry and has to follow that enum.
  if (row.kind == 1) return row.group;
  return std::nullopt;
}

}  // namespace quorin::ui
