#pragma once

#include <vector>

#include "ops/commands/command_context.h"
#include "store/commands/custom_command.h"
#include "text/font_context.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// The user's commands a file menu offers for what it was opened on, in the
// store's menu order: one submenu per command group, holding the group's
// commands that apply (disabled when none does), then each top-level
// command that applies. Empty when no command applies at all.
std::vector<MenuItem> user_command_items(text::FontContext& fonts, const store::CustomCommandStore& store,
                                         const ops::CommandContext& context);

}  // namespace quorin::ui
