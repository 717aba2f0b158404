#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/custom_commands/commands_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The Custom Commands page: the user's commands and submenus, the editor of
// one command with its preview and test run, the program picker and the
// ready-made commands.
struct CustomCommands {
  using State = CustomCommandsPage;
  // The header's Back and the rows shown, each with its place.
  struct Layout {
    Rect panel;
    Rect back;
    std::vector<ShownSubpageRow> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::custom_commands;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::custom_commands_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // The sample the editor's preview and test run use: the focused pane's
  // selection, else the first item of its folder, else the made-up sample.
  static CommandSample focused_sample(PageServices& services);
  // Stores the text typed for a row (a submenu's name or a field of the
  // edited command). True when an edit was open, also when it was refused:
  // then the toast "A name is required" shows and the edit stays open.
  static bool commit_edit(PageServices& services);
};
static_assert(SettingsPageType<CustomCommands>);

}  // namespace quorin::ui::pages
