#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/custom_commands/command_editor_rows.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

// A row's texts as painted: its caption, its value or message (wrapped for
// text rows), a chip row's chips and a preview row's tokens. Program rows
// are shaped only once they are scrolled into view.
struct CommandsRowTexts {
  text::TextLayout label;
  text::TextLayout text;
  std::vector<text::TextLayout> chips;
  std::vector<text::TextLayout> tokens;
  bool shaped = false;
};

// A press on a command or submenu row: the row and the press point; it
// becomes a drag once the pointer has moved 5 px, and then follows the
// pointer.
struct CommandsRowPress {
  std::size_t row = 0;
  float press_x = 0, press_y = 0;
  float x = 0, y = 0;
  bool dragging = false;
};

// The Custom Commands page: the page's model (its view, the edited command,
// the sample and the programs found), the rows built from the commands
// store with their texts, the row whose text the query field holds while it
// is edited, and the row being pressed or dragged. Rebuilt whole after
// every change.
struct CustomCommandsPage {
  CommandEditorPage model;
  SubpageRows list;
  std::vector<CommandPageRow> rows;
  std::vector<CommandsRowTexts> texts;
  text::TextLayout title, back, choose, test_run;
  std::optional<std::size_t> editing_row;
  std::optional<CommandsRowPress> press;
  // What the wrapped texts were shaped for: the page's width (0: unbounded)
  // and the hint font's line height.
  float width = 452;
  float line_height = 0;
};

// Whether the page's view filters by the filter line (the list and the
// program picker do).
bool commands_view_filters(CommandPageView view);
// The height of a row: fixed by kind, or from the lines of its text.
float commands_page_row_height(const CustomCommandsPage& page, std::size_t row);
// The card a row belongs to (by its kind, a field row also by its slot);
// none for rows outside every card.
std::optional<std::uint8_t> commands_row_group(const SubpageRow& row);

// The page for its model, filtered by `filter`, at a page width; the rows
// visible from the first one are shaped.
CustomCommandsPage build_commands_page(text::FontContext& fonts, CommandEditorPage model, std::string_view filter,
                                       float width);
// The same page rebuilt from the store as it is now, keeping its first
// visible row within the new rows; the edit and the press end.
void refresh_commands_page(CustomCommandsPage& page, text::FontContext& fonts, std::string_view filter);
// The same page with its texts shaped anew (a new language or font), its
// edit kept.
void reshape_commands_page(CustomCommandsPage& page, text::FontContext& fonts, std::string_view filter);
// Shapes the program rows among the `count` rows from the first visible one
// that are not shaped yet.
void shape_commands_rows(CustomCommandsPage& page, text::FontContext& fonts, std::size_t count);

}  // namespace quorin::ui
