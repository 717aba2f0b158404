#include "base/log_escape.h"

#include <string>

#include <gtest/gtest.h>

#include "base/exit_log.h"

namespace quorin::base {
namespace {

struct EscapeCase {
  std::string in;
  std::string out;
};

class LogEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscape, ControlsBecomeVisibleAndTextStays) { EXPECT_EQ(escape_log_controls(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LogEscape,
    ::testing::Values(EscapeCase{"/home/a\nfake line", "/home/a\\x0Afake line"},
                      EscapeCase{"cr\r tab\t nul" + std::string(1, '\0') + " esc\x1b[2J", "cr\\x0D tab\\x09 nul\\x00 esc\\x1B[2J"},
                      EscapeCase{"del\x7f", "del\\x7F"},
                      // C1 as a code point, and as a lone byte that is not UTF-8.
                      EscapeCase{"nel\xC2\x85 csi\xC2\x9B", "nel\\u0085 csi\\u009B"},
                      EscapeCase{"raw\x85\x9b", "raw\\x85\\x9B"},
                      // Continuation bytes 0x80-0x9F inside real characters are text.
                      EscapeCase{"a\xE2\x80\x94" "b 目录 \xC2\xA0 \xEF\xBF\xBD", "a\xE2\x80\x94" "b 目录 \xC2\xA0 \xEF\xBF\xBD"},
                      // Other bytes that are not UTF-8 pass unchanged.
                      EscapeCase{"\xFF\xC3", "\xFF\xC3"}));

TEST(LogEscape, EveryExitLogLineStaysOneLine) {
  const std::string line = format_log_line("folder /tmp/x\ny\x1b]0;title\x07");
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
  EXPECT_NE(line.find("/tmp/x\\x0Ay\\x1B]0;title\\x07"), std::string::npos) << line;
}

}  // namespace
}  // namespace quorin::base
