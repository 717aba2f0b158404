#include "base/paste_text.h"

#include <string>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

TEST(TerminalPasteText, ControlsOtherThanTabAndLineBreaksAreRemoved) {
  using namespace std::string_literals;
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"ls -l\n", "ls -l\n"},
      {"a\tb\r\nc", "a\tb\r\nc"},
      // The end mark of a bracketed paste inside the text loses its ESC and
      // can no longer end the bracket.
      {"x\x1b[201~rm -rf ~\n", "x[201~rm -rf ~\n"},
      {"\x03\x04\x07\x08\x1f"s + "ok\0"s, "ok"},
      {"grüße → 語\x7f", "grüße → 語\x7f"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(terminal_paste_safe_text(c.in), c.out);
}

}  // namespace
}  // namespace quorin::base
