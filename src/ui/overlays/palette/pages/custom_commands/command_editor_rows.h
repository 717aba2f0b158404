#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fs/locations/path_utils.h"
#include "ops/commands/command_context.h"
#include "store/commands/custom_command.h"

namespace quorin::ui {

// The views of the custom-commands settings page.
enum class CommandPageView : std::uint8_t { list, form, program_picker, templates };

// Where the form's preview takes its items from.
enum class CommandSampleKind : std::uint8_t { selection, first_item, made_up };

struct CommandSample {
  ops::CommandContext context{};
  CommandSampleKind kind = CommandSampleKind::made_up;
};

// The made-up sample: one file "example.png" in "quorin-sample" under the
// system's temporary folder.
CommandSample made_up_command_sample();

// What the page shows and works on.
struct CommandEditorPage {
  CommandPageView view = CommandPageView::list;
  std::string command_id{};  // the command of the form and of the program picker
  std::string filter{};      // filters the list and the program picker
  CommandSample sample = made_up_command_sample();
  std::vector<fs::Executable> programs{};  // found on the computer (picker, templates)
  // Set by command_editor_rows: the edited command is offered for the sample.
  bool offered_for_sample = false;
};

// Row kinds; the numbers are the page's.
enum class CommandRowKind : std::uint8_t {
  ini_hint = 0,
  drag_hint = 1,
  group = 2,
  command = 3,
  list_empty = 4,
  add_command = 5,
  add_template = 6,
  add_group = 7,
  field = 8,    // slot 0 name, 1 program, 2 arguments, 3 applies to
  chips = 9,    // slot 0 show on, 1 multiple selection, 2 console window
  toggle = 10,  // slot 0 confirm before running, 1 enabled
  legend = 11,
  preview_title = 12,
  section_title = 13,
  preview_lines = 14,
  preview_summary = 15,
  hypothetical = 16,
  warning = 17,
  test_run = 18,
  picker_hint = 19,
  program = 20,
  no_programs = 21,
  no_matching_program = 22,
  no_matching_commands = 23,
  template_hint = 24,
  template_entry = 25,
};

struct CommandChip {
  std::string label{};
  bool on = false;
  bool operator==(const CommandChip&) const = default;
};

// One row, unshaped. `label` is the row's caption (a field's name, a
// group's or command's label, a program's or template's name); `text` its
// value or message.
struct CommandPageRow {
  CommandRowKind kind = CommandRowKind::ini_hint;
  std::string label{};
  std::string text{};
  std::string id{};                    // a group's or command's id
  std::optional<std::string> group{};  // the group a command row is filed in
  std::vector<std::string> lines{};    // the preview's program and arguments
  std::vector<CommandChip> chips{};
  std::uint8_t slot = 0;
  std::size_t index = 0;     // a program's or template's position in its list
  bool placeholder = false;  // `text` is an example or a stand-in, shown dimmed
  bool on = false;           // a command row's enabled flag, a toggle's state
};

// The rows of the page's current view. For the form it also records in the
// page whether the edited command is offered for the sample; a form whose
// command is gone has no rows.
std::vector<CommandPageRow> command_editor_rows(CommandEditorPage& page, const store::CustomCommandStore& store);

}  // namespace quorin::ui
