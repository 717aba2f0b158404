#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorin::store {

// Where a command is offered, as bits of `CustomCommand::on`.
inline constexpr std::uint8_t kShowOnFiles = 1;
inline constexpr std::uint8_t kShowOnFolders = 2;
inline constexpr std::uint8_t kShowOnBackground = 4;  // the empty space of a folder

// An entry of the user's own in the right-click menu: starts `exec` with
// arguments built from the selection. A command without a label or a
// program, or a disabled one, is never shown.
struct CustomCommand {
  std::string id;  // a letter and a number; unique over commands and groups
  std::string label;
  std::string exec;
  std::vector<std::string> args;   // argument templates
  std::vector<std::string> match;  // name patterns every selected item must match one of
  std::optional<std::string> parent;  // the group it is filed in
  bool each = false;     // one process per selected item, else one for all
  bool console = false;  // the program's console is shown
  bool confirm = false;  // ask before running
  bool enabled = true;
  std::uint8_t on = 0;  // kShowOn* bits
  bool operator==(const CustomCommand&) const = default;
};

// A submenu of commands.
struct CommandGroup {
  std::string id;
  std::string label;
  bool operator==(const CommandGroup&) const = default;
};

// Groups and commands in menu order, and the number the next new id gets.
struct CustomCommandStore {
  std::vector<CommandGroup> groups;
  std::vector<CustomCommand> commands;
  std::uint64_t next_id = 0;
  bool operator==(const CustomCommandStore&) const = default;
};

const CustomCommand* find_custom_command(std::span<const CustomCommand> commands, std::string_view id);
CustomCommand* find_custom_command(std::vector<CustomCommand>& commands, std::string_view id);
const CommandGroup* find_command_group(std::span<const CommandGroup> groups, std::string_view id);
bool command_exists(const CustomCommandStore& store, std::string_view id);

// The prefix letter followed by the store's next number whose id no
// command or group holds yet; the number goes up by one, stopping at the
// largest there is, after which the free numbers from 0 on are taken.
std::string new_command_id(CustomCommandStore& store, char prefix);

// The commands filed in the group, in list order.
std::vector<const CustomCommand*> commands_in_group(std::span<const CustomCommand> commands, std::string_view group_id);

// One entry of the top level of the custom part of the context menu.
using CustomMenuEntry = std::variant<const CommandGroup*, const CustomCommand*>;
// Every group (as a submenu), then every command filed in none.
std::vector<CustomMenuEntry> custom_commands_menu(const CustomCommandStore& store);

// Puts the group `id` in front of the group `before`, or at the end when
// `before` is none or names no group. Nothing changes when `before` is the
// moved group itself or no group has the id. True when its position changed.
bool move_command_group(std::vector<CommandGroup>& groups, std::string_view id, std::optional<std::string_view> before);

// Files the command under `new_parent` (none: the top level) and puts it in
// front of the command `before` when that one has the same parent, else
// after the last command with that parent, else at the end. Nothing changes
// when `before` is the moved command itself or the parent is no group.
// True when the position or the parent changed.
bool move_custom_command(CustomCommandStore& store, std::string_view id, std::optional<std::string_view> new_parent,
                         std::optional<std::string_view> before);

// The fields the settings page shows as text.
enum class CommandField : std::uint8_t { label = 0, exec = 1, args = 2, match = 3 };

// The field's text (arguments joined as in commands.ini, patterns joined by
// ";"); empty when no command has the id.
std::string command_field_text(std::span<const CustomCommand> commands, std::string_view id, CommandField field);
std::string group_label(std::span<const CommandGroup> groups, std::string_view id);

// The "match" patterns as one text and back: split at ";", each trimmed,
// empty ones dropped.
std::string join_match_patterns(std::span<const std::string> patterns);
std::vector<std::string> split_match_patterns(std::string_view text);

}  // namespace quorin::store
