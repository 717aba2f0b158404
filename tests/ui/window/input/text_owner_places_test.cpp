// Where the palette's, the sidebar's and the batch-rename bar's text inputs
// put the input method's candidates and the caret of a click, and who takes
// typed text while the sidebar holds the vim keyboard.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "support/test_keys.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/chrome/footer/rename_bar_layout.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/views/file_view/terminal_session.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/text_routing/batch_rename_bar_input.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using quorin::testing::press;

constexpr float kWindowWidth = 800;
constexpr float kWindowHeight = 600;

// An 800 x 600 window on a folder of two files, its sidebar shown with the
// default tags.
class TextOwnerPlaces : public quorin::testing::HostedWindowTest {
 protected:
  TextOwnerPlaces() {
    store::reset_tag_store_for_tests();
    dir.write("a.txt", "a");
    dir.write("b.txt", "b");
    open_window(dir.path().string());
    *ui.sidebar = new_sidebar(fonts);
    ui.sidebar->focus.open = true;
    ui.sidebar->show_progress = 1;
  }
  ~TextOwnerPlaces() override { store::reset_tag_store_for_tests(); }

  Sidebar& s() { return *ui.sidebar; }
  SidebarFrame frame() { return sidebar_frame(s(), current_sidebar_metrics(), kWindowWidth, kWindowHeight); }
  PaletteState& palette() { return palette_of(ui.palette_state); }
  Rect pane_rect() { return layout_panes(ui, window_pane_area(window()).content).rects.front().rect; }
  RenameBarLayout bar() {
    const Rect r = pane_rect();
    return rename_bar_layout(r.width, r.height, pane_toolbar_layout(pane(), r.width, r.height).row_height,
                             pane().toolbar_reveal, text::text_width(ui.batch_rename->status));
  }
  // The sidebar's search, emptied and without the keyboard, so that its
  // panels show their sections again.
  void leave_sidebar_search() {
    clear_sidebar_filter(s(), ui.name_search, fonts);
    s().filter.focused = false;
  }
  void type(const std::string& text) {
    for (const char c : text) handle_window_key(window(), press(KeyCode::KeyA, std::string(1, c)));
  }
  // The area the window was last handed once the input method follows the
  // focused input.
  std::optional<std::array<std::int32_t, 4>> synced_area() {
    host.ime_area.reset();
    sync_ime_area(window());
    return host.ime_area;
  }
  // A 2-px column at x from y down, in physical pixels.
  static std::array<std::int32_t, 4> column(float x, float y, float height) {
    const PhysicalImeArea p = to_physical_ime_area(Rect{x, y, 2, height}, store::effective_ui_scale());
    return {p.x, p.y, static_cast<std::int32_t>(p.width), static_cast<std::int32_t>(p.height)};
  }
  // The caret rule of most fields: the column 4 px below the box's top and
  // 8 px shorter than the box.
  static std::array<std::int32_t, 4> caret_column(float x, const Rect& box) {
    return column(x, box.y + 4, box.height - 8);
  }
  void click(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    window_pointer_moved(window());
    window_mouse_input(window(), platform::ev::MouseInput{.button = 0, .pressed = true});
    window_mouse_input(window(), platform::ev::MouseInput{.button = 0, .pressed = false});
  }
  // The window x of the gap after the n-th character of the field's text,
  // for a field whose text starts at `text_x`.
  static float after_char(const text::TextField& field, float text_x, std::size_t n) {
    return text_x + text::x_of_index(field.layout, n) + 1;
  }
};

// Each input opened over the last takes the text, and the candidates go
// to its caret: the sidebar's search, its inline input, its tag editor's
// hex field, the palette's query, the palette's folder input and the
// batch-rename bar's replacement field.
TEST_F(TextOwnerPlaces, TheCandidatesGoToTheCaretOfTheInputThatTakesTheText) {
  ASSERT_TRUE(sidebar_visible(s(), kWindowWidth));
  struct Case {
    const char* name;
    std::function<std::array<std::int32_t, 4>()> open;  // opens the input, gives where its caret is
  };
  const Case cases[] = {
      {"sidebar search",
       [&] {
         focus_sidebar_filter(ui);
         type("ab");
         const Rect box = sidebar_filter_rect(s(), current_sidebar_metrics(), kWindowWidth);
         return caret_column(box.x + 8 + text::caret_view_x(s().filter.field), box);
       }},
      {"sidebar inline input",
       [&] {
         leave_sidebar_search();
         open_network_place_input(s(), fonts, "/mnt");
         const Rect box = *inline_rename_rect(frame());
         return caret_column(box.x + 6 + text::caret_view_x(s().network_input->field), box);
       }},
      {"tag editor hex field",
       [&] {
         cancel_network_place_input(s());
         refresh_tag_rows(s(), fonts);
         reveal_section(s(), SidebarSectionKind::Tags);
         open_tag_editor(s(), 0, fonts);
         focus_tag_hex_field(s());
         type("0f");
         const Rect box = *tag_editor_rect(frame());
         const float label = text::text_width(s().tag_editor->hash_label);
         return caret_column(box.x + 7 + label + 3 + text::caret_view_x(s().tag_editor->hex), box);
       }},
      {"palette query",
       [&] {
         // The "Specific Folder" row is listed while new tabs start in a
         // folder of their own.
         store::new_tab_dir.set(2);
         open_palette(palette(), fonts);
         type("ab");
         // The query sits in the header: 6 px below the panel's top, 40 high.
         const Rect panel = palette_rect(palette(), 800, 600);
         return column(palette_query_field_span(panel).first + text::caret_view_x(palette().query), panel.y + 6, 40);
       }},
      {"palette folder input",
       [&] {
         open_palette_at_entry(palette(), 31, fonts);
         open_new_tab_folder_field(ui, fonts);
         const std::optional<Rect> box = custom_folder_input_rect(palette(), 800, 600);
         EXPECT_TRUE(box);
         // The caret after a long path is kept at the input's end.
         return box ? caret_column(box->x + std::min(text::caret_view_x(*palette().folder_field), box->width), *box)
                    : std::array<std::int32_t, 4>{};
       }},
      {"batch-rename replacement",
       [&] {
         close_palette(palette());
         palette().shown = false;
         tab().selection = {at("a.txt"), at("b.txt")};
         open_batch_rename(ui, std::nullopt, fonts);
         sync_rename_bar_heights(ui);
         handle_window_key(window(), press(KeyCode::Tab));
         type("x");
         const RenameBarLayout l = bar();
         const Rect p = pane_rect();
         const Rect box{p.x + l.replacement_box.x, p.y + l.replacement_box.y, l.replacement_box.width,
                        l.replacement_box.height};
         return caret_column(p.x + l.replacement_text_x + text::caret_view_x(ui.batch_rename->replacement), box);
       }},
  };
  for (const Case& c : cases) {
    const std::array<std::int32_t, 4> wanted = c.open();
    EXPECT_EQ(synced_area(), wanted) << c.name;
  }
}

// A click into a field puts the caret in the gap under the pointer.
TEST_F(TextOwnerPlaces, AClickPutsTheCaretUnderThePointer) {
  struct Case {
    const char* name;
    std::function<const text::TextField&()> open;     // the field, open and holding "hello"
    std::function<std::pair<float, float>()> middle;  // where its text starts, and its middle's y
  };
  const Case cases[] = {
      {"sidebar search",
       [&]() -> const text::TextField& {
         focus_sidebar_filter(ui);
         type("hello");
         return s().filter.field;
       },
       [&] {
         const Rect box = sidebar_filter_rect(s(), current_sidebar_metrics(), kWindowWidth);
         return std::pair{box.x + 8, box.y + box.height / 2};
       }},
      {"sidebar inline input",
       [&]() -> const text::TextField& {
         leave_sidebar_search();
         open_network_place_input(s(), fonts, "hello");
         return s().network_input->field;
       },
       [&] {
         const Rect box = *inline_rename_rect(frame());
         return std::pair{box.x + 6, box.y + box.height / 2};
       }},
      {"palette query",
       [&]() -> const text::TextField& {
         cancel_network_place_input(s());
         open_palette(palette(), fonts);
         type("hello");
         return palette().query;
       },
       [&] {
         const Rect panel = palette_rect(palette(), 800, 600);
         return std::pair{palette_query_field_span(panel).first, panel.y + 26};
       }},
      {"batch-rename pattern",
       [&]() -> const text::TextField& {
         close_palette(palette());
         palette().shown = false;
         tab().selection = {at("a.txt"), at("b.txt")};
         open_batch_rename(ui, std::nullopt, fonts);
         sync_rename_bar_heights(ui);
         type("hello");
         return ui.batch_rename->pattern;
       },
       [&] {
         const RenameBarLayout l = bar();
         const Rect p = pane_rect();
         return std::pair{p.x + l.pattern_text_x, p.y + l.pattern_box.y + l.pattern_box.height / 2};
       }},
  };
  for (const Case& c : cases) {
    const text::TextField& field = c.open();
    ASSERT_EQ(field.text, "hello") << c.name;
    ASSERT_EQ(field.caret, 5u) << c.name;
    const auto [text_x, y] = c.middle();
    click(after_char(field, text_x, 2), y);
    EXPECT_EQ(field.caret, 2u) << c.name;
    EXPECT_EQ(field.anchor, 2u) << c.name;
  }
}

// Deleting in the tag editor's hex field recolours the tag as typing does:
// the text left names a colour again.
TEST_F(TextOwnerPlaces, DeletingInTheTagHexFieldRecoloursTheTag) {
  refresh_tag_rows(s(), fonts);
  ASSERT_TRUE(open_tag_editor(s(), 0, fonts));
  focus_tag_hex_field(s());
  const std::uint32_t tag = s().tag_editor->tag_id;
  const auto colour = [tag] {
    return store::read_tags([tag](const store::TagStore& t) { return store::find_tag(t.tags, tag)->color; });
  };
  type("00ff00");
  EXPECT_EQ(colour(), (store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {0, 255, 0}}));
  for (int i = 0; i < 3; ++i) handle_window_key(window(), press(KeyCode::Backspace));
  ASSERT_EQ(s().tag_editor->hex.text, "00f");
  EXPECT_EQ(colour(), (store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {0, 0, 255}}));
}

// In vim mode a sidebar entry with the keyboard focus keeps typed text from
// the focused tab's running terminal, and the input method goes off.
TEST_F(TextOwnerPlaces, TheSidebarsVimFocusTakesTextFromTheTerminal) {
  tab().terminal = std::make_unique<TerminalSession>(new_terminal_session({}, "/"));
  tab().terminal->state = SessionState::Running;
  const auto terminal_takes_text = [&] {
    WindowTextInput input(ui, fonts, ctx);
    return focused_text_input(ui, input.routing().owners).terminal;
  };
  focus_entry_at(s(), focus_order(s()), 0);
  ASSERT_TRUE(focused_entry(s()));
  EXPECT_TRUE(terminal_takes_text()) << "vim mode off";
  store::vim_mode.set(true);
  EXPECT_FALSE(terminal_takes_text());
  sync_ime_area(window());
  EXPECT_FALSE(ui.keyboard.ime_allowed);
  s().focus.focus.reset();
  EXPECT_TRUE(terminal_takes_text());
}

}  // namespace
}  // namespace quorin::ui
