/*
 * Feeds hand-made presses to handle_palette_click and checks what each one leaves in the palette
 * state, the stored settings, the toasts and the window's URL opener. The fixture replaces the
 * palette's entries with a small fixed list, and its press helper wraps an element in a
 * PaletteClick with a time, a window size and a height. Most tests name the element outright, so
 * no hit testing stands between them and the handler. Where the pointer position matters, the
 * tests take it from the palette's geometry functions, which must be given the same window size as
 * the click.
 */
#include "ui/window/palette_services/palette_clicks.h"

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_geometry_fixture.h"
#include "ui/overlays/palette/palette_window_fixture.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "fs/locations/location.h"
#include "store/settings/text_settings.h"
#include "text/editing/text_field.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_slider_drag.h"
#include "ui/window/palette_services/palette_slider_release.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/overlays/palette/update/update_slots.h"

namespace quorin::ui {
namespace {

using ClickKind = ElementKind;
using testing::geometry_entry;
using testing::geometry_header;

class PaletteClicks : public testing::PaletteWindow {
 protected:
  // The entries are swapped after open_palette, so filter_palette has to run again for the shown
  // list to match them. With no query, list row 0 is the first header and row 1 is entry 31. Two
  // categories exist, so 1 is the highest valid category row.
  PaletteClicks() {
    open_palette(palette(), fonts);
    palette().entries = {geometry_header(0), geometry_entry(31, 6), geometry_entry(10, 1), geometry_header(1),
                         geometry_entry(12, 1, 1)};
    palette().categories = {{0, {}}, {1, {}}};
    filter_palette(palette());
  }
  // Returns what the handler returns. The pointer's x stays 0, so tests that depend on x build
  // their own PaletteClick. The 0.4 is the longest gap, in the units of now, at which a second
  // press still counts as a double press.
  bool press(SettingsElement e, double now = 0, std::uint32_t w = 1000, std::uint32_t h = 700, float y = 0) {
    PaletteClick click{e, false, 0, y, w, h, now, 0.4, [this] { ++carets; }};
    return handle_palette_click(ui, click, services);
  }
  // Puts the palette in path mode with one row; path_ranking holds 0 so that list row 0 leads to
  // it. The path is a real directory in both cases, so the folder flag alone makes the row a
  // folder or a file.
  void path_rows(bool folder) {
    PaletteState& s = palette();
    s.path_mode = true;
    s.path_rows.clear();
    s.path_rows.push_back({{}, "sub", dir.mkdir("sub").string(), {}, folder});
    s.path_ranking = {0};
  }
  // Counts how often the click's callback ran, which is how a test sees a press reach the text
  // field.
  int carets = 0;
};

// The second press comes 0.5 after the first, beyond 0.4, so it counts as a new first press. The
// third comes 0.3 after that one and completes the pair. The remembered press is cleared once the
// folder opens.
TEST_F(PaletteClicks, PathRowsOpenOnASecondPressWithinTheInterval) {
  path_rows(true);
  EXPECT_TRUE(press(element(ClickKind::ListRow, 0), 10.0));
  EXPECT_TRUE(palette().shown);  // one press only selects
  EXPECT_TRUE(press(element(ClickKind::ListRow, 0), 10.5));
  EXPECT_TRUE(palette().shown);  // too late: remembered again
  EXPECT_TRUE(press(element(ClickKind::ListRow, 0), 10.8));
  EXPECT_FALSE(palette().shown);  // the folder opened and the palette closed
  EXPECT_FALSE(palette().path_double_click);
}

// The presses are 0.1 apart, well within the interval, so the palette closes, yet nothing reaches
// the opener.
TEST_F(PaletteClicks, ADoublePressOnAFileClosesWithoutOpening) {
  path_rows(false);
  press(element(ClickKind::ListRow, 0), 1.0);
  press(element(ClickKind::ListRow, 0), 1.1);
  EXPECT_FALSE(palette().shown);
  EXPECT_TRUE(opened.empty());
}

// While the field is open, a press on its own row runs the caret callback and leaves the field
// alone. A press elsewhere on the panel commits the text: the field closes, but a folder that does
// not exist is refused with a toast and the stored folder stays.
TEST_F(PaletteClicks, TheSpecificFolderFieldTakesItsRowsPressesAndCommitsOnOthers) {
  store::set_new_tab_custom_dir(dir.path().string());
  open_new_tab_folder_field(ui, fonts);
  // Cleared first, so that the missing path is the whole text whatever the field opened with.
  text::clear_text_field(*palette().folder_field);
  text::insert_text(*palette().folder_field, (dir.path() / "missing").string(), fonts);
  press(element(ClickKind::ListRow, 1));  // row 31
  EXPECT_EQ(carets, 1);
  EXPECT_TRUE(palette().folder_field);
  press(element(ClickKind::Panel));
  EXPECT_FALSE(palette().folder_field);
  EXPECT_EQ(last_toast(), "That folder does not exist — not saved");
  EXPECT_EQ(store::custom_new_tab_dir(), dir.path().string());
}

TEST_F(PaletteClicks, TheSpecificFolderButtonOpensThePickerAndTheRestOfTheRowTheField) {
  store::set_new_tab_custom_dir(dir.mkdir("chosen").string());
  // Measured for a 1000 by 700 window, as both clicks below are; another size could move the
  // button away from them.
  const std::optional<Rect> button = custom_folder_button_rect(palette(), 1000, 700);
  ASSERT_TRUE(button);
  const float y = button->y + button->height / 2;
  // Two pixels inside the button's left edge. The picker must open on the stored folder, not on
  // the folder of the window's tab.
  handle_palette_click(ui, {element(ClickKind::ListRow, 1), false, button->x + 2, y, 1000, 700, 0, 0.4, {}}, services);
  ASSERT_TRUE(ui.folder_picker.open);
  EXPECT_EQ(ui.folder_picker.purpose, FolderPickerPurpose::new_tab);
  ASSERT_TRUE(ui.picker);
  EXPECT_EQ(active_tab(ui.picker->pane).location, dir.path() / "chosen");
  EXPECT_FALSE(palette().folder_field);

  // Closed here so that the next check on the picker speaks for the second click alone.
  close_folder_picker(ui);
  handle_palette_click(ui, {element(ClickKind::ListRow, 1), false, button->x - 4, y, 1000, 700, 0, 0.4, {}}, services);
  EXPECT_FALSE(ui.folder_picker.open);
  EXPECT_TRUE(palette().folder_field);  // left of the button the row opens its field
}

// The order of choice is the stored folder if it exists, then the active tab's folder if it is a
// real directory, then no start at all. The start page and a place inside an archive are tab
// locations without a directory on disk, so both give nullopt.
TEST_F(PaletteClicks, TheFolderPickerStartsAtTheStoredFolderElseAtARealTabFolder) {
  const std::string tab_folder = dir.path().string();
  const std::string stored = dir.mkdir("stored").string();
  const std::optional<fs::Location> archive = fs::archive_location((dir.path() / "a.zip").string(), "inner");
  ASSERT_TRUE(archive);
  struct Case {
    const char* name;
    std::string stored;
    std::string tab;
    std::optional<std::string> start;
  };
  const Case cases[] = {
      {"stored folder", stored, tab_folder, stored},
      {"stored folder missing: the tab's", stored + "/gone", tab_folder, tab_folder},
      {"nothing stored: the tab's", "", tab_folder, tab_folder},
      {"start page", "", fs::welcome_location(), std::nullopt},
      {"inside an archive", "", *archive, std::nullopt},
      {"tab folder gone", "", tab_folder + "/gone", std::nullopt},
  };
  for (const Case& c : cases) {
    store::set_new_tab_custom_dir(c.stored);
    // Both inputs are set for each case, so no case leans on the one before it.
    active_tab(focused_pane(ui)).location = c.tab;
    EXPECT_EQ(new_tab_picker_start(ui), c.start) << c.name;
  }
}

// The press counts as handled for every URL, so the return value does not tell whether something
// opened; the list of opened URLs does. Plain http and file URLs must leave it empty.
TEST_F(PaletteClicks, TheUpdateNoticeOpensOnlyAnHttpsDownloadThroughTheWindowsOpener) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://example.org/q-9.0.tar", true}, Case{"http://example.org/q-9.0.tar", false},
                        Case{"file:///tmp/q-9.0.tar", false}}) {
    opened.clear();
    set_update_check_record(UpdateRecord{"9.0.0", c.url, std::nullopt});
    EXPECT_TRUE(press(element(ClickKind::UpdateLink)));
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
  }
  set_update_check_record(std::nullopt);
  opened.clear();
  press(element(ClickKind::UpdateLink));  // no newer version and no product page: nothing
  EXPECT_TRUE(opened.empty());
}

TEST_F(PaletteClicks, SwitchesCategoriesAndPopUps) {
  const bool zebra = store::zebra_stripes();
  press(element(ClickKind::ToggleZebraStripes));
  EXPECT_NE(store::zebra_stripes(), zebra);

  // A query and an open pop-up are planted first, so that their reset by the category switch can
  // be seen.
  palette().query.text = "x";
  palette().choice.kind = 2;
  press(element(ClickKind::CategoryRow, 1));
  EXPECT_EQ(palette().current_section, 1);
  EXPECT_TRUE(palette().query.text.empty());
  EXPECT_EQ(palette().choice.kind, kNoChoicePopup);
  press(element(ClickKind::CategoryRow, 7));  // past the rail: nothing
  EXPECT_EQ(palette().current_section, 1);

  palette().choice.kind = 2;
  press(element_a(ClickKind::ChoiceOutside, 2));
  EXPECT_EQ(palette().choice.kind, kNoChoicePopup);

  EXPECT_FALSE(press(element(ClickKind::Panel)));  // nothing to cancel
  // A press on the bare panel returns true just when it cancelled something, here a running key
  // capture.
  palette().key_capture.active = true;
  EXPECT_TRUE(press(element(ClickKind::Panel)));
  EXPECT_FALSE(palette().key_capture.active);

  press(element(ClickKind::Close));
  EXPECT_FALSE(palette().shown);
}

// A track press moves the list by the shown rows less one, so that one row stays in view as a
// landmark. With four rows shown the step is three; with one row shown it is zero, and the press
// returns false.
TEST_F(PaletteClicks, TrackPressesPageTheListAndOneVisibleRowCannotMove) {
  std::vector<PaletteEntry> many{geometry_header(0)};
  for (std::uint8_t i = 0; i < 6; ++i) many.push_back(geometry_entry(static_cast<std::uint8_t>(100 + i), 1));
  palette().entries = many;
  filter_palette(palette());
  palette().first_visible = 0;
  // A 150-px window leaves the list 40 px: one row at a time.
  ASSERT_EQ(palette_visible_rows(palette(), 1000, 150), 1U);
  const auto bar = list_scrollbar_rect(palette(), 1000, 150);
  ASSERT_TRUE(bar);
  EXPECT_FALSE(press(element(ClickKind::ListTrack), 0, 1000, 150, bar->track.y + bar->track.height));
  EXPECT_EQ(palette().first_visible, 0U);

  // A taller list pages by its shown rows less one.
  const auto tall = list_scrollbar_rect(palette(), 1000, 300);
  ASSERT_TRUE(tall);
  const std::size_t shown = palette_visible_rows(palette(), 1000, 300);
  ASSERT_GT(shown, 1U);
  EXPECT_TRUE(press(element(ClickKind::ListTrack), 0, 1000, 300, tall->track.y + tall->track.height));
  EXPECT_EQ(palette().first_visible, shown - 1);
  EXPECT_TRUE(press(element(ClickKind::ListTrack), 0, 1000, 300, tall->track.y));
  EXPECT_EQ(palette().first_visible, 0U);

  // The list is back at row 0, where tall was measured, so its thumb rectangle still holds. The
  // drag keeps the distance from the thumb's top to the pointer, here 5.
  press(element(ClickKind::ListThumb), 0, 1000, 300, tall->thumb.y + 5);
  EXPECT_EQ(palette().scrollbar_drag.which, 0);
  EXPECT_FLOAT_EQ(palette().scrollbar_drag.grab_offset, 5);
}

TEST_F(PaletteClicks, ASliderDragFollowsThePointerAndStoresOnRelease) {
  // Inserted behind the first header, then filtered again so that the slider has a row to measure.
  palette().entries.insert(palette().entries.begin() + 1, geometry_entry(40, 3));  // Custom Frame Rate
  filter_palette(palette());
  const auto row = list_slider_row(palette(), 1000, 700, ListSlider::frame_rate);
  ASSERT_TRUE(row);
  const Rect& track = row->track;
  // The left end of the track stands for the lowest rate, 10. The drag below ends 50 pixels past
  // the right end and is held at the highest, 360.
  PaletteClick click{element(ClickKind::FrameRateKnob), false, track.x, row->centre_y, 1000, 700, 0, 0.4, {}};
  handle_palette_click(ui, click, services);
  EXPECT_EQ(palette().frame_rate_drag, 10U);
  EXPECT_TRUE(palette_slider_dragging(palette()));
  EXPECT_EQ(palette_hit_test(palette(), 1000, 700, 5, 5).kind, ClickKind::Outside);  // outside the panel stays outside
  EXPECT_TRUE(drag_list_slider(palette(), fonts, track.x + track.width + 50, 1000, 700));
  EXPECT_EQ(palette().frame_rate_drag, 360U);
  EXPECT_EQ(store::frame_rate_custom(), 60U);  // not stored while dragged
  const std::uint64_t before = store::settings_generation();
  // Release writes the dragged value to the store and ends the drag; a second call finds no drag
  // and returns false.
  EXPECT_TRUE(end_palette_pointer_drags(ui, fonts));
  EXPECT_EQ(store::frame_rate_custom(), 360U);
  EXPECT_GT(store::settings_generation(), before);
  EXPECT_FALSE(palette_slider_dragging(palette()));
  EXPECT_FALSE(end_palette_pointer_drags(ui, fonts));
}

}  // namespace
}  // namespace quorin::ui
