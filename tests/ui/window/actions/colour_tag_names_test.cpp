#include "ui/window/actions/colour_tag_names.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

// Colour names are known in the four built-in languages whatever the UI
// language, letter case aside; other names are no colour.
TEST(ColourTagNames, EveryBuiltInLanguagesColourNamesAreKnownInAnyCase) {
  const ColourTagNames names;
  struct Case {
    const char* name;
    std::optional<std::uint8_t> colour;
  };
  const Case cases[] = {{"Red", 0},    {"red", 0},    {"RED", 0},      {"Rot", 0},   {"レッド", 0},
                        {"红色", 0},   {"orange", 1}, {"GRÜN", 3},     {"grün", 3},  {"Violett", 5},
                        {"gray", 6},   {"灰色", 6},   {"Work", std::nullopt}, {"re d", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(names.colour_of(c.name), c.colour) << c.name;
}

}  // namespace
}  // namespace quorin::ui
