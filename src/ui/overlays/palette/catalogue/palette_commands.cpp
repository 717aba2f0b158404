/*
 * Describes the palette's command entries and builds them. A command is one number that is either
 * an action id or, from kFirstPageItem on, an index into a table giving its label and group. The
 * group leads to the id of the settings row that opens its page, and build_command_entries looks
 * that row up to place the command in the same section. The text functions branch on the same
 * split between page items and actions.
 */
#include "ui/overlays/palette/catalogue/palette_commands.h"

#include <array>

#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

struct PageItem {
  T label;
  std::uint8_t group;
};

// A command's number is 60 plus its position here, so the order matters: never_listed and
// command_second_haystack also name items by position.
constexpr std::array<PageItem, kPageItemCount> kPageItems = {{
    {T::ap_font, 0},
    {T::ap_font_weight, 0},
    {T::ap_font_size, 0},
    {T::ap_spacing, 0},
    {T::ap_roundness, 0},
    {T::ap_tab_outline_alpha, 0},
    {T::ap_tab_outline_width, 0},
    {T::ap_text_gamma, 0},
    {T::ap_subpixel, 0},
    {T::ap_lcd_text, 0},
    {T::ap_font_hinting, 0},
    {T::ap_classic_engine, 0},
    {T::ap_animations, 0},
    {T::vis_mode_title, 2},
    {T::vis_preset_title, 2},
    {T::columns_scope, 1},
    {T::header_date, 1},
    {T::header_type, 1},
    {T::header_folders, 1},
    {T::header_files, 1},
    {T::header_size, 1},
    {T::header_drive, 1},
    {T::header_age, 1},
    {T::palette_view_ownership, 3},
    {T::palette_clear_folder_views, 3},
    {T::setup_toggle_shortcut, 4},
    {T::setup_toggle_context, 4},
    {T::setup_toggle_path, 4},
    {T::setup_toggle_explorer, 4},
}};

// Both arrays are indexed by group number and must stay in step. Group 2, for example, is settings
// row 4 with the visibility title.
constexpr std::array<std::uint8_t, 6> kGroupPages = {48, 19, 4, 18, 88, 49};
constexpr std::array<T, 6> kGroupTitles = {T::palette_appearance, T::palette_columns,     T::palette_visibility,
                                           T::palette_view_levels, T::palette_setup, T::palette_keybindings};

// The text, font and engine items the Appearance page never offers here.
bool never_listed(PaletteCommand command) {
  return command >= kFirstPageItem + 9 && command <= kFirstPageItem + 11;
}

}  // namespace

bool is_page_item(PaletteCommand command) {
  return command >= kFirstPageItem && command < kFirstPageItem + kPageItemCount;
}

std::uint8_t command_group(PaletteCommand command) {
  // Whatever is not a page item counts as an action, including numbers above the last page item.
  if (!is_page_item(command)) return 5;
  return kPageItems[command - kFirstPageItem].group;
}

std::uint8_t group_page_id(std::uint8_t group) { return kGroupPages[group < kGroupPages.size() ? group : 5]; }

std::string_view subpage_title(std::uint8_t group) {
  return i18n::tr(kGroupTitles[group < kGroupTitles.size() ? group : 5]);
}

std::string command_label(PaletteCommand command) {
  if (is_page_item(command)) return std::string(i18n::tr(kPageItems[command - kFirstPageItem].label));
  return std::string(store::action_label(command));
}

std::string command_second_haystack(PaletteCommand command) {
  // Positions 13 and 14 are page items too, so they must be tested before the general case, which
  // returns an empty string.
  if (command == kFirstPageItem + 13) return std::string(i18n::tr(T::vis_mode_desc));
  if (command == kFirstPageItem + 14) return std::string(i18n::tr(T::vis_preset_desc));
  if (is_page_item(command)) return {};
  return store::chord_label(store::key_binding(command));
}

std::vector<PaletteEntry> build_command_entries(text::FontContext& fonts, std::span<const PaletteEntry> settings) {
  std::vector<PaletteCommand> order;
  for (std::uint8_t item = 0; item < kPageItemCount; ++item) order.push_back(kFirstPageItem + item);
  for (std::uint8_t action = 0; action < store::kActionCount; ++action) order.push_back(action);

  std::vector<PaletteEntry> out;
  for (const PaletteCommand command : order) {
    if (never_listed(command)) continue;
    // Item 13 is command 73, in group 2, whose page is settings row 4. Every action shares row 49,
    // so without that row no action is listed.
    const std::uint8_t page = group_page_id(command_group(command));
    const PaletteEntry* host = nullptr;
    for (const PaletteEntry& e : settings) {
      if (e.kind != 0 && e.id == page) {
        host = &e;
        break;
      }
    }
    if (host == nullptr) continue;
    // The command number goes into the entry's extra byte, where resolve_settings_action reads it
    // back.
    out.push_back(make_palette_entry(fonts, kCommandEntryId, command, SettingsEntryKind::page, host->section,
                                     command_label(command)));
  }
  return out;
}

}  // namespace quorin::ui
