/*
 * Decides whether a command is offered for a selection or for a folder's background. The tests run
 * from the command's own fields through item kinds, locations and name patterns to the values its
 * placeholders need, and the first that fails hides the command. Compiled patterns can be passed
 * in for reuse; the shorter overload compiles them on each call.
 */
#include "ops/commands/command_visible.h"

#include <algorithm>

#include "base/wildcard.h"
#include "fs/locations/location.h"
#include "ops/commands/command_item_paths.h"
#include "ops/commands/command_placeholders.h"

namespace quorin::ops {

namespace {

bool offered_for_kinds(const store::CustomCommand& command, const CommandContext& context) {
  if (context.background) return (command.on & store::kShowOnBackground) != 0;
  if (context.items.empty()) return false;
  // A mixed selection needs both flags: with 3 items and a folder_count of 1, both values are
  // true.
  const bool any_folder = context.folder_count > 0;
  const bool any_file = context.folder_count < context.items.size();
  if (any_folder && (command.on & store::kShowOnFolders) == 0) return false;
  if (any_file && (command.on & store::kShowOnFiles) == 0) return false;
  return true;
}

bool names_match(const store::CustomCommand& command, const CommandContext& context, const base::RegexSet* match) {
  if (context.background || command.match.empty()) return true;
  // Patterns that give no matcher match no name.
  if (match == nullptr) return false;
  return std::ranges::all_of(context.items, [&](const std::string& item) {
    const auto name = item_file_name(item);
    // An item without a file name, such as the root, fails here whatever the patterns are.
    return name && match->matches(*name);
  });
}

}  // namespace

std::optional<base::RegexSet> compile_command_match(const store::CustomCommand& command) {
  if (command.match.empty()) return std::nullopt;
  return base::compile_name_patterns(command.match);
}

bool command_visible(const store::CustomCommand& command, const CommandContext& context,
                     const base::RegexSet* match) {
  if (!command.enabled || command.label.empty() || command.exec.empty()) return false;
  if (!offered_for_kinds(command, context)) return false;
  if (!std::ranges::all_of(context.items, [](const std::string& item) { return fs::is_real_location(item); })) {
    return false;
  }
  if (context.folder && !fs::is_real_location(*context.folder)) return false;
  if (!names_match(command, context, match)) return false;

  const PlaceholderUse use = command_placeholders(command);
  if (use.item && context.items.empty()) return false;
  if (use.folder && !context.folder) return false;
  // Without a menu folder, "%W" depends on the parent of the first item, so a first item without a
  // folder part hides the command.
  if (use.working && !context.folder && (context.items.empty() || !item_parent(context.items.front()))) return false;
  return true;
}

bool command_visible(const store::CustomCommand& command, const CommandContext& context) {
  const auto match = compile_command_match(command);
  // The pointer refers into the local optional, which lives until the call returns; null stands
  // for no matcher.
  return command_visible(command, context, match ? &*match : nullptr);
}

}  // namespace quorin::ops
