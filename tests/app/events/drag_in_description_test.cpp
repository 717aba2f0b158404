/*
 * Checks the text and operation offered for a drag over a folder, for each drop kind and for none.
 */
#include "app/events/drag_in_description.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::app {
namespace {

// The language outlives a test, so it is saved, set to the default that the expected English texts
// need, and restored in TearDown, which runs even after a failed assertion.
class DragInDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = i18n::current_language_number();
    i18n::set_language(i18n::Language{});
  }
  void TearDown() override { i18n::set_language(i18n::language_from_number(saved_)); }

 private:
  std::uint32_t saved_ = 0;
};

TEST_F(DragInDescriptionTest, EachKindNamesTheFolderAndOffersItsOperation) {
  // Ask offers copy although its text names no operation; no kind gives an empty text and 0.
  const std::tuple<std::optional<DropKind>, std::string, DragInDescription> cases[] = {
      {DropKind::Copy, "/home/u/Pictures", {"Copy to Pictures", kDropCopy}},
      {DropKind::Move, "/home/u/Pictures", {"Move to Pictures", kDropMove}},
      {DropKind::Link, "/home/u/Pictures", {"Create shortcut in Pictures", kDropLink}},
      {DropKind::Ask, "/home/u/Pictures", {"Drop in Pictures", kDropCopy}},
      // A folder without a file name is named by its whole path.
      {DropKind::Copy, "/", {"Copy to /", kDropCopy}},
      {std::nullopt, "/home/u/Pictures", {"", 0}},
  };
  for (const auto& [kind, folder, expected] : cases) {
    EXPECT_EQ(drag_in_description(kind, folder), expected) << folder;
  }
}

}  // namespace
}  // namespace quorin::app
