/*
 * Tests small read-only lookups over stored records: the label of a layout, the folder and subject
 * of an activity entry, the bookmark rows under a folder, and the list position of a pin counted
 * within its scope. The inputs are built in place and handed over directly. The language is the
 * one piece of shared state, and the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "i18n/language.h"
#include "store/activity/activity_entry_places.h"
#include "store/bookmarks/bookmark_lookups.h"
#include "store/layouts/layout_entry_label.h"
#include "store/openwith/nth_pin_in_scope.h"

namespace quorin::store {
namespace {

TEST(RecordLookups, TheUnnamedSlotIsTranslatedAndANamedLayoutIsNot) {
  const i18n::Language previous = i18n::current_language();
  // German, so that a translated label cannot be mistaken for an English fallback.
  i18n::set_language(i18n::Language{i18n::LanguageKind::De, 0});
  EXPECT_EQ(layout_entry_label(LayoutEntry{.name = "", .snapshot = {}, .id = 1, .unnamed = true, .locked = false}),
            "(Zuletzt unbenannt)");
  EXPECT_EQ(layout_entry_label(LayoutEntry{.name = "Work", .snapshot = {}, .id = 2, .unnamed = false, .locked = false}),
            "Work");
  // Reached even if a check above fails, because EXPECT does not end the test.
  i18n::set_language(previous);
}

TEST(RecordLookups, AnActivityEntrysFolderAndSubject) {
  using K = ActivityKind;
  using P = std::optional<std::string_view>;
  struct Case {
    const char* what;
    K kind;
    std::vector<std::string> names;
    // The entry's own folder. When set it wins over the folder derived from names.
    std::optional<std::string> folder;
    P expected_folder;
    // Equal to the folder where the kind has a subject; del_perm and bm_del have a folder but no
    // subject.
    P expected_subject;
  };
  // Without its own folder, an entry uses the parent of its first name and ignores the others, so
  // /x/y never shows up. "/x" has the parent "/", but "/" itself has none and yields nothing.
  const Case cases[] = {
      {"a copy: its first item's folder", K::copy, {"/a/b/c.txt", "/x/y"}, std::nullopt, "/a/b", "/a/b"},
      {"no items", K::copy, {}, std::nullopt, std::nullopt, std::nullopt},
      {"a kind with no subject", K::del_perm, {"/a/b/c.txt", "/x/y"}, std::nullopt, "/a/b", std::nullopt},
      {"the root folder alone", K::copy, {"/"}, std::nullopt, std::nullopt, std::nullopt},
      {"an item at the top", K::move, {"/x"}, std::nullopt, "/", "/"},
      {"its own folder first", K::paste, {"/a/b/c.txt"}, "/dest", "/dest", "/dest"},
      {"a tag given", K::tag_add, {"/a/b/c.txt"}, std::nullopt, "/a/b", "/a/b"},
      {"a bookmark removed", K::bm_del, {"/a/b/c"}, std::nullopt, "/a/b", std::nullopt},
  };
  for (const Case& c : cases) {
    ActivityEntry e;
    e.kind = c.kind;
    e.names = c.names;
    e.folder = c.folder;
    EXPECT_EQ(activity_entry_folder(e), c.expected_folder) << c.what;
    EXPECT_EQ(activity_entry_subject(e), c.expected_subject) << c.what;
  }
  ActivityEntry labelled;
  // With no detail the label is empty.
  EXPECT_EQ(activity_entry_label(labelled), "");
  labelled.detail = "notes.txt";
  EXPECT_EQ(activity_entry_label(labelled), "notes.txt");
}

TEST(RecordLookups, BookmarkRowsOfOneFolderAndTheFolderOfAPath) {
  BookmarkStore store;
  // value() throws if the folder was refused, which ends the test before a wrong id can be used.
  const std::uint32_t outer = create_bookmark_folder(store, "Outer", std::nullopt).value();
  const std::uint32_t inner = create_bookmark_folder(store, "Inner", outer).value();
  const std::uint32_t other = create_bookmark_folder(store, "Other", std::nullopt).value();
  // The bookmarks get empty names, which is why the rows are told apart by path below.
  ASSERT_TRUE(add_bookmark(store, "/in/one", "", inner));
  ASSERT_TRUE(add_bookmark(store, "/in/two", "", inner));
  ASSERT_TRUE(add_bookmark(store, "/outer/b", "", outer));
  ASSERT_TRUE(add_bookmark(store, "/top", "", std::nullopt));

  const auto labels = [](const std::vector<BookmarkTreeRow>& rows) {
    std::vector<std::string> out;
    // A folder row is known by its name and a bookmark row by its path, so both kinds fit in one
    // list of strings.
    for (const BookmarkTreeRow& row : rows) out.push_back(row.kind == BookmarkRowKind::folder ? row.name : row.path);
    return out;
  };
  // Only direct children count: Inner is missing here, and /in/one is missing from the rows of
  // Outer.
  EXPECT_EQ(labels(bookmark_rows_in_folder(store, std::nullopt)), (std::vector<std::string>{"Outer", "Other", "/top"}));
  EXPECT_EQ(labels(bookmark_rows_in_folder(store, outer)), (std::vector<std::string>{"Inner", "/outer/b"}));
  // An existing folder without content and an unknown id look alike to the caller.
  EXPECT_TRUE(bookmark_rows_in_folder(store, other).empty());
  EXPECT_TRUE(bookmark_rows_in_folder(store, 999).empty()) << "an unknown id";

  using Found = std::optional<std::optional<std::uint32_t>>;
  // The outer optional tells whether the path is bookmarked, the inner one which folder holds it.
  // A top-level bookmark is therefore a filled outer with an empty inner, unlike Found() for a
  // path that is not there.
  EXPECT_EQ(bookmark_folder_of_path(store.bookmarks, "/top"), Found(std::optional<std::uint32_t>()));
  EXPECT_EQ(bookmark_folder_of_path(store.bookmarks, "/in/two"), Found(inner));
  EXPECT_EQ(bookmark_folder_of_path(store.bookmarks, "/nowhere"), Found());
}

TEST(RecordLookups, ThePinAtAPositionWithinItsScope) {
  // Name and program stay empty because the lookup goes by scope alone.
  const auto pin = [](std::optional<std::string> ext) { return OpenWithPin{.extension = ext, .name = "", .program = ""}; };
  const std::vector<OpenWithPin> pins = {pin(".txt"), pin(std::nullopt), pin(".txt"), pin(".md"), pin(".txt")};
  const std::optional<std::string> txt = ".txt";
  // The result is a position in the whole list: the .txt pins 0, 1 and 2 sit at 0, 2 and 4.
  EXPECT_EQ(nth_pin_in_scope(pins, txt, 0), 0u);
  EXPECT_EQ(nth_pin_in_scope(pins, txt, 1), 2u);
  EXPECT_EQ(nth_pin_in_scope(pins, txt, 2), 4u);
  EXPECT_EQ(nth_pin_in_scope(pins, txt, 3), std::nullopt);
  // A nullopt scope is matched like any other and selects just the pins for all files, not the
  // whole list.
  EXPECT_EQ(nth_pin_in_scope(pins, std::nullopt, 0), 1u);
  EXPECT_EQ(nth_pin_in_scope(pins, std::nullopt, 1), std::nullopt);
  // No case folding happens here; parse_open_with_pin already lower-cases the scope it reads.
  EXPECT_EQ(nth_pin_in_scope(pins, ".TXT", 0), std::nullopt) << "exact text";
}

}  // namespace
}  // namespace quorin::store
