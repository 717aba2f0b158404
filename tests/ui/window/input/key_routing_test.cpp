/*
 * Sends key presses to handle_key and checks the KeyConsumer it returns, the calls it makes on its
 * services, or both. FakeServices stands in for the window: a test fills its sets and flags, sends
 * a key through the fixture's send, then compares the recorded calls in order. The UiState, tabs
 * and fonts are real, so toasts, filter focus and a terminal tab are set up in the state itself.
 * Key bindings, vim mode and type-to-filter live in the store, outside the fixture, and have to be
 * reset around each test.
 */
#include "ui/window/input/key_routing.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "platform/window/window_event.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/window/input/key_services_stub.h"
#include "ui/views/file_view/tab_context.h"
#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using platform::KeyInput;
using platform::PhysicalKey;
using store::Action;

using quorin::testing::kCtrl;
using quorin::testing::kShift;

// Opens the layers a case names, says what the takers do, and records every
// call the routing makes.
class FakeServices : public quorin::testing::KeyServicesStub {
 public:
  // What is_open answers from. A set carries no order of opening, so the precedence the tests see
  // comes from handle_key alone.
  std::set<KeyLayer> open;
  // Independent of open: a layer listed here takes the key through own_key even while is_open is
  // false for it.
  std::set<KeyLayer> owning;  // the first layers that take the key
  // While true, the palette and quit chords go to the open palette layer as plain keys instead of
  // acting.
  bool capturing = false;
  // Starts true, so a test that wants ordinary chords to get past a terminal tab to the bindings
  // has to clear it first.
  bool terminal_takes = true;
  // Does not hold keys back in tests that leave vim mode at its reset value: ArrowDown still runs
  // its binding there.
  bool vim_takes = true;
  // Grows across sends, so tests clear it between checks. The terminal and vim takers are not
  // recorded here; for those only the returned consumer tells who took the key.
  std::vector<std::string> calls;

  // Logs only when it takes the key. A refused ask leaves no trace, so to prove that a layer was
  // not asked a test has to list it in owning and then find no call.
  bool own_key(KeyLayer layer, const KeyInput&) override {
    if (!owning.contains(layer)) return false;
    log("own " + std::to_string(int(layer)));
    return true;
  }
  bool is_open(KeyLayer layer) const override { return open.contains(layer); }
  // The layer is recorded as its enum number, so expected strings are built with the same int
  // conversion and survive a reordering of KeyLayer.
  void layer_key(KeyLayer layer, const KeyInput&) override { log("layer " + std::to_string(int(layer))); }
  void pane_filter_key(const KeyInput&) override { log("pane filter"); }
  void cancel_drop_question(std::string_view reason) override { log("cancel drop: " + std::string(reason)); }
  void cancel_pending_context_menu() override {}
  bool capturing_shortcut() const override { return capturing; }
  void toggle_palette() override { log("toggle palette"); }
  void open_location_entry() override { log("location entry"); }
  void hide_vim_key_reference() override {}
  bool focus_find_bar() override { return false; }
  void focus_sidebar_search() override {}
  bool sidebar_escape() override { return false; }
  bool sidebar_menu_accelerator(std::string_view) override { return false; }
  bool sidebar_has_keyboard_focus() const override { return false; }
  void history_dropdown_vim_key(const KeyInput&) override {}
  bool sidebar_vim_key(const KeyInput&) override { return false; }
  bool terminal_key(const KeyInput&) override { return terminal_takes; }
  bool vim_key(const KeyInput&) override { return vim_takes; }
  void drop_delayed_folder_press() override {}
  void update_cursor() override { log("cursor"); }
  void sync_ime_area() override {}
  void repaint() override { log("repaint"); }
  // Recorded as "repaint", so the log cannot tell a refresh from a plain repaint.
  void refresh() override { repaint(); }

  // Not a hook of the services: send hands it to the routing as the action callback, which puts
  // actions and service calls into one ordered list.
  void run_action(Action action) { log("run " + std::string(store::action_name(action))); }

 private:
  void log(std::string call) { calls.push_back(std::move(call)); }
};

using quorin::testing::press;
// A held key: the same key without text, marked as a repeat.
KeyInput repeat(KeyCode code) {
  KeyInput key = press(code);
  key.repeat = true;
  return key;
}

class KeyRoutingTest : public ::testing::Test {
 protected:
  // Also runs as TearDown, so a binding changed inside a test, such as QuitApp on a bare Q, does
  // not leak into the next one.
  void SetUp() override {
    store::reset_key_map();
    store::vim_mode.reset();
    store::type_to_filter.reset();
  }
  void TearDown() override { SetUp(); }

  // Modifiers go into the UI state, not into the key. They are overwritten on every send, so a
  // Control from one call is not still held in the next unless it is passed again.
  KeyConsumer send(const KeyInput& key, std::uint32_t modifiers = 0) {
    ui.keyboard.modifiers = modifiers;
    return handle_key(KeyRouting{ui, services, tabs, fonts, [this](Action action) { services.run_action(action); }}, key);
  }
  // The new tab is pushed last, so its index is size() - 1 after the push; with one tab before,
  // active becomes 1. It has to be active for the pane to count as a terminal.
  void open_terminal_tab() {
    Pane& pane = focused_pane(ui);
    pane.tabs.push_back(new_terminal_tab(tabs, {}, "/tmp"));
    pane.active = pane.tabs.size() - 1;
  }

  // Has to stay declared before ui, because members are initialised in declaration order and
  // new_ui_state is given this object.
  ui::TabContext tabs;
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui = new_ui_state(tabs, "/nowhere", {}, 800.0F);
  FakeServices services;
};

// Tries each pair once: 23 layers give 23 * 22 / 2 = 253 pairs, so swapping any two neighbours in
// the routing's order fails here. A layer added to the routing needs its row at the matching place
// in the table.
TEST_F(KeyRoutingTest, OfTwoOpenLayersTheEarlierTakesTheKey) {
  // The layers in the order they are asked, with who answers for each.
  const std::vector<std::pair<KeyLayer, KeyConsumer>> order = {
      {KeyLayer::BatchRename, KeyConsumer::BatchRename},
      {KeyLayer::InlineRename, KeyConsumer::InlineRename},
      {KeyLayer::PasteConflict, KeyConsumer::PasteConflict},
      {KeyLayer::ArchivePassword, KeyConsumer::ArchivePassword},
      {KeyLayer::HidePattern, KeyConsumer::HidePattern},
      {KeyLayer::FolderPicker, KeyConsumer::FolderPicker},
      {KeyLayer::PreviewPlacement, KeyConsumer::PreviewPlacement},
      {KeyLayer::FollowMenu, KeyConsumer::FollowMenu},
      {KeyLayer::LayoutTemplate, KeyConsumer::LayoutTemplate},
      {KeyLayer::BookmarkForm, KeyConsumer::BookmarkForm},
      {KeyLayer::BookmarksPopup, KeyConsumer::BookmarksPopup},
      {KeyLayer::ContextMenu, KeyConsumer::ContextMenu},
      {KeyLayer::ConfirmDialog, KeyConsumer::ConfirmDialog},
      {KeyLayer::DropQuestion, KeyConsumer::DropQuestion},
      {KeyLayer::PendingContextMenu, KeyConsumer::PendingContextMenu},
      {KeyLayer::Palette, KeyConsumer::Palette},
      {KeyLayer::SidebarInlineEditor, KeyConsumer::SidebarInlineEditor},
      {KeyLayer::SidebarSearch, KeyConsumer::SidebarSearch},
      {KeyLayer::ActivitySearch, KeyConsumer::ActivitySearch},
      {KeyLayer::FindBar, KeyConsumer::FindBar},
      {KeyLayer::PreviewPassword, KeyConsumer::PreviewPassword},
      {KeyLayer::PageJump, KeyConsumer::PageJump},
      {KeyLayer::VimKeyReference, KeyConsumer::VimKeyReference},
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      services.open = {order[i].first, order[j].first};
      // The folder picker and the bookmarks pop-up yield to a context menu
      // opened over them.
      const bool yields = (order[i].first == KeyLayer::FolderPicker || order[i].first == KeyLayer::BookmarksPopup) &&
                          order[j].first == KeyLayer::ContextMenu;
      // The exception holds for these two alone. BookmarkForm also stands before ContextMenu in
      // the table, and it keeps the key when both are open.
      const KeyConsumer expected = yields ? KeyConsumer::ContextMenu : order[i].second;
      EXPECT_EQ(send(press(KeyCode::KeyA, "a")), expected) << "layers " << i << " and " << j;
    }
  }
  // Every one of them, alone, keeps the key from the bindings below.
  for (const auto& [layer, consumer] : order) {
    services.open = {layer};
    services.calls.clear();
    // ArrowDown is bound to MoveFocusDown, so a layer that let it through would leave a "run "
    // call. Other calls, such as "layer" with its number, are allowed.
    EXPECT_EQ(send(press(KeyCode::ArrowDown)), consumer);
    for (const std::string& call : services.calls) EXPECT_FALSE(call.starts_with("run ")) << call;
  }
}

TEST_F(KeyRoutingTest, ReleasesAndKeysTheInputMethodConsumedAreDropped) {
  // An open layer that would take a press of the same key, so None can only come from the release
  // being dropped first.
  services.open = {KeyLayer::BatchRename};
  KeyInput release = press(KeyCode::KeyA);
  release.released = true;
  EXPECT_EQ(send(release), KeyConsumer::None);
  EXPECT_TRUE(services.calls.empty());
  // Not even the first layers see a release (that of the Enter which opened
  // a confirmation would answer it).
  services.owning = {KeyLayer::ConfirmDialog, KeyLayer::FolderPicker};
  // Turns the release into that of Enter; released is still true from above.
  release.physical_key = press(KeyCode::Enter).physical_key;
  EXPECT_EQ(send(release), KeyConsumer::None);
  EXPECT_TRUE(services.calls.empty());
  services.owning.clear();

  services.open.clear();
  KeyInput composing = press(KeyCode::KeyK);
  // Only this press carries the flag. The repeat that follows has none and must be dropped all the
  // same, since it belongs to the key the input method took.
  composing.ime_process = true;
  EXPECT_EQ(send(composing), KeyConsumer::None);
  EXPECT_EQ(send(repeat(KeyCode::KeyK)), KeyConsumer::None);
  // Another key goes through and ends the swallowing.
  EXPECT_EQ(send(repeat(KeyCode::ArrowDown)), KeyConsumer::None);  // a repeat never reaches the bindings
  EXPECT_FALSE(ui.keyboard.ime_swallowed_key.has_value());
  EXPECT_EQ(send(press(KeyCode::ArrowDown)), KeyConsumer::KeyBinding);
  // Compared as a whole list: the swallowed K, its repeat and the repeated arrow must have run
  // nothing, and the fresh press exactly one action.
  EXPECT_EQ(services.calls, std::vector<std::string>{"run MoveFocusDown"});
}

TEST_F(KeyRoutingTest, FirstLayersSeeEveryPressBeforeAllOthers) {
  // The layer asked first among the open ones. It stays open throughout, so any other consumer
  // shows that own_key is asked before the open layers.
  services.open = {KeyLayer::BatchRename};
  KeyInput composing = press(KeyCode::KeyK);
  composing.ime_process = true;
  const std::string confirm = "own " + std::to_string(int(KeyLayer::ConfirmDialog));
  const std::string picker = "own " + std::to_string(int(KeyLayer::FolderPicker));
  // The composing key would come back as None if the input method check ran before own_key, so
  // both kinds of press must give the same result.
  for (const KeyInput& key : {press(KeyCode::Enter), composing}) {
    services.owning = {KeyLayer::ConfirmDialog, KeyLayer::FolderPicker};
    services.calls.clear();
    EXPECT_EQ(send(key), KeyConsumer::ConfirmDialog);  // the confirmation is asked first
    // A single "own" entry: once the confirmation has taken the key, the folder picker is not
    // offered it, although it is listed as owning too.
    EXPECT_EQ(services.calls, (std::vector<std::string>{confirm, "repaint"}));
    services.owning = {KeyLayer::FolderPicker};
    services.calls.clear();
    EXPECT_EQ(send(key), KeyConsumer::FolderPicker);
    EXPECT_EQ(services.calls, (std::vector<std::string>{picker, "repaint"}));
  }
  // A key neither takes goes on to the open layers.
  services.owning.clear();
  EXPECT_EQ(send(press(KeyCode::KeyA, "a")), KeyConsumer::BatchRename);
}

TEST_F(KeyRoutingTest, AnyKeyLayersIgnoreModifiersAndHighFunctionKeys) {
  services.open = {KeyLayer::ConfirmDialog};
  // A modifier or F13 is used up by the dialog without being passed to it: the log shows a cursor
  // update for each and no "layer" call. An answering key such as the numpad Enter does the
  // reverse.
  EXPECT_EQ(send(press(KeyCode::ShiftLeft), kShift), KeyConsumer::ConfirmDialog);
  EXPECT_EQ(send(press(KeyCode::F13)), KeyConsumer::ConfirmDialog);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"cursor", "cursor"}));
  services.calls.clear();
  EXPECT_EQ(send(press(KeyCode::NumpadEnter)), KeyConsumer::ConfirmDialog);
  EXPECT_EQ(services.calls, std::vector<std::string>{"layer " + std::to_string(int(KeyLayer::ConfirmDialog))});

  services.open = {KeyLayer::DropQuestion};
  services.calls.clear();
  // The drop question also keeps a lone modifier, but without even a cursor update, and stays
  // unanswered.
  EXPECT_EQ(send(press(KeyCode::ControlLeft), kCtrl), KeyConsumer::DropQuestion);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(send(press(KeyCode::Escape)), KeyConsumer::DropQuestion);
  // The reason is compared in full, so a change to that text in the routing has to be repeated
  // here.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"cancel drop: 任意键（模态）", "repaint"}));
}

// Looks at the calls only, not at the consumer. The whole list is compared, so an action that ran
// twice for one press would fail as well.
TEST_F(KeyRoutingTest, BoundChordsRunTheirActionsOncePerPress) {
  // The call field holds the one expected log entry, or null when the key must run nothing.
  struct Case {
    KeyInput key;
    std::uint32_t modifiers;
    const char* call;
  };
  // Shift+Backspace shows that going up belongs to the plain key only, and the repeated arrow that
  // holding a bound key does not run its action again.
  const Case cases[] = {
      {press(KeyCode::NumpadEnter), 0, "run Activate"},
      {press(KeyCode::NumpadEnter), kCtrl, "run OpenInNewTab"},
      {press(KeyCode::KeyT, "t"), kCtrl, "run NewTab"},
      {press(KeyCode::Backspace), 0, "run GoUp"},  // unbound Backspace goes up
      {press(KeyCode::Backspace), kShift, nullptr},
      {repeat(KeyCode::ArrowDown), 0, nullptr},
  };
  for (const Case& c : cases) {
    services.calls.clear();
    send(c.key, c.modifiers);
    // The null check has to come before the string is built, since a std::string must not be made
    // from a null pointer.
    EXPECT_EQ(services.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
  }
}

TEST_F(KeyRoutingTest, PaletteChordUnlessTheShortcutPageRecords) {
  services.open = {KeyLayer::Palette};
  // The palette is open and would take a plain key, so this result shows that the chord is matched
  // before the layer gets it.
  EXPECT_EQ(send(press(KeyCode::Comma, ","), kCtrl), KeyConsumer::PaletteChord);
  EXPECT_EQ(services.calls, std::vector<std::string>{"toggle palette"});
  services.capturing = true;
  EXPECT_EQ(send(press(KeyCode::Comma, ","), kCtrl), KeyConsumer::Palette);
  services.open.clear();
  services.capturing = false;
  services.calls.clear();
  // Control+L reports the same consumer but opens the location entry, so the calls are what tells
  // the two chords apart.
  EXPECT_EQ(send(press(KeyCode::KeyL), kCtrl), KeyConsumer::PaletteChord);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"location entry", "repaint"}));
}

// The quit binding quits from the palette on every page, the terms gate
// included; it is recorded while the shortcut page records, and a bare key
// bound to it still types into the query.
TEST_F(KeyRoutingTest, QuitChordQuitsFromThePaletteUnlessRecordedOrTyped) {
  services.open = {KeyLayer::Palette};
  EXPECT_EQ(send(press(KeyCode::KeyQ, "q"), kCtrl), KeyConsumer::KeyBinding);
  EXPECT_EQ(services.calls, std::vector<std::string>{"run QuitApp"});
  services.calls.clear();
  // Holding the chord must not quit again: the repeat falls through to the palette like any other
  // key.
  EXPECT_EQ(send(repeat(KeyCode::KeyQ), kCtrl), KeyConsumer::Palette);
  services.capturing = true;
  EXPECT_EQ(send(press(KeyCode::KeyQ, "q"), kCtrl), KeyConsumer::Palette);
  services.capturing = false;
  // Binds quitting to Q without modifiers. It is an assertion because the last send proves nothing
  // if the binding was refused.
  ASSERT_TRUE(store::set_key_binding(store::action_id(Action::QuitApp), store::chord_from_key(0, KeyCode::KeyQ)));
  EXPECT_EQ(send(press(KeyCode::KeyQ, "q")), KeyConsumer::Palette);
  const std::string to_palette = "layer " + std::to_string(int(KeyLayer::Palette));
  // One entry each for the repeat, the recorded chord and the bare letter, and no "run QuitApp"
  // among them.
  EXPECT_EQ(services.calls, (std::vector<std::string>{to_palette, to_palette, to_palette}));
}

TEST_F(KeyRoutingTest, TerminalTakesKeysButControlTab) {
  open_terminal_tab();
  EXPECT_EQ(send(press(KeyCode::KeyC, "c"), kCtrl | kShift), KeyConsumer::Terminal);
  // terminal_takes is still true here, so the chord must be picked out before the terminal gets to
  // keep it.
  EXPECT_EQ(send(press(KeyCode::Tab), kCtrl), KeyConsumer::KeyBinding);
  EXPECT_EQ(services.calls, std::vector<std::string>{"run NextTab"});
  // Keys the terminal lets go reach the bindings.
  services.terminal_takes = false;
  services.calls.clear();
  EXPECT_EQ(send(press(KeyCode::KeyW), kCtrl), KeyConsumer::KeyBinding);
  EXPECT_EQ(services.calls, std::vector<std::string>{"run CloseTab"});
  // Control+W is the shell's there, so Control+Shift+W closes the tab.
  services.calls.clear();
  EXPECT_EQ(send(press(KeyCode::KeyW), kCtrl | kShift), KeyConsumer::KeyBinding);
  EXPECT_EQ(services.calls, std::vector<std::string>{"run CloseTab"});
}

// Each Escape that nothing above wanted closes the newest toast; with none
// left it runs its binding again.
TEST_F(KeyRoutingTest, EscapeClosesTheNewestToastBeforeItsBinding) {
  // Pushed oldest first, so the front of the list is the older toast and closing the newest leaves
  // "older" there.
  push_toast(ui.toasts, ToastKind::Neutral, "older");
  push_toast(ui.toasts, ToastKind::Error, "newer");
  services.open = {KeyLayer::ContextMenu};
  EXPECT_EQ(send(press(KeyCode::Escape)), KeyConsumer::ContextMenu);  // an open layer first
  services.open.clear();
  // A held Escape closes nothing, so one long press cannot sweep away several toasts. Both are
  // still there after this and after the menu's Escape.
  EXPECT_EQ(send(repeat(KeyCode::Escape)), KeyConsumer::None);
  EXPECT_EQ(ui.toasts.toasts.size(), 2u);

  EXPECT_EQ(send(press(KeyCode::Escape)), KeyConsumer::Toast);
  ASSERT_EQ(ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(ui.toasts.toasts.front().message, "older");
  EXPECT_EQ(send(press(KeyCode::Escape)), KeyConsumer::Toast);
  EXPECT_TRUE(ui.toasts.toasts.empty());
  // Drops what the earlier keys logged, such as the context menu's, so that only the binding's
  // call is compared.
  services.calls.clear();
  EXPECT_EQ(send(press(KeyCode::Escape)), KeyConsumer::KeyBinding);
  EXPECT_EQ(services.calls, std::vector<std::string>{"run CancelOrClear"});
}

TEST_F(KeyRoutingTest, TypingOpensTheFilterUnlessVimTakesTheLetter) {
  // The letter that opens the filter is also its first character: the field holds "q" afterwards,
  // not an empty text.
  EXPECT_EQ(send(press(KeyCode::KeyQ, "q")), KeyConsumer::TypeToFilter);
  EXPECT_EQ(filter_focus_pane(ui), ui.focused_pane_id);
  EXPECT_EQ(active_tab(focused_pane(ui)).filter_field.text, "q");
  // With the filter focused, it takes the following keys itself.
  EXPECT_EQ(send(press(KeyCode::KeyW, "w")), KeyConsumer::PaneFilter);

  // Takes the keyboard away from the filter, which would otherwise go on taking letters before the
  // vim layer is asked.
  set_filter_focus_pane(ui, false, 0);
  store::vim_mode.set(true);
  EXPECT_EQ(send(press(KeyCode::KeyJ, "j")), KeyConsumer::VimLayer);
  // With vim mode on, a letter that vim refuses is dropped; it does not fall back to opening the
  // filter.
  services.vim_takes = false;
  EXPECT_EQ(send(press(KeyCode::KeyX, "x")), KeyConsumer::None);
  EXPECT_FALSE(filter_focus_pane(ui).has_value());

  // An open history drop-down takes the vim keys first, even in a terminal.
  open_terminal_tab();
  focused_pane(ui).history_open = true;
  // terminal_takes is still true and the terminal tab is active, so this result shows that the
  // drop-down is asked before the terminal.
  EXPECT_EQ(send(press(KeyCode::KeyJ, "j")), KeyConsumer::HistoryDropdownVim);
}

TEST_F(KeyRoutingTest, FocusFilterChordGivesThePaneFilterTheKeyboard) {
  // Reported as its own consumer, not as KeyBinding, and the focus moves to the filter of the
  // focused pane.
  EXPECT_EQ(send(press(KeyCode::KeyF, "f"), kCtrl), KeyConsumer::FocusFilter);
  EXPECT_EQ(filter_focus_pane(ui), ui.focused_pane_id);
}

}  // namespace
}  // namespace quorin::ui
