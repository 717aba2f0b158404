/*
 * Sets focus and typed keys on a new window, then checks the status line and the which-key popup
 * prepared from them. Control takes two steps: window_vim_focus works out who has the keys from
 * the window's state, and prepare_vim_panels writes the result into the window's top layer. The
 * tests read that prepared state and paint nothing. The state must therefore be arranged before
 * the focus is computed, and both steps repeated after each change.
 */
#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/window/vim/vim_panels_prep.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

class VimPanelsTest : public ::testing::Test {
 protected:
  // Settings are shared by the whole process: the first reset gives each test the defaults, the
  // one in the destructor keeps its changes from the next.
  VimPanelsTest() { store::reset_all_settings_for_tests(); }
  ~VimPanelsTest() override { store::reset_all_settings_for_tests(); }

  // Each case takes its own window, so focus or counts set by one cannot leak into another.
  UiState fresh() { return new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F); }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext ctx;
};

TEST_F(VimPanelsTest, TheStatusLineShowsWhoHasTheKeysAndWhatWasTyped) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*arrange)(UiState&);
    bool vim_mode;
    const char* label;  // empty: hidden
    const char* detail;
  };
  // Several cases also set fields of a place that does not have the keys, to show that it loses:
  // an open palette wins over the sidebar's search field, and the sidebar wins over the file view.
  const Case cases[] = {
      {"vim mode off", [](UiState& u) { u.file_vim.key = U'g'; }, false, "", ""},
      {"the file view with a count and a first key",
       [](UiState& u) {
         // The count is shown before the key, giving 12g.
         u.file_vim.count = 12;
         u.file_vim.key = U'g';
       },
       true, "NOR", "12g"},
      {"visual mode", [](UiState& u) { u.file_vim.visual = true; }, true, "VIS", ""},
      {"a pane's filter box", [](UiState& u) { set_filter_focus_pane(u, true, u.focused_pane_id); }, true, "FIND",
       ""},
      {"the sidebar's search field",
       [](UiState& u) {
         u.sidebar->filter.focused = true;
         u.file_vim.count = 3;
       },
       true, "FIND", ""},
      {"a sidebar entry with the keyboard",
       [](UiState& u) {
         u.sidebar->focus.focus = SidebarFocusEntry{};
         u.sidebar_vim.count = 4;
         // Must not show: the sidebar has the keys, so its own 4 is the count that appears.
         u.file_vim.count = 9;
       },
       true, "SIDE", "4"},
      {"the open palette recording a key",
       [](UiState& u) {
         PaletteState& p = palette_of(u.palette_state);
         p.shown = true;
         p.key_capture = KeyCapture{.active = true, .character = U'd', .modifiers = 0};
         // Visual mode in the file view must not turn the label into VIS while the palette is
         // open.
         u.file_vim.visual = true;
       },
       true, "INS", "d"},
      {"the open palette not recording",
       [](UiState& u) {
         palette_of(u.palette_state).shown = true;
         u.sidebar->filter.focused = true;
       },
       true, "INS", ""},
      {"a closed palette leaves the file view", [](UiState& u) { palette_of(u.palette_state).shown = false; }, true, "NOR", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiState u = fresh();
    c.arrange(u);
    prepare_vim_panels(u, window_vim_focus(u, c.vim_mode), fonts);
    const StatusLine& s = u.top_layer.status_line;
    EXPECT_EQ(s.label_text, c.label);
    // A hidden line has no shaped label at all, not merely an empty one.
    EXPECT_EQ(s.label.has_value(), *c.label != '\0');
    EXPECT_EQ(s.detail_text, c.detail);
  }
}

TEST_F(VimPanelsTest, TheWhichKeyPopupListsTheScopesContinuationsAndAlwaysEndsWithEscape) {
  UiState u = fresh();
  u.file_vim.key = U'g';
  prepare_vim_panels(u, window_vim_focus(u, true), fonts);
  // A reference into the window, so the checks further down see each later preparation without
  // fetching it again.
  const WhichKeyPopup& popup = u.top_layer.which_key;
  ASSERT_TRUE(popup.title.has_value());
  EXPECT_EQ(popup.title->layout.text, "g · next key");
  // The expected rows are looked up in the key table, so the test still holds when bindings
  // change; the extra row is Escape.
  const auto file_view = store::vim_sequence_continuations(store::vim_key_pairs(store::VimScope::FileView), U'g');
  ASSERT_EQ(popup.rows.size(), file_view.size() + 1);
  EXPECT_EQ(popup.rows.back().keys.layout.text, "Esc");

  // With a sidebar entry focused the sidebar's first key is the one asked
  // about, in the sidebar's table.
  u.sidebar->focus.focus = SidebarFocusEntry{};
  // The file view's g is still pending, so the title has to switch to z because of the focus
  // alone.
  u.sidebar_vim.key = U'z';
  prepare_vim_panels(u, window_vim_focus(u, true), fonts);
  EXPECT_EQ(popup.scope, static_cast<std::uint8_t>(store::VimScope::Sidebar));
  EXPECT_EQ(popup.title->layout.text, "z · next key");
  const auto sidebar = store::vim_sequence_continuations(store::vim_key_pairs(store::VimScope::Sidebar), U'z');
  EXPECT_EQ(popup.rows.size(), sidebar.size() + 1);
  EXPECT_EQ(popup.rows.back().keys.layout.text, "Esc");

  // The file view's g is pending even now, yet the popup empties: only the key of whoever has the
  // focus counts.
  u.sidebar_vim.key.reset();
  prepare_vim_panels(u, window_vim_focus(u, true), fonts);
  EXPECT_FALSE(popup.title.has_value());
  EXPECT_TRUE(popup.rows.empty());
}

}  // namespace
}  // namespace quorin::ui
