// Pin edits count within one scope: pins of other scopes keep their places,
// and edits that would do nothing leave the list untouched.
#include "store/openwith/scope_pin_edits.h"

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

// The program doubles as the name, so expected lists need to state just scope and program.
OpenWithPin pin(std::optional<std::string> scope, std::string program) {
  return OpenWithPin{.extension = std::move(scope), .name = program, .program = program};
}

// .txt: a, c; all files: b.
std::vector<OpenWithPin> sample() {
  // The pin for all files sits between the two .txt pins, so /c is 1 within .txt but 2 in the
  // list. Code that mixed up the two counts would fail here.
  return {pin(".txt", "/a"), pin(std::nullopt, "/b"), pin(".txt", "/c")};
}

TEST(ScopePinEdits, EditsCountWithinTheScope) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers, with auto& resolved
    // from this type.
    bool (*edit)(std::vector<OpenWithPin>&);
    bool changed;
    std::vector<OpenWithPin> after;
  };
  // The first case passes the name "a" against a stored "/a": the program alone decides what is a
  // duplicate.
  const std::vector<Case> cases = {
      {"second pin of one program", [](auto& p) { return pin_program_to_scope(p, ".txt", "a", "/a"); }, false,
       sample()},
      {"same program, other scope", [](auto& p) { return pin_program_to_scope(p, ".md", "/a", "/a"); }, true,
       {pin(".txt", "/a"), pin(std::nullopt, "/b"), pin(".txt", "/c"), pin(".md", "/a")}},
      {"move up on the first", [](auto& p) { return move_scope_pin(p, ".txt", 0, true); }, false, sample()},
      {"move down on the last", [](auto& p) { return move_scope_pin(p, ".txt", 1, false); }, false, sample()},
      {"move down skips other scopes", [](auto& p) { return move_scope_pin(p, ".txt", 0, false); }, true,
       {pin(".txt", "/c"), pin(std::nullopt, "/b"), pin(".txt", "/a")}},
      {"remove the scope's second", [](auto& p) { return remove_scope_pin(p, ".txt", 1); }, true,
       {pin(".txt", "/a"), pin(std::nullopt, "/b")}},
      {"remove past the scope's pins", [](auto& p) { return remove_scope_pin(p, std::nullopt, 1); }, false,
       sample()},
  };
  for (const Case& c : cases) {
    // Edits work in place, so a case needs a fresh list.
    std::vector<OpenWithPin> pins = sample();
    EXPECT_EQ(c.edit(pins), c.changed) << c.what;
    // Compared after refused edits too, so returning false does not hide a change.
    EXPECT_EQ(pins, c.after) << c.what;
  }
}

}  // namespace
}  // namespace quorin::store
