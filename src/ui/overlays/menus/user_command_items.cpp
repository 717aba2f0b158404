/*
 * Builds the menu rows for the user's own commands. It walks the store's menu entries, turning a
 * command into a plain row if it applies and a group into a parent row with its applicable
 * commands as the submenu. Groups are added even when nothing in them applies, so a separate flag
 * records whether a usable command was found.
 */
#include "ui/overlays/menus/user_command_items.h"

#include <utility>
#include <variant>

#include "ops/commands/command_visible.h"

namespace quorin::ui {

namespace {

MenuItem user_command_row(text::FontContext& fonts, std::string_view label, std::string_view id) {
  MenuItem item = new_plain_item(fonts, label);
  item.identity = user_command_identity(id);
  return item;
}

bool applies(const store::CustomCommand& command, const ops::CommandContext& context) {
  return ops::command_visible(command, context);
}

}  // namespace

std::vector<MenuItem> user_command_items(text::FontContext& fonts, const store::CustomCommandStore& store,
                                         const ops::CommandContext& context) {
  std::vector<MenuItem> items;
  bool any = false;
  for (const store::CustomMenuEntry& entry : store::custom_commands_menu(store)) {
    if (const auto* command = std::get_if<const store::CustomCommand*>(&entry)) {
      if (!applies(**command, context)) continue;
      items.push_back(user_command_row(fonts, (*command)->label, (*command)->id));
      any = true;
      continue;
    }
    const store::CommandGroup& group = *std::get<const store::CommandGroup*>(entry);
    std::vector<MenuItem> children;
    for (const store::CustomCommand* command : store::commands_in_group(store.commands, group.id)) {
      if (applies(*command, context)) children.push_back(user_command_row(fonts, command->label, command->id));
    }
    MenuItem parent = user_command_row(fonts, group.label, group.id);
    parent.enabled = !children.empty();
    any = any || !children.empty();
    parent.submenu = std::move(children);
    items.push_back(std::move(parent));
  }
  // With two groups and no applicable command, items holds two disabled parents here, and they are
  // dropped. One applicable command anywhere keeps both.
  if (!any) items.clear();
  return items;
}

}  // namespace quorin::ui
