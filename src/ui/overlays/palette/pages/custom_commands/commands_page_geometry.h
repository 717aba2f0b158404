#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/custom_commands/custom_commands.h"

namespace quorin::ui {

// The Custom Commands page's rectangles inside the palette panel, used
// alike by painting, hit-testing, dragging and scrolling (the rows shown
// are the page's layout).

std::size_t commands_visible_rows(const CustomCommandsPage& page, const Rect& panel);
Rect commands_back_rect(const CustomCommandsPage& page, const Rect& panel);
// A command or submenu row's delete box and a command row's switch.
Rect commands_delete_box(const Rect& row);
Rect commands_enable_switch(const Rect& row);
// A switch row's switch.
Rect commands_option_switch(const Rect& row);
// A chip row's chips, in their order, laid from the right.
std::vector<Rect> commands_chip_rects(const CommandsRowTexts& texts, const Rect& row);
// "Choose…" on the Program row and the "Test run" button.
Rect commands_choose_rect(const CustomCommandsPage& page, const Rect& row);
Rect commands_test_run_rect(const CustomCommandsPage& page, const Rect& row);
// Where a text field row's value is shown and typed.
Rect commands_field_value_rect(const CustomCommandsPage& page, const CommandPageRow& row, const Rect& r);

// Where a dragged row would land: into a submenu, before or after a row.
enum class CommandsDrop : std::uint8_t { into, before, after };
// For a row of one kind dragged over a row of another at the relative
// height r (0 top, below 1 bottom); none where it cannot land.
std::optional<CommandsDrop> commands_drop_between(CommandRowKind dragged, CommandRowKind target, float r);
struct CommandsDropTarget {
  std::size_t row = 0;
  CommandsDrop where = CommandsDrop::before;
};
// The target of the page's running drag under its pointer among the rows
// shown; none while no drag runs, over no row, over the dragged row itself
// or where it cannot land.
std::optional<CommandsDropTarget> commands_drop_target(const CustomCommandsPage& page,
                                                       const pages::CustomCommands::Layout& layout);

}  // namespace quorin::ui
