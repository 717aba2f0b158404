#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/boxed.h"
#include "fs/listing/icon_key.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The seven sections of the sidebar; 255 names none.
enum class SidebarSectionKind : std::uint8_t {
  Layouts = 0,
  Recents = 1,
  Bookmarks = 2,
  Tags = 3,
  Storage = 4,
  Places = 5,
  OpenTabs = 6,
  None = 255,
};

// How full a mounted volume is, shown under a Storage row: the used/total,
// free and percent texts (shaped at the small size) and the used fraction.
struct SidebarStorageUsage {
  text::TextLayout used_total;
  text::TextLayout free;
  text::TextLayout percent;
  float used_fraction = 0;
};

// What a row is within its section.
enum class SidebarRowKind : std::uint8_t { Path = 0, BookmarkFolder = 1 };

// Whether a row stands for a folder-tree node: a root (its node can be
// expanded), a child row under one, or neither.
enum class TreePayloadKind : std::uint32_t { Root = 0, Child = 1, None = 2 };

// The values of a row's lock, expander and glyph bytes that mean "none".
inline constexpr std::uint8_t kRowLockUnlocked = 0;
inline constexpr std::uint8_t kRowLockLocked = 1;
inline constexpr std::uint8_t kRowNoLock = 2;
inline constexpr std::uint8_t kRowExpanded = 0;
inline constexpr std::uint8_t kRowCollapsed = 1;
inline constexpr std::uint8_t kRowNoExpander = 2;
inline constexpr std::uint8_t kRowNoGlyph = 255;
// Child rows are added down to this depth and no deeper.
inline constexpr std::uint8_t kMaxRowDepth = 16;

// One row of a sidebar section. Each section's builder fills the fields it
// needs; the rest keep these defaults (a top-level path row with no tree
// node, lock, expander, colour or glyph).
struct SidebarRow {
  text::TextLayout label{};  // shaped with a maximum width of 4096
  // Storage rows only; boxed, as it is larger than the rest of the row and
  // sections of thousands of rows (bookmarks) never set it.
  base::Boxed<SidebarStorageUsage> usage{};
  // A folder-tree node's child count or a tag's path count, at the right end;
  // boxed too, as most rows have none.
  base::Boxed<text::TextLayout> count_label{};
  // The row's location; a tag row holds 0x01 "tag:" and the tag id; empty
  // for the placeholder of a network place being typed.
  std::string path{};
  SidebarRowKind row_kind = SidebarRowKind::Path;
  std::uint32_t folder_id = 0;  // of a bookmark folder row
  TreePayloadKind tree_kind = TreePayloadKind::None;
  std::uint32_t node_id = 0;  // the interned folder-tree node id (roots and children)
  std::uint8_t lock = kRowNoLock;
  std::uint8_t expander = kRowNoExpander;
  std::uint8_t depth = 0;
  std::uint32_t colour = 0xFF;  // a Tags row's tag colour; low byte 255: none
  std::uint8_t glyph = kRowNoGlyph;
  std::optional<fs::IconKey> icon{};
};

// A titled list of rows of the sidebar, with its own scroll offsets.
struct SidebarSection {
  text::TextLayout title{};
  std::vector<SidebarRow> rows{};
  float scroll_y = 0;
  float scroll_x = 0;
  SidebarSectionKind kind = SidebarSectionKind::None;
};

// A section of `kind` titled `title`, holding `rows`, scrolled to the top.
SidebarSection new_sidebar_section(text::FontContext& fonts, SidebarSectionKind kind, std::string_view title,
                                   std::vector<SidebarRow> rows);

}  // namespace quorin::ui
