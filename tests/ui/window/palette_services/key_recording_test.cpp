// Keys reaching the shown palette: the keyboard shortcuts page's and the vim
// keys page's recorders, and the palette's own vim keys on its list.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "support/test_keys.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using quorin::testing::kCtrl;
using quorin::testing::kShift;
using quorin::testing::press;
using store::Action;

class KeyRecordingTest : public quorin::testing::HostedWindowTest {
 protected:
  KeyRecordingTest() {
    open_window(dir.path().string());
    store::reset_key_map();
    for (auto scope : {store::VimScope::FileView, store::VimScope::Sidebar, store::VimScope::Palette}) {
      store::reset_vim_scope(scope);
    }
    open_palette(palette(), fonts);
  }
  ~KeyRecordingTest() override {
    store::reset_key_map();
    store::reset_vim_scope(store::VimScope::FileView);
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  KeyConsumer send(const platform::KeyInput& key, std::uint32_t mods = 0) {
    ui.keyboard.modifiers = mods;
    return handle_window_key(window(), key);
  }
  KeyConsumer send(KeyCode code, std::uint32_t mods = 0, std::string text = {}) {
    return send(press(code, std::move(text)), mods);
  }
  void type(const std::string& text) {
    for (char c : text) send(KeyCode::KeyA, 0, std::string(1, c));
  }

  // The shortcuts page open on the action's row.
  void shortcuts_on(Action action) {
    palette().show(new_keyboard_shortcuts_page());
    KeyboardShortcutsPage& page = *palette().page<KeyboardShortcutsPage>();
    for (std::size_t i = 0; i < page.shown.size(); ++i) {
      if (page.rows[page.shown[i]].action == store::action_id(action)) page.selected = i;
    }
  }
  store::Chord bound(Action action) { return store::key_binding(store::action_id(action)); }
};

TEST_F(KeyRecordingTest, ShortcutRecorderWaitsForARealKey) {
  shortcuts_on(Action::DeletePermanent);
  const store::Chord before = bound(Action::DeletePermanent);
  send(KeyCode::Enter);
  ASSERT_TRUE(palette().key_capture.active);
  // Modifier keys alone, AltGr (no key code here), the Menu key and F13
  // (no name config.ini could keep) leave the recording waiting.
  platform::KeyInput altgr;
  altgr.physical_key = {platform::PhysicalKey::Kind::SdlKeycode, 0x40000000};  // AltGr's mode key
  for (const platform::KeyInput& k : {press(KeyCode::ShiftLeft), press(KeyCode::ControlRight), altgr,
                                      press(KeyCode::ContextMenu), press(KeyCode::F13)}) {
    send(k, kShift);
    EXPECT_TRUE(palette().key_capture.active);
    EXPECT_EQ(bound(Action::DeletePermanent), before);
  }
  send(KeyCode::KeyK, kCtrl | kShift);
  EXPECT_FALSE(palette().key_capture.active);
  EXPECT_EQ(bound(Action::DeletePermanent), store::chord_from_key(kCtrl | kShift, KeyCode::KeyK));
  EXPECT_EQ(palette().page<KeyboardShortcutsPage>()->rows[store::action_id(Action::DeletePermanent)].chord,
            store::chord_label(store::chord_from_key(kCtrl | kShift, KeyCode::KeyK)));
}

TEST_F(KeyRecordingTest, BackspaceUnbindsShiftBackspaceIsRecordedEscapeKeeps) {
  struct Case {
    const char* what;
    std::uint32_t mods;
    KeyCode code;
    store::Chord after;
  };
  const store::Chord kept = bound(Action::Rename);
  const Case cases[] = {
      {"backspace", 0, KeyCode::Backspace, store::Chord{}},
      {"shift backspace", kShift, KeyCode::Backspace, store::chord_from_key(kShift, KeyCode::Backspace)},
      {"escape", 0, KeyCode::Escape, kept},
      {"numpad enter", 0, KeyCode::NumpadEnter, store::chord_from_key(0, KeyCode::Enter)},
  };
  for (const Case& c : cases) {
    store::reset_key_map();
    shortcuts_on(Action::Rename);
    send(KeyCode::Enter);
    send(c.code, c.mods);
    EXPECT_EQ(bound(Action::Rename), c.after) << c.what;
    EXPECT_FALSE(palette().key_capture.active) << c.what;
  }
}

// While a chord is recorded, the palette's own chord is recorded too
// instead of closing it; a taken chord moves to the row.
TEST_F(KeyRecordingTest, ThePalettesChordIsRecordedWhileArmed) {
  shortcuts_on(Action::NewTab);
  const store::Chord toggle = bound(Action::TogglePalette);
  send(KeyCode::Enter);
  EXPECT_EQ(send(toggle.key(), kCtrl), KeyConsumer::Palette);
  EXPECT_TRUE(palette().shown);
  EXPECT_EQ(bound(Action::NewTab), toggle);
  EXPECT_FALSE(bound(Action::TogglePalette).bound());
  EXPECT_EQ(palette().page<KeyboardShortcutsPage>()->displaced, store::action_id(Action::TogglePalette));
}

TEST_F(KeyRecordingTest, VimRecorderSequencesAndRefusals) {
  using store::VimScope;
  const std::uint8_t entry = store::vim_entry(store::FileVimEntry::ToggleHidden);
  struct Case {
    const char* typed;  // "\n" stands for Enter, "\b" for Backspace
    store::VimKeyPair pair;
    bool still_recording;
    i18n::TextId hint;
  };
  const store::VimKeyPair unbound{};
  const Case cases[] = {
      {"gg", {'g', 'g'}, false, i18n::TextId::vk_press_hint},
      {"Z\n", {'Z', store::kNoVimKey}, false, i18n::TextId::vk_press_hint},
      {"5", store::default_vim_key(VimScope::FileView, entry), true, i18n::TextId::vk_reject_digit},
      {"?", store::default_vim_key(VimScope::FileView, entry), true, i18n::TextId::vk_reject_help},
      {"\b", unbound, false, i18n::TextId::vk_press_hint},
      {"Z\bY\n", {'Y', store::kNoVimKey}, false, i18n::TextId::vk_press_hint},
  };
  for (const Case& c : cases) {
    store::reset_vim_scope(VimScope::FileView);
    palette().show(new_vim_keys_page(VimScope::FileView));
    VimKeysPage& page = *palette().page<VimKeysPage>();
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
      if (page.rows[i].kind == VimKeysPage::RowKind::key && page.rows[i].entry == entry) page.selected = i;
    }
    send(KeyCode::Enter);
    for (char ch : std::string(c.typed)) {
      if (ch == '\n') {
        send(KeyCode::Enter);
      } else if (ch == '\b') {
        send(KeyCode::Backspace);
      } else {
        send(KeyCode::KeyA, 0, std::string(1, ch));
      }
    }
    EXPECT_EQ(store::scope_vim_key(VimScope::FileView, entry), c.pair) << c.typed;
    EXPECT_EQ(page.capture != VimKeysPage::kNotCapturing, c.still_recording) << c.typed;
    if (c.still_recording) {
      EXPECT_EQ(page.hint, std::vector<std::string>{std::string(i18n::tr(c.hint))}) << c.typed;
    }
  }
  // "g" alone begins sequences: Enter after it is refused and says so.
  store::reset_vim_scope(VimScope::FileView);
  send(KeyCode::Enter);
  type("g");
  EXPECT_EQ(palette().page<VimKeysPage>()->hint.size(), 2U);
  send(KeyCode::Enter);
  EXPECT_NE(palette().page<VimKeysPage>()->capture, VimKeysPage::kNotCapturing);
  EXPECT_EQ(store::scope_vim_key(VimScope::FileView, entry), store::default_vim_key(VimScope::FileView, entry));
}

TEST_F(KeyRecordingTest, PaletteVimKeysInNormalModeAndTypingInInsertMode) {
  store::vim_mode.set(true);
  PaletteState expected = palette();
  move_selection(expected, 5);
  type("5j");  // the palette opens typing: these go into the query
  EXPECT_EQ(palette().query.text, "5j");
  send(KeyCode::Backspace);
  send(KeyCode::Backspace);
  send(KeyCode::Escape);  // to normal mode
  EXPECT_TRUE(palette().shown);
  type("5j");
  EXPECT_EQ(palette().selected, expected.selected);
  EXPECT_TRUE(palette().query.text.empty());
  type("i");  // back to typing
  type("i");
  EXPECT_EQ(palette().query.text, "i");
  store::vim_mode.reset();
}

// The menu order page: Alt+Up moves the entry and keeps the order; a typed
// key becomes the accelerator and Backspace clears it again.
TEST_F(KeyRecordingTest, MenuOrderPageMovesItemsAndTypesAccelerators) {
  const std::vector<std::string> items = {"open", "rename", "copy"};
  store::MenuCustomization remembered;
  remembered.menus[0].order = items;
  store::set_menu_customization(remembered);
  palette().show(build_menu_order_page(fonts, {}, ""));
  MenuOrderPage* page = &*palette().page<MenuOrderPage>();
  const auto row_of = [&](std::string_view id) { return *menu_order_entry_row(*page, store::MenuKind::files, id); };
  page->selected = row_of("rename");
  send(KeyCode::ArrowUp, quorin::testing::kAlt);
  page = &*palette().page<MenuOrderPage>();
  EXPECT_EQ(shown_menu_entries(*page, store::MenuKind::files), (std::vector<std::string>{"rename", "open", "copy"}));
  EXPECT_EQ(page->selected, row_of("rename"));
  EXPECT_EQ(store::menu_order_permutation(store::customized_menu(store::MenuKind::files), items),
            (std::vector<std::size_t>{1, 0, 2}));
  send(KeyCode::ArrowDown);  // the selection only
  EXPECT_EQ(page->selected, row_of("open"));

  page->capture_row = row_of("open");
  send(KeyCode::KeyX, 0, "x");
  page = &*palette().page<MenuOrderPage>();
  EXPECT_FALSE(page->capture_row);
  EXPECT_EQ(store::menu_item_accel(store::customized_menu(store::MenuKind::files), store::MenuKind::files, "open"),
            U'x');
  page->capture_row = row_of("open");
  send(KeyCode::Backspace);
  EXPECT_EQ(store::menu_item_accel(store::customized_menu(store::MenuKind::files), store::MenuKind::files, "open"),
            std::nullopt);
  send(KeyCode::Escape);
  EXPECT_FALSE(palette().page<MenuOrderPage>());
  store::set_menu_customization({});
}

// Tab hands the keyboard to the category rail: the arrows (or j and k in
// vim mode) walk it without changing the list, Enter (or l) opens the
// section reached and gives the keyboard back, Escape (or h) gives it back
// as it was; keys the rail has no use for do nothing there.
TEST_F(KeyRecordingTest, TheRailTakesTheKeyboardFromTab) {
  ASSERT_GE(palette().categories.size(), 3U);
  const std::uint8_t first = palette().current_section;
  struct Case {
    bool vim;
    std::vector<platform::KeyInput> keys;
    std::optional<std::size_t> focus;  // after the keys
    std::uint8_t section;              // a place in the rail
  };
  const auto ch = [](const char* c) { return press(KeyCode::KeyA, c); };
  const std::vector<Case> cases = {
      {false, {press(KeyCode::ArrowDown), press(KeyCode::ArrowDown)}, 2, 0},
      {false, {press(KeyCode::ArrowDown), press(KeyCode::Enter)}, std::nullopt, 1},
      {false, {press(KeyCode::ArrowDown), press(KeyCode::Escape)}, std::nullopt, 0},
      {false, {press(KeyCode::ArrowUp), ch("x")}, 0, 0},
      {true, {ch("j"), ch("j"), ch("k"), ch("l")}, std::nullopt, 1},
      {true, {ch("j"), ch("h")}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    store::vim_mode.set(c.vim);
    palette().current_section = first;
    filter_palette(palette());
    send(KeyCode::Tab);
    ASSERT_EQ(palette().rail_focus, 0U);
    for (const platform::KeyInput& k : c.keys) send(k);
    EXPECT_EQ(palette().rail_focus, c.focus) << c.vim << " " << c.keys.size();
    EXPECT_EQ(palette().current_section, palette().categories[c.section].section) << c.vim << " " << c.keys.size();
    EXPECT_TRUE(palette().query.text.empty());
    EXPECT_TRUE(palette().shown);
    palette().rail_focus.reset();
  }
  store::vim_mode.reset();
}

// The "Specific Folder" value field takes the typing while open: Escape
// closes it unchanged, Enter keeps a folder that exists and refuses one
// that does not with a toast; the query stays as it was.
TEST_F(KeyRecordingTest, ASettingsValueFieldTakesTheKeys) {
  const std::string folder = dir.path().string();
  struct Case {
    std::string typed;
    bool enter;
    std::string kept;
    std::size_t toasts;
  };
  const Case cases[] = {
      {folder, false, "", 0},
      {folder + "/missing", true, "", 1},
      {folder, true, folder, 0},
  };
  for (const Case& c : cases) {
    store::set_new_tab_custom_dir("");
    ui.toasts.toasts.clear();
    open_new_tab_folder_field(ui, fonts);
    send(KeyCode::KeyA, kCtrl);
    send(KeyCode::Backspace);
    type(c.typed);
    ASSERT_TRUE(palette().folder_field);
    EXPECT_EQ(palette().folder_field->text, c.typed);
    send(c.enter ? KeyCode::Enter : KeyCode::Escape);
    EXPECT_FALSE(palette().folder_field) << c.typed;
    EXPECT_EQ(store::custom_new_tab_dir(), c.kept) << c.typed;
    EXPECT_EQ(ui.toasts.toasts.size(), c.toasts) << c.typed;
    EXPECT_TRUE(palette().query.text.empty());
    EXPECT_TRUE(palette().shown);
  }
  store::set_new_tab_custom_dir("");
}

// PageDown and PageUp move the list's selection twelve rows, stopping at
// its ends.
TEST_F(KeyRecordingTest, PageKeysMoveTheListTwelveRows) {
  type("a");  // a search: one long list
  const std::size_t rows = list_row_count(palette());
  ASSERT_GT(rows, 14U);
  PaletteState expected = palette();
  expected.selected += 12;
  clamp_selection(expected);
  send(KeyCode::PageDown);
  EXPECT_EQ(palette().selected, expected.selected);
  for (int i = 0; i < 100; ++i) send(KeyCode::PageDown);
  expected.selected = rows - 1;
  clamp_selection(expected);
  EXPECT_EQ(palette().selected, expected.selected);
  for (int i = 0; i < 100; ++i) send(KeyCode::PageUp);
  expected.selected = 0;
  clamp_selection(expected);
  EXPECT_EQ(palette().selected, expected.selected);
  EXPECT_EQ(palette().query.text, "a");
}

TEST_F(KeyRecordingTest, TogglePaletteKeepsTheSchemeEditorOpen) {
  palette().show(new_scheme_editor(fonts));
  send(bound(Action::TogglePalette).key(), kCtrl);
  EXPECT_TRUE(palette().shown);
  palette().close<SchemeEditor>();
  send(bound(Action::TogglePalette).key(), kCtrl);
  EXPECT_FALSE(palette().shown);
}

}  // namespace
}  // namespace quorin::ui
