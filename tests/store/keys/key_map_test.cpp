/*
 * Tests the live key map: its defaults, the rules for changing a slot, lookup by chord and the
 * repair of a loaded table. A slot holds at most one chord, and setting a chord that another slot
 * holds takes it away from there and reports that slot. An edit that breaks a rule is refused
 * without any change, whereas loading a whole table mends the slots at fault. The map outlives a
 * test, so the fixture resets it on both sides.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "platform/window/window_event.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "support/test_keys.h"

namespace quorin::store {
namespace {

using platform::KeyCode;

using quorin::testing::kCtrl;
using quorin::testing::kShift;
using quorin::testing::kAlt;
using quorin::testing::kSuper;

constexpr std::uint8_t slot(Action a) { return action_id(a); }

Chord key(std::uint32_t mods, KeyCode code) { return chord_from_key(mods, code); }
// Kind 0 is the primary button, 1 the right one, 2 the middle one, and 5 an other button that is
// identified by its number.
Chord button(std::uint16_t kind, std::uint16_t number = 0) { return chord_from_button(0, kind, number); }
// The false flag selects the vertical wheel.
Chord wheel(std::uint32_t mods) { return chord_from_wheel(mods, false); }

class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_key_map(); }
  void TearDown() override { reset_key_map(); }
};

TEST_F(KeyMapTest, DefaultsUseControlForSuperAndNoChordTwice) {
  std::set<std::string> seen;
  for (std::uint8_t s = 0; s < kActionCount; ++s) {
    const Chord c = default_chord(s);
    // The cast makes a failure print a number, since a std::uint8_t would be streamed as a
    // character.
    ASSERT_TRUE(c.bound()) << int(s);
    EXPECT_EQ(c.cmd, 0) << int(s);
    // A false result means that the rules raise no objection to the chord in this slot.
    EXPECT_FALSE(check_key_binding(default_key_bindings(), s, c)) << int(s);
    // Chords are compared through their configuration text, so this also catches two defaults that
    // the file could not tell apart.
    EXPECT_TRUE(seen.insert(chord_config_text(c)).second) << "clash at " << int(s) << ": " << chord_config_text(c);
    EXPECT_EQ(action_for_chord(c), s);
  }
  KeyBindings repaired = default_key_bindings();
  // Repair must leave a sound table as it is, or loading would alter bindings that break no rule.
  repair_key_bindings(repaired);
  EXPECT_EQ(repaired, default_key_bindings());
  // The former command-key bindings sit on Control beside the ones that
  // used Control already.
  EXPECT_EQ(action_for_chord(key(kCtrl, KeyCode::KeyN)), slot(Action::NewWindow));
  EXPECT_EQ(action_for_chord(key(kCtrl | kShift, KeyCode::KeyN)), slot(Action::NewFolder));
  // The trash, history, parent folder and hidden items follow the Linux
  // desktop, and the keyboard reaches the secondary button's menu.
  EXPECT_EQ(action_for_chord(key(0, KeyCode::Delete)), slot(Action::Delete));
  EXPECT_EQ(action_for_chord(key(kShift, KeyCode::Delete)), slot(Action::DeletePermanent));
  EXPECT_EQ(action_for_chord(key(kAlt, KeyCode::ArrowLeft)), slot(Action::GoBack));
  EXPECT_EQ(action_for_chord(key(kAlt, KeyCode::ArrowUp)), slot(Action::GoUp));
  EXPECT_EQ(action_for_chord(key(kCtrl, KeyCode::KeyH)), slot(Action::ToggleHidden));
  // The slot of ContextMenu holds the right mouse button by default, yet Shift+F10 and the menu
  // key find the action too. Lookup therefore knows more chords for it than the one in its slot.
  EXPECT_EQ(action_for_chord(key(kShift, KeyCode::F10)), slot(Action::ContextMenu));
  EXPECT_EQ(action_for_chord(key(0, KeyCode::ContextMenu)), slot(Action::ContextMenu));
  // Super is not an alias of Control: Ctrl+T belongs to NewTab, while Super+T finds nothing.
  EXPECT_EQ(action_for_chord(key(kSuper, KeyCode::KeyT)), std::nullopt);
}

TEST_F(KeyMapTest, RejectionCodes) {
  struct Case {
    const char* what;
    Action action;
    Chord chord;
    KeyBindingRejection expected;
  };
  const Case cases[] = {
      {"right button on an ordinary action", Action::NewTab, button(1), KeyBindingRejection::ReservedButton},
      {"with modifiers it is still that button", Action::NewTab, chord_from_button(kShift, 1, 0),
       KeyBindingRejection::ReservedButton},
      {"right button on the other pointer role", Action::PrimaryClick, button(1), KeyBindingRejection::ReservedButton},
      {"a key on a pointer role", Action::ContextMenu, key(0, KeyCode::KeyM), KeyBindingRejection::RoleNeedsButton},
      {"a wheel on a pointer role", Action::PrimaryClick, wheel(kCtrl), KeyBindingRejection::RoleNeedsButton},
      {"a key on a wheel gesture", Action::WheelCycleView, key(kCtrl, KeyCode::KeyK),
       KeyBindingRejection::WheelNeedsWheel},
      {"the bare wheel on a gesture", Action::WheelZoomUi, wheel(0), KeyBindingRejection::BareWheel},
      {"the bare wheel on an ordinary action", Action::NewTab, chord_from_wheel(0, true), KeyBindingRejection::BareWheel},
  };
  for (const Case& c : cases) {
    // The table and the revision are noted before the attempt, because a refused binding must
    // leave both untouched.
    const auto before = copy_key_map();
    const auto revision = key_map_revision();
    const auto result = set_key_binding(slot(c.action), c.chord);
    ASSERT_FALSE(result.has_value()) << c.what;
    EXPECT_EQ(result.error(), c.expected) << c.what;
    EXPECT_EQ(copy_key_map(), before) << c.what;
    EXPECT_EQ(key_map_revision(), revision) << c.what;
  }
  const auto unbind = unbind_key_binding(slot(Action::ContextMenu));
  ASSERT_FALSE(unbind.has_value());
  EXPECT_EQ(unbind.error(), KeyBindingRejection::CannotUnbind);
  EXPECT_FALSE(unbind_key_binding(slot(Action::PrimaryClick)).has_value());
}

TEST_F(KeyMapTest, RejectionMessagesAreTheUiTexts) {
  const testing::EnglishTexts english;
  EXPECT_EQ(key_binding_rejection_text(KeyBindingRejection::CannotUnbind),
            "Selection / context menu cannot be unbound (nothing would be clickable)");
  EXPECT_EQ(key_binding_rejection_text(KeyBindingRejection::BareWheel),
            "The bare wheel cannot be bound (it is the root of list scrolling)");
}

TEST_F(KeyMapTest, BindingTakesTheChordFromItsOwner) {
  // Ctrl+T belongs to NewTab, so the result names that slot and leaves it unbound. Without this
  // step one chord would lead to two actions.
  const auto result = set_key_binding(slot(Action::Refresh), key(kCtrl, KeyCode::KeyT));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, slot(Action::NewTab));
  EXPECT_FALSE(key_binding(slot(Action::NewTab)).bound());
  EXPECT_EQ(action_for_chord(key(kCtrl, KeyCode::KeyT)), slot(Action::Refresh));
  EXPECT_FALSE(key_binding_is_default(slot(Action::Refresh)));
  EXPECT_TRUE(key_binding_is_default(slot(Action::Rename)));

  // A wheel chord with a modifier may serve an ordinary action; the gesture
  // that held it is left unbound.
  const auto wheel_result = set_key_binding(slot(Action::NewTab), wheel(kCtrl));
  ASSERT_TRUE(wheel_result.has_value());
  EXPECT_EQ(*wheel_result, slot(Action::WheelCycleView));
  EXPECT_FALSE(key_binding(slot(Action::WheelCycleView)).bound());
}

TEST_F(KeyMapTest, PointerRolesDropModifiersAndKeepOffEachOthersButton) {
  // Shift and Ctrl are dropped on storing, so the role holds the bare button 0.
  ASSERT_TRUE(set_key_binding(slot(Action::PrimaryClick), chord_from_button(kShift | kCtrl, 0, 0)).has_value());
  EXPECT_EQ(key_binding(slot(Action::PrimaryClick)), button(0));
  EXPECT_EQ(key_binding(slot(Action::PrimaryClick)).shift, 0);

  // Moving the context menu to an other button frees the right button for
  // ordinary actions and reserves the new one.
  ASSERT_TRUE(set_key_binding(slot(Action::ContextMenu), button(5, 7)).has_value());
  EXPECT_EQ(role_button(copy_key_map(), slot(Action::ContextMenu)), button(5, 7));
  // The right button is refused for NewTab while the context menu sits on it, and is accepted now
  // that the role has moved. Button 7 is refused in its place, and button 8 is free because the
  // number is part of the comparison.
  EXPECT_TRUE(set_key_binding(slot(Action::NewTab), button(1)).has_value());
  EXPECT_FALSE(set_key_binding(slot(Action::NewTab), button(5, 7)).has_value());
  EXPECT_TRUE(set_key_binding(slot(Action::NewTab), button(5, 8)).has_value());
}

TEST_F(KeyMapTest, UnbindingFreesTheChord) {
  const auto revision = key_map_revision();
  ASSERT_TRUE(unbind_key_binding(slot(Action::Rename)).has_value());
  EXPECT_GT(key_map_revision(), revision);
  EXPECT_EQ(action_for_chord(key(0, KeyCode::F2)), std::nullopt);
  // The slot of Rename now holds an unbound chord. Lookup must not match it with an empty chord,
  // or an empty input would trigger Rename.
  EXPECT_EQ(action_for_chord(Chord{}), std::nullopt);
}

TEST_F(KeyMapTest, NumpadEnterIsEnter) {
  EXPECT_EQ(action_for_chord(key(0, KeyCode::NumpadEnter)), slot(Action::Activate));
  // This chord is filled in by hand and bypasses chord_from_key, which shows that lookup and
  // binding themselves treat the numpad key as Enter.
  Chord raw;
  raw.input = ChordInput::Key;
  raw.code = static_cast<std::uint16_t>(KeyCode::NumpadEnter);
  raw.ctrl = 1;
  EXPECT_EQ(action_for_chord(raw), slot(Action::OpenInNewTab));
  ASSERT_TRUE(set_key_binding(slot(Action::Refresh), raw).has_value());
  // The chord is stored as Ctrl+Enter, so it collides with OpenInNewTab and takes the binding from
  // it.
  EXPECT_EQ(key_binding(slot(Action::Refresh)).key(), KeyCode::Enter);
  EXPECT_FALSE(key_binding(slot(Action::OpenInNewTab)).bound());
}

TEST_F(KeyMapTest, LoadingRepairsABrokenTable) {
  KeyBindings table = default_key_bindings();
  // Two roles on the middle button cannot both stand, and both return to their defaults, buttons 0
  // and 1.
  table[slot(Action::PrimaryClick)] = button(2);
  table[slot(Action::ContextMenu)] = button(2);
  table[slot(Action::WheelZoomUi)] = key(0, KeyCode::KeyK);  // gets its default back
  table[slot(Action::WheelScrollH)] = wheel(kAlt);
  table[slot(Action::NewTab)] = wheel(0);                    // bare wheel: default Ctrl+T
  // Setting a whole table does not refuse it. The slots that break a rule are replaced, and the
  // sound ones stay.
  set_key_map(table);
  const KeyBindings loaded = copy_key_map();
  EXPECT_EQ(loaded[slot(Action::PrimaryClick)], button(0));
  EXPECT_EQ(loaded[slot(Action::ContextMenu)], button(1));
  EXPECT_EQ(loaded[slot(Action::WheelZoomUi)], default_chord(slot(Action::WheelZoomUi)));
  EXPECT_EQ(loaded[slot(Action::NewTab)], key(kCtrl, KeyCode::KeyT));
  // WheelScrollH is a valid wheel chord with a modifier, so it stays.
  EXPECT_EQ(loaded[slot(Action::WheelScrollH)], wheel(kAlt));

  // A gesture on a key whose default another slot holds ends up unbound.
  table = default_key_bindings();
  table[slot(Action::WheelCycleView)] = key(0, KeyCode::KeyK);
  // Ctrl+wheel is the default of WheelCycleView. Giving it back to the gesture would put one chord
  // in two slots, so NewTab keeps it.
  table[slot(Action::NewTab)] = wheel(kCtrl);
  set_key_map(table);
  EXPECT_FALSE(key_binding(slot(Action::WheelCycleView)).bound());
  EXPECT_EQ(key_binding(slot(Action::NewTab)), wheel(kCtrl));
}

}  // namespace
}  // namespace quorin::store
