/*
 * Drives the palette's settings through apply_choice, apply_setting, the scale functions and the
 * folder field, then reads the store and the window state back. The settings generation is the
 * common measure: a test notes it, acts, and compares, so both a missed notice and a surplus one
 * show up. Choices are addressed by kind and position, toggles by row id and extra. Some choices
 * leave a request on the UI state, and refusals are seen through the last toast.
 */
#include "ui/window/palette_services/apply_setting.h"

#include <functional>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "ui/overlays/palette/palette_window_fixture.h"
#include "store/activity/activity_retain.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/text_settings.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/settings_element.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"

namespace quorin::ui {
namespace {

using ApplySetting = testing::PaletteWindow;

// Each row gives a popup kind, a position in its list, and a check of what should then be stored.
// The position is not always the stored value: kind 12 at position 1 stores 70, and kind 20 at
// position 7 stores 2.
TEST_F(ApplySetting, EveryChoiceStoresItsValueWithOneChangeNotice) {
  struct Case {
    std::uint8_t kind;
    std::size_t position;
    std::function<bool()> stored;
  };
  using store::PaletteKind;
  const Case cases[] = {
      {1, 0, [&] { return ui.request_gpu_adapter && !ui.request_gpu_adapter->name; }},  // past the (empty) list
      {2, 0, [] { return store::theme_follow_system(); }},
      {2, 3, [] { return !store::theme_follow_system() && store::active_palette_kind() == PaletteKind::gray; }},
      {3, 1, [] { return store::side_theme_kind(store::AppearanceSide::light) == PaletteKind::dark2; }},
      {4, 3, [] { return store::side_theme_kind(store::AppearanceSide::dark) == PaletteKind::light; }},
      {5, 9, [] { return store::folder_peek_style() == 4; }},
      {6, 0, [] { return !store::tab_width_mode(); }},
      {7, 0, [] { return !store::tab_overflow(); }},
      {8, 1, [] { return store::pane_badge_style() == 1; }},
      {9, 2, [] { return store::age_ramp() == 2; }},
      {10, 3, [] { return store::age_style() == 3; }},
      {11, 1, [] { return store::age_map(); }},
      {12, 1, [] { return store::age_chroma() == 70; }},
      {13, 1, [] { return store::new_tab_position(); }},
      {14, 2, [] { return store::new_tab_dir() == 2; }},
      {15, 3, [&] { return store::preview_cache_level() == 3 && ui.request_preview_cache_level; }},
      {16, 2, [] { return store::activity_retain() == 2; }},
      {17, 2, [] { return store::conflict_policy() == 2; }},
      {18, 3, [] { return store::toast_ttl() == 3; }},
      {19, 2, [] { return store::new_tab_view() == 2; }},
      {20, 7, [] { return store::drag_action_plain() == 2; }},
      {21, 1, [] { return store::drag_action_ctrl() == 1; }},
      {22, 4, [] { return store::frame_rate_mode() == 4; }},
  };
  for (const Case& c : cases) {
    // Every case starts from the defaults. The reset comes before the generation is read, so
    // nothing it does to the counter enters the comparison.
    store::reset_all_settings_for_tests();
    // Marks the popup as open, so that the last check in the loop shows that applying a choice
    // closes it.
    palette().choice.kind = c.kind;
    const std::uint64_t before = store::settings_generation();
    apply_choice(ui, c.kind, c.position, services);
    EXPECT_TRUE(c.stored()) << "kind " << int(c.kind);
    EXPECT_EQ(store::settings_generation(), before + 1) << "kind " << int(c.kind);
    EXPECT_EQ(palette().choice.kind, kNoChoicePopup);
  }
}

TEST_F(ApplySetting, WindowSizeAndTheCurrentLanguageStoreNothing) {
  const std::uint64_t before = store::settings_generation();
  // The size is left as a request on the UI state and is not a stored setting, so the generation
  // stays put.
  apply_choice(ui, 23, 1, services);
  ASSERT_TRUE(ui.request_window_size);
  EXPECT_EQ(*ui.request_window_size, (std::pair<float, float>{1600, 900}));
  // Choosing the language already in use must not count as a change.
  apply_choice(ui, 0, i18n::current_language_number(), services);
  EXPECT_EQ(store::settings_generation(), before);

  apply_choice(ui, 0, 1, services);  // German
  EXPECT_EQ(i18n::current_language_number(), 1U);
  EXPECT_EQ(store::settings_generation(), before + 1);
}

// The palette is opened once and never reopened, so the entries must be rebuilt by apply_choice
// itself for these checks to hold.
TEST_F(ApplySetting, ConditionalRowsAppearAfterTheChoiceThatShowsThem) {
  open_palette(palette(), fonts);
  const auto listed = [&](std::uint8_t id) {
    for (const PaletteEntry& e : palette().entries) {
      if (e.id == id) return true;
    }
    return false;
  };
  EXPECT_FALSE(listed(44));
  apply_choice(ui, 15, 3, services);
  EXPECT_TRUE(listed(44));
  EXPECT_TRUE(listed(45));
  apply_choice(ui, 22, 4, services);
  EXPECT_TRUE(listed(40));
  apply_choice(ui, 2, 0, services);
  EXPECT_TRUE(listed(16));
  // Leaving position 0, which follows the system, takes row 16 away again.
  apply_choice(ui, 2, 1, services);
  EXPECT_FALSE(listed(16));
}

// Positions count the fixed entries first. For one side, custom scheme n sits at 5 + n, so 5 is
// scheme 0 and 6 is scheme 1. Kind 2 has "follow system" at position 0 as well, which moves its
// custom schemes to 6 + n.
TEST_F(ApplySetting, SchemeNoticesForTheSameCustomSchemeAndAFullLibrary) {
  store::add_custom_theme("One", store::custom_theme_tokens());
  store::add_custom_theme("Two", store::custom_theme_tokens());
  apply_choice(ui, 3, 5, services);  // light: scheme 0
  apply_choice(ui, 4, 6, services);  // dark: scheme 1
  // Two different schemes give no notice; only the next choice makes both sides equal.
  EXPECT_EQ(last_toast(), "");
  apply_choice(ui, 4, 5, services);  // dark: scheme 0 too
  EXPECT_EQ(last_toast(), "Both sides use the same custom scheme, so nothing changes when the system switches");

  // The library must be exactly full: "New scheme…" comes after the custom schemes, so its
  // position depends on how many there are.
  while (store::custom_theme_count() < store::kMaxCustomThemes) {
    store::add_custom_theme("x", store::custom_theme_tokens());
  }
  apply_choice(ui, 2, 6 + store::kMaxCustomThemes, services);  // "New scheme…"
  EXPECT_EQ(last_toast(), "Custom scheme limit reached — delete one before adding another");
  EXPECT_EQ(store::custom_theme_count(), store::kMaxCustomThemes);
}

TEST_F(ApplySetting, TogglesFlipAndNotifyEachTime) {
  const std::uint64_t before = store::settings_generation();
  apply_setting(ui, settings_row_action(10, 0), services, false);
  EXPECT_TRUE(store::zebra_stripes());
  apply_setting(ui, settings_row_action(10, 0), services, false);
  EXPECT_FALSE(store::zebra_stripes());
  EXPECT_EQ(store::settings_generation(), before + 2);

  // Sidebar sections: bit 7 is past the seven and changes nothing.
  const std::uint32_t hidden = store::sidebar_hidden();
  // Called directly, since this bit has no section to switch.
  toggle_sidebar_section(7);
  EXPECT_EQ(store::sidebar_hidden(), hidden);
  EXPECT_EQ(store::settings_generation(), before + 2);
  // Row 74 with extra 0 flips bit 0 of the hidden mask, hence the exclusive or with 1.
  apply_setting(ui, settings_row_action(74, 0), services, false);
  EXPECT_EQ(store::sidebar_hidden(), hidden ^ 1U);

  // Vim mode off clears the window's pending vim keys.
  store::vim_mode.set(true);
  // A count typed before its command, left waiting when the mode goes off.
  ui.file_vim.count = 3;
  apply_setting(ui, settings_row_action(54, 0), services, false);
  EXPECT_FALSE(store::vim_mode());
  EXPECT_EQ(ui.file_vim.count, 0);
}

// Walks the catalogue itself, so a row added there with a switch is covered without a change here.
// Settings are not reset between rows; each row is compared only with its own state just before
// the flip.
TEST_F(ApplySetting, EveryRowWithASwitchFlipsWhatItShows) {
  for (const CatalogueRow& row : settings_catalogue()) {
    if (!entry_switch_element({row.id, row.extra})) continue;
    const std::optional<bool> before = settings_switch_on(row.id, row.extra);
    ASSERT_TRUE(before) << int(row.id);
    apply_setting(ui, settings_row_action(row.id, row.extra), services, false);
    EXPECT_EQ(settings_switch_on(row.id, row.extra), !*before) << int(row.id) << "/" << int(row.extra);
  }
}

TEST_F(ApplySetting, UiScaleStepsRoundClampAndRememberSixteenDisplays) {
  // A scale is remembered per display, so the display is set before any scale is.
  store::set_current_display(store::DisplayKey::of(1920, 1080, 100));
  struct Case {
    float from;
    int direction;
    bool fine;
    float to;
  };
  // The first two cases sit on the limits, 3.0 and 0.5, and stay there. A coarse step is 0.05 and
  // a fine one 0.01, with the result on a whole hundredth: 1.234 + 0.05 = 1.284 becomes 1.28. The
  // fine step down from 1.0 must stay last, because the label check after the loop expects its
  // 99%.
  const Case cases[] = {{3.0F, 1, false, 3.0F}, {0.5F, -1, true, 0.5F}, {1.234F, 1, false, 1.28F},
                        {1.0F, -1, true, 0.99F}};
  for (const Case& c : cases) {
    set_ui_scale(ui, fonts, c.from);
    step_ui_scale(ui, c.direction, c.fine, fonts);
    EXPECT_FLOAT_EQ(store::effective_ui_scale(), c.to) << c.from;
  }
  EXPECT_EQ(layout_text(palette().ui_scale_label), "99%");

  // Sixteen other displays: the seventeenth entry evicts the oldest (the
  // 1920 x 1080 display's).
  for (std::uint64_t i = 0; i < 16; ++i) {
    // Widths run from 800 to 815, so the front and back of the list show which entries survived
    // and in what order.
    store::set_current_display(store::DisplayKey::of(800 + i, 600, 100));
    set_ui_scale(ui, fonts, 1.5F);
  }
  const auto scales = store::display_scales();
  ASSERT_EQ(scales.size(), 16U);
  EXPECT_EQ(scales.front().width, 800U);
  EXPECT_EQ(scales.back().width, 815U);

  // Acts on the current display, the 815 wide one set last, whose scale falls back to 1.0.
  reset_display_scale(ui, fonts);
  EXPECT_FALSE(store::has_display_scale());
  EXPECT_FLOAT_EQ(store::effective_ui_scale(), 1.0F);
}

TEST_F(ApplySetting, AMissingSpecificFolderIsRefusedAndTheOldOneKept) {
  store::set_new_tab_custom_dir(dir.path().string());
  open_new_tab_folder_field(ui, fonts);
  ASSERT_TRUE(palette().folder_field);
  // The field opens holding the stored folder, so the tests clear it before typing.
  EXPECT_EQ(palette().folder_field->text, dir.path().string());
  text::clear_text_field(*palette().folder_field);
  text::insert_text(*palette().folder_field, (dir.path() / "missing").string(), fonts);
  const std::uint64_t before = store::settings_generation();
  // True although the folder is refused: the result tells that an open field was handled, not that
  // anything was saved. The second commit below finds no field and returns false.
  EXPECT_TRUE(commit_new_tab_folder_field(ui, false, fonts));
  EXPECT_EQ(last_toast(), "That folder does not exist — not saved");
  EXPECT_EQ(store::custom_new_tab_dir(), dir.path().string());
  EXPECT_EQ(store::settings_generation(), before);
  EXPECT_FALSE(palette().folder_field);
  EXPECT_FALSE(commit_new_tab_folder_field(ui, false, fonts));

  // An existing folder is stored as typed; an empty text clears the setting.
  const std::string sub = dir.mkdir("sub").string();
  open_new_tab_folder_field(ui, fonts);
  text::clear_text_field(*palette().folder_field);
  // The spaces around the path are dropped, as the expected value is the bare path.
  text::insert_text(*palette().folder_field, "  " + sub + " ", fonts);
  commit_new_tab_folder_field(ui, false, fonts);
  EXPECT_EQ(store::custom_new_tab_dir(), sub);
  open_new_tab_folder_field(ui, fonts);
  // Empty text is not treated as a missing folder; it is accepted.
  text::clear_text_field(*palette().folder_field);
  commit_new_tab_folder_field(ui, false, fonts);
  EXPECT_EQ(store::custom_new_tab_dir(), "");
}

TEST_F(ApplySetting, CommandEntriesOpenTheirPageWithTheJumpTarget) {
  open_palette(palette(), fonts);
  palette().query.text = "Open Settings";  // the TogglePalette action's name
  // The query was set directly rather than typed, so the list has to be filtered by hand before
  // the selected entry is resolved.
  filter_palette(palette());
  const SettingsAction action = resolve_settings_action(palette());
  EXPECT_EQ(action.tag, SettingsTag::keyboard_shortcuts_page);
  // Resolving only records the target action, here 0. Applying the action opens the page, selects
  // that row and resets the target.
  EXPECT_EQ(palette().pending_jump_target, 0);
  apply_setting(ui, action, services, false);
  ASSERT_TRUE(palette().page<KeyboardShortcutsPage>());
  EXPECT_EQ(palette().pending_jump_target, kNoJumpTarget);
  // Two lookups: selected is an index into shown, and shown holds indexes into rows.
  EXPECT_EQ(palette().page<KeyboardShortcutsPage>()->rows[palette().page<KeyboardShortcutsPage>()->shown[
                palette().page<KeyboardShortcutsPage>()->selected]].action, 0);
}

TEST_F(ApplySetting, ClearingAnEmptyHistoryOnlyTellsSo) {
  clear_recent_history(ui);
  EXPECT_EQ(last_toast(), "No recent history");
}

}  // namespace
}  // namespace quorin::ui
