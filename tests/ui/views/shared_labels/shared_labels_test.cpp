/*
 * Checks the texts that a window shapes ahead of time, such as column names, digits and age units.
 * Shaping reads the current language and the UI font size, both kept outside the labels, so each
 * test sets what it needs first, then shapes, then reads the result. Shaping again overwrites the
 * same labels in place. The last two tests cover the step that shapes all texts of a new window
 * and the building of a sidebar section.
 */
#include "ui/views/shared_labels/shared_labels.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/views/shared_labels/age_text.h"
#include "ui/window/frame/window_texts.h"
#include "ui/chrome/sidebar/sidebar_section.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

class SharedLabelsTest : public ::testing::Test {
 protected:
  // The language outlives a test, so the one in force is remembered here and put back afterwards.
  // The settings are reset too, since a test changes the font size.
  void SetUp() override { saved_ = i18n::current_language_number(); }
  void TearDown() override {
    i18n::set_language(i18n::language_from_number(saved_));
    store::reset_all_settings_for_tests();
  }
  void use(i18n::LanguageKind kind) { i18n::set_language(i18n::Language{kind, 0}); }

  text::FontContext fonts = text::testing::pinned_fonts();
  SharedLabels labels;

 private:
  std::uint32_t saved_ = 0;
};

TEST_F(SharedLabelsTest, EnglishLabelsAndTheWidestAge) {
  use(i18n::LanguageKind::En);
  // A planted entry shows that shaping empties the cache; layouts kept from before would not match
  // a new language or font size.
  labels.cache.emplace("stale", text::TextLayout{});
  shape_shared_labels(labels, fonts);
  EXPECT_TRUE(labels.cache.empty());
  EXPECT_EQ(labels.font_size, 14.0F);
  EXPECT_EQ(labels.name_header.text, "Name");
  // These indexes pin the order of the tables: an entry added ahead of one of them would shift its
  // label.
  EXPECT_EQ(labels.column_labels[0].text, "Date Modified");
  EXPECT_EQ(labels.column_labels[12].text, "Date Deleted");
  EXPECT_EQ(labels.group_by_labels[0].text, "None");
  EXPECT_EQ(labels.view_mode_names[6].text, "Columns");
  EXPECT_EQ(labels.empty_folder.text, "This folder is empty");
  EXPECT_EQ(labels.text_cap_marker.text, "— Preview load limit reached —");
  EXPECT_EQ(labels.ellipsis.text, "…");
  EXPECT_EQ(labels.slash.text, "/");
  EXPECT_EQ(labels.colon.text, ":");
  for (std::size_t d = 0; d < 10; ++d) EXPECT_EQ(labels.digits[d].text, std::string(1, static_cast<char>('0' + d)));

  // ".*" stands in two places, so a box is known by its index and not by its text. The line height
  // equals the font size here, while the age units below keep 22.
  const char* toggles[] = {"*", ".*", "Aa", "ab", ".*"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(labels.toggle_boxes[i].layout.text, toggles[i]);
    EXPECT_EQ(labels.toggle_boxes[i].font_size, 14);
    EXPECT_EQ(labels.toggle_boxes[i].layout.line_height, 14.0F);
  }

  const char* units[] = {"m", "h", "d", "w", "mo", "y"};
  for (std::size_t u = 0; u < 6; ++u) {
    EXPECT_EQ(labels.age_units[u].text, units[u]);
    EXPECT_EQ(labels.age_units[u].font_size, 12.0F);  // round(0.87 × 14)
    EXPECT_EQ(labels.age_units[u].line_height, 22.0F);
  }
  EXPECT_EQ(labels.now.text, "now");
  // Checked first because the comparison after it would also hold if both sides were 0.
  EXPECT_GT(labels.widest_age_width, 0.0F);
  EXPECT_FLOAT_EQ(labels.widest_age_width,
                  measure_age_text(labels, fs::AgeText::make(fs::AgeUnit::Hours, 23, 59), true));
}

TEST_F(SharedLabelsTest, ChineseChangesTheAgeUnitsButNotTheDigits) {
  use(i18n::LanguageKind::En);
  shape_shared_labels(labels, fonts);
  // Copied, because the next shaping replaces the label it comes from.
  const std::string one = labels.digits[1].text;
  use(i18n::LanguageKind::Zh);
  shape_shared_labels(labels, fonts);
  // Index 1 is hours and 4 is months, in the same order as the English units.
  EXPECT_EQ(labels.age_units[1].text, "时");
  EXPECT_EQ(labels.age_units[4].text, "个月");
  EXPECT_EQ(labels.now.text, "刚刚");
  EXPECT_EQ(labels.digits[1].text, one);
  // Chinese sets "23时59分" without the gap.
  EXPECT_FLOAT_EQ(labels.widest_age_width,
                  measure_age_text(labels, fs::AgeText::make(fs::AgeUnit::Hours, 23, 59), false));
}

TEST_F(SharedLabelsTest, TheAgeUnitSizeFollowsTheUiFontSize) {
  // The unit size is round(0.87 × UI size): 8.7 gives 9, 17.4 gives 17 and 12.18 gives 12. The
  // digits keep the full UI size.
  const struct {
    float ui, unit;
  } cases[] = {{10, 9}, {20, 17}, {14, 12}};
  for (const auto& c : cases) {
    // Must come before the shaping call, which reads the setting at that moment.
    store::font_size.set(c.ui);
    shape_shared_labels(labels, fonts);
    EXPECT_EQ(labels.font_size, c.ui);
    EXPECT_EQ(labels.age_units[0].font_size, c.unit) << c.ui;
    EXPECT_EQ(labels.digits[0].font_size, c.ui);
  }
}

TEST_F(SharedLabelsTest, ANewWindowsTextsAreShapedOnce) {
  use(i18n::LanguageKind::En);
  UiState ui = new_ui_state(ui::TabContext{}, "/", [] {}, 800.0F);
  // Creating the state takes no fonts and leaves the labels empty; they are filled by the call
  // that follows.
  EXPECT_TRUE(ui.shared_labels.name_header.text.empty());
  shape_all_ui_texts(ui, fonts);
  EXPECT_EQ(ui.shared_labels.name_header.text, "Name");
  ASSERT_TRUE(ui.context_menu.texts.loading);
  EXPECT_EQ(ui.context_menu.texts.loading->width, std::optional<float>(256.0F));
  ASSERT_TRUE(ui.context_menu.texts.search_placeholder);
  EXPECT_EQ(ui.context_menu.texts.search_placeholder->width, std::optional<float>(4096.0F));
}

TEST_F(SharedLabelsTest, ANewSidebarSectionHasItsTitleKindAndRowsOnly) {
  std::vector<SidebarRow> rows(2);
  // Only the second row gets a path, so the check below also shows that the rows keep their order.
  rows[1].path = "/home";
  const SidebarSection section = new_sidebar_section(fonts, SidebarSectionKind::Places, "Places", std::move(rows));
  EXPECT_EQ(section.title.text, "Places");
  EXPECT_EQ(section.title.width, std::optional<float>(4096.0F));
  EXPECT_EQ(section.kind, SidebarSectionKind::Places);
  ASSERT_EQ(section.rows.size(), 2U);
  EXPECT_EQ(section.rows[1].path, "/home");
  EXPECT_EQ(section.scroll_x, 0.0F);
  EXPECT_EQ(section.scroll_y, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
