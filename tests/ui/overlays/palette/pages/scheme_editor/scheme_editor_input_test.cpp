// The colour scheme editor on a window: what the pointer hits, the colour
// drags, the name, Apply and Cancel, and deleting schemes.
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"
#include "store/themes/color_text.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_choices.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_ops.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/text_routing/activity_text_owners.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;

// Runs the colour scheme editor on a hosted window, with one custom scheme made from the light
// tokens. Tests take rectangles from the layout functions, press at points inside them and then
// read the editor, the palette's query field and the stored scheme, since an edit reaches the
// store at once and not only on Apply. Drags need their order kept: a press starts one, move()
// carries it on and release() ends it. The query field serves both the hex colour and the scheme's
// name, depending on what is being edited.
constexpr std::uint32_t kSchemeW = 1000, kSchemeH = 800;

class SchemeEditorActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  // The scheme has to exist, be the active one and be the chosen theme before the editor is made,
  // because the editor works on the active custom scheme. Its name is left empty on purpose; tests
  // below rely on it being listed as "Custom 1".
  SchemeEditorActionsTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
    store::add_custom_theme("", store::theme_tokens_of_kind(store::PaletteKind::light));
    store::activate_custom_theme(0);
    store::set_theme(store::PaletteKind::custom);
    palette().show(new_scheme_editor(fonts));
    palette().shown = true;
    palette().open_position = 1;
  }
  ~SchemeEditorActionsTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  SchemeEditor& editor() { return *palette().page<SchemeEditor>(); }
  Rect panel() { return palette_rect(palette(), kSchemeW, kSchemeH); }
  SettingsElement at(float x, float y) { return palette_hit_test(palette(), kSchemeW, kSchemeH, x, y); }
  // Goes the whole way of a real press: the hit test picks the element, and the handler gets the
  // position as well, since the hue strip works out its value from it.
  void click_at(float x, float y) {
    PaletteClick c{at(x, y), false, x, y, kSchemeW, kSchemeH, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }

  // The pointer moved to or released at (x, y) in a window of w × h.
  bool move(float x, float y, std::uint32_t w = kSchemeW, std::uint32_t h = kSchemeH) {
    // True while a drag is held, false when there is none. The window size can be given because
    // the panel's rectangle follows from it.
    return pages::SchemeEditorPage::drag(page_services, {x, y, {palette_rect(palette(), w, h), w, h}});
  }
  bool release() { return pages::SchemeEditorPage::release(page_services, {}); }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(SchemeEditorActionsTest, TheHeaderAndContentAnswerByPart) {
  const SchemeHeaderLayout h = scheme_header_layout(editor(), panel());
  const SchemeEditorLayout l = scheme_editor_layout(editor(), panel());
  const auto middle = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  struct Case {
    const char* name;
    std::pair<float, float> point;
    EK kind;
  };
  // Some parts answer under a different name: the layout's cancel button is SchemeResetToken, and
  // its reset button is SchemeBasePicker.
  const Case cases[] = {
      {"name", middle(h.name), EK::SchemeName},
      {"delete", middle(h.delete_button), EK::SchemeDelete},
      {"export", middle(h.export_button), EK::SchemeExport},
      {"import", middle(h.import_button), EK::SchemeImport},
      {"square", middle(l.square), EK::SchemeSvSquare},
      {"hue", middle(l.hue_strip), EK::SchemeHueBar},
      {"apply", middle(l.apply), EK::SchemeApply},
      {"cancel", middle(l.cancel), EK::SchemeResetToken},
      {"light base", middle(l.light_base), EK::SchemeLightBase},
      {"reset", middle(l.reset), EK::SchemeBasePicker},
      {"token row", {l.content_x + 10, l.content_y + 3.5F * l.row_height}, EK::SchemeTokenRow},
      {"outside", {2, 2}, EK::Outside},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.point.first, c.point.second).kind, c.kind) << c.name;
  // Three and a half rows down is the middle of the fourth row, which has index 3.
  EXPECT_EQ(at(l.content_x + 10, l.content_y + 3.5F * l.row_height).index, 3U);
  // With the base list open, the point that was Outside a moment ago now belongs to that list.
  palette().scheme_base_open = true;
  EXPECT_EQ(at(2, 2).kind, EK::SchemeBaseOutside);
}

TEST_F(SchemeEditorActionsTest, APressOnTheHueStripRecoloursTheTabBarAndClampsAtItsEnds) {
  select_scheme_token(editor(), 0);  // "Tab Bar"
  // Full saturation and value, because at zero saturation or value a change of hue would not
  // change the colour.
  editor().saturation = 1;
  editor().value = 1;
  const SchemeEditorLayout l = scheme_editor_layout(editor(), panel());
  const base::Color before = store::custom_theme_tokens().bg_chrome;
  // A third of the way down the strip is 360 / 3 = 120 degrees.
  click_at(l.hue_strip.x + 8, l.hue_strip.y + l.hue_strip.height / 3);  // 120°: green
  EXPECT_NE(store::custom_theme_tokens().bg_chrome, before);
  EXPECT_EQ(store::color_hex(store::custom_theme_tokens().bg_chrome), palette().query.text);
  // Dragged past either end the hue stops at 0° and 360°.
  EXPECT_TRUE(move(l.hue_strip.x, l.hue_strip.y - 50));
  EXPECT_FLOAT_EQ(editor().hue, 0);
  move(l.hue_strip.x, l.hue_strip.y + l.hue_strip.height + 50);
  EXPECT_FLOAT_EQ(editor().hue, 360);
  EXPECT_TRUE(release());
  // The release ended the drag, so a further move is not taken.
  EXPECT_FALSE(move(0, 0));
  // Cancel gives the row its colour from before the edit back.
  click_at(l.cancel.x + 5, l.cancel.y + 5);
  EXPECT_EQ(store::custom_theme_tokens().bg_chrome, before);
}

TEST_F(SchemeEditorActionsTest, ABlankNameIsListedAndStoredAsCustomAndItsNumber) {
  EXPECT_EQ(custom_scheme_name(0), "Custom 1");
  // Spaces alone count as blank. The number is the index plus one, so the scheme at index 1
  // becomes "Custom 2".
  store::add_custom_theme("   ", store::custom_theme_tokens());
  EXPECT_EQ(custom_scheme_name(1), "Custom 2");
  const SchemeHeaderLayout h = scheme_header_layout(editor(), panel());
  // Pressing the name puts the listed name into the query field, not the empty one that was
  // stored.
  click_at(h.name.x + 4, h.name.y + 4);
  EXPECT_EQ(palette().query.text, "Custom 1");
  palette().query.text = "  ";
  // Turning the field back to the hex colour ends the name edit and stores it; the blank text
  // becomes "Custom 1".
  show_scheme_hex(palette(), fonts);
  EXPECT_EQ(store::custom_theme_name(0), "Custom 1");
}

TEST_F(SchemeEditorActionsTest, ANarrowPanelScrollsSideways) {
  const SchemeEditorLayout wide = scheme_editor_layout(editor(), Rect{0, 0, 700, 600});
  EXPECT_FALSE(wide.horizontal);
  const SchemeEditorLayout narrow = scheme_editor_layout(editor(), Rect{0, 0, 430, 600});
  ASSERT_TRUE(narrow.horizontal);
  // However much content is hidden, the thumb stays wide enough to grab.
  EXPECT_GE(narrow.horizontal->thumb.width, 24);
}

TEST_F(SchemeEditorActionsTest, ScrollbarsFollowTheThumbWhereItWasGrabbed) {
  // A window this small gives a panel that scrolls both ways.
  constexpr std::uint32_t w = 420, h = 300;
  const Rect small = palette_rect(palette(), w, h);
  const SchemeEditorLayout l = scheme_editor_layout(editor(), small);
  ASSERT_TRUE(l.vertical && l.horizontal);
  const Rect thumb = l.vertical->thumb;
  // Names the element itself and passes the small window's size, which click_at() could not do as
  // it is tied to the large one.
  const auto press = [&](EK kind, float x, float y) {
    PaletteClick c{element(kind), false, x, y, w, h, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  };
  // Grabbed 4 px into the thumb: moving the pointer by the track's free
  // length scrolls to the end, and past it stays there.
  press(EK::SchemeVScroll, thumb.x + 2, thumb.y + 4);
  EXPECT_EQ(editor().scrollbar_drag, 0);
  // The thumb can travel only this far. Half of it scrolls by half of the scroll room, because the
  // 4 px of the grab are added to the pointer's position and taken off again.
  const float free = l.vertical->track.height - thumb.height;
  EXPECT_TRUE(move(thumb.x, thumb.y + 4 + free / 2, w, h));
  EXPECT_NEAR(editor().scroll_y, l.scroll_room_y / 2, 0.01);
  move(thumb.x, thumb.y + 4 + free + 50, w, h);
  EXPECT_FLOAT_EQ(editor().scroll_y, l.scroll_room_y);
  EXPECT_TRUE(release());
  // 0 stands for the vertical bar and 2 for no drag.
  EXPECT_EQ(editor().scrollbar_drag, 2);

  // A press on the track holds the thumb by its middle.
  const Rect track = l.horizontal->track;
  const float half = l.horizontal->thumb.width / 2;
  // The press lies near the track's right end, away from the thumb at its start.
  press(EK::SchemeHScroll, track.x + track.width - 2, track.y + 2);
  EXPECT_FLOAT_EQ(editor().scrollbar_grab, half);
  // With the grab at the middle, a pointer half a thumb from the track's start puts the thumb at
  // 0. At the track's far end it asks for half a thumb too much and is held at the scroll room:
  // for a track of 100 and a thumb of 40, 100 - 20 = 80 is cut to 60.
  move(track.x + half, track.y, w, h);
  EXPECT_FLOAT_EQ(editor().scroll_x, 0);
  move(track.x + track.width, track.y, w, h);
  EXPECT_FLOAT_EQ(editor().scroll_x, l.scroll_room_x);
}

TEST_F(SchemeEditorActionsTest, SchemeChoicesListFollowSystemTheBuiltInsTheCustomSchemesAndNewScheme) {
  store::add_custom_theme("Paper", store::custom_theme_tokens());
  EXPECT_EQ(scheme_choices(), (std::vector<std::string>{"Follow System", "Dark 1", "Dark 2", "Gray", "Light 1",
                                                        "Light 2", "Custom 1", "Paper", "New scheme…"}));
  // Two fewer than the nine above: the five built-ins and the two custom schemes.
  EXPECT_EQ(scheme_side_choices().size(), 7U);
  struct Case {
    std::uint8_t kind;
    std::size_t custom;
    std::size_t position;
  };
  // Positions count from the first built-in, with no "Follow System" before it. Custom scheme 1,
  // "Paper", comes after five built-ins and "Custom 1", so it is at 5 + 1 = 6, though it stands at
  // 7 in the full list. The unknown kind 9 gives 0.
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 3}, Case{4, 0, 4}, Case{5, 1, 6}, Case{9, 0, 0}}) {
    EXPECT_EQ(scheme_choice_position(c.kind, c.custom), c.position) << int(c.kind);
  }
}

TEST_F(SchemeEditorActionsTest, DeletingTheLastSchemeFallsBackToTheBuiltInOfItsBase) {
  struct Case {
    bool light;
    store::PaletteKind after;
  };
  // The base is written into the scheme's tokens before the deletion, as that is what picks the
  // built-in theme afterwards. The layout is taken anew in each round because the editor is a new
  // one.
  for (const Case c : {Case{true, store::PaletteKind::light}, Case{false, store::PaletteKind::dark}}) {
    store::ThemeTokens tokens = store::custom_theme_tokens();
    tokens.is_light = c.light;
    store::set_custom_theme_tokens(tokens);
    const SchemeHeaderLayout h = scheme_header_layout(editor(), panel());
    click_at(h.delete_button.x + 4, h.delete_button.y + 4);
    EXPECT_EQ(store::custom_theme_count(), 0U);
    EXPECT_EQ(store::active_palette_kind(), c.after);
    EXPECT_FALSE(palette().page<SchemeEditor>());
    // The next round starts from one scheme again.
    store::add_custom_theme("", store::custom_theme_tokens());
    store::activate_custom_theme(0);
    store::set_theme(store::PaletteKind::custom);
    palette().show(new_scheme_editor(fonts));
  }
}

// The query field is the editor's text input: a hex colour typed over the
// shown one recolours the selected token at once.
TEST_F(SchemeEditorActionsTest, AHexTypedIntoTheQueryRecoloursTheSelectedToken) {
  show_scheme_hex(palette(), fonts);  // the Tab Bar's colour, selected
  WindowTextOwners owners(ui, fonts);
  // The shown colour is selected whole, so the typed text replaces it; otherwise the field would
  // hold both.
  ASSERT_TRUE(owners.palette_query_input("#12ab34"));
  EXPECT_EQ(palette().query.text, "#12ab34");
  EXPECT_EQ(store::color_hex(store::custom_theme_tokens().bg_chrome), "#12ab34");
}

}  // namespace
}  // namespace quorin::ui
