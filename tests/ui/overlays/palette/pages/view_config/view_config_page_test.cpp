// The View Configuration page: its rows, typing a zoom level (begin, commit,
// leave) against the level store, its reset, and what the pointer hits.
#include "ui/overlays/palette/pages/view_config/view_config_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/pages/view_config/view_config.h"
#include "ui/overlays/palette/pages/view_config/view_config_geometry.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using store::ViewLevelKind;
using Levels = std::vector<std::uint16_t>;

// Checks the page's rows and edits directly against the level store, without a window.
// build_view_config_page copies the stored level tables into rows, so a page built before a store
// change is out of date and has to be built again. An edit runs in a fixed order: begin fills the
// shared text field from a row, the text is typed, and commit writes the store or refuses. The
// last two tests turn to geometry, and the very last asks the palette's hit test which control
// lies at a point.
class ViewLevelsTest : public ::testing::Test {
 protected:
  ViewLevelsTest() {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
    // Fixed here so that the tests can name rows by position: 0 is the base of 100, 1 is 115 and 2
    // is 130.
    store::set_view_levels(ViewLevelKind::Gallery, {100, 115, 130});
  }
  ~ViewLevelsTest() override {
    // The level tables have a reset of their own, called beside the one for the settings.
    store::reset_view_levels();
    store::reset_all_settings_for_tests();
  }

  std::size_t row_of(const ViewConfigPage& page, std::uint8_t kind, ViewLevelKind mode, std::size_t position = 0) {
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
      const ViewConfigRow& r = page.rows[i];
      // The position counts for level rows alone; for other kinds, such as the add row, the first
      // row of that mode is taken.
      if (r.kind == kind && r.mode == mode && (kind != ViewConfigRow::kLevel || r.position == position)) return i;
    }
    // Marks the test as failed but does not stop it, so an index still has to be returned.
    ADD_FAILURE() << "no such row";
    return 0;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  // The field an edit types into. Begin fills it, a successful commit empties it, and a refused
  // one leaves the typed text.
  text::TextField query;
};

TEST_F(ViewLevelsTest, TypedLevelsAreStoredOrRefused) {
  struct Case {
    const char* name;
    bool add;               // on "+ Add level", else on the 115 % level
    const char* typed;
    LevelCommit result;
    Levels stored;
  };
  // Blanks and a plus sign around the number are accepted. 70000 does not fit 16 bits, whose
  // largest value is 65535. Changing 115 to 130 succeeds and the two become one level, so the list
  // shrinks to 100 and 130. Adding a level that is already there is refused, since the list would
  // not change.
  const std::vector<Case> cases = {
      {"same value", false, "115", LevelCommit::done, {100, 115, 130}},
      {"with blanks and plus", false, " +120 ", LevelCommit::done, {100, 120, 130}},
      {"not a number", false, "abc", LevelCommit::refused, {100, 115, 130}},
      {"past 16 bits", false, "70000", LevelCommit::refused, {100, 115, 130}},
      {"past the range", false, "301", LevelCommit::refused, {100, 115, 130}},
      {"onto a neighbour", false, "130", LevelCommit::done, {100, 130}},
      {"a new level", true, "150", LevelCommit::done, {100, 115, 130, 150}},
      {"a level already there", true, "115", LevelCommit::refused, {100, 115, 130}},
      {"the base", true, "100", LevelCommit::refused, {100, 115, 130}},
  };
  for (const Case& c : cases) {
    // An earlier case may have changed the levels, so they are set again, and the page is built
    // after that to show them.
    store::set_view_levels(ViewLevelKind::Gallery, {100, 115, 130});
    ViewConfigPage page = build_view_config_page(fonts);
    const std::size_t row = c.add ? row_of(page, ViewConfigRow::kAdd, ViewLevelKind::Gallery)
                                  : row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Gallery, 1);
    begin_level_edit(page, query, row, fonts);
    // An ASSERT, because without a running edit the commit would answer not_editing and the checks
    // below would mean nothing.
    ASSERT_EQ(page.editing, row) << c.name;
    // A level's edit starts from its bare number, without the percent sign; a new level starts
    // empty.
    EXPECT_EQ(query.text, c.add ? "" : "115") << c.name;
    // Emptied first, so that the typed text stands alone wherever the cursor or selection was.
    text::clear_text_field(query);
    text::insert_text(query, c.typed, fonts);
    EXPECT_EQ(commit_level_edit(page, query, fonts), c.result) << c.name;
    EXPECT_EQ(store::view_levels(ViewLevelKind::Gallery), c.stored) << c.name;
    // A refusal keeps the edit open with the typed text; success ends it.
    EXPECT_EQ(page.editing.has_value(), c.result == LevelCommit::refused) << c.name;
    EXPECT_EQ(query.text, c.result == LevelCommit::refused ? c.typed : "") << c.name;
  }
}

TEST_F(ViewLevelsTest, TheBaseLevelCannotBeEditedOrRemoved) {
  ViewConfigPage page = build_view_config_page(fonts);
  const std::size_t base = row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Gallery, 0);
  EXPECT_EQ(page.rows[base].label.text, "100% (base)");
  EXPECT_FALSE(page.rows[base].removable);
  // The call does nothing on the base row, so the commit after it answers not_editing, which is a
  // different answer from refused, and there is no edit to leave.
  begin_level_edit(page, query, base, fonts);
  EXPECT_FALSE(page.editing);
  EXPECT_EQ(commit_level_edit(page, query, fonts), LevelCommit::not_editing);
  EXPECT_FALSE(leave_level_edit(page, query));

  // A single remaining icon level cannot be removed, so the table does not run empty through the
  // page.
  store::set_icon_view_levels({32});
  page = build_view_config_page(fonts);
  EXPECT_FALSE(page.rows[row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Icons)].removable);
}

TEST_F(ViewLevelsTest, IconLevelsCarryTheirFullResolutionState) {
  store::set_icon_view_levels({16, 32, 232});
  store::set_icon_hd_levels({232});
  const ViewConfigPage page = build_view_config_page(fonts);
  // Neither 16 nor 32 is in the full-resolution list, yet 16 reads "small" and 32 reads "off": the
  // size decides first. 232 is listed and reads "on". Gallery levels carry no such state.
  EXPECT_EQ(page.rows[row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Icons, 0)].hd, ViewConfigRow::Hd::small);
  EXPECT_EQ(page.rows[row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Icons, 1)].hd, ViewConfigRow::Hd::off);
  EXPECT_EQ(page.rows[row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Icons, 2)].hd, ViewConfigRow::Hd::on);
  EXPECT_EQ(page.rows[row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Gallery, 1)].hd, ViewConfigRow::Hd::none);
}

TEST_F(ViewLevelsTest, ResetOnlyWhenATableDiffers) {
  store::reset_view_levels();
  EXPECT_FALSE(view_levels_reset_offered());
  EXPECT_FALSE(reset_view_level_tables());
  // An empty full-resolution list differs from the default of 232, and that alone is enough for
  // the reset to be offered.
  store::set_icon_hd_levels({});
  EXPECT_TRUE(view_levels_reset_offered());
  EXPECT_TRUE(reset_view_level_tables());
  EXPECT_EQ(store::view_levels(ViewLevelKind::IconHd), Levels{232});
  EXPECT_EQ(store::view_levels(ViewLevelKind::Gallery), (Levels{100, 115, 130}));
}

TEST_F(ViewLevelsTest, ClearRowOnlyWhileFolderViewsCanBeRemembered) {
  // Builds a new page on each call, because the clear row is decided while the rows are built.
  const auto has_clear = [&] {
    const ViewConfigPage page = build_view_config_page(fonts);
    return std::ranges::any_of(page.rows, [](const ViewConfigRow& r) { return r.kind == ViewConfigRow::kClear; });
  };
  store::view_ownership.set(0);
  EXPECT_FALSE(has_clear());
  store::view_ownership.set(3);
  EXPECT_TRUE(has_clear());
}

TEST_F(ViewLevelsTest, NineRowsFitAPanel400PxHigh) {
  const ViewConfigPage page = build_view_config_page(fonts);
  EXPECT_EQ(view_config_visible_rows(page, Rect{0, 0, 600, 400}), 9U);
  // A panel too low for a single row gives 0.
  EXPECT_EQ(view_config_visible_rows(page, Rect{0, 0, 600, 60}), 0U);
}

TEST_F(ViewLevelsTest, RowsAnswerByControl) {
  store::set_icon_view_levels({16, 32});
  PaletteState state;
  // Shown and fully open are set by hand, as no palette lifecycle runs in this test.
  state.shown = true;
  state.open_position = 1;
  state.show(build_view_config_page(fonts));
  ViewConfigPage& page = *state.page<ViewConfigPage>();
  const Rect panel = palette_rect(state, 1000, 2000);
  // A row as the page lays it out for the frame.
  const auto rect_of = [&](std::size_t row) {
    // Lays the page out anew on each call, so the answer follows first_visible when it changes
    // further down.
    for (const PlacedRow& placed : pages::ViewConfig::lay_out(page, PageFrame{panel, 1000, 2000}).rows) {
      if (placed.index == row) return placed.rect;
    }
    ADD_FAILURE() << "row " << row << " is not shown";
    return Rect{};
  };
  const auto middle = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  const std::size_t base = row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Gallery, 0);
  const std::size_t level = row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Gallery, 1);
  const std::size_t icon = row_of(page, ViewConfigRow::kLevel, ViewLevelKind::Icons, 1);
  struct Case {
    const char* name;
    std::pair<float, float> point;
    EK kind;
  };
  // The middle of a level row starts its edit, while its remove button, which lies in the same
  // row, answers for itself. The base row looks alike but cannot be edited, so its middle is plain
  // panel, as is the hint.
  const std::vector<Case> cases = {
      {"back", middle(view_config_back_rect(page, panel)), EK::ViewConfigBack},
      {"reset", middle(view_config_reset_rect(page, panel)), EK::ViewConfigReset},
      {"chip", middle(view_config_chip_rects(page, rect_of(0))[1]), EK::ViewOwnershipSegment},
      {"hint", middle(rect_of(1)), EK::Panel},
      {"level", middle(rect_of(level)), EK::ViewLevelRow},
      {"remove", middle(view_level_remove_rect(rect_of(level))), EK::ViewLevelRemove},
      {"base level", middle(rect_of(base)), EK::Panel},
      {"add", middle(rect_of(row_of(page, ViewConfigRow::kAdd, ViewLevelKind::Gallery))), EK::ViewLevelAdd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(palette_hit_test(state, 1000, 2000, c.point.first, c.point.second).kind, c.kind) << c.name;
  }
  // Scrolls the icon level to the top so that it is among the rows laid out; rect_of then finds
  // its new place.
  page.first_visible = icon;
  const auto box = middle(view_level_switch_rect(rect_of(icon)));
  EXPECT_EQ(palette_hit_test(state, 1000, 2000, box.first, box.second).kind, EK::ViewLevelFullRes);
}

}  // namespace
}  // namespace quorin::ui
