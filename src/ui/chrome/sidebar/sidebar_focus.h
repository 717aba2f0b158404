#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorin::ui {

// One place the sidebar's keyboard focus can be: a section header, a row
// or a filter hit, with the section's kind and the row index.
struct SidebarFocusEntry {
  enum class Kind : std::uint8_t { SectionHeader = 0, Row = 1, FilterHit = 2 };
  Kind kind = Kind::SectionHeader;
  std::uint8_t section_kind = 0;
  std::uint32_t row = 0;
  bool operator==(const SidebarFocusEntry&) const = default;
};

// The sidebar's keyboard focus: the entry that has it, the one that had it
// when the sidebar was last left, and the open flag (the target of the
// show/hide animation).
struct SidebarFocusState {
  std::optional<SidebarFocusEntry> focus;
  std::optional<SidebarFocusEntry> remembered;
  bool open = false;
};

// What the keyboard focus operations need of the sidebar.
class SidebarFocusTarget {
 public:
  virtual ~SidebarFocusTarget() = default;
  virtual SidebarFocusState& focus_state() = 0;
  // The focus entries in order.
  virtual std::vector<SidebarFocusEntry> focus_order() = 0;
  // The place of the focus entry in that order (a row not found gives its
  // section's header); none when nothing has the focus.
  virtual std::optional<std::size_t> focus_position() = 0;
  // Moves the focus to the entry at the index (clamped) and scrolls it into
  // view.
  virtual void focus_entry_at(std::size_t index) = 0;
  // The kind and row count of the section at the index; none when there is
  // no such section.
  struct SectionRows {
    std::uint8_t kind = 0;
    std::size_t rows = 0;
  };
  virtual std::optional<SectionRows> section_rows(std::size_t section_index) = 0;
};

// The last row of the section at the index takes the focus, when the
// section exists and has rows.
void focus_last_section_row(SidebarFocusTarget& sidebar, std::size_t section_index);

}  // namespace quorin::ui
