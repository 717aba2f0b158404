/*
 * Runs the system's file event source against real temporary folders. Each test starts a stream
 * with a callback that passes batches through a channel, changes the disk, then waits on the
 * channel with a time limit, so a missing event fails instead of blocking.
 */
#include "platform/files/fs_events.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/channel.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using namespace std::chrono_literals;

struct Collected {
  base::ChannelPtr<std::vector<FsEvent>> batches = base::make_channel<std::vector<FsEvent>>();
  FsEventCallback callback() {
    // The span does not own its events, so they are copied before being sent. The lambda holds its
    // own copy of the channel pointer rather than a reference to this object.
    return [batches = batches](std::span<const FsEvent> batch) { batches->send({batch.begin(), batch.end()}); };
  }
};

TEST(InotifyStream, ReportsChangesDirectlyInARootAndSkipsRootsItCannotWatch) {
  testing::TempDir dir;
  dir.mkdir("a");
  const std::string a = (dir.path() / "a").string();
  const std::string missing = (dir.path() / "missing").string();
  Collected got;
  auto stream = system_fs_event_source()->start({a, missing}, got.callback());
  ASSERT_TRUE(stream) << stream.error();
  // A root that does not exist is left out of the covered ones without failing the start.
  EXPECT_EQ((*stream)->covered_roots(), std::vector<std::string>{a});

  dir.write("a/new.txt", "x");
  const auto batch = got.batches->recv_for(5s);
  ASSERT_TRUE(batch);
  ASSERT_FALSE(batch->empty());
  EXPECT_EQ(batch->front().path, a + "/new.txt");
  EXPECT_FALSE(batch->front().must_scan_subdirs);
}

TEST(InotifyStream, ADeletedRootNamesTheRootItself) {
  testing::TempDir dir;
  const std::string gone = dir.mkdir("gone").string();
  Collected got;
  auto stream = system_fs_event_source()->start({gone}, got.callback());
  ASSERT_TRUE(stream);
  std::filesystem::remove(gone);
  bool named_root = false;
  // The root's own event may come in a later batch, so batches are read until one names it or five
  // seconds pass without any.
  while (auto batch = got.batches->recv_for(5s)) {
    for (const FsEvent& e : *batch) named_root |= e.path == gone;
    if (named_root) break;
  }
  EXPECT_TRUE(named_root);
}

TEST(InotifyStream, StoppingReturnsPromptlyWithNoEventsPending) {
  testing::TempDir dir;
  Collected got;
  auto stream = system_fs_event_source()->start({dir.path().string()}, got.callback());
  ASSERT_TRUE(stream);
  stream->reset();  // joins the reader; a hang here fails the test by timeout
  dir.write("after", "");
  EXPECT_FALSE(got.batches->try_recv());
}

}  // namespace
}  // namespace quorin::platform
