/*
 * Formats memory figures into text lines and keeps their shaped labels up to date. Each update
 * builds the lines anew and compares them, joined, with the text kept from the last change. Only a
 * difference leads on to the labels, where set_label_text skips those whose own line stayed the
 * same.
 */
#include "ui/kit/paint/memory_overlay.h"

#include <algorithm>

#include "i18n/text_lookup.h"
#include "ui/kit/paint/label_text.h"

namespace quorin::ui {

namespace {

// The shift drops the fraction, so 1,572,864 bytes show as 1, and changes below a whole MiB often
// leave the text as it was.
std::string mib(std::uint64_t bytes) { return std::to_string(bytes >> 20); }

std::string usage_line(i18n::TextId label, std::uint64_t used, std::uint64_t budget) {
  return std::string(i18n::tr(label)) + " " + mib(used) + "/" + mib(budget) + " MB";
}

}  // namespace

std::vector<std::string> memory_overlay_lines(const MemoryFigures& figures) {
  std::vector<std::string> lines{usage_line(i18n::TextId::mem_gpu, figures.preview_used, figures.preview_budget),
                                 usage_line(i18n::TextId::mem_text, figures.text_used, figures.text_budget)};
  if (figures.process_resident) {
    lines.push_back(std::string(i18n::tr(i18n::TextId::mem_process)) + " " + mib(*figures.process_resident) +
                    " MB (" + std::string(i18n::tr(i18n::TextId::mem_counter_rss)) + ")");
  }
  return lines;
}

bool memory_overlay_rows(MemoryOverlay& overlay, bool shown, const MemoryFigures& figures,
                         const ui::LabelShaper& shape) {
  if (!shown) {
    // An overlay that is already cleared reports no change, so staying hidden costs the caller
    // nothing.
    if (overlay.lines.empty() && overlay.text.empty()) return false;
    overlay = MemoryOverlay{};
    return true;
  }
  const std::vector<std::string> lines = memory_overlay_lines(figures);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  if (text == overlay.text && overlay.lines.size() == lines.size()) return false;
  // Resizing keeps the labels already shaped; a process line that comes or goes adds or removes
  // only the last one.
  overlay.lines.resize(lines.size());
  // Measured afresh over all lines, so the width can shrink as well as grow.
  overlay.width = 0.0F;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    set_label_text(overlay.lines[i], lines[i], shape);
    overlay.width = std::max(overlay.width, label_width(overlay.lines[i]));
  }
  overlay.text = std::move(text);
  return true;
}

}  // namespace quorin::ui
