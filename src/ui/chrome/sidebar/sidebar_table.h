#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "i18n/text_id.h"
#include "ui/chrome/sidebar/sidebar_section.h"

namespace quorin::ui {

// One section in slot order: the position used in the stored masks and the
// stored section order.
struct SidebarSectionInfo {
  SidebarSectionKind kind;
  std::string_view key;
  i18n::TextId title;
  bool shown_by_default;
};

inline constexpr std::size_t kSidebarSlotCount = 7;

// The seven sections in slot order.
const std::array<SidebarSectionInfo, kSidebarSlotCount>& sidebar_section_table();

// The slot of a kind (none gives slot 1, Bookmarks' slot), and the kind at
// a slot; a slot above 6 reads as Bookmarks.
std::uint8_t sidebar_section_slot(SidebarSectionKind kind);
SidebarSectionKind sidebar_slot_kind(std::uint8_t slot);

// The kind's bit in the seven-bit section masks.
std::uint32_t sidebar_section_bit(SidebarSectionKind kind);

// The identity of a row that survives a rebuild of its section: byte 0 the
// key kind (0 tag, 1 bookmark folder, 2 folder-tree node, 255 none), byte 1
// the holding section's kind for tree nodes, the high 32 bits the id.
struct SidebarRowKey {
  std::uint64_t bits = 0xFF;
  static SidebarRowKey none() { return {}; }
  static SidebarRowKey make(std::uint8_t key_kind, SidebarSectionKind section, std::uint32_t id);
  std::uint8_t key_kind() const { return static_cast<std::uint8_t>(bits & 0xFF); }
  std::uint8_t section_byte() const { return static_cast<std::uint8_t>((bits >> 8) & 0xFF); }
  std::uint32_t id() const { return static_cast<std::uint32_t>(bits >> 32); }
  bool is_none() const { return key_kind() == 0xFF; }
};

// The key of a row of a section of `kind`.
SidebarRowKey row_key(const SidebarRow& row, SidebarSectionKind kind);
bool row_key_eq(SidebarRowKey a, SidebarRowKey b);
// The section kind a key lives in (none for a none key).
SidebarSectionKind row_key_section(SidebarRowKey key);

// The tag id in a tag row's location (0x01 "tag:" and the decimal id).
std::optional<std::uint32_t> parse_tag_location(std::string_view path);

}  // namespace quorin::ui
