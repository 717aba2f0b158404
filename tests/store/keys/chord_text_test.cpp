/*
 * Covers the two text forms of a chord: the label shown to people and the text kept in the
 * configuration file. Labels are only written, while configuration text is also parsed and has to
 * give back the same chord. The writer uses one fixed form, and the reader accepts some looser
 * spellings of it.
 */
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

TEST(ChordLabel, ModifiersInDisplayOrderThenTheKeyLabel) {
  const testing::EnglishTexts english;
  struct Case {
    Chord chord;
    const char* label;
  };
  // Labels put Alt before Shift, whereas configuration text puts Shift before Alt. Button kind 5
  // needs its number to be told apart, so number 7 shows up in the label, while kind 2 has a name
  // of its own.
  const Case cases[] = {
      {chord_from_key(kShift | kCtrl, KeyCode::Period), "Ctrl+Shift+."},
      {chord_from_key(kCtrl | kAlt | kShift | kSuper, KeyCode::F1), "Ctrl+Alt+Shift+Super+F1"},
      {chord_from_key(kAlt, KeyCode::Space), "Alt+Space"},
      {chord_from_key(0, KeyCode::ArrowUp), "↑"},
      {chord_from_key(0, KeyCode::Escape), "Esc"},
      {chord_from_key(kCtrl, KeyCode::Backquote), "Ctrl+`"},
      {chord_from_key(0, KeyCode::Quote), "'"},
      {chord_from_key(0, KeyCode::IntlBackslash), "IntlBackslash"},
      {chord_from_key(0, KeyCode::Numpad0), "Numpad0"},
      {chord_from_key(0, KeyCode::NumpadEnter), "Enter"},
      {chord_from_button(0, 5, 7), "Mouse Button 7"},
      {chord_from_button(0, 2, 0), "Middle Button"},
      {chord_from_wheel(kShift, false), "Shift+Wheel"},
  };
  for (const Case& c : cases) EXPECT_EQ(chord_label(c.chord), c.label);
  // An unbound chord has an empty label but the configuration text "none", since the file has to
  // state it.
  EXPECT_EQ(chord_label(Chord{}), "");
}

TEST(ChordText, EveryDefaultRoundTrips) {
  for (std::uint8_t slot = 0; slot < kActionCount; ++slot) {
    const Chord chord = default_chord(slot);
    const std::string text = chord_config_text(chord);
    EXPECT_EQ(text.find("Super"), std::string::npos) << text;
    EXPECT_EQ(parse_chord_config_text(text), chord) << text;
  }
}

TEST(ChordText, WriterFormAndReaderTolerance) {
  EXPECT_EQ(chord_config_text(chord_from_key(kSuper | kAlt | kShift | kCtrl, KeyCode::KeyT)),
            "Ctrl+Shift+Alt+Super+KeyT");
  EXPECT_EQ(chord_config_text(chord_from_button(0, 5, 12)), "Mouse:Other12");
  EXPECT_EQ(chord_config_text(chord_from_wheel(kShift, true)), "Shift+Wheel:Horizontal");
  EXPECT_EQ(chord_config_text(Chord{}), "none");
  // This key has a label but no configuration name. The reader refuses the word written here, so
  // such a chord cannot be restored from the file.
  EXPECT_EQ(chord_config_text(chord_from_key(0, KeyCode::Numpad0)), "Unsupported");

  EXPECT_EQ(parse_chord_config_text("Shift+Ctrl+KeyM"), chord_from_key(kCtrl | kShift, KeyCode::KeyM));
  // An empty part between two plus signs is skipped, but "Ctrl+" below is refused because no key
  // follows.
  EXPECT_EQ(parse_chord_config_text("Ctrl++KeyM"), chord_from_key(kCtrl, KeyCode::KeyM));
  EXPECT_EQ(parse_chord_config_text("Mouse:Other7"), chord_from_button(0, 5, 7));
  EXPECT_EQ(parse_chord_config_text("Super+Wheel:Vertical"), chord_from_wheel(kSuper, false));
  EXPECT_EQ(parse_chord_config_text("none"), Chord{});
  // Refusal gives nullopt, which must stay distinct from the unbound chord that "none" gives.
  // Names are case-sensitive, so "keya" and "None" fail, and 70000 exceeds the 65535 that a 16-bit
  // button number can hold.
  for (const char* bad : {"Ctrl+KeyA+KeyB", "Cmd+KeyA", "Opt+KeyA", "Unsupported", "Ctrl+", "", "Mouse:Other",
                          "Mouse:Other70000", "Mouse:Other-1", "Wheel:Diagonal", "keya", "F13", "None"}) {
    EXPECT_EQ(parse_chord_config_text(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace quorin::store
