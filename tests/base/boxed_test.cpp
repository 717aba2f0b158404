#include "base/boxed.h"

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

// A box is set from a value or an optional, and its copies own their own
// value: changing a copy never shows through the original.
TEST(Boxed, BehavesAsAnOptionalWhoseCopiesAreDeep) {
  const Boxed<std::string> none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(Boxed<std::string>(std::optional<std::string>{}));

  Boxed<std::string> text = std::string("abc");
  ASSERT_TRUE(text);
  Boxed<std::string> copy = text;
  copy->append("d");
  EXPECT_EQ(*text, "abc");
  EXPECT_EQ(*copy, "abcd");

  copy = none;
  EXPECT_FALSE(copy);
  copy = text;
  *copy = "x";
  EXPECT_EQ(*text, "abc");

  Boxed<std::string> moved = std::move(text);
  EXPECT_EQ(*moved, "abc");
  const Boxed<std::string> from_optional = std::optional<std::string>("y");
  ASSERT_TRUE(from_optional);
  EXPECT_EQ(*from_optional, "y");
}

}  // namespace
}  // namespace quorin::base
