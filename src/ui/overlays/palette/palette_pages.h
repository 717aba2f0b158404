#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/keys/key_map.h"
#include "store/keys/vim_entries.h"
#include "store/menus/menu_kind.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"
#include "ui/overlays/palette/pages/setup/setup_page.h"
#include "ui/overlays/commands/commands_page.h"
#include "ui/overlays/palette/appearance_page.h"
#include "ui/overlays/palette/pages/columns/columns_page.h"
#include "ui/overlays/palette/menu_order_page.h"
#include "ui/overlays/palette/view_config_page.h"
#include "ui/overlays/palette/open_with_page.h"
#include "ui/overlays/palette/quick_bar_page.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/overlays/palette/shell_ext_page.h"
#include "ui/overlays/palette/scheme_editor.h"
#include "ui/overlays/palette/shortcuts_page_texts.h"
#include "ui/overlays/palette/vim_page_texts.h"
#include "ui/overlays/palette/subpage_rows.h"
#include "ui/overlays/palette/visibility_page.h"

namespace quorin::ui {

// The sub-pages the palette hosts over its list. Each page's own state is
// filled in by the page itself; the palette only holds the slot, drops it on
// closing and hands the query to it.

// The keyboard shortcuts page: one row per bindable action, filtered by the
// palette's query.
struct KeyboardShortcutsPage {
  struct Row {
    std::uint8_t action = 0;
    std::string name;   // the action's name in the UI language
    std::string chord;  // its binding's text, empty when unbound
  };
  std::vector<Row> rows;
  std::vector<std::size_t> shown;  // positions in rows, in display order
  std::size_t selected = 0;        // a position in `shown`
  std::size_t first_visible = 0;
  std::string filter;
  // What the last recorded chord did besides binding its row: the action
  // it was taken from, or why it was refused.
  std::optional<std::uint8_t> displaced;
  std::optional<store::KeyBindingRejection> refused;
  // Shaped before painting whenever the bindings or the refusal change.
  std::optional<ShortcutsPageTexts> texts;
};

// The vim keys page: the rows of one scope's table (group headers before
// each group, the Ctrl chord entries after the file area's keys), filtered
// by the palette's query; the selected row, and the sequence being recorded
// with the hint lines shown over it.
struct VimKeysPage {
  enum class RowKind : std::uint8_t { key, header, chord, empty };
  struct Row {
    RowKind kind = RowKind::key;
    std::uint8_t entry = 0;  // the scope's entry, the header's group, or the chord (0 D, 1 U, 2 W)
    bool operator==(const Row&) const = default;
  };
  // The recording: none, armed with no key yet, or the first key pressed.
  static constexpr std::int32_t kNotCapturing = -2;
  static constexpr std::int32_t kNoKeyYet = -1;

  store::VimScope scope = store::VimScope::FileView;
  std::vector<Row> rows;
  std::size_t selected = 0;
  std::size_t first_visible = 0;
  std::int32_t capture = kNotCapturing;
  std::vector<std::string> hint;
  // Shaped before painting whenever what they show changes.
  std::optional<VimPageTexts> texts;
};

// A keyboard shortcuts page listing every bindable action with its binding.
KeyboardShortcutsPage new_keyboard_shortcuts_page();
// A vim keys page on the scope's table filtered by `filter`, its first
// selectable row selected, recording nothing.
VimKeysPage new_vim_keys_page(store::VimScope scope, std::string_view filter = {});
// The page's rows again for its scope and the filter: the selection stays
// on its row while that is still listed (else the first selectable row),
// the scroll within the rows.
void rebuild_vim_keys_page(VimKeysPage& page, std::string_view filter);
// Whether a row can be selected (not a group header).
bool vim_row_selectable(const VimKeysPage::Row& row);

}  // namespace quorin::ui
