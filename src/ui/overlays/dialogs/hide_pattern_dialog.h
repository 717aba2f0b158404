#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The texts of the hide-by-pattern dialog, shaped when it opens; the
// folder line and the status line change while it is open.
struct HidePatternTexts {
  text::TextLayout title;        // "Hide by Pattern"
  text::TextLayout hint;         // how * and ? match
  text::TextLayout placeholder;  // "e.g. *.log"
  std::array<text::TextLayout, 2> scopes;  // "This folder", "Include subfolders"
  text::TextLayout ok;           // "Hide"
  text::TextLayout cancel;       // "Cancel"
  text::TextLayout ellipsis;
  text::TextLayout folder_line;  // "In {folder}"
  text::TextLayout status;       // the match count, or why nothing can match
};

// Where the pointer rests in the dialog, as its hit test names the parts.
enum class HidePatternPart : std::uint8_t {
  hide = 0,
  cancel = 1,
  field = 2,
  scope_here = 3,
  scope_under = 4,
  inside = 5,
  outside = 6,
};

// The dialog that hides the items of a folder whose names match a pattern.
struct HidePatternDialog {
  bool open = false;
  text::TextField pattern;
  std::optional<std::string> folder;
  std::uint8_t scope = 0;  // 0 this folder only, 1 with its subfolders
  float content_height = 0;
  // The pattern the match count was last worked out for, and that count
  // (not valid while the pattern does not compile).
  std::string counted_pattern;
  bool count_valid = false;
  std::uint32_t match_count = 0;
  std::optional<HidePatternPart> hover;
  std::optional<HidePatternTexts> texts;
  float progress = 0, progress_velocity = 0;
};

// The pattern, trimmed, holds a character a rule cannot store ("|" or ";").
bool hide_pattern_has_refused_chars(std::string_view pattern);
// Hide can run: the trimmed pattern is not empty and has no refused
// character.
bool hide_pattern_can_submit(std::string_view pattern);

// The field 34 px under the body's top; the two scope options 68 px under
// the field (each its label + 28 wide, 6 px apart, 28 high); Hide and
// Cancel in the button row.
Rect hide_pattern_field_rect(const HidePatternDialog& dialog, float window_width, float window_height);
std::array<Rect, 2> hide_pattern_scope_rects(const HidePatternDialog& dialog, float window_width,
                                             float window_height);
Rect hide_pattern_ok_rect(const HidePatternDialog& dialog, float window_width, float window_height);
Rect hide_pattern_cancel_rect(const HidePatternDialog& dialog, float window_width, float window_height);

// The part under a point, tested in the order of `HidePatternPart`: Hide
// only while the pattern can be submitted; outside also while closed.
HidePatternPart hide_pattern_hit(const HidePatternDialog& dialog, float window_width, float window_height, float x,
                                 float y);

}  // namespace quorin::ui
