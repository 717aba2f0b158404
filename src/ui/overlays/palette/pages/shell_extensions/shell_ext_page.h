#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/shellext/shellext_table.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

// An entry another program adds to the context menu, as a platform that
// has them finds it. This build finds none; the page takes a list anyway.
struct ShellExtFound {
  std::string identity;
  std::string name;
  std::string path;
  bool loads_addon = false;
};

struct ShellExtRow {
  text::TextLayout name, detail, state;
  bool loads_addon = false;
  store::ShellExtState mode = store::ShellExtState::none;
};

// The row kinds: a group title, an entry, the group's note, the empty
// text and the no-match text.
enum class ShellExtRowKind : std::uint8_t { group_title = 0, entry = 1, group_note = 2, empty = 3, no_match = 4 };

// The mode list of an entry: its four positions follow the stored states
// (0 automatic, 1 keep loaded, 2 reload each time, 3 never load).
inline constexpr std::size_t kShellExtModes = 4;

// The shell extensions page: the found entries in two groups, filtered by
// the page's filter line.
struct ShellExtensionsPage {
  SubpageRows list;
  std::vector<std::size_t> values;  // per row: the entry's index, or the group
  std::vector<ShellExtFound> found;
  std::vector<ShellExtRow> entries;  // one per found entry
  text::TextLayout title, back, rescan, hint, registry_note, empty, no_match;
  std::array<text::TextLayout, 2> group_titles;  // add-ons, then the others
  std::vector<text::TextLayout> mode_labels;
  std::optional<SubpageMenu> menu;
  float button_width = 0;
  float width = 0;
  float line_height = 0;
};

// An entry's state label and detail line for its stored record.
std::string shell_ext_state_text(const ShellExtFound& found, const store::ShellExtEntry& record);
std::string shell_ext_detail_text(const ShellExtFound& found, const store::ShellExtEntry& record);

ShellExtensionsPage build_shell_ext_page(text::FontContext& fonts, std::vector<ShellExtFound> found,
                                         std::string_view query, float width);
// Built again from its kept entries: the first visible row stays within the
// rows; the menu closes, unless `keep_menu` (a new width) and its row is
// still an entry.
void rebuild_shell_ext_page(ShellExtensionsPage& page, text::FontContext& fonts, std::string_view query, float width,
                            bool keep_menu = false);

// The entry on a row when it loads an add-on (its mode can be chosen).
const ShellExtRow* tunable_entry_on_row(const ShellExtensionsPage& page, std::size_t row);
// An entry's card is its group, stored with the row; the other rows lie
// outside the cards.
std::optional<std::uint8_t> shell_extension_row_group(const SubpageRow& row);

}  // namespace quorin::ui
