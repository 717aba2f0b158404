/*
 * Runs raw pin lines through parse_open_with_pin and compares the result with the expected pin, or
 * with nullopt where the line must be refused.
 */
#include <gtest/gtest.h>

#include "store/openwith/open_with_pin_lines.h"

namespace quorin::store {
namespace {

TEST(OpenWithPinLine, ScopeNameAndProgramAreCheckedAndNormalised) {
  struct Case {
    std::string_view value;
    std::optional<OpenWithPin> pin;
  };
  // A nullopt ext is how the "*" scope is expected to come back.
  const auto pin = [](std::optional<std::string> ext, std::string name, std::string program) {
    return std::optional<OpenWithPin>(OpenWithPin{std::move(ext), std::move(name), std::move(program)});
  };
  for (const Case& c : {
           // The first two bars split the fields and later ones belong to the program. Escapes are
           // decoded after the split, so %7C can put a bar into a name. A blank name is taken from
           // the program's file name without its last extension: /opt/x/bin/arc.sh gives arc.
           Case{"*|Editor|/usr/bin/ed", pin(std::nullopt, "Editor", "/usr/bin/ed")},
           Case{" .TXT | Ed | /usr/bin/ed ", pin(".txt", "Ed", "/usr/bin/ed")},
           Case{"..tar.GZ||/opt/x/bin/arc.sh", pin(".gz", "arc", "/opt/x/bin/arc.sh")},
           Case{"*| |org.gnome.TextEditor.desktop", pin(std::nullopt, "org.gnome.TextEditor", "org.gnome.TextEditor.desktop")},
           Case{"*|A|B|/c", pin(std::nullopt, "A", "B|/c")},
           Case{"*|A%7CB|/a%0Ab", pin(std::nullopt, "A|B", "/a\nb")},
           Case{"txt|Ed|/usr/bin/ed", std::nullopt},  // no dot
           Case{".|Ed|/usr/bin/ed", std::nullopt},    // too short
           Case{"*|Ed", std::nullopt},                // one "|"
           Case{"*|Ed| ", std::nullopt},              // no program
       }) {
    EXPECT_EQ(parse_open_with_pin(c.value), c.pin) << c.value;
  }
}

}  // namespace
}  // namespace quorin::store
