#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "term/terminal_cell.h"
#include "text/text_layout.h"

namespace quorin::ui {

// One shaped run of a screen row: cells of one colour, attribute set and
// width class, with the column of each character's first byte.
struct TerminalShapedRun {
  text::TextLayout layout;
  term::TerminalColor fg;
  std::uint16_t first_col = 0;
  std::uint16_t cells = 0;
  std::uint8_t attrs = 0;
  bool inverse_first = false;          // the run's first cell is drawn inverse
  term::TerminalColor first_bg{};      // that cell's background
  std::vector<std::pair<std::uint32_t, std::uint16_t>> byte_cols;  // (byte offset, column in the run)
};

struct TerminalRowSlot {
  std::uint64_t hash = 0;
  bool empty = true;
  bool shaped = false;
  std::vector<TerminalShapedRun> runs;
};

// The texts of a terminal tab, in this order.
enum TerminalLabel : std::uint8_t {
  kShellName,
  kWorkingFolder,
  kStatus,
  kNoticeDetail,
  kNoticeHeading,
  kNoticeFolder,
  kTerminalLabelCount
};

struct TerminalPaintCache {
  std::array<std::string, kTerminalLabelCount> texts{};
  std::array<std::optional<text::TextLayout>, kTerminalLabelCount> labels{};
  bool labels_shaped = false;
  std::vector<TerminalRowSlot> rows;
  float font_size = 0;
  float cell_height = 0;
};

}  // namespace quorin::ui
