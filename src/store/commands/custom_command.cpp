/*
 * Finds, numbers, reorders and renders as text the user's menu commands and their groups. Both
 * live in flat vectors whose order is the menu order, and a command belongs to a group only
 * through the id in `parent`. Lookups are linear and return the first match, or null. The pointers
 * handed out point into the caller's vectors, so adding, erasing or moving elements invalidates
 * them.
 */
#include "store/commands/custom_command.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/text.h"
#include "store/commands/command_args.h"

namespace quorin::store {

namespace {

template <class Command>
Command* find_in(std::span<Command> commands, std::string_view id) {
  const auto it = std::ranges::find(commands, id, &CustomCommand::id);
  return it == commands.end() ? nullptr : &*it;
}

}  // namespace

const CustomCommand* find_custom_command(std::span<const CustomCommand> commands, std::string_view id) {
  return find_in(commands, id);
}

// The span over a non-const vector makes find_in deduce a non-const Command, so the caller can
// edit what it gets.
CustomCommand* find_custom_command(std::vector<CustomCommand>& commands, std::string_view id) {
  return find_in(std::span(commands), id);
}

const CommandGroup* find_command_group(std::span<const CommandGroup> groups, std::string_view id) {
  const auto it = std::ranges::find(groups, id, &CommandGroup::id);
  return it == groups.end() ? nullptr : &*it;
}

bool command_exists(const CustomCommandStore& store, std::string_view id) {
  return find_custom_command(store.commands, id) != nullptr;
}

std::string new_command_id(CustomCommandStore& store, char prefix) {
  // A hand-edited file can hold any number, up to the largest there is: the
  // counter stops there instead of wrapping, and a number whose id is taken
  // is passed over (after the largest, from 0 on), so a new id never
  // replaces a command at the next start.
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  const auto id_for = [prefix](std::uint64_t n) { return std::string(1, prefix) + std::to_string(n); };
  const auto taken = [&store](std::string_view id) {
    return command_exists(store, id) || find_command_group(store.groups, id) != nullptr;
  };
  // With next_id 7 and prefix 'c', a store that holds c7 but not c8 yields c8 and leaves next_id
  // at 9. An id counts as taken whether a command or a group has it.
  std::uint64_t n = store.next_id;
  while (taken(id_for(n))) n = n == kLargest ? 0 : n + 1;
  // Once the counter stands at the largest number it no longer tells two calls apart, so the
  // caller must store each new id before asking for another.
  store.next_id = n == kLargest ? kLargest : n + 1;
  return id_for(n);
}

std::vector<const CustomCommand*> commands_in_group(std::span<const CustomCommand> commands,
                                                    std::string_view group_id) {
  std::vector<const CustomCommand*> found;
  for (const CustomCommand& command : commands) {
    // An empty optional equals no string, so a command without a parent is not found even when
    // group_id is empty.
    if (command.parent == group_id) found.push_back(&command);
  }
  return found;
}

std::vector<CustomMenuEntry> custom_commands_menu(const CustomCommandStore& store) {
  std::vector<CustomMenuEntry> entries;
  for (const CommandGroup& group : store.groups) entries.emplace_back(&group);
  for (const CustomCommand& command : store.commands) {
    if (!command.parent) entries.emplace_back(&command);
  }
  return entries;
}

// `before` is read again after the erase has shifted the elements, so it must not view an id
// stored inside `groups`.
bool move_command_group(std::vector<CommandGroup>& groups, std::string_view id, std::optional<std::string_view> before) {
  if (before == id) return false;
  const auto found = std::ranges::find(groups, id, &CommandGroup::id);
  if (found == groups.end()) return false;
  const auto old_index = static_cast<std::size_t>(found - groups.begin());
  CommandGroup moved = std::move(*found);
  groups.erase(found);
  // Searched after the erase, so both indexes compare directly. In A B C, moving A before C finds
  // C at 1, giving B A C and true; moving A before B finds B at 0, the old index, and gives false.
  const auto at = before ? std::ranges::find(groups, *before, &CommandGroup::id) : groups.end();
  const auto new_index = static_cast<std::size_t>(at - groups.begin());
  groups.insert(at, std::move(moved));
  return new_index != old_index;
}

bool move_custom_command(CustomCommandStore& store, std::string_view id, std::optional<std::string_view> new_parent,
                         std::optional<std::string_view> before) {
  if (before == id) return false;
  // All refusals come before the erase, so a false from here leaves the store untouched.
  if (new_parent && find_command_group(store.groups, *new_parent) == nullptr) return false;
  auto& commands = store.commands;
  const auto found = std::ranges::find(commands, id, &CustomCommand::id);
  if (found == commands.end()) return false;

  const auto old_index = static_cast<std::size_t>(found - commands.begin());
  CustomCommand moved = std::move(*found);
  commands.erase(found);
  const std::optional<std::string> old_parent = std::move(moved.parent);
  moved.parent = new_parent ? std::optional<std::string>(*new_parent) : std::nullopt;

  const auto same_parent = [&](const CustomCommand& c) { return c.parent == moved.parent; };
  auto at = commands.end();
  const auto target = before ? std::ranges::find(commands, *before, &CustomCommand::id) : commands.end();
  if (target != commands.end() && same_parent(*target)) {
    at = target;
  } else if (const auto last = std::ranges::find_if(commands.rbegin(), commands.rend(), same_parent);
             last != commands.rend()) {
    // Keeps a group's commands together when `before` gives no usable place. In a(g1) b c(g1) d,
    // filing d under g1 lands after c at index 3, its old index; the result is still true because
    // the parent changed.
    at = last.base();  // right after it
  }
  const auto new_index = static_cast<std::size_t>(at - commands.begin());
  // Compared before the insert, which moves `moved` away; the index above is taken first too, as
  // the insert can invalidate `at`.
  const bool parent_changed = old_parent != moved.parent;
  commands.insert(at, std::move(moved));
  return parent_changed || new_index != old_index;
}

std::string command_field_text(std::span<const CustomCommand> commands, std::string_view id, CommandField field) {
  const CustomCommand* command = find_custom_command(commands, id);
  if (command == nullptr) return {};
  switch (field) {
    case CommandField::label: return command->label;
    case CommandField::exec: return command->exec;
    case CommandField::args: return join_command_args(command->args);
    case CommandField::match: return join_match_patterns(command->match);
  }
  // Reached only by a value that is none of the enumerators, such as one cast from a number.
  return {};
}

std::string group_label(std::span<const CommandGroup> groups, std::string_view id) {
  const CommandGroup* group = find_command_group(groups, id);
  return group == nullptr ? std::string() : group->label;
}

// Nothing is escaped, so a pattern must not hold ";" itself: "a;b" would come back as two
// patterns.
std::string join_match_patterns(std::span<const std::string> patterns) {
  std::string text;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (i > 0) text += ';';
    text += patterns[i];
  }
  return text;
}

std::vector<std::string> split_match_patterns(std::string_view text) {
  std::vector<std::string> patterns;
  // `<=` lets the empty piece after a final ";" be read and dropped. With no ";" left, `semi`
  // becomes the text size and the next `pos` lies beyond it, which ends the loop.
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t semi = std::min(text.find(';', pos), text.size());
    const std::string_view piece = base::trim(text.substr(pos, semi - pos));
    if (!piece.empty()) patterns.emplace_back(piece);
    pos = semi + 1;
  }
  return patterns;
}

}  // namespace quorin::store
