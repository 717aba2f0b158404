/*
 * Checks when a custom command is offered for what was clicked. A table pairs a command with a
 * context, either selected items or the empty space of a folder, and command_visible must give the
 * expected answer. A command has to pass several conditions together: it is complete and enabled,
 * its flags fit, its placeholders have values and its patterns match.
 */
#include "ops/commands/command_visible.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/command_args.h"

namespace quorin::ops {
namespace {

constexpr std::uint8_t kFiles = store::kShowOnFiles;
constexpr std::uint8_t kFolders = store::kShowOnFolders;
constexpr std::uint8_t kBackground = store::kShowOnBackground;

// The default "%*" needs an item, so the cases for empty space pass other arguments.
store::CustomCommand command(std::uint8_t on, std::string args = "%*", std::string match = "") {
  store::CustomCommand c;
  c.id = "c1";
  c.label = "Run";
  c.exec = "/usr/bin/tool";
  c.args = store::split_command_args(args);
  c.match = store::split_match_patterns(match);
  c.on = on;
  return c;
}

// The folder count says how many of the paths are folders: two paths with a count of 1 are one
// file and one folder.
CommandContext items(std::vector<std::string> paths, std::size_t folders = 0) {
  return CommandContext{.items = std::move(paths), .folder = "/d", .folder_count = folders};
}

// Empty space has no items, only the flag and perhaps a folder.
CommandContext background(std::optional<std::string> folder = "/d") {
  return CommandContext{.folder = std::move(folder), .background = true};
}

TEST(CommandVisible, FollowsTheFlagsTheItemsAndThePlaceholders) {
  struct Case {
    const char* what;
    store::CustomCommand command;
    CommandContext context;
    bool visible;
  };
  // Each of these three commands differs from a visible one in a single property, so that property
  // alone must hide it.
  store::CustomCommand disabled = command(kFiles);
  disabled.enabled = false;
  store::CustomCommand unlabelled = command(kFiles);
  unlabelled.label.clear();
  store::CustomCommand no_program = command(kFiles);
  no_program.exec.clear();
  // A path that starts with this byte is virtual. As an item or as the folder, it hides the
  // command.
  const std::string virtual_item = std::string("\x01") + "trash:";

  // "%W" can come from two places: the context's folder, or else the item's parent, which is "/x"
  // for "/x/a". It hides the command only when both are missing. Patterns are joined by "or" but
  // items by "and": "*.zip;*.7z" accepts a.zip with b.7z, while "*.zip" fails as soon as b.txt is
  // among the items. "/" has no name to compare, so even "*" does not match it.
  const Case cases[] = {
      {"files on files", command(kFiles), items({"/d/a", "/d/b"}), true},
      {"disabled", disabled, items({"/d/a"}), false},
      {"no label", unlabelled, items({"/d/a"}), false},
      {"no program never shows", no_program, items({"/d/a"}), false},
      {"files only, a folder among files", command(kFiles), items({"/d/a", "/d/sub"}, 1), false},
      {"folders only, all folders", command(kFolders), items({"/d/sub"}, 1), true},
      {"folders only, a file", command(kFolders), items({"/d/a"}), false},
      {"items flags on empty space", command(kFiles | kFolders, ""), background(), false},
      {"empty space", command(kBackground, "%V"), background(), true},
      {"%1 on empty space", command(kBackground, "%1"), background(), false},
      {"%V without a folder", command(kBackground, "%V"), background(std::nullopt), false},
      {"%W from the folder", command(kBackground, "%W"), background(), true},
      {"%W without folder or item", command(kBackground, "%W"), background(std::nullopt), false},
      {"%W from the item's parent", command(kFiles, "%W"), CommandContext{.items = {"/x/a"}}, true},
      {"no items and no empty space", command(kFiles), items({}), false},
      {"a virtual item", command(kFiles), items({virtual_item}), false},
      {"a virtual folder", command(kFiles), CommandContext{.items = {"/d/a"}, .folder = virtual_item}, false},
      {"match", command(kFiles, "%1", "*.zip"), items({"/d/a.zip"}), true},
      {"no match", command(kFiles, "%1", "*.zip"), items({"/d/a.tar"}), false},
      {"every item must match", command(kFiles, "%1", "*.zip"), items({"/d/a.zip", "/d/b.txt"}), false},
      {"any pattern may match", command(kFiles, "%1", "*.zip;*.7z"), items({"/d/a.zip", "/d/b.7z"}), true},
      {"an item without a name fails", command(kFolders, "%1", "*"), items({"/"}, 1), false},
      {"patterns do not apply to empty space", command(kBackground, "", "*.zip"), background(), true},
  };
  for (const Case& c : cases) EXPECT_EQ(command_visible(c.command, c.context), c.visible) << c.what;
}

}  // namespace
}  // namespace quorin::ops
