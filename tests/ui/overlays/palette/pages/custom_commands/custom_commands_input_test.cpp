// The Custom Commands page on a window: adding and editing a command
// through the query field with its refusal, the chips, the program picker,
// deleting a submenu, and dragging a command into a submenu.
#include "ui/overlays/palette/pages/custom_commands/custom_commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/shared_commands.h"
#include "store/settings/settings_reset.h"
#include "support/test_keys.h"
#include "ui/overlays/palette/pages/custom_commands/command_fixture.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page_geometry.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using platform::KeyCode;
using quorin::testing::press;

// Clicks, pointers and row rectangles all use this one window size. With different sizes the panel
// would land elsewhere, and a point taken from a row rectangle would miss its row.
constexpr std::uint32_t kActionsW = 1000, kActionsH = 800;

// Tests act through clicks, keys and pointer calls, then read the result back from the command
// store with stored(). Call open() first: page() dereferences the palette's page pointer without a
// check.
class CommandsPageActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  // The stores are cleared before the window opens and again in the destructor, so no command or
  // setting passes from one test to the next.
  CommandsPageActionsTest() {
    store::reset_all_settings_for_tests();
    store::reset_custom_commands_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
  }
  ~CommandsPageActionsTest() override {
    store::reset_custom_commands_for_tests();
    store::reset_all_settings_for_tests();
  }

  // The commands are installed before the page opens, so its first rows already show them. Without
  // an argument the page starts with no commands.
  void open(store::CustomCommandStore store = {}) {
    store::install_custom_commands(std::move(store));
    pages::CustomCommands::open(page_services);
  }
  PaletteState& palette() { return palette_of(ui.palette_state); }
  CustomCommandsPage& page() { return *palette().page<CustomCommandsPage>(); }
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }
  // Returns a copy, which later clicks do not change. Call it again after each action instead of
  // keeping an earlier result.
  store::CustomCommandStore stored() const {
    return store::read_custom_commands([](const store::CustomCommandStore& s) { return s; });
  }

  // Sends the element directly, without a hit-test. The position matters only when a drag follows,
  // since movement is measured from the press.
  void click(SettingsElement e, float x = 0, float y = 0) {
    PaletteClick c{e, false, x, y, kActionsW, kActionsH, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  // A press and release on a row without moving.
  void tap_row(std::size_t row) {
    // The press is at (0, 0), the same point as the release below, so the pointer has not moved
    // and the release opens the row.
    click(element(EK::CommandsRow, row));
    page_release(page_services, pointer(0, 0));
  }
  PagePointer pointer(float x, float y) {
    return {x, y, {palette_rect(palette(), kActionsW, kActionsH), kActionsW, kActionsH}};
  }
  // Finds rows by kind and slot, so tests need no fixed row numbers; the first match wins. When
  // nothing matches, the failure is recorded but the test goes on with row 0, so later failures
  // may only follow from this one.
  std::size_t row_of(CommandRowKind kind, std::uint8_t slot = 0) {
    for (std::size_t r = 0; r < page().rows.size(); ++r) {
      if (page().rows[r].kind == kind && page().rows[r].slot == slot) return r;
    }
    ADD_FAILURE() << "no row of kind " << int(kind);
    return 0;
  }
  // The geometry counts from the first visible row, hence the subtraction. The row must be on
  // display: one above first_visible gives a wrong position, and the result is dereferenced
  // unchecked.
  Rect row_rect(std::size_t row) {
    return *subpage_row_rect(page().list, row - page().list.first_visible, palette_rect(palette(), kActionsW, kActionsH));
  }
  void key(KeyCode code, std::string text = {}) { handle_window_key(window(), press(code, std::move(text))); }
  // Each character goes out as a KeyA press, since only the attached text matters here. It is sent
  // byte by byte, so keep the text to ASCII.
  void type(const std::string& text) {
    for (char c : text) key(KeyCode::KeyA, std::string(1, c));
  }
  // Edits a text field of the editor: press, select all, type, Enter.
  void edit_field(std::uint8_t slot, const std::string& text) {
    click(element(EK::CommandsRow, row_of(CommandRowKind::field, slot)));
    // With everything selected, the first typed character replaces the field's old value instead
    // of being added to it.
    text::select_all_text(palette().query);
    type(text);
    key(KeyCode::Enter);
  }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(CommandsPageActionsTest, AnAddedCommandIsEditedThroughTheQueryFieldAndANameIsRequired) {
  open();
  // The tap stores a command at once, under a default label, and the form then edits it by its id.
  // There is no separate save step.
  tap_row(row_of(CommandRowKind::add_command));
  ASSERT_EQ(page().model.view, CommandPageView::form);
  ASSERT_EQ(stored().commands.size(), 1U);
  EXPECT_EQ(stored().commands[0].label, "New command");
  EXPECT_EQ(stored().commands[0].id, page().model.command_id);

  edit_field(0, "  Touch it  ");
  edit_field(1, " /usr/bin/touch ");
  edit_field(2, "%D/ran.txt");
  // Splitting at the semicolons gives " *.txt ", " " and "*.md". The parts are trimmed and the
  // blank one is dropped, so two patterns remain.
  edit_field(3, " *.txt ; ;*.md");
  const store::CustomCommand c = stored().commands[0];
  EXPECT_EQ(c.label, "Touch it");
  EXPECT_EQ(c.exec, "/usr/bin/touch");
  EXPECT_EQ(c.args, (std::vector<std::string>{"%D/ran.txt"}));
  EXPECT_EQ(c.match, (std::vector<std::string>{"*.txt", "*.md"}));
  EXPECT_FALSE(page().editing_row);

  // A blank name is refused and the edit stays open with its text; Back
  // still goes back, and the name is unchanged.
  click(element(EK::CommandsRow, row_of(CommandRowKind::field, 0)));
  text::select_all_text(palette().query);
  type("   ");
  key(KeyCode::Enter);
  EXPECT_EQ(last_toast(), "A name is required");
  EXPECT_TRUE(page().editing_row);
  // The refused text is kept exactly as typed, all three blanks, not in trimmed form.
  EXPECT_EQ(palette().query.text, "   ");
  click(element(EK::CommandsBack));
  EXPECT_EQ(page().model.view, CommandPageView::list);
  EXPECT_EQ(stored().commands[0].label, "Touch it");
}

TEST_F(CommandsPageActionsTest, ShowOnKeepsOneChipAndTheOtherChipsAndSwitchesSetTheirFlags) {
  store::CustomCommandStore s;
  s.commands.push_back(quorin::testing::user_command("c1", "A"));
  s.commands[0].on = store::kShowOnFiles | store::kShowOnFolders;
  open(s);
  tap_row(row_of(CommandRowKind::command));
  const auto chip = [&](std::uint8_t slot, std::size_t n) {
    // The chip element carries two indexes: first the page row, then the chip's place within that
    // row.
    click({EK::CommandsChip, 0, 0, row_of(CommandRowKind::chips, slot), n});
  };
  // Files and folders are both on at the start. Chip 0 clears the files flag, which leaves folders
  // as the only one.
  chip(0, 0);
  EXPECT_EQ(stored().commands[0].on, store::kShowOnFolders);
  chip(0, 1);  // the last one on stays on
  EXPECT_EQ(stored().commands[0].on, store::kShowOnFolders);
  chip(0, 2);
  EXPECT_EQ(stored().commands[0].on, store::kShowOnFolders | store::kShowOnBackground);
  // The flags are read once, after these four clicks. A row or chip that changed the wrong flag
  // shows up in the expectations below.
  chip(1, 1);
  chip(2, 1);
  click(element(EK::CommandsRow, row_of(CommandRowKind::toggle, 0)));
  click(element(EK::CommandsRow, row_of(CommandRowKind::toggle, 1)));
  const store::CustomCommand c = stored().commands[0];
  EXPECT_TRUE(c.each);
  EXPECT_TRUE(c.console);
  EXPECT_TRUE(c.confirm);
  EXPECT_FALSE(c.enabled);
}

TEST_F(CommandsPageActionsTest, ChooseOpensThePickerAndAProgramBecomesTheCommandsProgram) {
  store::CustomCommandStore s;
  s.commands.push_back(quorin::testing::user_command("c1", "A"));
  open(s);
  tap_row(row_of(CommandRowKind::command));
  // Field slot 1 is the one that sets exec, as the editing test shows.
  click(element(EK::CommandsChooseProgram, row_of(CommandRowKind::field, 1)));
  ASSERT_EQ(page().model.view, CommandPageView::program_picker);
  // Two fixed programs replace whatever the picker listed, so the result does not depend on the
  // machine.
  page().model.programs = {{"alpha", "/opt/alpha"}, {"beta", "/opt/beta"}};
  // Rows are built from the model, so they must be refreshed before row_of() can find the new
  // programs.
  refresh_commands_page(page(), fonts, "");
  // The first program row is alpha, so one further is beta.
  tap_row(row_of(CommandRowKind::program) + 1);
  EXPECT_EQ(stored().commands[0].exec, "/opt/beta");
  EXPECT_EQ(page().model.view, CommandPageView::form);
}

TEST_F(CommandsPageActionsTest, DeletingASubmenuBringsItsCommandsToTheTopLevel) {
  store::CustomCommandStore s;
  s.groups.push_back({"g1", "Tools"});
  s.commands.push_back(quorin::testing::user_command("c1", "A", "g1"));
  open(s);
  click(element(EK::CommandsRowButton, row_of(CommandRowKind::group)));
  EXPECT_TRUE(stored().groups.empty());
  ASSERT_EQ(stored().commands.size(), 1U);
  // The command filed under g1 survives the deletion; only its parent is cleared.
  EXPECT_FALSE(stored().commands[0].parent);
  click(element(EK::CommandsEnabledSwitch, row_of(CommandRowKind::command)));
  EXPECT_FALSE(stored().commands[0].enabled);
}

TEST_F(CommandsPageActionsTest, ACommandDraggedOntoASubmenuIsFiledInItAndAShortMoveOpensIt) {
  store::CustomCommandStore s;
  s.groups.push_back({"g1", "Tools"});
  s.commands.push_back(quorin::testing::user_command("c1", "A"));
  open(s);
  const Rect from = row_rect(row_of(CommandRowKind::command));
  const Rect to = row_rect(row_of(CommandRowKind::group));
  const float x = from.x + 40, y = from.y + from.height / 2;
  // Less than 5 px: the release opens the command's editor.
  click(element(EK::CommandsRow, row_of(CommandRowKind::command)), x, y);
  // The pointer moves 4 px on each axis, about 5.7 px in a straight line, and still no drag
  // begins. The limit is therefore not applied to the diagonal distance.
  EXPECT_TRUE(page_drag(page_services, pointer(x + 4, y + 4)));
  EXPECT_FALSE(page().press->dragging);
  page_release(page_services, pointer(x + 4, y + 4));
  EXPECT_EQ(page().model.view, CommandPageView::form);
  click(element(EK::CommandsBack));

  click(element(EK::CommandsRow, row_of(CommandRowKind::command)), x, y);
  // The target is 5 px below the top of the submenu's row. The rectangles taken earlier still
  // hold, because Back returned to the same list.
  page_drag(page_services, pointer(x, to.y + 5));
  EXPECT_TRUE(page().press->dragging);
  page_release(page_services, pointer(x, to.y + 5));
  EXPECT_EQ(stored().commands[0].parent, std::optional<std::string>("g1"));
  // A release that ends a drag does not open the editor, unlike the short move above.
  EXPECT_EQ(page().model.view, CommandPageView::list);
}

}  // namespace
}  // namespace quorin::ui
