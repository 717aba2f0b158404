// Tags stay with their files through the file operations that move or
// delete them, with the real tag store installed.

#include <gtest/gtest.h>

#include "ops/naming/apply_renames.h"
#include "ops/transfer/delete_job.h"
#include "ops/ops_fixture.h"
#include "ops/transfer/paste_job.h"
#include "store/tags/shared_tags.h"

namespace quorin::ops {
namespace {

// The store is shared by the process, so each test installs the default one and resets it
// afterwards; otherwise tags on one test's paths would reach the next.
class TagsFollow : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    store::install_tag_store(store::default_tag_store());
  }
  void TearDown() override {
    store::reset_tag_store_for_tests();
    OpsTest::TearDown();
  }

  // Writes to the store directly, so a tag is in place before the operation under test runs.
  static void tag(const sfs::path& path, std::uint32_t id) {
    store::change_tags([&](store::TagStore& s) { return store::add_tag_to_path(s, path.string(), id); });
  }
  static bool has(const sfs::path& path, std::uint32_t id) {
    return store::read_tags([&](const store::TagStore& s) { return store::path_has_tag(s, path.string(), id); });
  }
};

TEST_F(TagsFollow, ACutAndPastedFileKeepsItsTags) {
  write("docs/report.txt", "r");
  write("docs/notes.txt", "n");
  mkdir("docs/archive");
  tag(at("docs/report.txt"), 2);
  tag(at("docs/notes.txt"), 3);
  run_paste(*job(FileJobKind::Move),
            PasteRequest{.destination = at("docs/archive"), .items = {at("docs/report.txt")}, .cut = true,
                         .as_copy = false, .conflict_policy = 3, .selection_token = std::nullopt});
  EXPECT_TRUE(has(at("docs/archive/report.txt"), 2));
  EXPECT_FALSE(has(at("docs/report.txt"), 2));
  // A file that stayed behind in the same folder keeps its own tag: only the moved path is
  // rewritten.
  EXPECT_TRUE(has(at("docs/notes.txt"), 3));
  EXPECT_TRUE(store::tags_dirty());
}

TEST_F(TagsFollow, ACopyCarriesTheTagsOfEverythingBelowTheSourceAndTheSourceKeepsThem) {
  write("docs/f/in.txt", "i");
  // Shares the start of its name with f but lies beside it. It guards against matching paths by
  // their leading text without a separator.
  write("docs/fx.txt", "not below f");
  // Writing a file inside also creates the folder "f (2)", which takes that name and pushes the
  // copy on to the next number.
  write("docs/dst/f (2)/stray", "");
  tag(at("docs/f"), 1);
  tag(at("docs/f/in.txt"), 2);
  tag(at("docs/fx.txt"), 3);
  mkdir("docs/dst/f");
  tag(at("docs/dst/f"), 3);  // the folder copied into already has a tag
  run_paste(*job(), PasteRequest{.destination = at("docs/dst"), .items = {at("docs/f")}, .cut = false,
                                 .as_copy = false, .conflict_policy = 3, .selection_token = std::nullopt});
  // Kept both: the copy is "f (3)", since "f" and "f (2)" are taken.
  EXPECT_TRUE(has(at("docs/dst/f (3)"), 1));
  EXPECT_TRUE(has(at("docs/dst/f (3)/in.txt"), 2));
  // Tag 3 belongs to the folder that was already there. The new copy takes its tags from the
  // source alone.
  EXPECT_FALSE(has(at("docs/dst/f (3)"), 3));
  EXPECT_TRUE(has(at("docs/f"), 1));
  EXPECT_TRUE(has(at("docs/f/in.txt"), 2));
  EXPECT_FALSE(has(at("docs/dst/f"), 1));
  EXPECT_TRUE(store::tags_dirty());
}

TEST_F(TagsFollow, SwappedNamesSwapTheirTags) {
  write("a", "A");
  write("b", "B");
  tag(at("a"), 1);
  tag(at("b"), 2);
  // Both renames go in as one batch. Moving the tags one rename after the other would let the
  // first overwrite or join those of b before they had moved.
  const RenamesDone done = apply_renames({{at("a"), at("b")}, {at("b"), at("a")}});
  ASSERT_EQ(done.done.size(), 2u);
  EXPECT_TRUE(has(at("b"), 1));
  EXPECT_TRUE(has(at("a"), 2));
  // Checks that tag 1 really left, as a merge of both sets would pass the two checks above.
  EXPECT_FALSE(has(at("a"), 1));
}

TEST_F(TagsFollow, APermanentDeleteForgetsTheTagsBelowTheItem) {
  write("gone/inner.txt", "x");
  // The name begins with "gone" but is a different folder, so its tag has to outlive the delete.
  write("gone-not/kept.txt", "y");
  tag(at("gone/inner.txt"), 1);
  tag(at("gone-not/kept.txt"), 1);
  // Only the folder is passed, while the tag sits on a file inside it: forgetting has to reach
  // everything below the item.
  run_delete_permanently(*job(FileJobKind::DeletePermanently), {at("gone")});
  EXPECT_FALSE(has(at("gone/inner.txt"), 1));
  EXPECT_TRUE(has(at("gone-not/kept.txt"), 1));
}

}  // namespace
}  // namespace quorin::ops
