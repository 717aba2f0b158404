// The Custom Commands page's geometry: row heights, what the pointer hits in
// each kind of row, and where a dragged row lands.
#include "ui/overlays/palette/pages/custom_commands/commands_page_geometry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/commands/shared_commands.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/pages/custom_commands/command_fixture.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;

// The panel, the layout and the hit-test all take this window size. If they differed, points taken
// from one would be looked up in another geometry.
constexpr std::uint32_t kCmdW = 1000, kCmdH = 800;

// Sets up one group holding a command and one loose command, so the list has a row of each kind
// that can be dragged. The commands live in a shared store, which the destructor empties again for
// other tests.
class CommandsPageTest : public ::testing::Test {
 protected:
  CommandsPageTest() {
    store::reset_all_settings_for_tests();
    store::CustomCommandStore s;
    s.groups.push_back({"g1", "Tools"});
    s.commands.push_back(quorin::testing::user_command("c1", "Filed", "g1"));
    s.commands.push_back(quorin::testing::user_command("c2", "Loose"));
    // Installed before a page is built, because the list's rows come from the shared store and not
    // from the model passed to `show`.
    store::install_custom_commands(s);
    state.shown = true;
    state.open_position = 1;
  }
  ~CommandsPageTest() override {
    store::reset_custom_commands_for_tests();
    store::reset_all_settings_for_tests();
  }

  // Rebuilds the page for the given view. The command id matters to the form, which edits "Loose",
  // and the sample gives its preview a real selection. The panel is measured last, as it depends
  // on the page shown.
  void show(CommandPageView view, std::string_view filter = {}) {
    CommandEditorPage model;
    model.view = view;
    model.command_id = "c2";
    model.sample.kind = CommandSampleKind::selection;
    model.sample.context.items = {"/tmp/a.txt"};
    model.sample.context.folder = "/tmp";
    state.show(build_commands_page(fonts, std::move(model), filter, 600));
    panel = palette_rect(state, kCmdW, kCmdH);
  }
  CustomCommandsPage& page() { return *state.page<CustomCommandsPage>(); }
  // The slot tells rows of one kind apart, such as the several fields of the form, where slot 1 is
  // the program.
  std::size_t row_of(CommandRowKind kind, std::uint8_t slot = 0) {
    for (std::size_t r = 0; r < page().rows.size(); ++r) {
      if (page().rows[r].kind == kind && page().rows[r].slot == slot) return r;
    }
    ADD_FAILURE() << "no row of kind " << int(kind);
    return 0;
  }
  // Positions are counted from the first shown row, and the result is dereferenced unchecked. A
  // row above that one would wrap the unsigned subtraction, so a test scrolls to its row first.
  Rect rect(std::size_t row) { return *subpage_row_rect(page().list, row - page().list.first_visible, panel); }
  pages::CustomCommands::Layout layout() { return pages::CustomCommands::lay_out(page(), {panel, kCmdW, kCmdH}); }
  SettingsElement at(float x, float y) { return palette_hit_test(state, kCmdW, kCmdH, x, y); }
  static std::pair<float, float> middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  PaletteState state;
  Rect panel;
};

struct HitCase {
  // `index` is the row that was hit. Answers that concern no row, such as back, close or the bare
  // panel, give 0.
  const char* name;
  std::pair<float, float> point;
  EK kind;
  std::size_t index;
};

TEST_F(CommandsPageTest, ListRowsAnswerWithTheirBoxSwitchOrRow) {
  show(CommandPageView::list);
  const std::size_t group = row_of(CommandRowKind::group), command = row_of(CommandRowKind::command);
  EXPECT_EQ(page().list.rows[group].height, 40);
  // The filter field takes a strip of 38 above the rows, which is why a point at y 70 below
  // reaches the field and not a row.
  EXPECT_EQ(page().list.input_strip, 38);
  const Rect g = rect(group), c = rect(command);
  // The box and the switch lie on top of their row and win over it, so the points for the row
  // itself are taken 30 from its left edge, clear of both.
  const HitCase cases[] = {
      {"submenu box", middle(commands_delete_box(g)), EK::CommandsRowButton, group},
      {"submenu", {g.x + 30, g.y + 20}, EK::CommandsRow, group},
      {"command box", middle(commands_delete_box(c)), EK::CommandsRowButton, command},
      {"command switch", middle(commands_enable_switch(c)), EK::CommandsEnabledSwitch, command},
      {"command", {c.x + 30, c.y + 20}, EK::CommandsRow, command},
      {"add command", middle(rect(row_of(CommandRowKind::add_command))), EK::CommandsRow, row_of(CommandRowKind::add_command)},
      {"hint", middle(rect(row_of(CommandRowKind::drag_hint))), EK::Panel, 0},
      {"back", {panel.x + 20, panel.y + 20}, EK::CommandsBack, 0},
      {"close", {panel.x + panel.width - 10, panel.y + 20}, EK::Close, 0},
      {"filter", {panel.x + 100, panel.y + 70}, EK::QueryField, 0},
      {"outside", {2, 2}, EK::Outside, 0},
  };
  for (const HitCase& h : cases) {
    const SettingsElement e = at(h.point.first, h.point.second);
    EXPECT_EQ(e.kind, h.kind) << h.name;
    EXPECT_EQ(e.index, h.index) << h.name;
  }
}

TEST_F(CommandsPageTest, EditorRowsAnswerWithChooseChipsAndTestRun) {
  show(CommandPageView::form);
  // The form has no filter, so its rows start without the strip that the list has.
  EXPECT_EQ(page().list.input_strip, 0);
  const std::size_t program = row_of(CommandRowKind::field, 1), chips = row_of(CommandRowKind::chips, 0), run = row_of(CommandRowKind::test_run);
  const Rect p = rect(program);
  EXPECT_EQ(at(middle(commands_choose_rect(page(), p)).first, p.y + 20).kind, EK::CommandsChooseProgram);
  // 150 into the row lies left of the choose button, so the click goes to the field itself.
  EXPECT_EQ(at(p.x + 150, p.y + 20).kind, EK::CommandsRow);

  // The editor is taller than the panel: each row is tested scrolled to the top.
  page().list.first_visible = run;
  // Taken only after scrolling, since a row's rectangle depends on the first shown row.
  const Rect r = rect(run);
  const SettingsElement button = at(middle(commands_test_run_rect(page(), r)).first, r.y + 20);
  EXPECT_EQ(button.kind, EK::CommandsTestRun);
  EXPECT_EQ(button.index, run);
  // Only the button of this row answers. The rest of it is bare panel, unlike a field row, which
  // answers along its width.
  EXPECT_EQ(at(r.x + r.width - 20, r.y + 20).kind, EK::Panel);

  page().list.first_visible = chips;
  const Rect c = rect(chips);
  const std::vector<Rect> chip_rects = commands_chip_rects(page().texts[chips], c);
  ASSERT_EQ(chip_rects.size(), 3U);
  // The chips are set from the right: the last one ends 10 before the row's edge, and neighbours
  // are 5 apart.
  EXPECT_FLOAT_EQ(chip_rects[2].x + chip_rects[2].width, c.x + c.width - 10);
  EXPECT_FLOAT_EQ(chip_rects[1].x + chip_rects[1].width + 5, chip_rects[2].x);
  const SettingsElement second = at(middle(chip_rects[1]).first, middle(chip_rects[1]).second);
  EXPECT_EQ(second.kind, EK::CommandsChip);
  EXPECT_EQ(second.index, chips);
  // `index` names the row and `index2` the chip within it, and both are needed because a form has
  // several chip rows.
  EXPECT_EQ(second.index2, 1U);
  EXPECT_EQ(at(chip_rects[0].x - 2, c.y + 20).kind, EK::Panel);
}

TEST_F(CommandsPageTest, TextRowsAreAsTallAsTheirLines) {
  show(CommandPageView::form);
  const std::size_t legend = row_of(CommandRowKind::legend);
  const float lines = static_cast<float>(text::line_count(page().texts[legend].text));
  // Makes sure the legend really has several lines, as the height check would prove little with
  // one.
  EXPECT_GT(lines, 1);
  // Each line adds one line height and the row adds 20 of padding, so three lines need 3 *
  // line_height + 20.
  EXPECT_FLOAT_EQ(page().list.rows[legend].height, lines * page().line_height + 20);
  // The page already shown keeps its rows, so the list is shown again after the store has been
  // emptied.
  store::install_custom_commands({});
  show(CommandPageView::list);
  const std::size_t empty = row_of(CommandRowKind::list_empty);
  const float empty_lines = static_cast<float>(text::line_count(page().texts[empty].text));
  // This row starts from the usual height of 40 for its first line and grows only by the others:
  // two lines give line_height + 40.
  EXPECT_FLOAT_EQ(page().list.rows[empty].height, (empty_lines - 1) * page().line_height + 40);
}

TEST(CommandsDrop, WhereADraggedRowLands) {
  using D = CommandsDrop;
  // `r` is how far down the target row the pointer is, from 0 at its top to 1 at its bottom. An
  // empty `drop` means that the row cannot be dropped there.
  struct Case {
    CommandRowKind dragged, target;
    float r;
    std::optional<D> drop;
  };
  // Over a group, a command goes inside down to just below 0.75 and after the group from there on.
  // Rows of the same kind split at one half. Over the add command row a command still lands before
  // it at 0.9, which puts it last. A group cannot go among commands.
  const Case cases[] = {
      {CommandRowKind::command, CommandRowKind::group, 0.74F, D::into},     {CommandRowKind::command, CommandRowKind::group, 0.75F, D::after},
      {CommandRowKind::command, CommandRowKind::command, 0.49F, D::before}, {CommandRowKind::command, CommandRowKind::command, 0.5F, D::after},
      {CommandRowKind::command, CommandRowKind::add_command, 0.9F, D::before}, {CommandRowKind::group, CommandRowKind::group, 0.2F, D::before},
      {CommandRowKind::group, CommandRowKind::group, 0.6F, D::after},       {CommandRowKind::group, CommandRowKind::command, 0.2F, std::nullopt},
      {CommandRowKind::command, CommandRowKind::add_group, 0.2F, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commands_drop_between(c.dragged, c.target, c.r), c.drop)
        << int(c.dragged) << " over " << int(c.target) << " at " << c.r;
  }
}

TEST_F(CommandsPageTest, ARowDroppedOnItselfHasNoTarget) {
  show(CommandPageView::list);
  const Rect c = rect(row_of(CommandRowKind::command));
  // The pointer has moved but is still within the pressed row, which is 40 high, so there is
  // nowhere to move the row to.
  page().press = CommandsRowPress{row_of(CommandRowKind::command), c.x, c.y, c.x + 30, c.y + 10, true};
  EXPECT_FALSE(commands_drop_target(page(), layout()));
  const Rect g = rect(row_of(CommandRowKind::group));
  page().press->y = g.y + 5;
  // 5 into a group row 40 high is 0.125 of the way down, well under 0.75, so the command goes into
  // the group. It is a valid target even though the command is already filed there.
  const auto target = commands_drop_target(page(), layout());
  ASSERT_TRUE(target);
  EXPECT_EQ(target->row, row_of(CommandRowKind::group));
  EXPECT_EQ(target->where, CommandsDrop::into);
}

TEST(CommandsCards, RowsGroupByKind) {
  // The kind alone does not settle the card: kind 8 belongs to group 2, but to group 5 with
  // sub-kind 3. A row of kind 11 belongs to no card.
  const std::pair<SubpageRow, std::optional<std::uint8_t>> cases[] = {
      {{.kind = 3}, 0}, {{.kind = 8}, 2}, {{.kind = 8, .sub_kind = 3}, 5}, {{.kind = 25}, 6}, {{.kind = 11}, std::nullopt},
  };
  for (const auto& [row, want] : cases) EXPECT_EQ(commands_row_group(row), want) << int(row.kind) << "/" << int(row.sub_kind);
}

// The rows a frame lays out stack from the first shown row as the cards
// place them, and stop at the panel's room.
TEST_F(CommandsPageTest, TheLayoutsRowsAreWhereTheCardsPlaceThem) {
  show(CommandPageView::form);
  // Starts past the top, so that a layout counting from row 0 would fail.
  page().list.first_visible = 2;
  const pages::CustomCommands::Layout shown = layout();
  ASSERT_EQ(shown.rows.size(), commands_visible_rows(page(), panel));
  // Fewer rows than remain below the first shown one proves that the panel's height ended the
  // layout, not the end of the list.
  ASSERT_LT(shown.rows.size(), page().rows.size() - 2);
  for (std::size_t n = 0; n < shown.rows.size(); ++n) {
    // `n` is the place on the panel, and the index is the row in the page, so the two differ by
    // the rows scrolled past.
    EXPECT_EQ(shown.rows[n].index, 2 + n);
    EXPECT_EQ(shown.rows[n].rect, *subpage_row_rect(page().list, n, panel)) << n;
  }
}

}  // namespace
}  // namespace quorin::ui
