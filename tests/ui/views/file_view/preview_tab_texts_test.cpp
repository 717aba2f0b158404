/*
 * Checks the words shown around a preview tab: the placeholder in place of a file, the chip that
 * tells what the preview follows, and the tab title. Each function turns a status and a few plain
 * facts into text, so the tests need no window or files. The results depend on the global
 * language, which the fixture switches to English and puts back afterwards.
 */
#include "ui/views/file_view/preview_tab_texts.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::ui {
namespace {

using Status = PlaceholderStatus;
using FollowKind = fs::PreviewFollow::Kind;

// The texts are read in English.
class PreviewTabTexts : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous_); }
  // Initialised when the fixture is constructed, before SetUp changes the language, so it holds
  // the language to restore.
  i18n::Language previous_ = i18n::current_language();
};

TEST_F(PreviewTabTexts, PlaceholderTextsByStatus) {
  // One set of facts serves all the cases; the status alone picks which of them appear in the
  // text.
  const PlaceholderFacts facts{.items = 5, .files = 3, .folders = 2, .bytes = 2048, .source_title = "Docs"};
  struct Case {
    Status status;
    std::optional<PlaceholderTexts> texts;
  };
  const Case cases[] = {
      {Status::None, std::nullopt},
      {Status::Cleared, std::nullopt},
      {Status::SeveralItems, PlaceholderTexts{"5 items selected", {"3 files · 2 folders", "Total 2 KB"}}},
      {Status::NoFile, PlaceholderTexts{"Docs", {"No file selected"}}},
      {Status::NoSource,
       PlaceholderTexts{"No file tab in the source group", {"Drag a file tab into it to resume previewing"}}},
      {Status::SourceGone, PlaceholderTexts{"Source tab group was closed", {}}},
      {Status::FileGone, PlaceholderTexts{"File is no longer here", {}}},
  };
  for (const Case& c : cases) {
    const auto texts = placeholder_texts(c.status, facts);
    ASSERT_EQ(texts.has_value(), c.texts.has_value()) << static_cast<int>(c.status);
    // Both sides are empty here, since the assertion above has already matched their presence.
    if (!texts) continue;
    EXPECT_EQ(texts->title, c.texts->title);
    // The size text is the byte formatter's; only its presence is fixed here.
    if (c.status == Status::SeveralItems) {
      ASSERT_EQ(texts->lines.size(), 2U);
      EXPECT_EQ(texts->lines[0], c.texts->lines[0]);
      // Searching backwards from position 0 can only match at the start, so this is a prefix test.
      EXPECT_EQ(texts->lines[1].rfind("Total ", 0), 0U);
    } else {
      EXPECT_EQ(texts->lines, c.texts->lines);
    }
  }
}

TEST_F(PreviewTabTexts, KeysChangeWithTheFontSizeAndEveryText) {
  const PlaceholderTexts a{"T", {"one", "two"}};
  // The key joins the font size, title and lines, with a control character between texts so that
  // their boundaries are part of it.
  EXPECT_EQ(placeholder_key(14, a), "14|T\x1Fone\x1Ftwo");
  EXPECT_NE(placeholder_key(15, a), placeholder_key(14, a));
  // Moving text between lines is a change.
  EXPECT_NE(placeholder_key(14, PlaceholderTexts{"T", {"onetwo"}}), placeholder_key(14, a));
}

// Builds the facts in one line per case; the window is empty when the followed group is not in
// another window.
ChipFacts chip(Status status, FollowKind follow, std::optional<std::uint64_t> window, bool window_open,
               std::uint64_t group) {
  return ChipFacts{
      .status = status, .follow = follow, .remote_window = window, .remote_window_open = window_open, .group = group};
}

TEST_F(PreviewTabTexts, ChipTextByWhatThePreviewFollows) {
  struct Case {
    ChipFacts facts;
    const char* text;
  };
  // A closed remote window gives the closed text even with status None, and SourceGone gives it
  // whatever is followed. The window number appears only when the group belongs to a remote
  // window.
  const Case cases[] = {
      {chip(Status::None, FollowKind::Group, std::nullopt, true, 2), "◈ Following group 2"},
      {chip(Status::None, FollowKind::Group, 3, true, 1), "◈ Following window 3 · group 1"},
      {chip(Status::None, FollowKind::Group, 3, false, 1), "Source tab group was closed"},
      {chip(Status::SourceGone, FollowKind::Focus, std::nullopt, true, 0), "Source tab group was closed"},
      {chip(Status::None, FollowKind::Tab, std::nullopt, true, 0), "◈ Following a tab"},
      {chip(Status::None, FollowKind::Focus, std::nullopt, true, 0), "◈ Following focus"},
      {chip(Status::None, FollowKind::Pin, std::nullopt, true, 0), "◈ Pinned"},
  };
  for (const Case& c : cases) EXPECT_EQ(preview_chip_text(c.facts), c.text);
}

TEST_F(PreviewTabTexts, TheTabTitleNamesTheShownFile) {
  // The title keeps the file's name even after the file or its source is gone. Several selected
  // items, or no file name at all, fall back to the plain title.
  EXPECT_EQ(preview_tab_title(Status::None, "a.png"), "◈ a.png");
  EXPECT_EQ(preview_tab_title(Status::FileGone, "a.png"), "◈ a.png");
  EXPECT_EQ(preview_tab_title(Status::SourceGone, "a.png"), "◈ a.png");
  EXPECT_EQ(preview_tab_title(Status::SeveralItems, "a.png"), "Preview");
  EXPECT_EQ(preview_tab_title(Status::None, std::nullopt), "Preview");
}

}  // namespace
}  // namespace quorin::ui
