#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/font_context.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar_section.h"

namespace quorin::ui {

// Hands the labels of the rows a section showed before back out for the
// same texts, so a rebuild of thousands of rows shapes (and copies out of
// the shape cache) only what changed. Labels are moved out of `previous`,
// which the caller is about to replace; nothing is kept when the UI font,
// its size or the font generation changed since they were shaped.
class RowLabelReuse {
 public:
  RowLabelReuse(text::FontContext& fonts, std::vector<SidebarRow>& previous,
                std::optional<std::uint64_t> previous_generation);

  // The label shape_ui_label would give for `text`.
  text::TextLayout take(std::string_view text);

  // The font generation the labels handed out belong to.
  std::uint64_t generation() const { return style_.generation; }

  // The earlier rows: their labels may be taken, the rest stays as it was.
  std::span<const SidebarRow> previous_rows() const { return previous_; }

 private:
  std::optional<std::size_t> find(std::string_view text);
  text::TextLayout move_out(std::size_t index);

  text::FontContext& fonts_;
  std::vector<SidebarRow>& previous_;
  text::UiLabelStyle style_;
  bool usable_ = false;
  // Rows usually come back in the same order: the next earlier row is
  // tried first, the index by text only after a miss.
  std::size_t next_ = 0;
  std::optional<std::unordered_map<std::string_view, std::size_t>> by_text_{};
};

}  // namespace quorin::ui
