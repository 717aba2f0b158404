#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/labels/tab_label.h"

namespace quorin::ui {

// The figures the memory overlay shows, in bytes.
struct MemoryFigures {
  std::uint64_t preview_used = 0;
  std::uint64_t preview_budget = 0;
  std::uint64_t text_used = 0;
  std::uint64_t text_budget = 0;
  // The process's resident bytes, when the system told them.
  std::optional<std::uint64_t> process_resident;
};

// The overlay's lines as shaped, the text they were shaped from (the lines
// joined by line feeds) and the widest line's width.
struct MemoryOverlay {
  std::string text;
  std::vector<ui::TabLabel> lines;
  float width = 0.0F;
};

// The lines for the figures: "Preview VRAM 12/160 MB", "Text Cache 3/64 MB"
// and, with a process figure, "Process 210 MB (RSS)" (labels in the UI
// language, sizes in MiB).
std::vector<std::string> memory_overlay_lines(const MemoryFigures& figures);

// Hidden: the rows are cleared. Shown: the rows for the figures, shaped
// again only when their joined text changed. True when the rows changed.
bool memory_overlay_rows(MemoryOverlay& overlay, bool shown, const MemoryFigures& figures,
                         const ui::LabelShaper& shape);

}  // namespace quorin::ui
