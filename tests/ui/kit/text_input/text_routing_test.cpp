/*
 * Tests how text reaches the one input that owns it. text_focus_kind picks that input by a fixed
 * order, edit_text_input acts on a key press with the pasteboard, and route_text_edit applies an
 * edit to the input's field and runs the owner's follow-up. The dialogs, the menu search and the
 * pane filter live in the window state, the others behind TextOwners, so a test opens the former
 * in ui and the latter in the recording owners. For the owners' inputs, route and key act on the
 * kind they are given: its field must be present, but it need not be open.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/window/window_event.h"
#include "text/pinned_fonts.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/views/file_view/terminal_session.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/text_routing/route_text_edit.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/text_routing/text_focus.h"
#include "ui/window/text_routing/text_input_keys.h"
#include "ui/kit/text_input/text_owners_stub.h"
#include "ui/views/file_view/tab_context.h"
#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using FocusKind = TextFocusKind;
using E = TextEdit::Kind;
using platform::KeyCode;

using quorin::testing::kCtrl;

// Owners whose inputs a case opens; their insert handlers insert into their
// field as the real owners do, and every follow-up is recorded.
class RecordingOwners : public quorin::testing::TextOwnersStub {
 public:
  explicit RecordingOwners(text::FontContext& fonts) : fonts_(fonts) {}

  // Decides only who takes the text; a kind can be open here without having a field, which is
  // enough for the order tests.
  std::set<FocusKind> open;
  // A map keeps references to its entries valid when another kind is added, so a test may hold on
  // to a field.
  std::map<FocusKind, text::TextField> fields;
  std::optional<InlineEditor> rename;
  bool sub_page = false;
  // Follow-ups in the order they ran; a test that loops over cases clears it between them.
  std::vector<std::string> calls;

  // The rename editor counts as open in two ways: named in the set, or because an editor exists.
  bool takes_text(FocusKind kind) const override {
    return open.contains(kind) || (kind == FocusKind::RenameEditor && rename.has_value());
  }
  // A kind without an entry gives null, like an owner whose input is closed.
  text::TextField* field(FocusKind kind) override {
    const auto it = fields.find(kind);
    return it == fields.end() ? nullptr : &it->second;
  }
  InlineEditor* rename_editor() override { return rename ? &*rename : nullptr; }
  bool palette_sub_page_field() const override { return sub_page; }
  // A fixed start of the text, so that a click's x can be worked out as 10 plus an offset within
  // the layout.
  std::optional<float> field_text_x(FocusKind, float, float) const override { return 10.0F; }

  void batch_rename_recompute() override { log("recompute"); }
  bool palette_query_input(std::string_view s) override { return handle("palette input", FocusKind::PaletteQuery, s); }
  void palette_reset_scroll_target() override { log("reset scroll"); }
  void palette_query_changed() override { log("query changed"); }
  bool sidebar_input_insert(std::string_view s) override {
    return handle("sidebar input", FocusKind::SidebarEditor, s);
  }
  void sidebar_input_edited() override { log("sidebar edited"); }
  bool sidebar_filter_insert(std::string_view s) override {
    return handle("sidebar filter", FocusKind::SidebarFilter, s);
  }
  void sidebar_refilter() override { log("refilter"); }
  bool find_bar_input(std::string_view s) override { return handle("find", FocusKind::FindBar, s); }
  bool activity_search_input(std::string_view s) override { return handle("activity", FocusKind::ActivitySearch, s); }

 private:
  void log(std::string call) { calls.push_back(std::move(call)); }
  // Logs before inserting, so a call shows up even if the insert changes nothing, and quotes the
  // text so that an empty one is visible as ''. The kind must have an entry in fields, as the
  // pointer is not checked.
  bool handle(const std::string& name, FocusKind kind, std::string_view s) {
    log(name + " '" + std::string(s) + "'");
    return text::insert_text(*field(kind), s, fonts_);
  }
  text::FontContext& fonts_;
};

using quorin::testing::press;

class TextRoutingTest : public ::testing::Test {
 protected:
  // The caret ends up behind the inserted text, with nothing selected; cases that delete forward
  // rely on that.
  text::TextField field_with(std::string_view s) {
    text::TextField f = text::new_text_field(fonts);
    text::insert_text(f, s, fonts);
    return f;
  }
  // Hands over a ready edit, without a key press or the pasteboard.
  bool route(FocusKind kind, const TextEdit& edit) { return route_text_edit(routing, kind, edit); }
  // Takes the path of a real key press, including the shortcuts that read or write the pasteboard.
  bool key(FocusKind kind, const platform::KeyInput& k, std::uint32_t modifiers = 0) {
    return edit_text_input(routing, kind, k, modifiers, pasteboard);
  }
  void open_menu() {
    std::vector<MenuItem> items;
    // Two of the names begin with "Co", so a search for "co" narrows the list without emptying it.
    for (const char* name : {"Open", "Copy", "Cut", "Compress", "Delete"}) {
      items.push_back(push_enabled_menu_item(fonts, name, name));
    }
    ui.context_menu.texts = shape_context_menu_texts(fonts);
    show_menu(ui.context_menu, std::move(items), 100, 100);
  }

  // The order of these members matters: ui is made from tabs, owners keeps a reference to fonts,
  // and routing ties all four together, so each must be built after what it uses.
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext tabs;
  UiState ui = new_ui_state(tabs, "/nowhere", {}, 800.0F);
  RecordingOwners owners{fonts};
  TextRouting routing{ui, owners, fonts, tabs};
  // Everything written to the pasteboard; as long as it is empty, no copy or cut has given
  // anything away.
  std::vector<std::string> copied;
  // No value stands for a clipboard without text.
  std::optional<std::string> clipboard;
  // Both functions look at the fixture when they are called, so a test can change the clipboard
  // between two key presses.
  TextPasteboard pasteboard{.read = [this] { return clipboard; },
                            .write = [this](const std::string& s) { copied.push_back(s); }};
};

// Pairs of open inputs: the first of the fixed order takes the text.
TEST_F(TextRoutingTest, TheFirstOpenInputInTheFixedOrderTakesTheText) {
  struct Case {
    std::set<FocusKind> open;
    bool filter_focus;
    FocusKind expected;
  };
  // The rows form a chain: the loser of one row is the winner of a later one, which ties the whole
  // order together with few cases. The pane filter has its own flag and sits between the palette,
  // which beats it, and the sidebar editor, which it beats.
  const std::vector<Case> cases = {
      {{FocusKind::BatchRenameField, FocusKind::RenameEditor}, false, FocusKind::BatchRenameField},
      {{FocusKind::RenameEditor, FocusKind::ArchivePassword}, false, FocusKind::RenameEditor},
      {{FocusKind::ArchivePassword, FocusKind::HidePattern}, false, FocusKind::ArchivePassword},
      {{FocusKind::HidePattern, FocusKind::BookmarkFormField}, false, FocusKind::HidePattern},
      {{FocusKind::BookmarkFormField, FocusKind::BookmarksPopupSearch}, false, FocusKind::BookmarkFormField},
      {{FocusKind::BookmarksPopupSearch, FocusKind::PaletteQuery}, false, FocusKind::BookmarksPopupSearch},
      {{FocusKind::PaletteQuery}, true, FocusKind::PaletteQuery},
      {{FocusKind::SidebarEditor}, true, FocusKind::PaneFilter},
      {{FocusKind::SidebarEditor, FocusKind::SidebarFilter}, false, FocusKind::SidebarEditor},
      {{FocusKind::SidebarFilter, FocusKind::ActivitySearch}, false, FocusKind::SidebarFilter},
      {{FocusKind::ActivitySearch, FocusKind::FindBar}, false, FocusKind::ActivitySearch},
      {{FocusKind::FindBar, FocusKind::PreviewPassword}, false, FocusKind::FindBar},
      {{FocusKind::PreviewPassword, FocusKind::PageJump}, false, FocusKind::PreviewPassword},
      {{FocusKind::PageJump}, false, FocusKind::PageJump},
      {{}, false, FocusKind::None},
  };
  for (const Case& c : cases) {
    owners.open = c.open;
    // The dialogs are read from the window state and not from the owners. Both flags are set in
    // each pass, as the same ui serves all the cases and a dialog left open would win the next
    // one.
    ui.archive_password_dialog.open = c.open.contains(FocusKind::ArchivePassword);
    ui.hide_pattern_dialog.open = c.open.contains(FocusKind::HidePattern);
    set_filter_focus_pane(ui, c.filter_focus, 1);
    EXPECT_EQ(text_focus_kind(ui, owners), c.expected) << static_cast<int>(c.expected);
  }
}

// The folder picker comes before the palette: its filter box or nothing;
// an open context menu comes before the palette too, and with its
// type-to-search off nothing takes the text.
TEST_F(TextRoutingTest, ThePickerAndTheMenuShutOutTheInputsBelowThem) {
  // Both would take text on their own, so None below shows that the picker stops the search for an
  // owner instead of passing it on.
  owners.open = {FocusKind::PaletteQuery, FocusKind::SidebarFilter};
  ui.picker = PickerPane{.pane = testing::make_pane(7), .view_rect = Rect{0, 0, 300, 200}};
  EXPECT_EQ(text_focus_kind(ui, owners), FocusKind::None);
  // 7 is the id the picker's pane was made with; the focus has to name that pane for its filter
  // box to count.
  set_filter_focus_pane(ui, true, 7);
  EXPECT_EQ(text_focus_kind(ui, owners), FocusKind::PaneFilter);
  ui.picker.reset();

  open_menu();
  EXPECT_EQ(text_focus_kind(ui, owners), FocusKind::MenuSearch);
  // The menu is still open, so it keeps shutting out the palette even though it has no search to
  // offer.
  ui.context_menu.no_search_row = true;
  EXPECT_EQ(text_focus_kind(ui, owners), FocusKind::None);
  // Naming the kind directly does not get round this: the edit is refused as well.
  EXPECT_FALSE(route(FocusKind::MenuSearch, TextEdit::insert("a")));
  EXPECT_EQ(focused_text_input(ui, owners), TextInputOwner{});
}

// Each owner's follow-up runs after the edits that changed its field, and
// only then.
TEST_F(TextRoutingTest, FollowUpsRunPerEditAndKind) {
  struct Case {
    FocusKind kind;
    TextEdit edit;
    std::string text;  // the field afterwards (it starts as "ab", nothing selected)
    std::vector<std::string> calls;
    // On a palette sub-page the same edit still changes the field, but neither the scroll target
    // nor the query is touched.
    bool sub_page = false;
  };
  // Where an owner has an insert handler, an insert goes through it and the log holds the typed
  // text. Other edits are applied first and followed up afterwards. A composition leaves the text
  // alone, so the palette resets its scroll but does not report a changed query.
  const std::vector<Case> cases = {
      {FocusKind::BatchRenameField, TextEdit::insert("x"), "abx", {"recompute"}},
      {FocusKind::BatchRenameField, TextEdit::of(E::delete_forward), "ab", {}},  // at the end: no change
      {FocusKind::BatchRenameField, TextEdit::move(text::CaretMove::left, false), "ab", {}},
      {FocusKind::PaletteQuery, TextEdit::insert("x"), "abx", {"palette input 'x'"}},
      {FocusKind::PaletteQuery, TextEdit::of(E::backspace), "a", {"reset scroll", "query changed"}},
      {FocusKind::PaletteQuery, TextEdit::of(E::backspace), "a", {}, true},
      {FocusKind::PaletteQuery, TextEdit::preedit("n"), "ab", {"reset scroll"}},
      {FocusKind::PaletteQuery, TextEdit::preedit("n"), "ab", {}, true},
      {FocusKind::SidebarEditor, TextEdit::insert("x"), "abx", {"sidebar input 'x'"}},
      {FocusKind::SidebarEditor, TextEdit::of(E::backspace), "a", {"sidebar edited"}},
      {FocusKind::SidebarEditor, TextEdit::of(E::delete_forward), "ab", {}},  // at the end: no change
      {FocusKind::SidebarFilter, TextEdit::insert("x"), "abx", {"sidebar filter 'x'"}},
      {FocusKind::SidebarFilter, TextEdit::of(E::backspace), "a", {"refilter"}},
      {FocusKind::FindBar, TextEdit::insert("x"), "abx", {"find 'x'"}},
      {FocusKind::ActivitySearch, TextEdit::insert("x"), "abx", {"activity 'x'"}},
      {FocusKind::ActivitySearch, TextEdit::of(E::backspace), "a", {}},
      {FocusKind::BookmarksPopupSearch, TextEdit::insert("x"), "abx", {}},
      {FocusKind::BookmarkFormField, TextEdit::of(E::select_all), "ab", {}},
  };
  for (const Case& c : cases) {
    // Clearing comes first because emplace leaves an existing entry as it is, and the text of the
    // previous case would remain.
    owners.fields.clear();
    owners.fields.emplace(c.kind, field_with("ab"));
    owners.sub_page = c.sub_page;
    owners.calls.clear();
    route(c.kind, c.edit);
    EXPECT_EQ(owners.fields.at(c.kind).text, c.text) << static_cast<int>(c.kind);
    EXPECT_EQ(owners.calls, c.calls) << static_cast<int>(c.kind) << " edit " << static_cast<int>(c.edit.kind);
  }
}

// A cut takes the selection through the owner's insert handler with an
// empty text; with nothing selected it takes nothing.
TEST_F(TextRoutingTest, DeletingTheSelectionGoesThroughTheInsertHandlers) {
  owners.fields.emplace(FocusKind::SidebarFilter, field_with("abc"));
  // Nothing is selected yet, so the handler must not even be called; the log stays empty.
  EXPECT_FALSE(route(FocusKind::SidebarFilter, TextEdit::of(E::delete_selection)));
  EXPECT_EQ(owners.fields.at(FocusKind::SidebarFilter).text, "abc");
  EXPECT_TRUE(owners.calls.empty());
  route(FocusKind::SidebarFilter, TextEdit::of(E::select_all));
  // Inserting an empty text over the selection is what removes it.
  EXPECT_TRUE(route(FocusKind::SidebarFilter, TextEdit::of(E::delete_selection)));
  EXPECT_EQ(owners.fields.at(FocusKind::SidebarFilter).text, "");
  // A single entry: selecting all has no follow-up of its own.
  EXPECT_EQ(owners.calls, std::vector<std::string>{"sidebar filter ''"});
}

TEST_F(TextRoutingTest, ThePageFieldTakesDigitsOnlyAndNoComposition) {
  owners.fields.emplace(FocusKind::PageJump, text::new_text_field(fonts));
  // Letters are dropped one by one while digits are appended, so a, 1, b, 2 leaves "12".
  for (const char* typed : {"a", "1", "b", "2"}) route(FocusKind::PageJump, TextEdit::insert(typed));
  EXPECT_EQ(owners.fields.at(FocusKind::PageJump).text, "12");
  EXPECT_FALSE(route(FocusKind::PageJump, TextEdit::insert("x")));
  EXPECT_FALSE(route(FocusKind::PageJump, TextEdit::preedit("san")));
  EXPECT_TRUE(owners.fields.at(FocusKind::PageJump).preedit.empty());
}

// Typing into a focused filter box filters its tab; Backspace in an empty
// box changes nothing.
TEST_F(TextRoutingTest, ThePaneFilterFiltersItsTab) {
  set_filter_focus_pane(ui, true, 1);
  // The filter's field belongs to the tab, which is why this test puts nothing into the owners.
  // Being a reference, tab shows the state after each key.
  const Tab& tab = active_tab(focused_pane_ro(ui));
  EXPECT_TRUE(key(FocusKind::PaneFilter, press(KeyCode::KeyQ, "q")));
  EXPECT_EQ(tab.filter_field.text, "q");
  EXPECT_EQ(tab.filter_text, "q");
  EXPECT_TRUE(key(FocusKind::PaneFilter, press(KeyCode::Backspace)));
  // The applied filter follows the field in both directions, also back to empty.
  EXPECT_EQ(tab.filter_text, "");
  // False tells the caller that the key had no effect here.
  EXPECT_FALSE(key(FocusKind::PaneFilter, press(KeyCode::Backspace)));
  EXPECT_FALSE(route(FocusKind::PaneFilter, TextEdit::of(E::delete_forward)));
}

// Type "co" into a menu's search: the list narrows to the matches, the best
// one highlighted; select all and Backspace empty it again. Copy and cut
// take nothing from it: the pasteboard and the search stay as they are.
TEST_F(TextRoutingTest, TheMenuSearchNarrowsTheListAndCutTakesNothing) {
  open_menu();
  const FocusKind kind = text_focus_kind(ui, owners);
  ASSERT_EQ(kind, FocusKind::MenuSearch);
  key(kind, press(KeyCode::KeyC, "c"));
  key(kind, press(KeyCode::KeyO, "o"));
  const ContextMenu& menu = ui.context_menu;
  EXPECT_EQ(menu.search.text, "co");
  EXPECT_EQ(menu.search.display, "co");
  // Kept to show below that a refused cut does not filter the list again.
  const std::size_t matches = menu.visible.size();
  EXPECT_LT(matches, menu.items.size());
  // The highlight is a path of row indexes; its first entry is an index into items, not into the
  // narrowed list.
  ASSERT_TRUE(menu.highlight);
  EXPECT_EQ(menu.items[menu.highlight->front()].text.substr(0, 2), "Co");

  // Selects the search text, so that copy and cut are refused although there is something to take.
  EXPECT_TRUE(key(kind, press(KeyCode::KeyA), kCtrl));
  EXPECT_FALSE(key(kind, press(KeyCode::KeyC), kCtrl));
  EXPECT_FALSE(key(kind, press(KeyCode::KeyX), kCtrl));
  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(menu.search.text, "co");
  EXPECT_EQ(menu.visible.size(), matches);

  // The whole text is still selected, so one Backspace removes both letters.
  EXPECT_TRUE(key(kind, press(KeyCode::Backspace)));
  EXPECT_EQ(menu.search.text, "");
  // An empty search shows all rows again in their normal order, with none highlighted.
  EXPECT_EQ(menu.visible, menu.order);
  EXPECT_FALSE(menu.highlight);
}

// A password gives nothing to copy or cut; pasting into any field turns
// bytes that are not UTF-8 into U+FFFD.
TEST_F(TextRoutingTest, PasswordsGiveNothingAwayAndPastesAreMadeUtf8) {
  ArchivePasswordDialog& dialog = ui.archive_password_dialog;
  dialog.open = true;
  text::insert_text(dialog.password, "hunter2", fonts);
  // Selecting is allowed in a password; only taking the selection out is refused.
  EXPECT_TRUE(key(FocusKind::ArchivePassword, press(KeyCode::KeyA), kCtrl));
  EXPECT_FALSE(key(FocusKind::ArchivePassword, press(KeyCode::KeyC), kCtrl));
  EXPECT_FALSE(key(FocusKind::ArchivePassword, press(KeyCode::KeyX), kCtrl));
  // The edit that a cut would use is refused too, so the password stays whole even without going
  // through the keys.
  EXPECT_FALSE(route(FocusKind::ArchivePassword, TextEdit::of(E::delete_selection)));
  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(dialog.password.text, "hunter2");
  EXPECT_FALSE(ime_wanted(routing));
  // The archive password comes before the hide pattern in the fixed order. Left open, it would
  // keep the focus and the input method would stay off below.
  close_archive_password_dialog(dialog);

  HidePatternDialog& hide = ui.hide_pattern_dialog;
  hide.open = true;
  hide.pattern = field_with("ab");
  EXPECT_TRUE(ime_wanted(routing));
  EXPECT_TRUE(key(FocusKind::HidePattern, press(KeyCode::KeyA), kCtrl));
  // The cut also empties the field, so the paste below starts from nothing.
  EXPECT_TRUE(key(FocusKind::HidePattern, press(KeyCode::KeyX), kCtrl));
  EXPECT_EQ(copied, std::vector<std::string>{"ab"});
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
  clipboard = std::string("a\xff" "b");
  EXPECT_TRUE(key(FocusKind::HidePattern, press(KeyCode::KeyV), kCtrl));
  // The single bad byte becomes the three bytes EF BF BD, the UTF-8 form of U+FFFD; its neighbours
  // are kept.
  EXPECT_EQ(hide.pattern.text, "a\xEF\xBF\xBD" "b");
  clipboard.reset();
  // With no clipboard text there is nothing to paste, and the key reports no change.
  EXPECT_FALSE(key(FocusKind::HidePattern, press(KeyCode::KeyV), kCtrl));
}

// A preview's password field gives nothing away either, even when its owner
// hands over a field that is not marked secret.
TEST_F(TextRoutingTest, APreviewPasswordIsNeverCopiedCutOrComposed) {
  owners.open = {FocusKind::PreviewPassword};
  // An ordinary field, not marked secret: the refusals below can only come from the kind of input.
  owners.fields.emplace(FocusKind::PreviewPassword, field_with("s3cret"));
  const text::TextField& field = owners.fields.at(FocusKind::PreviewPassword);
  EXPECT_TRUE(key(FocusKind::PreviewPassword, press(KeyCode::KeyA), kCtrl));
  EXPECT_FALSE(key(FocusKind::PreviewPassword, press(KeyCode::KeyC), kCtrl));
  EXPECT_FALSE(key(FocusKind::PreviewPassword, press(KeyCode::KeyX), kCtrl));
  EXPECT_FALSE(route(FocusKind::PreviewPassword, TextEdit::of(E::delete_selection)));
  EXPECT_FALSE(route(FocusKind::PreviewPassword, TextEdit::preedit("ni")));
  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(field.text, "s3cret");
  EXPECT_TRUE(field.preedit.empty());
  // Editing still works: the refused cut left everything selected, so one Backspace clears the
  // field.
  EXPECT_TRUE(key(FocusKind::PreviewPassword, press(KeyCode::Backspace)));
  EXPECT_EQ(field.text, "");
}

// The input method is on for every input that takes text but the two
// password fields, and for the focused tab's terminal while its shell runs.
TEST_F(TextRoutingTest, TheInputMethodIsOnForEveryInputButThePasswords) {
  // Walks the enum by number from 0 up to BookmarkFormField, so a kind with a higher value is not
  // covered by this loop.
  for (int code = 0; code <= static_cast<int>(FocusKind::BookmarkFormField); ++code) {
    const auto kind = static_cast<FocusKind>(code);
    // Closes whatever the previous pass opened, since an input earlier in the order would
    // otherwise take the focus from this one.
    owners.open.clear();
    owners.fields.clear();
    owners.rename.reset();
    close_menu_if_open(ui.context_menu);
    ui.archive_password_dialog.open = ui.hide_pattern_dialog.open = false;
    set_filter_focus_pane(ui, false, 1);
    switch (kind) {
      case FocusKind::RenameEditor: owners.rename = new_inline_editor({1, 2, 3}, "a", fonts); break;
      case FocusKind::MenuSearch: open_menu(); break;
      case FocusKind::PaneFilter: set_filter_focus_pane(ui, true, 1); break;
      case FocusKind::ArchivePassword: ui.archive_password_dialog.open = true; break;
      case FocusKind::HidePattern: ui.hide_pattern_dialog.open = true; break;
      // The remaining kinds live behind the owners and need both the open mark and a field.
      default:
        owners.open = {kind};
        owners.fields.emplace(kind, field_with("a"));
    }
    // Stops the test on a mismatch, as the next check would then be about a different input.
    ASSERT_EQ(text_focus_kind(ui, owners), kind);
    EXPECT_EQ(ime_wanted(routing), kind != FocusKind::ArchivePassword && kind != FocusKind::PreviewPassword) << code;
  }
  owners.open.clear();
  EXPECT_FALSE(ime_wanted(routing));

  // No input is open from here on, so the answer depends on the terminal alone.
  Tab& tab = active_tab(focused_pane(ui));
  tab.terminal = std::make_unique<TerminalSession>(new_terminal_session({}, "/"));
  tab.terminal->state = SessionState::Running;
  EXPECT_TRUE(ime_wanted(routing));
  // The open key reference turns the input method off although the shell still runs.
  ui.key_reference.open = true;
  EXPECT_FALSE(ime_wanted(routing));
  ui.key_reference.open = false;
  tab.terminal->state = SessionState::Exited;
  EXPECT_FALSE(ime_wanted(routing));
}

TEST_F(TextRoutingTest, TheRenameEditorSelectsItsWholeNameAndEditsClearItsError) {
  owners.rename = new_inline_editor({1, 2, 3}, "report.txt", fonts);
  owners.rename->error = true;
  // Moves the caret first, so that the selection checked below comes from select all and not from
  // how the editor was opened.
  text::move_caret(owners.rename->field, text::CaretMove::left, false);
  EXPECT_TRUE(route(FocusKind::RenameEditor, TextEdit::of(E::select_all)));
  // All 10 characters of "report.txt" are selected, the extension included.
  EXPECT_EQ(text::selection(owners.rename->field), (std::pair<std::size_t, std::size_t>{0, 10}));
  EXPECT_TRUE(owners.rename->field.view_at_start);
  // Selecting changes no text, so the error stays until the insert below replaces the name.
  EXPECT_TRUE(owners.rename->error);
  EXPECT_TRUE(route(FocusKind::RenameEditor, TextEdit::insert("notes")));
  EXPECT_EQ(owners.rename->field.text, "notes");
  EXPECT_FALSE(owners.rename->error);
}

// A click puts the caret under the pointer and starts a drag selection; a
// click while the input method composes keeps the caret but still makes
// the field the clicked one.
TEST_F(TextRoutingTest, ClicksPlaceTheCaretUnlessTheFieldComposes) {
  owners.fields.emplace(FocusKind::BookmarkFormField, field_with("hello"));
  text::TextField& f = owners.fields.at(FocusKind::BookmarkFormField);
  const PaneArea area{Rect{0, 0, 800, 600}, 800, 600};
  // The text starts at 10, and the click lands 1 px past the first letter's right edge, so the
  // nearest caret position is 1.
  text_field_click(routing, FocusKind::BookmarkFormField, area, 10 + text::x_of_index(f.layout, 1) + 1, 0);
  EXPECT_EQ(f.caret, 1u);
  // The anchor sits with the caret: the click selects nothing yet, but a drag will select from
  // here.
  EXPECT_EQ(f.anchor, 1u);
  EXPECT_TRUE(f.pointer_selecting);
  EXPECT_EQ(ui.keyboard.last_clicked_input, FocusKind::BookmarkFormField);
  // The drag passes no kind; the last clicked input tells which field it extends. 500 lies beyond
  // the text, so the caret stops at its end, 5.
  EXPECT_TRUE(text_field_drag(routing, area, 500, 0));
  EXPECT_EQ(text::selection(f), (std::pair<std::size_t, std::size_t>{1, 5}));
  EXPECT_TRUE(end_text_field_drag(routing));
  EXPECT_EQ(ui.keyboard.last_clicked_input, FocusKind::None);
  // Ending the drag forgot the field, so further pointer moves have nothing to extend.
  EXPECT_FALSE(text_field_drag(routing, area, 10, 0));

  owners.fields.emplace(FocusKind::FindBar, field_with("hello"));
  text::TextField& composing = owners.fields.at(FocusKind::FindBar);
  text::set_preedit(composing, "ni", fonts);
  // x = 10 is the start of the text and would move the caret to 0; it stays at 5, behind "hello".
  text_field_click(routing, FocusKind::FindBar, area, 10, 0);
  EXPECT_EQ(composing.caret, 5u);
  EXPECT_FALSE(composing.pointer_selecting);
  EXPECT_EQ(ui.keyboard.last_clicked_input, FocusKind::FindBar);
  // Only the fields the key handler asks about count as composing.
  EXPECT_FALSE(focused_field_composing(routing, FocusKind::FindBar));
  owners.fields.emplace(FocusKind::SidebarEditor, field_with(""));
  text::set_preedit(owners.fields.at(FocusKind::SidebarEditor), "ni", fonts);
  EXPECT_TRUE(focused_field_composing(routing, FocusKind::SidebarEditor));
}

}  // namespace
}  // namespace quorin::ui
