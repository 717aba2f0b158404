#include "ui/overlays/palette/palette_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {
namespace {

PaletteEntry entry(std::uint8_t id, std::uint8_t extra, std::uint8_t kind, std::uint8_t section, std::string label) {
  PaletteEntry e;
  e.id = id;
  e.extra = extra;
  e.kind = kind;
  e.section = section;
  e.label_text = std::move(label);
  return e;
}

PaletteEntry header(std::uint8_t section) { return entry(0, section, 0, section, "header"); }

void type_query(PaletteState& state, std::string text) {
  state.query.text = std::move(text);
  filter_palette(state);
}

// Labels of the rows shown, headers as "#<section>".
std::vector<std::string> shown(const PaletteState& state) {
  std::vector<std::string> out;
  for (std::size_t p = 0; p < state.rows.size(); ++p) {
    const PaletteEntry* e = row_entry(state, p);
    out.push_back(e->kind == 0 ? "#" + std::to_string(e->section) : e->label_text);
  }
  return out;
}

class PaletteSearch : public ::testing::Test {
 protected:
  PaletteSearch() {
    state.initialised = true;
    state.entries = {header(0),
                     entry(5, 0, 1, 0, "Calculate Sizes"),  // its description: "Scans subfolders for the total size…"
                     header(1),
                     header(3),
                     entry(13, 0, 1, 3, "Zoo eel bar rat ant"),  // a weak hit of "zebra"
                     header(5),
                     entry(56, 0, 1, 5, "Quiet row")};
    state.command_entries = {entry(kCommandEntryId, 0, 4, 5, "Zebra"),                // an action, exact
                             entry(kCommandEntryId, 60 + 2, 4, 1, "Zebra")};          // a page item, exact
  }
  quorin::testing::EnglishTexts english;
  PaletteState state;
};

TEST_F(PaletteSearch, SettingsLabelsOutrankItemsWhichOutrankActionsWhichOutrankDescriptions) {
  type_query(state, "zebra");
  EXPECT_EQ(shown(state), (std::vector<std::string>{"#3", "Zoo eel bar rat ant", "#1", "Zebra", "#5", "Zebra"}));
  EXPECT_EQ(state.selected, 1U);  // the best hit

  // Words of a description find their row under its section header, with no bonus.
  type_query(state, "scans subfolders");
  EXPECT_EQ(shown(state), (std::vector<std::string>{"#0", "Calculate Sizes"}));
  // A label hit of a weaker kind still beats a description hit.
  type_query(state, "calc");
  EXPECT_EQ(shown(state).front(), "#0");

  type_query(state, "qqqqq");
  EXPECT_TRUE(state.rows.empty());
  EXPECT_EQ(state.selected, 0U);
}

TEST_F(PaletteSearch, AnOpenChoicePopUpClosesWhenItsRowLeavesTheList) {
  state.entries.push_back(entry(21, 0, 2, 3, "Folder hover spread"));
  state.choice.kind = 5;  // owned by row 21
  type_query(state, "hover");
  EXPECT_EQ(state.choice.kind, 5);
  type_query(state, "quiet");
  EXPECT_EQ(state.choice.kind, kNoChoicePopup);
}

class PaletteSelection : public ::testing::Test {
 protected:
  PaletteSelection() {
    state.initialised = true;
    for (std::uint8_t s = 0; s < 3; ++s) {
      state.entries.push_back(header(s));
      state.entries.push_back(entry(10, 0, 1, s, "a"));
      state.entries.push_back(entry(11, 0, 1, s, "b"));
      state.categories.push_back({s, {}});
    }
    filter_palette(state);
  }
  PaletteState state;
};

TEST_F(PaletteSelection, ArrowsWrapAcrossSectionsAndSkipHeaders) {
  struct Step {
    std::int64_t n;
    std::uint8_t section;
    std::uint64_t selected;
  };
  // Opening selects the first row after the header.
  EXPECT_EQ(state.selected, 1U);
  const Step steps[] = {
      {1, 0, 2},   // down to the last row
      {1, 1, 0},   // past it: the next section, its header selected
      {1, 1, 1},   // then down into it
      {-1, 1, 2},  // up from its first row wraps past the header to its last row
      {-1, 1, 1},
      {0, 1, 1},
  };
  for (const Step& s : steps) {
    move_selection(state, s.n);
    EXPECT_EQ(state.current_section, s.section) << s.n;
    EXPECT_EQ(state.selected, s.selected) << s.n;
  }
  // From the header, up goes to the previous section's last row; the last
  // section wraps to the first.
  state.selected = 0;
  move_selection(state, -1);
  EXPECT_EQ(state.current_section, 0);
  EXPECT_EQ(state.selected, 2U);
  state.current_section = 2;
  filter_palette(state);
  state.selected = 2;
  move_selection(state, 1);
  EXPECT_EQ(state.current_section, 0);
}

TEST_F(PaletteSelection, ClampSkipsHeadersAndEmptyListsDoNothing) {
  state.selected = 0;
  clamp_selection(state);
  EXPECT_EQ(state.selected, 1U);
  state.selected = 99;
  clamp_selection(state);
  EXPECT_EQ(state.selected, 2U);

  PaletteState empty;
  move_selection(empty, 1);
  select_first_or_last(empty, false);
  EXPECT_EQ(empty.selected, 0U);
}

TEST_F(PaletteSelection, ScrollingKeepsTheSelectionInViewAndItsHeaderAbove) {
  state.list_height = 70;  // a header and a row
  state.selected = 2;
  scroll_selection_into_view(state);
  // Rows 1 and 2 (80 px) are taller than the list: row 2 shows whole on its own.
  EXPECT_EQ(state.first_visible, 2U);
  state.selected = 1;
  state.first_visible = 2;
  scroll_selection_into_view(state);
  EXPECT_EQ(state.first_visible, 0U);  // the header above the first row comes along
}

}  // namespace
}  // namespace quorin::ui
