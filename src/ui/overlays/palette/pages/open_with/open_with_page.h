#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fs/locations/path_utils.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

struct PaletteState;

// What the page's input is doing: nothing, the program picker, or a new
// extension typed into the query field.
enum class OpenWithInput : std::uint8_t { none, picker, extension };

// A program of the picker, shaped once per build of the page.
struct OpenWithProgram {
  text::TextLayout name;
  text::TextLayout path_text;
  std::string path;
};

// A pinned program of the selected scope as its row shows it.
struct OpenWithPinRow {
  text::TextLayout name;
  text::TextLayout path;
};

// The Open With page: the programs pinned to the "Open With" submenu for
// one scope (every file type, or one extension), the submenu's two options
// and the program picker. Rows carry their kind (0 "Applies to", 1 scope
// chips, 2 pinned program, 3 "+ Add a program", 4 empty text, 5 "Flyout
// options", 6 recommended programs, 7 "Show at most", 8 hint); a pinned row's
// value is its place among the scope's pins.
struct OpenWithPage {
  static constexpr std::uint8_t kCaptionRow = 0;
  static constexpr std::uint8_t kScopeRow = 1;
  static constexpr std::uint8_t kPinRow = 2;
  static constexpr std::uint8_t kAddProgramRow = 3;
  static constexpr std::uint8_t kEmptyRow = 4;
  static constexpr std::uint8_t kOptionsHeadRow = 5;
  static constexpr std::uint8_t kRecommendedRow = 6;
  static constexpr std::uint8_t kMaxRow = 7;
  static constexpr std::uint8_t kHintRow = 8;
  static constexpr float kProgramRowHeight = 58;
  // The "Show at most" values; 0 lists every program.
  static constexpr std::array<std::uint8_t, 4> kMaxValues = {3, 5, 8, 0};

  std::optional<std::string> scope;  // none: all files
  std::vector<std::optional<std::string>> scopes;
  std::vector<text::TextLayout> scope_labels;
  std::vector<OpenWithPinRow> pins;
  std::vector<OpenWithProgram> programs;  // filled when the picker first needs it
  std::vector<std::string> lower_names;   // of `programs`, for filtering
  std::vector<std::size_t> filtered;      // positions in `programs`
  std::array<text::TextLayout, 4> max_labels;
  float max_group_width = 0;
  text::TextLayout title, back, picker_title, caption, add_extension, add_program, empty_text, options_head,
      recommended, recommended_note, max_title, max_note, hint, picker_empty, extension_placeholder;
  OpenWithInput input = OpenWithInput::none;
  SubpageRows list;
  std::vector<std::size_t> values;
  bool show_assoc = true;
  std::uint8_t max_assoc = 5;
  float width = 0;        // page width the texts were wrapped for; 0 leaves them unwrapped
  float line_height = 0;  // of the small texts
};

// The page for a scope at a width, from the pins as they are now; its input
// closed and its program cache empty.
OpenWithPage build_open_with_page(text::FontContext& fonts, const std::optional<std::string>& scope, float width);
float open_with_row_height(const OpenWithPage& page, std::uint8_t kind);
// The card a row belongs to: the pinned programs, or the two options;
// none for rows outside both.
std::optional<std::uint8_t> open_with_row_group(const SubpageRow& row);

// The page built again for its scope and stored width, keeping the input,
// the picker's list and the first visible row (within the rows).
void refresh_open_with_page(PaletteState& state, text::FontContext& fonts);
// The same at another width.
void rewrap_open_with_page(PaletteState& state, text::FontContext& fonts, float width);

// The picker's list for the typed filter: the programs whose lower-cased
// name holds the trimmed, lower-cased query as one run; every program for a
// blank query. The cache is filled from the programs on PATH on first use.
void filter_program_picker(PaletteState& state, text::FontContext& fonts);
// The same with the programs given, for tests.
void filter_program_picker(PaletteState& state, text::FontContext& fonts, std::span<const fs::Executable> programs);
// Positions of the lower-cased names that hold the query, in order.
std::vector<std::size_t> programs_matching(std::span<const std::string> lower_names, std::string_view query);

// The key of the recommended-programs switch among the palette's fades.
std::uint64_t open_with_assoc_switch_key();

// The pinned row's pin, and the filtered picker row's program.
std::optional<std::size_t> open_with_pin_of_row(const OpenWithPage& page, std::size_t row);
const OpenWithProgram* open_with_program_of_row(const OpenWithPage& page, std::size_t row);

}  // namespace quorin::ui
