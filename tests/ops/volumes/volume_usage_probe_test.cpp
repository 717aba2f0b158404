/*
 * Checks the background measuring of volume sizes. start_volume_usage_probe sets the running flag
 * and hands a body to a thread if some root is not yet known; the body measures, fills the cache,
 * clears the flag and wakes the windows when a result is new. ProbeFixture's thread hook only
 * stores that body, so a test can look at the state in between and then call run_started.
 */
#include "ops/volumes/volume_usage_probe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace quorin::ops {
namespace {

using fs::VolumeUsage;

// Runs the probe inline and records what was measured; the usage cache is
// the process's own, so every test uses roots of its own.
struct ProbeFixture {
  // A root without an entry here measures as a failure.
  std::map<std::string, std::optional<VolumeUsage>> sizes;
  std::vector<std::string> measured;
  std::vector<std::function<void()>> started;
  bool thread_starts = true;
  int wakes = 0;
  std::atomic<bool> running{false};

  // The hooks point back to the fixture, so it has to outlive every body started with them.
  VolumeProbeHooks hooks() {
    return VolumeProbeHooks{
        .measure =
            [this](std::string_view root) {
              measured.emplace_back(root);
              const auto it = sizes.find(std::string(root));
              return it == sizes.end() ? std::nullopt : it->second;
            },
        .start_thread =
            [this](std::string name, std::function<void()> body) {
              EXPECT_EQ(name, "vol-usage");
              if (thread_starts) started.push_back(std::move(body));
              return thread_starts;
            },
        .wake = [this] { ++wakes; },
    };
  }
  bool start(const std::vector<std::string>& roots) { return start_volume_usage_probe(roots, running, hooks()); }
  void run_started() {
    // Emptied before the bodies run, so none runs twice and one started meanwhile does not disturb
    // the loop.
    auto bodies = std::exchange(started, {});
    for (auto& body : bodies) body();
  }
};

TEST(VolumeUsageProbe, ProbesEachRootOnceByItsExactBytes) {
  ProbeFixture f;
  const std::string odd = "/probe-test/a/My Disk\xff";
  f.sizes[odd] = VolumeUsage{.free_bytes = 5, .total_bytes = 10, .available_bytes = 5};
  const std::vector<std::string> roots = {odd, "/probe-test/a/failing"};

  EXPECT_TRUE(f.start(roots));
  // Set as soon as the start succeeds, before the body has run.
  EXPECT_TRUE(f.running);
  f.run_started();
  EXPECT_EQ(f.measured, roots);
  EXPECT_FALSE(f.running);
  // One wake for the whole run, not one for each root.
  EXPECT_EQ(f.wakes, 1);
  EXPECT_EQ(fs::cached_volume_usage(odd), f.sizes[odd]);
  // The same path without its last byte is another root and finds nothing.
  EXPECT_EQ(fs::cached_volume_usage("/probe-test/a/My Disk"), std::nullopt);
  // A failed probe is remembered as such and never repeated.
  EXPECT_EQ(fs::cached_volume_usage("/probe-test/a/failing"), std::nullopt);
  EXPECT_FALSE(f.start(roots));
  EXPECT_TRUE(f.started.empty());
}

TEST(VolumeUsageProbe, OneProbeAtATimeAndTheNextRebuildTakesTheRest) {
  ProbeFixture f;
  ASSERT_TRUE(f.start({"/probe-test/b/first"}));
  // Mounted while the first probe runs: no second thread.
  EXPECT_FALSE(f.start({"/probe-test/b/first", "/probe-test/b/second"}));
  ASSERT_EQ(f.started.size(), 1u);
  f.run_started();
  // The refused start queued nothing, so second is still not measured.
  EXPECT_EQ(f.measured, std::vector<std::string>{"/probe-test/b/first"});
  EXPECT_TRUE(f.start({"/probe-test/b/first", "/probe-test/b/second"}));
  f.run_started();
  // The list spans both runs: first is known by now, so the second run adds only second.
  EXPECT_EQ(f.measured, (std::vector<std::string>{"/probe-test/b/first", "/probe-test/b/second"}));
}

TEST(VolumeUsageProbe, AThreadThatCannotStartLeavesTheNextRebuildFreeToProbe) {
  ProbeFixture f;
  f.thread_starts = false;
  EXPECT_FALSE(f.start({"/probe-test/c/disk"}));
  // A flag left set would block every later start.
  EXPECT_FALSE(f.running);
  f.thread_starts = true;
  EXPECT_TRUE(f.start({"/probe-test/c/disk"}));
}

TEST(VolumeUsageProbe, AnUnchangedResultDoesNotWakeTheWindows) {
  ProbeFixture f;
  const std::string root = "/probe-test/d/disk";
  f.sizes[root] = VolumeUsage{.free_bytes = 1, .total_bytes = 2, .available_bytes = 1};
  // The probe is called directly, without the start that sets the flag, so the test sets it.
  f.running = true;
  volume_usage_probe({root}, f.running, f.hooks());
  const auto generation = fs::volume_usage_generation();
  f.running = true;
  // A start would skip this known root; the direct call measures it again and gets the same
  // numbers, so neither the wake count nor the generation moves.
  volume_usage_probe({root}, f.running, f.hooks());
  EXPECT_EQ(f.wakes, 1);
  EXPECT_FALSE(f.running);
  EXPECT_EQ(fs::volume_usage_generation(), generation);
}

TEST(VolumeUsageProbe, MeasuresARealVolume) {
  const auto usage = fs::measure_volume_usage("/");
  ASSERT_TRUE(usage);
  EXPECT_GT(usage->total_bytes, 0u);
  EXPECT_EQ(usage->free_bytes, usage->available_bytes);
  EXPECT_EQ(fs::measure_volume_usage("/no/such/folder/anywhere"), std::nullopt);
}

}  // namespace
}  // namespace quorin::ops
