// The Open With page on a window: typed extensions become scopes, the
// program picker filters by plain substrings and pins once per scope, the
// pin buttons sit where they are drawn, and a pin whose program is gone
// can still be removed.
#include "ui/overlays/palette/pages/open_with/open_with.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/openwith/open_with_pins.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/test_keys.h"
#include "ui/overlays/palette/pages/open_with/open_with_geometry.h"
#include "ui/overlays/palette/pages/open_with/open_with_page.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using platform::KeyCode;
using quorin::testing::press;

// Drives the page through the click and key handlers, then reads the result back from the page's
// state, the stored pins and settings, or a hit test. The fixture opens a window and a palette;
// each of its tests that looks at page state first opens a scope, which makes this page the
// current one. Clicks name an element kind and a row index, and row_of looks that index up because
// rows shift as pins come and go. Picker tests clear the page's program list and hand over their
// own, so results do not depend on what the machine has installed.
constexpr std::uint32_t kOwWindowWidth = 1000;
constexpr std::uint32_t kOwWindowHeight = 800;

// The program path doubles as the name, so a test can compare the name a row shows with the path
// it passed in.
store::OpenWithPin pin(std::optional<std::string> scope, std::string program) {
  return store::OpenWithPin{.extension = std::move(scope), .name = program, .program = program};
}

class OpenWithPageTest : public quorin::testing::HostedWindowTest {
 protected:
  // The settings are reset before the palette opens, so nothing is built from values an earlier
  // test stored.
  OpenWithPageTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
  }
  // Settings outlive the fixture, so pins and options saved by one test are cleared before the
  // next one starts.
  ~OpenWithPageTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  // Dereferences without a check: the pointer is null while another page or none is shown, so a
  // test must open a scope first, and must test the pointer itself where the page may have closed.
  OpenWithPage& page() { return *palette().page<OpenWithPage>(); }
  Rect panel() { return palette_rect(palette(), kOwWindowWidth, kOwWindowHeight); }

  // The element goes straight to the handler, so no hit test is involved and a wrong button
  // position would not show up here. HitsLeaveOutRightAndBottomEdges covers positions.
  void click(SettingsElement e) {
    PaletteClick c{e, false, 0, 0, kOwWindowWidth, kOwWindowHeight, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  void key(KeyCode code, std::string text = {}) { handle_window_key(window(), press(code, std::move(text))); }
  // Each character is sent under the same key code and differs only in its text, so what arrives
  // in the field comes from the text. It goes byte by byte, which suits ASCII input only.
  void type(const std::string& text) {
    for (char c : text) key(KeyCode::KeyA, std::string(1, c));
  }
  // Finds the n-th row of a kind, counting from 0. The counter drops only on a matching row,
  // because && skips n-- otherwise: with two pin rows and n = 1, the first turns n to 0 and the
  // second is returned.
  std::size_t row_of(std::uint8_t kind, std::size_t n = 0) {
    for (std::size_t r = 0; r < page().list.rows.size(); ++r) {
      if (page().list.rows[r].kind == kind && n-- == 0) return r;
    }
    // Marks the test as failed but lets it run on with row 0, so later failures in the same test
    // may only follow from this one.
    ADD_FAILURE() << "no row of kind " << int(kind);
    return 0;
  }
  // The centre of the page's row on screen (the page is not scrolled).
  std::pair<float, float> centre_of(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // Laid out anew on each call from the page's current rows, so rectangles fetched before a pin is
  // added, moved or removed may be stale.
  pages::OpenWith::Layout layout() {
    return pages::OpenWith::lay_out(page(), {panel(), kOwWindowWidth, kOwWindowHeight});
  }
  Rect row_rect(std::size_t row) { return layout().rows.at(row).rect; }
  SettingsElement hit(float x, float y) { return pages::OpenWith::hit(page(), palette(), layout(), x, y); }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(OpenWithPageTest, TypedExtensionsBecomeTheScope) {
  // Blanks are trimmed, letters lower-cased and leading dots reduced to one: " .Txt " gives
  // ".txt". Input with nothing left after that, such as "...", gives no extension at all.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {".PSD", ".psd"}, {"..psd", ".psd"}, {"psd", ".psd"}, {" .Txt ", ".txt"}, {"...", std::nullopt},
      {"   ", std::nullopt}};
  for (const auto& [typed, scope] : cases) {
    // Starts each case without a scope, so the one set by the case before cannot pass for this
    // result.
    pages::OpenWith::open_scope(page_services, std::nullopt);
    click(element(EK::OpenWithAddExt));
    ASSERT_EQ(page().input, OpenWithInput::extension);
    type(typed);
    // The field holds the raw text, capitals and blanks included. Only Enter turns it into a
    // scope, ends the input mode and empties the field.
    EXPECT_EQ(palette().query.text, typed);
    key(KeyCode::Enter);
    EXPECT_EQ(page().scope, scope) << typed;
    EXPECT_EQ(page().input, OpenWithInput::none) << typed;
    EXPECT_TRUE(palette().query.text.empty()) << typed;
  }
}

TEST_F(OpenWithPageTest, ANewScopeShowsTheEmptyTextAndNoChipOfItsOwn) {
  pages::OpenWith::open_scope(page_services, std::string(".TXT"));
  EXPECT_EQ(page().scope, ".txt");
  // Opening a scope does not add it to the chips; it gets one once a pin is stored for it, as
  // APickedProgramIsPinnedOncePerScope shows.
  EXPECT_EQ(page().scopes, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_EQ(row_of(OpenWithPage::kEmptyRow) + 1, row_of(OpenWithPage::kAddProgramRow));
}

TEST_F(OpenWithPageTest, ThePickerListsPlainSubstringsOfTheNames) {
  const std::vector<fs::Executable> programs = {
      {"GIMP", "/usr/bin/gimp"}, {"gedit", "/usr/bin/gedit"}, {"vim", "/usr/bin/vim"}, {"grep", "/bin/grep"}};
  // The expected numbers are indexes into programs, in that list's order: "im" is found in GIMP
  // (0) and vim (2). Blanks around a query are ignored, so " vi " finds vim and a blank query
  // keeps all four.
  const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
      {"im", {0, 2}},       // anywhere in the name, either case
      {"EDI", {1}},         // the query lower-cased too
      {"gmp", {}},          // scattered letters are no match
      {"   ", {0, 1, 2, 3}}, {"", {0, 1, 2, 3}}, {" vi ", {2}}};
  pages::OpenWith::open_scope(page_services, std::nullopt);
  click(element(EK::OpenWithAddProgram, row_of(OpenWithPage::kAddProgramRow)));
  ASSERT_EQ(page().input, OpenWithInput::picker);
  page().programs.clear();
  for (const auto& [query, expected] : cases) {
    palette().filter_field.text = query;
    filter_program_picker(palette(), fonts, programs);
    EXPECT_EQ(page().filtered, expected) << '"' << query << '"';
  }
  // Later filtering keeps the cache it was given.
  palette().filter_field.text = "gre";
  // No list is passed this time. Index 3 is grep, which can only be found if the four programs
  // from the loop are still held by the page.
  filter_program_picker(palette(), fonts);
  EXPECT_EQ(page().filtered, (std::vector<std::size_t>{3}));
}

TEST_F(OpenWithPageTest, APickedProgramIsPinnedOncePerScope) {
  const std::vector<fs::Executable> programs = {{"vim", "/usr/bin/vim"}};
  // The second round picks the same program for the same scope again, and must leave the single
  // pin from the first round as it was.
  for (int round = 0; round < 2; ++round) {
    pages::OpenWith::open_scope(page_services, std::string(".txt"));
    click(element(EK::OpenWithAddProgram, row_of(OpenWithPage::kAddProgramRow)));
    page().programs.clear();
    filter_program_picker(palette(), fonts, programs);
    click(element(EK::OpenWithPickerRow, 0));
    EXPECT_EQ(page().input, OpenWithInput::none);
  }
  EXPECT_EQ(store::open_with_pins(), (std::vector<store::OpenWithPin>{
                                         {.extension = ".txt", .name = "vim", .program = "/usr/bin/vim"}}));
  EXPECT_EQ(page().scopes, (std::vector<std::optional<std::string>>{std::nullopt, ".txt"}));
}

TEST_F(OpenWithPageTest, PinButtonsSitFromTheRowsRightEdge) {
  const Rect row{100, 200, 500, 58};
  // The row's right edge is at 600, so the buttons start at 516, 540 and 564, a step of 24. The
  // last one is 22 wide and ends at 586, 14 short of the edge.
  const std::array<Rect, 3> b = pin_button_rects(row);
  const float right = row.x + row.width;
  EXPECT_EQ(right - b[0].x, 84);
  EXPECT_EQ(right - b[1].x, 60);
  EXPECT_EQ(right - b[2].x, 36);
  EXPECT_EQ(right - (b[2].x + b[2].width), 14);
  EXPECT_EQ(b[0].y, row.y + 9);
}

TEST_F(OpenWithPageTest, HitsLeaveOutRightAndBottomEdges) {
  // Two pins in one scope are the smallest list with both end cases: the first has no way up and
  // the last no way down.
  store::set_open_with_pins({pin(".txt", "/a"), pin(".txt", "/b")});
  pages::OpenWith::open_scope(page_services, std::string(".txt"));
  const Rect back = open_with_back_rect(page(), panel());
  const std::array<Rect, 3> first = pin_button_rects(row_rect(row_of(OpenWithPage::kPinRow, 0)));
  const std::array<Rect, 3> second = pin_button_rects(row_rect(row_of(OpenWithPage::kPinRow, 1)));
  const std::size_t first_row = row_of(OpenWithPage::kPinRow, 0);
  const std::size_t second_row = row_of(OpenWithPage::kPinRow, 1);
  struct Case {
    const char* what;
    float x, y;
    EK kind;
    std::uint8_t a;
    std::uint64_t index;
  };
  // For a move button, a is 1 for up and 0 for down, and index is the row in the page's list, not
  // the pin's number. An arrow with nowhere to go answers as the plain panel.
  const std::vector<Case> cases = {
      {"Back's left edge", back.x, back.y + 1, EK::OpenWithBack, 0, 0},
      {"Back's right edge", back.x + back.width, back.y + 1, EK::Panel, 0, 0},
      {"close zone", panel().x + panel().width - 30, panel().y + 20, EK::Close, 0, 0},
      {"first pin's up", centre_of(first[0]).first, centre_of(first[0]).second, EK::Panel, 0, 0},
      {"first pin's down", centre_of(first[1]).first, centre_of(first[1]).second, EK::OpenWithMove, 0, first_row},
      {"first pin's remove", centre_of(first[2]).first, centre_of(first[2]).second, EK::OpenWithRemove, 0,
       first_row},
      {"remove's right edge", first[2].x + first[2].width, first[2].y + 2, EK::Panel, 0, 0},
      {"last pin's up", centre_of(second[0]).first, centre_of(second[0]).second, EK::OpenWithMove, 1, second_row},
      {"last pin's down", centre_of(second[1]).first, centre_of(second[1]).second, EK::Panel, 0, 0},
  };
  for (const Case& c : cases) {
    const SettingsElement e = hit(c.x, c.y);
    EXPECT_EQ(e.kind, c.kind) << c.what;
    EXPECT_EQ(e.a, c.a) << c.what;
    EXPECT_EQ(e.index, c.index) << c.what;
  }
  // The "Show at most" chips split the group evenly.
  const Rect max_row = row_rect(row_of(OpenWithPage::kMaxRow));
  const Rect group = open_with_max_group_rect(page(), max_row);
  for (std::size_t chip = 0; chip < 4; ++chip) {
    // Aims at the middle of each quarter: in a group 200 wide, the chips are hit at 25, 75, 125
    // and 175 from its left edge.
    const float x = group.x + group.width * (static_cast<float>(chip) + 0.5F) / 4;
    EXPECT_EQ(hit(x, group.y + 12).index, chip);
    EXPECT_EQ(hit(x, group.y + 12).kind, EK::OpenWithMaxSegment);
  }
}

TEST_F(OpenWithPageTest, PinsMoveAndAGonePinIsRemoved) {
  store::set_open_with_pins({pin(std::nullopt, "/nowhere/gone-tool"), pin(std::nullopt, "/b")});
  pages::OpenWith::open_scope(page_services, std::nullopt);
  ASSERT_EQ(page().pins.size(), 2U);
  EXPECT_EQ(page().pins[0].name.text, "/nowhere/gone-tool");
  click(element_a(EK::OpenWithMove, 1, row_of(OpenWithPage::kPinRow, 0)));  // nothing above the first
  EXPECT_EQ(store::open_with_pins().front().program, "/nowhere/gone-tool");
  // Moving the first pin down swaps the two, so the missing program is the second pin row from
  // here on, and the removal below asks for n = 1.
  click(element_a(EK::OpenWithMove, 0, row_of(OpenWithPage::kPinRow, 0)));
  EXPECT_EQ(store::open_with_pins().front().program, "/b");
  click(element(EK::OpenWithRemove, row_of(OpenWithPage::kPinRow, 1)));
  EXPECT_EQ(store::open_with_pins(), (std::vector<store::OpenWithPin>{pin(std::nullopt, "/b")}));
  EXPECT_EQ(page().pins.size(), 1U);
}

TEST_F(OpenWithPageTest, OptionsAndBack) {
  pages::OpenWith::open_scope(page_services, std::nullopt);
  click(element(EK::OpenWithRecommended, row_of(OpenWithPage::kRecommendedRow)));
  EXPECT_FALSE(store::openwith_show_assoc());
  EXPECT_FALSE(page().show_assoc);
  // Segment 9 lies beyond the four chips. The setting is 0 from the step before, so reading 5
  // shows that such an index still stores a value instead of being ignored.
  for (const auto& [segment, value] : std::vector<std::pair<std::uint64_t, int>>{{0, 3}, {3, 0}, {9, 5}}) {
    click(element(EK::OpenWithMaxSegment, segment));
    EXPECT_EQ(store::openwith_max_assoc(), value) << segment;
  }
  // Back leaves the picker first, then the page.
  click(element(EK::OpenWithAddProgram, row_of(OpenWithPage::kAddProgramRow)));
  click(element(EK::OpenWithBack));
  // Checked through the pointer, and fatally, because page() on the next line would dereference
  // null if Back had left the page as well.
  ASSERT_TRUE(palette().page<OpenWithPage>());
  EXPECT_EQ(page().input, OpenWithInput::none);
  key(KeyCode::Escape);
  EXPECT_FALSE(palette().page<OpenWithPage>());
}

TEST_F(OpenWithPageTest, ANewWidthRebuildsThePageWithThePickerKept) {
  pages::OpenWith::open_scope(page_services, std::nullopt);
  click(element(EK::OpenWithAddProgram, row_of(OpenWithPage::kAddProgramRow)));
  page().programs.clear();
  palette().filter_field.text = "b";
  filter_program_picker(palette(), fonts, std::vector<fs::Executable>{{"a", "/a"}, {"b", "/b"}});
  rewrap_open_with_page(palette(), fonts, 300);
  EXPECT_EQ(page().width, 300);
  EXPECT_EQ(page().input, OpenWithInput::picker);
  // At 300 wide the hint text wraps to a taller row than at 900, so comparing the two heights
  // shows that rows are measured again and not just given a new width.
  const float narrow = page().list.rows[row_of(OpenWithPage::kHintRow)].height;
  rewrap_open_with_page(palette(), fonts, 900);
  EXPECT_LT(page().list.rows[row_of(OpenWithPage::kHintRow)].height, narrow);
}

TEST(OpenWithCards, PinsAndOptionsHaveACardEach) {
  // The row's kind alone decides its card, so no page is needed. The options heading belongs to no
  // card, while the row under it is in card 1.
  EXPECT_EQ(open_with_row_group({.kind = OpenWithPage::kMaxRow}), 1);
  EXPECT_EQ(open_with_row_group({.kind = OpenWithPage::kOptionsHeadRow}), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
