#include <gtest/gtest.h>

#include "i18n/placeholders.h"

namespace quorin::i18n {
namespace {

TEST(I18nPlaceholder, FillsByPlainSubstitution) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Copied {n} items", "Copied 3 items"},
      {"{n} of {n}", "3 of 3"},                      // the same name twice
      {"{name}: {n}", "a{n}b: 3"},                   // a value is not expanded again
      {"regex a{4} and {missing}", "regex a{4} and {missing}"},  // unknown names stay
      {"a { b", "a { b"},                            // a lone brace
      {"lone { then {n}", "lone { then {n}"},        // the name runs to the first "}": " then {n"
      {"open {n", "open {n"},                        // no closing brace
      {"{}", "{}"},
      {"{ n}", "{ n}"},                              // names are not trimmed
      {"%s %d {0}", "%s %d {0}"},                    // format directives mean nothing here
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_placeholders(c.text, {{"n", "3"}, {"name", "a{n}b"}, {"n", "second pair ignored"}}),
              c.expected)
        << c.text;
  }
}

TEST(I18nPlaceholder, BraceWithoutNameStaysAsWritten) {
  // The text between "{" and the next "}" is the name, braces included.
  EXPECT_EQ(format_placeholders("{{n}}", {{"n", "3"}}), "{{n}}");
  EXPECT_EQ(format_placeholders("a } b {n}", {{"n", "3"}}), "a } b 3");
}

TEST(I18nPlaceholder, NoPairsAndSinglePair) {
  EXPECT_EQ(format_placeholders("Pane {n}", {}), "Pane {n}");
  EXPECT_EQ(fill_placeholder("In {folder}", "folder", "/tmp/{x}"), "In /tmp/{x}");
}

}  // namespace
}  // namespace quorin::i18n
