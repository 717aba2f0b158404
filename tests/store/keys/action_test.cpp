/*
 * Checks that actions keep their numbers and names and that key overrides survive the trip through
 * the configuration text. An action's id is also its slot in the key map, and its name forms the
 * setting key "keybind.<name>". The fixture tests change the live key map, format or parse
 * configuration text, apply it and compare the map with the defaults, so the map is reset around
 * them.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/keys/action.h"
#include "store/config/config_ini.h"
#include "store/keys/key_map.h"

namespace quorin::store {
namespace {

TEST(Action, FixedIdsAndDistinctNames) {
  // These numbers index the key binding table, so inserting an action in the middle would shift
  // the slots behind it.
  EXPECT_EQ(action_id(Action::TogglePalette), 0);
  EXPECT_EQ(action_id(Action::FocusSidebarSearch), 33);
  EXPECT_EQ(action_id(Action::EditPath), 41);
  EXPECT_EQ(action_id(Action::PrimaryClick), 54);
  EXPECT_EQ(action_id(Action::ContextMenu), 55);
  EXPECT_EQ(action_id(Action::NewFolder), 59);
  std::set<std::string_view> names;
  // The set swallows duplicates, so its size reaches the action count only if no two names are
  // equal.
  for (std::uint8_t id = 0; id < kActionCount; ++id) names.insert(action_name(static_cast<Action>(id)));
  EXPECT_EQ(names.size(), kActionCount);
  EXPECT_EQ(action_by_name("closetab"), std::nullopt);
  EXPECT_EQ(action_by_name(""), std::nullopt);
}

class KeybindLines : public SettingsTest {
 protected:
  // The base fixture is set up first and torn down last, so the key map is reset while the
  // settings environment is in place.
  void SetUp() override {
    SettingsTest::SetUp();
    reset_key_map();
  }
  void TearDown() override {
    reset_key_map();
    SettingsTest::TearDown();
  }
};

TEST_F(KeybindLines, EveryActionNameRoundTripsThroughItsSetting) {
  for (std::uint8_t id = 0; id < kActionCount; ++id) {
    const auto action = static_cast<Action>(id);
    const std::string key = action_setting_key(action);
    EXPECT_EQ(key, "keybind." + std::string(action_name(action)));
    // Dropping 8 characters removes "keybind." and leaves the bare action name.
    EXPECT_EQ(action_by_name(key.substr(8)), action);
    const ConfigFile file = parse_config(key + " = none\n");
    ASSERT_EQ(file.key_overrides.size(), 1U) << key;
    EXPECT_EQ(file.key_overrides[0].slot, id);
    // "none" still yields an override, one with an unbound chord. That differs from a missing
    // line, which leaves the action at its default.
    EXPECT_FALSE(file.key_overrides[0].chord.bound());
  }
}

TEST_F(KeybindLines, OverridesAreWrittenAndReadBack) {
  ASSERT_TRUE(set_key_binding(action_id(Action::Refresh), chord_from_key(0, platform::KeyCode::F5)).has_value());
  ASSERT_TRUE(unbind_key_binding(action_id(Action::Rename)).has_value());
  const std::string text = format_config();
  // Rename comes first although Refresh was changed first, so the order of the lines does not
  // follow the order of the changes.
  EXPECT_NE(text.find("\n\n# 快捷键覆盖（仅列与默认不同者；none = 已解绑）\n"
                      "keybind.Rename = none\n"
                      "keybind.Refresh = F5\n"),
            std::string::npos);

  reset_key_map();
  // The two appended lines name an unknown action and a chord with two keys. Both are passed over,
  // so NewTab keeps its default and the valid lines still apply.
  apply_config_file(parse_config(text + "keybind.NoSuchAction = F6\nkeybind.NewTab = Ctrl+KeyA+KeyB\n"));
  EXPECT_EQ(copy_key_map(), [] {
    KeyBindings expected = default_key_bindings();
    expected[action_id(Action::Refresh)] = chord_from_key(0, platform::KeyCode::F5);
    expected[action_id(Action::Rename)] = Chord{};
    return expected;
  }());
}

TEST_F(KeybindLines, DefaultsWriteNoSectionAndAFileWithoutLinesResetsTheMap) {
  EXPECT_EQ(format_config().find("keybind."), std::string::npos);
  ASSERT_TRUE(unbind_key_binding(action_id(Action::Rename)).has_value());
  // The file lists only deviations, so applying one must first return to the defaults. Otherwise
  // the unbound Rename would survive a file that says nothing about it.
  apply_config_file(parse_config("schema = 1\n"));
  EXPECT_EQ(copy_key_map(), default_key_bindings());
}

TEST_F(KeybindLines, BothPointerRolesOnOneButtonLoadAsTheDefaults) {
  // Each line is valid alone, but together they would leave one button with two roles. Neither
  // line wins, and both roles fall back.
  apply_config_file(parse_config("keybind.PrimaryClick = Mouse:Middle\nkeybind.ContextMenu = Mouse:Middle\n"));
  EXPECT_EQ(key_binding(action_id(Action::PrimaryClick)), default_chord(action_id(Action::PrimaryClick)));
  EXPECT_EQ(key_binding(action_id(Action::ContextMenu)), default_chord(action_id(Action::ContextMenu)));
}

}  // namespace
}  // namespace quorin::store
