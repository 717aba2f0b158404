// The keyboard shortcuts and vim keys pages as the window drives them:
// recording, refusals, moved bindings, resets, peer jumps, rows and
// hit-tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/page_reset/settings_reset_slot.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using store::Action;
using EK = ElementKind;

// The same size goes into the palette, each click and each page frame, so the layout and the
// points tested against it agree.
constexpr std::uint32_t kPagesWindowWidth = 1280;
constexpr std::uint32_t kPagesWindowHeight = 800;

// Tests change bindings through the page and check them in the key store. Call frame() before
// reading a page's texts or any geometry measured from them: the texts are dereferenced unchecked.
class KeyPagesTest : public quorin::testing::HostedWindowTest {
 protected:
  KeyPagesTest() {
    open_window(dir.path().string());
    reset_keys();
    open_palette(palette(), fonts);
    palette().window_size = std::pair{kPagesWindowWidth, kPagesWindowHeight};
  }
  ~KeyPagesTest() override { reset_keys(); }
  // Bindings, vim tables and the vim mode switch outlive a single test. They are reset before and
  // after each one, or a chord moved by one test would read as modified in the next. A scope added
  // to the vim tables needs adding here too.
  static void reset_keys() {
    store::reset_key_map();
    for (auto scope : {store::VimScope::FileView, store::VimScope::Sidebar, store::VimScope::Palette}) {
      store::reset_vim_scope(scope);
    }
    store::vim_mode.set(false);
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  // Shapes the open page's texts as a frame would.
  void frame() {
    prepare_palette_paint(palette(), fonts, 0.016F);
    page_step(services, page_frame(), 0.016F);
  }
  // Computed anew on each call, because the rectangle depends on the palette's current state.
  Rect panel() { return palette_rect(palette(), kPagesWindowWidth, kPagesWindowHeight); }
  PageFrame page_frame() { return {panel(), kPagesWindowWidth, kPagesWindowHeight}; }
  SettingsElement hit(float x, float y) { return page_hit(palette(), page_frame(), x, y); }
  static std::uint8_t id(Action a) { return store::action_id(a); }

  // The shortcuts page on the action's row, recording.
  void record_for(Action action) {
    pages::KeyboardShortcuts::open_at(palette(), id(action));
    // Assigning a whole new capture drops anything left from an earlier recording. Tests then pass
    // chords straight to record_chord(), with no key events.
    palette().key_capture = KeyCapture{.active = true};
  }
  // The element is given directly, so no hit-test runs and the click's position keeps its default.
  // Tests for positions use hit() instead.
  bool click(const SettingsElement& e) {
    PaletteClick c;
    c.element = e;
    c.window_width = kPagesWindowWidth;
    c.window_height = kPagesWindowHeight;
    PaletteServices palette_services = default_palette_services(fonts, ctx);
    return handle_palette_click(ui, c, palette_services);
  }

  WindowPageServices services{ui, fonts, ctx};
};

TEST_F(KeyPagesTest, RefusedChordsKeepRecordingWithTheirReason) {
  struct Case {
    Action action;
    store::Chord chord;
    store::KeyBindingRejection why;
  };
  // Only the input is set, so this is a wheel turn without modifiers, which is what the last case
  // needs.
  store::Chord wheel;
  wheel.input = store::ChordInput::Wheel;
  const store::Chord key_t = store::chord_from_key(0, platform::KeyCode::KeyT);
  // A refusal depends on the action as well as the chord: NewTab may not take the primary click's
  // button, while PrimaryClick accepts no key.
  const std::vector<Case> cases = {
      {Action::NewTab, store::default_chord(id(Action::PrimaryClick)), store::KeyBindingRejection::ReservedButton},
      {Action::PrimaryClick, key_t, store::KeyBindingRejection::RoleNeedsButton},
      {Action::NewTab, wheel, store::KeyBindingRejection::BareWheel},
  };
  for (const Case& c : cases) {
    // Each case reopens the page on its own action, since a refused chord leaves the previous
    // recording running.
    record_for(c.action);
    const store::Chord before = store::key_binding(id(c.action));
    pages::KeyboardShortcuts::record_chord(palette(), c.chord);
    EXPECT_EQ(store::key_binding(id(c.action)), before);
    EXPECT_TRUE(palette().key_capture.active);
    ASSERT_EQ(palette().page<KeyboardShortcutsPage>()->refused, c.why);
    // The message is shaped text and appears only after a frame; the refusal reason itself is set
    // at once.
    frame();
    ASSERT_TRUE(palette().page<KeyboardShortcutsPage>()->texts->message);
    EXPECT_EQ(palette().page<KeyboardShortcutsPage>()->texts->message->text, store::key_binding_rejection_text(c.why));
  }
  // The pointer roles cannot be unbound.
  pages::KeyboardShortcuts::open_at(palette(), id(Action::PrimaryClick));
  const std::size_t row = palette().page<KeyboardShortcutsPage>()->selected;
  // The element carries the row's place in the list, not the action's id. That is why the selected
  // index is read after the page has opened on the action.
  click(element(EK::KeysUnbind, row));
  EXPECT_EQ(palette().page<KeyboardShortcutsPage>()->refused, store::KeyBindingRejection::CannotUnbind);
  EXPECT_TRUE(store::key_binding(id(Action::PrimaryClick)).bound());
}

TEST_F(KeyPagesTest, ATakenChordMovesAndTheOtherRowReadsUnbound) {
  record_for(Action::NewTab);
  // Read before recording, because the recording takes this chord away from CloseTab.
  const store::Chord taken = store::key_binding(id(Action::CloseTab));
  pages::KeyboardShortcuts::record_chord(palette(), taken);
  // An accepted chord ends the recording, even when it had to be taken from another action.
  EXPECT_FALSE(palette().key_capture.active);
  EXPECT_EQ(store::key_binding(id(Action::NewTab)), taken);
  frame();
  // These texts are indexed by action id, not by list position, so both rows are found without
  // knowing where the list shows them.
  const ShortcutsPageTexts& t = *palette().page<KeyboardShortcutsPage>()->texts;
  EXPECT_EQ(t.rows[id(Action::CloseTab)].chord.text, i18n::tr(i18n::TextId::keybind_unbound));
  EXPECT_FALSE(t.rows[id(Action::CloseTab)].bound);
  EXPECT_TRUE(t.rows[id(Action::NewTab)].modified);
  // "Default" gives the row its chord back, taking it from the other again.
  click(element(EK::KeysRestoreDefault, palette().page<KeyboardShortcutsPage>()->selected));
  EXPECT_TRUE(store::key_binding_is_default(id(Action::NewTab)));
}

TEST_F(KeyPagesTest, ResetAllRecordsOnlyAChange) {
  pages::KeyboardShortcuts::open_at(palette(), std::nullopt);
  // A parked reset of another page stays offered when nothing changes.
  store::park_settings_reset(store::take_settings_snapshot(store::SettingsPageKind::Look), 77);
  // All bindings are at their defaults, so this reset changes nothing and must not replace the
  // reset parked above.
  click(element(EK::KeysResetAll));
  EXPECT_TRUE(store::settings_reset_undo_offered(77, "look"));
  // One unbound action gives the next reset something to undo. Its own record then takes the place
  // of the parked one, and the "look" offer is gone.
  ASSERT_TRUE(store::unbind_key_binding(id(Action::NewTab)));
  click(element(EK::KeysResetAll));
  EXPECT_TRUE(store::key_binding_is_default(id(Action::NewTab)));
  EXPECT_FALSE(store::settings_reset_undo_offered(77, "look"));
  // The parked reset is not part of reset_keys(), so it is released here to keep it from later
  // tests.
  store::release_settings_reset();
}

TEST_F(KeyPagesTest, ShortcutsHitTestFollowsTheRowLayout) {
  record_for(Action::NewTab);
  // Recording was only a way to select the NewTab row; the layout is checked with the capture off.
  palette().key_capture = KeyCapture{};
  // A chord other than the default marks the row as modified, so it offers "Default" as well as
  // "Unbind".
  ASSERT_TRUE(store::set_key_binding(id(Action::NewTab), store::chord_from_key(platform::kModControl,
                                                                               platform::KeyCode::KeyY)));
  frame();
  const Rect p = panel();
  EXPECT_EQ(hit(p.x - 5, p.y + 5).kind, EK::Outside);
  EXPECT_EQ(hit(p.x + p.width - 10, p.y + 20).kind, EK::Close);
  EXPECT_EQ(hit(p.x + 20, p.y + 20).kind, EK::KeysBack);
  const Rect reset = key_page_reset_rect(palette().page<KeyboardShortcutsPage>()->texts->labels.reset_all, p);
  EXPECT_EQ(hit(reset.x + 3, reset.y + 3).kind, EK::KeysResetAll);
  EXPECT_EQ(hit(p.x + 40, p.y + 70).kind, EK::QueryField);
  // The selected row, wherever the list shows it.
  const KeyboardShortcutsPage& page = *palette().page<KeyboardShortcutsPage>();
  // The layout takes a position on screen, so the scroll offset is subtracted from the list index.
  const std::size_t n = page.selected - page.first_visible;
  const std::optional<ShortcutRowLayout> row = shortcut_row_layout(page, p, n);
  ASSERT_TRUE(row);
  ASSERT_EQ(row->action, id(Action::NewTab));
  ASSERT_TRUE(row->buttons.restore && row->buttons.unbind);
  EXPECT_EQ(hit(row->buttons.restore->x + 2, row->buttons.restore->y + 2).kind, EK::KeysRestoreDefault);
  EXPECT_EQ(hit(row->buttons.unbind->x + 2, row->buttons.unbind->y + 2).kind, EK::KeysUnbind);
  EXPECT_EQ(hit(row->row.x + 20, row->row.y + 10).kind, EK::KeysItemRow);
  const std::optional<Rect> peer = shortcut_status(*page.texts, *row, false).peer;
  ASSERT_TRUE(peer);
  EXPECT_EQ(hit(peer->x + 2, peer->y + 4).kind, EK::KeysVimPeer);
  // The next row is neither selected nor modified: no buttons.
  const std::optional<ShortcutRowLayout> next = shortcut_row_layout(page, p, n + 1);
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->buttons.restore || next->buttons.unbind);
}

TEST_F(KeyPagesTest, VimRowsGroupFilterAndFallBackToUnbound) {
  pages::VimKeys::open(services);
  VimKeysPage& page = *palette().page<VimKeysPage>();
  ASSERT_FALSE(page.rows.empty());
  EXPECT_EQ(page.rows.front().kind, VimKeysPage::RowKind::header);
  // Row 0 is a header and cannot be selected, so the selection starts on row 1.
  EXPECT_EQ(page.selected, 1U);
  const auto chords = std::ranges::count(page.rows, VimKeysPage::RowKind::chord, &VimKeysPage::Row::kind);
  // This count and the next belong to the scope the page opens in. Adding or removing a key in
  // that table means changing them.
  EXPECT_EQ(chords, 3);
  EXPECT_EQ(std::ranges::count(page.rows, VimKeysPage::RowKind::key, &VimKeysPage::Row::kind), 66);
  // A filter without matches still leaves one row, which holds the notice, so the list is never
  // empty here.
  rebuild_vim_keys_page(page, "zzzzqqq");
  ASSERT_EQ(page.rows.size(), 1U);
  EXPECT_EQ(page.rows.front().kind, VimKeysPage::RowKind::empty);
  // Up and Down skip the group headers.
  rebuild_vim_keys_page(page, "");
  // The filter rebuilt the rows, so the selection is put back on the first entry before stepping
  // down.
  page.selected = 1;
  for (int i = 0; i < 12; ++i) {
    pages::VimKeys::move_selection(palette(), 1);
    EXPECT_NE(page.rows[page.selected].kind, VimKeysPage::RowKind::header);
  }
  EXPECT_TRUE(pages::VimKeys::switch_scope(palette(), 1));
  // Repeating the same call reports that nothing changed.
  EXPECT_FALSE(pages::VimKeys::switch_scope(palette(), 1));
  EXPECT_EQ(std::ranges::count(palette().page<VimKeysPage>()->rows, VimKeysPage::RowKind::chord, &VimKeysPage::Row::kind),
            0);
}

TEST_F(KeyPagesTest, VimPageNotesHitTestAndPeerJump) {
  pages::VimKeys::open(services);
  frame();
  const Rect p = panel();
  // Vim mode is off: the hint pushes the rows down 26 px.
  const VimKeysPage& vim = *palette().page<VimKeysPage>();
  const float off_top = vim_rows_top(vim, p);
  // The rows' top follows the mode as soon as it is set, with no frame in between. The mode is
  // then switched back off so that the positions below match the texts shaped by frame().
  store::vim_mode.set(true);
  EXPECT_FLOAT_EQ(vim_rows_top(vim, p), off_top - 26);
  store::vim_mode.set(false);
  const Rect tab = *vim_scope_tab_rect(vim, p, 2);
  const SettingsElement on_tab = hit(tab.x + 2, tab.y + 2);
  EXPECT_EQ(on_tab.kind, EK::VimScopeTab);
  // The tab's index travels in the element's field a; 2 is the third tab.
  EXPECT_EQ(on_tab.a, 2);
  const std::optional<VimRowLayout> header = vim_row_layout(vim, p, 0);
  ASSERT_TRUE(header);
  // A header row takes no press of its own, so the point counts as plain panel.
  EXPECT_EQ(hit(header->row.x + 20, header->row.y + 10).kind, EK::Panel);
  const std::optional<VimRowLayout> first = vim_row_layout(vim, p, 1);
  ASSERT_TRUE(first && first->buttons.unbind);  // the selected row offers "Unbind"
  EXPECT_EQ(hit(first->buttons.unbind->x + 2, first->buttons.unbind->y + 2).kind, EK::VimUnbind);
  EXPECT_EQ(hit(first->row.x + 20, first->row.y + 10).kind, EK::VimItemRow);
  // The shortcuts page's vim chips open this page on the matching entry.
  palette().close<VimKeysPage>();
  pages::KeyboardShortcuts::open_at(palette(), id(Action::NewTab));
  click(element(EK::KeysVimPeer, palette().page<KeyboardShortcutsPage>()->selected));
  ASSERT_TRUE(palette().page<VimKeysPage>());
  // The jump replaces the shortcuts page instead of leaving both open.
  EXPECT_FALSE(palette().page<KeyboardShortcutsPage>());
  const VimKeysPage& page = *palette().page<VimKeysPage>();
  ASSERT_EQ(page.rows[page.selected].kind, VimKeysPage::RowKind::key);
  // Mapping the selected vim entry back to its action closes the circle: it must be the action
  // whose chip was pressed.
  const auto action = store::vim_equivalent_action(page.rows[page.selected].entry);
  ASSERT_TRUE(action);
  EXPECT_EQ(store::action_id(*action), id(Action::NewTab));
  // Checked before any further frame runs, so the flash still has its starting value.
  EXPECT_FLOAT_EQ(palette().flash, 1.2F);
}

}  // namespace
}  // namespace quorin::ui
