/*
 * Checks the tag toggle on a selection of paths: a tag missing from any of them is added where it
 * is missing, and a tag they all carry is removed. Each change queues one notice that counts only
 * the paths really altered. The tag store is shared, so it is installed fresh before each test and
 * reset after it.
 */
#include "ops/items/tag_toggle.h"

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "ops_fixture.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"

namespace quorin::ops {
namespace {

class TagToggleTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    store::install_tag_store(store::default_tag_store());
    take_activity_notices();
  }
  void TearDown() override {
    store::reset_tag_store_for_tests();
    OpsTest::TearDown();
  }
  // Takes an id from the default store instead of fixing a number here; front needs that store to
  // hold at least one tag.
  static std::uint32_t first_tag() {
    return store::read_tags([](const store::TagStore& s) { return s.tags.front().id; });
  }
  static bool has(const std::string& path, std::uint32_t id) {
    return store::read_tags([&](const store::TagStore& s) { return store::path_has_tag(s, path, id); });
  }
};

TEST_F(TagToggleTest, AddsWhereMissingThenTakesItOffEverywhere) {
  const std::uint32_t id = first_tag();
  // Tagged directly in the store, which queues no notice, so only the toggles show up below.
  store::change_tags([&](store::TagStore& s) { return store::add_tag_to_path(s, "/d/a", id); });
  // One of two carries it: it goes on the other.
  EXPECT_EQ(toggle_tag_on_paths(id, {"/d/a", "/d/b"}), TagToggle::added);
  EXPECT_TRUE(has("/d/a", id) && has("/d/b", id));
  // Both carry it: toggled again it comes off both.
  EXPECT_EQ(toggle_tag_on_paths(id, {"/d/a", "/d/b"}), TagToggle::removed);
  EXPECT_FALSE(has("/d/a", id) || has("/d/b", id));

  const std::vector<ActivityNotice> notices = take_activity_notices();
  ASSERT_EQ(notices.size(), 2U);
  EXPECT_EQ(notices[0].kind, store::ActivityKind::tag_add);
  // Two paths were passed but /d/a had the tag already, so one was changed. Taking it off alters
  // both, hence 2 in the next notice.
  EXPECT_EQ(notices[0].succeeded, 1U);
  EXPECT_EQ(notices[1].kind, store::ActivityKind::tag_off);
  EXPECT_EQ(notices[1].succeeded, 2U);
  EXPECT_EQ(notices[1].detail, store::tag_name_by_id(id));

  // An id no tag has and an empty selection both do nothing and must stay silent.
  EXPECT_EQ(toggle_tag_on_paths(999999, {"/d/a"}), TagToggle::nothing);
  EXPECT_EQ(toggle_tag_on_paths(id, {}), TagToggle::nothing);
  EXPECT_TRUE(take_activity_notices().empty());
}

}  // namespace
}  // namespace quorin::ops
