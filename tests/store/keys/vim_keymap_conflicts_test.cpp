/*
 * Checks which chord types a vim key on a US keyboard, and which key map chords collide with vim
 * keys. A conflict pairs the typed character and its chord with the key map action and the vim
 * entry, if one belongs to that key alone. The conflict tests rebind actions in the process-wide
 * key map, so they run on VimKeysTest, which resets it.
 */
#include <gtest/gtest.h>

#include "platform/window/window_event.h"
#include "store/keys/vim_keymap_conflicts.h"
#include "store/keys/vim_keys_fixture.h"

namespace quorin::store {
namespace {

using platform::KeyCode;

Chord typed(std::uint32_t mods, KeyCode code) { return chord_from_key(mods, code); }

TEST(VimKeymapChords, CharactersMapToTheUsKeys) {
  EXPECT_EQ(chord_typing_vim_key('r'), typed(0, KeyCode::KeyR));
  EXPECT_EQ(chord_typing_vim_key('R'), typed(platform::kModShift, KeyCode::KeyR));
  EXPECT_EQ(chord_typing_vim_key(' '), typed(0, KeyCode::Space));
  EXPECT_EQ(chord_typing_vim_key(':'), typed(platform::kModShift, KeyCode::Semicolon));
  EXPECT_EQ(chord_typing_vim_key('!'), typed(platform::kModShift, KeyCode::Digit1));
  EXPECT_EQ(chord_typing_vim_key('\\'), typed(0, KeyCode::Backslash));
  EXPECT_EQ(chord_typing_vim_key('"'), typed(platform::kModShift, KeyCode::Quote));
  // A digit gives no chord, although '!' on the same key does.
  EXPECT_EQ(chord_typing_vim_key('3'), std::nullopt);
  EXPECT_EQ(chord_typing_vim_key(0xFC), std::nullopt);
}

TEST_F(VimKeysTest, TheDefaultKeyMapTakesNoVimKey) {
  EXPECT_TRUE(vim_keymap_conflicts().empty());
}

TEST_F(VimKeysTest, AKeyMapChordOnAVimKeyIsAConflictUnlessBothDoTheSame) {
  const Chord shift_r = typed(platform::kModShift, KeyCode::KeyR);
  ASSERT_TRUE(set_key_binding(action_id(Action::NewTab), shift_r).has_value());
  EXPECT_EQ(vim_keymap_conflicts(),
            (std::vector<VimKeymapConflict>{{'R', shift_r, action_id(Action::NewTab), vim_entry(FileVimEntry::Refresh)}}));

  // The chord now does what the vim key R does, and the empty list shows that NewTab no longer
  // counts for it.
  ASSERT_TRUE(set_key_binding(action_id(Action::Refresh), shift_r).has_value());
  EXPECT_TRUE(vim_keymap_conflicts().empty());

  // A sequence's first key is listed once, without an entry.
  const Chord g = typed(0, KeyCode::KeyG);
  ASSERT_TRUE(set_key_binding(action_id(Action::QuitApp), g).has_value());
  EXPECT_EQ(vim_keymap_conflicts(), (std::vector<VimKeymapConflict>{{'g', g, action_id(Action::QuitApp), std::nullopt}}));
}

}  // namespace
}  // namespace quorin::store
