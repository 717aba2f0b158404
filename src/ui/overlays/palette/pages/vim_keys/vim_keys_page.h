#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/keys/vim_entries.h"
#include "ui/overlays/palette/pages/vim_keys/vim_page_texts.h"

namespace quorin::ui {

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
