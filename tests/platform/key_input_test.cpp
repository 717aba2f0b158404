/*
 * Checks the translation from SDL keyboard data to the program's own key codes and key events. The
 * first test pins numeric values and names, the second the scancode table with its gaps, and the
 * last the whole step from a loop event to a KeyInput. A key is looked up by its scancode first;
 * one without a key code keeps a native number, so two unlisted keys can still be told apart.
 */
#include "platform/window/key_input.h"

#include <set>
#include <string>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(KeyCodes, FixedNumbersAndNames) {
  // These numbers are spelled out so that inserting or reordering an enumerator fails here instead
  // of silently shifting the codes after it.
  EXPECT_EQ(static_cast<int>(KeyCode::Backquote), 0);
  EXPECT_EQ(static_cast<int>(KeyCode::KeyA), 19);
  EXPECT_EQ(static_cast<int>(KeyCode::Enter), 57);
  EXPECT_EQ(static_cast<int>(KeyCode::NumpadEnter), 101);
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 114);
  EXPECT_EQ(static_cast<int>(KeyCode::F1), 159);
  EXPECT_EQ(static_cast<int>(KeyCode::F35), kKeyCodeCount - 1);
  // Equal names collapse in a set, so its size reaches kKeyCodeCount only if no two codes share a
  // name.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kKeyCodeCount; ++i) names.insert(key_code_name(static_cast<KeyCode>(i)));
  EXPECT_EQ(names.size(), kKeyCodeCount);
  EXPECT_EQ(key_code_name(KeyCode::NumpadEnter), "NumpadEnter");
  EXPECT_EQ(key_code_name(KeyCode::SuperRight), "SuperRight");
}

TEST(KeyCodes, FromSdlScancodes) {
  struct Case {
    SDL_Scancode scancode;
    std::optional<KeyCode> key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, KeyCode::KeyA},
      {SDL_SCANCODE_0, KeyCode::Digit0},
      {SDL_SCANCODE_RETURN, KeyCode::Enter},
      {SDL_SCANCODE_KP_ENTER, KeyCode::NumpadEnter},
      {SDL_SCANCODE_GRAVE, KeyCode::Backquote},
      {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
      {SDL_SCANCODE_NONUSBACKSLASH, KeyCode::IntlBackslash},
      {SDL_SCANCODE_NONUSHASH, KeyCode::Backslash},
      {SDL_SCANCODE_KP_MINUS, KeyCode::NumpadSubtract},
      {SDL_SCANCODE_LGUI, KeyCode::SuperLeft},
      {SDL_SCANCODE_RALT, KeyCode::AltRight},
      {SDL_SCANCODE_APPLICATION, KeyCode::ContextMenu},
      {SDL_SCANCODE_F24, KeyCode::F24},
      {SDL_SCANCODE_AC_BACK, KeyCode::BrowserBack},
      {SDL_SCANCODE_UNKNOWN, std::nullopt},
      {SDL_SCANCODE_MODE, std::nullopt},  // AltGr on layouts that give it its own key symbol
      {SDL_SCANCODE_KP_00, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(key_code_from_sdl_scancode(c.scancode), c.key) << c.scancode;
  // Both ends just outside SDL's scancode range: -1 lies below the first value and
  // SDL_NUM_SCANCODES one past the last, so neither may be used as a table index.
  EXPECT_EQ(key_code_from_sdl_scancode(-1), std::nullopt);
  EXPECT_EQ(key_code_from_sdl_scancode(SDL_NUM_SCANCODES), std::nullopt);
  EXPECT_TRUE(is_modifier_key(KeyCode::SuperLeft));
  EXPECT_FALSE(is_modifier_key(KeyCode::CapsLock));
}

TEST(KeyInput, FromTheLoopsKeyEvent) {
  const KeyInput press = key_input_from(ev::KeyboardInput{SDL_SCANCODE_A, SDLK_a, true, false, "a"});
  EXPECT_EQ(press.physical_key, PhysicalKey::of(KeyCode::KeyA));
  EXPECT_EQ(press.text, "a");
  EXPECT_EQ(press.logical_key, SDLK_a);
  EXPECT_FALSE(press.released);

  // The event still carries "a", but a release types nothing, so the text has to be dropped.
  const KeyInput release = key_input_from(ev::KeyboardInput{SDL_SCANCODE_A, SDLK_a, false, false, "a"});
  EXPECT_TRUE(release.released);
  EXPECT_EQ(release.text, std::nullopt);

  const KeyInput held = key_input_from(ev::KeyboardInput{SDL_SCANCODE_DOWN, SDLK_DOWN, true, true, {}});
  EXPECT_TRUE(held.repeat);
  EXPECT_EQ(held.text, std::nullopt);

  // Keys the list does not name are told apart by their native numbers.
  const KeyInput odd = key_input_from(ev::KeyboardInput{SDL_SCANCODE_KP_00, SDLK_KP_00, true, false, {}});
  EXPECT_EQ(odd.physical_key.code(), std::nullopt);
  EXPECT_EQ(odd.physical_key, (PhysicalKey{PhysicalKey::Kind::SdlScancode, SDL_SCANCODE_KP_00}));
  // The kind is part of the identity: the same number as a scancode and as a keycode means two
  // different keys.
  EXPECT_NE(odd.physical_key, (PhysicalKey{PhysicalKey::Kind::SdlKeycode, SDL_SCANCODE_KP_00}));
  // With SDL_SCANCODE_UNKNOWN there is no position to go by, so the keycode identifies the key
  // instead.
  const KeyInput unknown = key_input_from(ev::KeyboardInput{SDL_SCANCODE_UNKNOWN, 0x1008ff, true, false, {}});
  EXPECT_EQ(unknown.physical_key, (PhysicalKey{PhysicalKey::Kind::SdlKeycode, 0x1008ff}));
}

}  // namespace
}  // namespace quorin::platform
