#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "i18n/text_id.h"
#include "store/keys/chord.h"
#include "store/keys/vim_entries.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/peer_chips.h"
#include "ui/overlays/palette/pages/key_pages/key_page_labels.h"

namespace quorin::ui {

struct VimKeysPage;

// The three Ctrl chords vim mode lets through (chord entries 0-2): Ctrl+D,
// Ctrl+U, Ctrl+W.
inline constexpr std::size_t kVimChordEntries = 3;
store::Chord vim_chord_entry_chord(std::uint8_t entry);
i18n::TextId vim_chord_entry_text(std::uint8_t entry);
// The shortcut that takes the chord entry's chord before vim mode sees it.
std::optional<std::uint8_t> vim_chord_entry_owner(std::uint8_t entry);

// What one row of the vim keys page shows.
struct VimRowTexts {
  text::TextLayout name;          // description, group title or "Unbound"
  PeerChips keys;                 // the row's key chips (label unused)
  std::optional<PeerChips> peer;  // "Shortcut" and the action's chord (file area)
  std::optional<text::TextLayout> note;
  bool note_error = false;
  bool release = false;  // offers "Unbind shortcut"
  bool modified = false;
  bool clashes = false;
};

// What the texts were shaped from.
struct VimTextStamp {
  std::uint64_t vim_keys = 0;
  std::uint64_t key_map = 0;
  bool vim_mode = false;
  std::vector<std::uint16_t> rows;  // kind << 8 | entry
  std::vector<std::string> hint;
  bool operator==(const VimTextStamp&) const = default;
};

struct VimPageTexts {
  KeyPageLabels labels;
  text::TextLayout release;
  text::TextLayout off_hint;
  std::array<text::TextLayout, 3> scope_tabs;
  std::optional<text::TextLayout> clash_bar;
  std::vector<text::TextLayout> hint;  // the recording's lines
  std::vector<VimRowTexts> rows;       // one per page row
  VimTextStamp stamp;
};

// The page's texts for its rows, bindings and recording now.
VimTextStamp vim_text_stamp(const VimKeysPage& page);
VimPageTexts shape_vim_page_texts(const VimKeysPage& page, text::FontContext& fonts);

}  // namespace quorin::ui
