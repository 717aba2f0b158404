/*
 * Checks how a batch of file system events is turned into the watched folders it touches. match
 * names those folders, each once and as the tab shows them; on_events sends them as notices on a
 * channel and calls the wake-up.
 */
#include "fs/watch/event_roots.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using platform::FsEvent;

// Enough for match alone: the channel has no other holder here and there is no wake-up.
EventStreamContext context_for(std::vector<std::string> roots) {
  return EventStreamContext(base::make_channel<std::string>(), std::move(roots), nullptr);
}

TEST(EventRoots, EventsNameTheirFoldersByWholeComponents) {
  auto ctx = context_for({"/w/a", "/w/ab"});
  // "/w/a" is a prefix of this path as text, but not as a whole component.
  EXPECT_EQ(ctx.match(std::vector<FsEvent>{{"/w/ab/new", false}}), (std::vector<std::string>{"/w/ab"}));
  EXPECT_EQ(ctx.match(std::vector<FsEvent>{{"/w/a/deep/x", false}, {"/w/a/y", false}, {"/elsewhere", false}}),
            (std::vector<std::string>{"/w/a"}));
  EXPECT_TRUE(ctx.match(std::vector<FsEvent>{{"/w/abc", false}}).empty());
}

TEST(EventRoots, AnOverflowNamesEveryRootOnce) {
  auto ctx = context_for({"/w/a", "/w/b"});
  // The event marked true is the overflow. "/w/b" has an event of its own as well and is still
  // named once.
  const std::vector<FsEvent> batch{{"/w/b/x", false}, {"", true}, {"/w/a/y", false}};
  EXPECT_EQ(ctx.match(batch), (std::vector<std::string>{"/w/a", "/w/b"}));
}

TEST(EventRoots, EventsUnderTheResolvedPathMatchAFolderShownThroughALink) {
  quorin::testing::TempDir dir;
  dir.mkdir("real");
  std::filesystem::create_directory_symlink(dir.path() / "real", dir.path() / "via");
  const std::string shown = (dir.path() / "via").string();
  auto ctx = context_for({shown});
  const std::string resolved = canonical_or_self((dir.path() / "real").string());
  // The event carries the resolved path, but the answer is the root as it was given.
  EXPECT_EQ(ctx.match(std::vector<FsEvent>{{resolved + "/f", false}}), (std::vector<std::string>{shown}));
  // A root that is gone is its own canonical path: its events still match.
  const std::string gone = (dir.path() / "gone").string();
  EXPECT_EQ(canonical_or_self(gone), gone);
  auto gone_ctx = context_for({gone});
  EXPECT_EQ(gone_ctx.match(std::vector<FsEvent>{{gone + "/f", false}}), (std::vector<std::string>{gone}));
}

TEST(EventRoots, ABatchSendsOneNoticePerRootAndWakesOnce) {
  auto notices = base::make_channel<std::string>();
  int wakes = 0;
  EventStreamContext ctx(notices, {"/w/a"}, std::make_shared<const std::function<void()>>([&] { ++wakes; }));
  ctx.on_events(std::vector<FsEvent>{{"/w/a/1", false}, {"/w/a/2", false}});
  // Nothing matches in this batch, so it adds neither a notice nor a wake-up.
  ctx.on_events(std::vector<FsEvent>{{"/other", false}});
  EXPECT_EQ(notices->size(), 1U);
  EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace quorin::fs
