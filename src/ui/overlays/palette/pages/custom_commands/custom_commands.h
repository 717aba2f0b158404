#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/custom_commands/commands_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/subpage_rows.h"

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
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{10};

  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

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
