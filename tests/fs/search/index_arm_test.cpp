/*
 * Checks the search arm that asks the system's name index, using a fake index, a fake clock and a
 * real message channel. Each run passes an input through search_spotlight, which may probe the
 * index, query it and send the surviving hits into the channel; the test then drains the channel
 * and looks at the hits, the wake count and the log. Availability is kept between runs of the same
 * Arm, so the order of runs matters where probing is tested. The expected log lines are Chinese
 * and compared literally.
 */
#include "fs/search/index_arm.h"

#include <gtest/gtest.h>

#include "fs/search/search_test_support.h"

namespace quorin::fs {
namespace {

using testing::drain;
using testing::flag;

// Answers every query with all its records, whatever patterns were asked, so any narrowing seen in
// a test is done by the arm itself. The recording members are mutable because the interface's
// methods are const.
class FakeIndex final : public platform::NameIndex {
 public:
  std::vector<platform::NameIndexRecord> records;
  platform::NameIndexProbe probe_answer = platform::NameIndexProbe::Answered;
  mutable int probes = 0;
  mutable std::vector<std::vector<std::string>> asked;

  std::expected<platform::NameIndexAnswer, std::string> query(const platform::NameIndexQuery& q) const override {
    asked.push_back(q.patterns);
    return platform::NameIndexAnswer{.records = records, .total = records.size()};
  }
  platform::NameIndexProbe probe() const override {
    ++probes;
    return probe_answer;
  }
};

// Bundles one arm's collaborators and what they record. The callbacks capture this, so an Arm must
// stay where it was built; the log is declared before the two objects that write to it and so
// outlives them.
struct Arm {
  FakeIndex index;
  std::vector<std::string> log;
  IndexAvailability availability{[this](std::string_view l) { log.emplace_back(l); }};
  IndexArmDiagnostics diagnostics{[this](std::string_view l) { log.emplace_back(l); }};
  base::FakeClock clock;
  SearchSender channel = base::make_channel<SearchMessage>();
  int wakes = 0;

  IndexArmInput input(std::string query, std::vector<std::string> roots) {
    // The query is copied, not moved, because the filter below is compiled from the same text.
    return IndexArmInput{.query = query,
                         .mode = SearchMode::Plain,
                         .roots = std::move(roots),
                         .filter = std::make_shared<CompiledFilter>(compile_filter(query, SearchMode::Plain)),
                         .limit = 500,
                         .cancel = flag(),
                         .answered = flag(),
                         .sink = HitSink{channel, 3},
                         .wake = [this] { ++wakes; },
                         .enabled = true,
                         .global_scope = false,
                         .visibility_mode = 0,
                         .hide_rules = nullptr};
  }
  testing::Received run(const IndexArmInput& in) {
    search_spotlight(in, IndexArmServices{index, availability, clock, diagnostics});
    // Draining after the call is enough, since the tests expect the hits to be in the channel once
    // search_spotlight has returned.
    return drain(channel);
  }
};

platform::NameIndexRecord file(std::string path) { return {.path = std::move(path), .size = 4, .modified = {}, .is_folder = false}; }

TEST(IndexArm, KeepsHitsInsideTheRootsThatMatchAndAreVisible) {
  Arm arm;
  // Two of the five records survive: /home/uv merely shares a prefix with the root, .report is
  // hidden, and notes.txt does not match the query.
  arm.index.records = {file("/home/u/report.pdf"), file("/home/uv/report.pdf"), file("/home/u/.report"),
                       file("/home/u/notes.txt"), file("/home/u/sub/report")};
  const auto in = arm.input("report", {"/home/u"});
  const auto got = arm.run(in);
  EXPECT_EQ(testing::paths_of(got.hits), (std::vector<std::string>{"/home/u/report.pdf", "/home/u/sub/report"}));
  EXPECT_TRUE(in.answered->load());
  // The index receives the word wrapped in stars, one pattern list for the single query.
  EXPECT_EQ(arm.index.asked, (std::vector<std::vector<std::string>>{{"*report*"}}));
  EXPECT_EQ(arm.wakes, 1);
  ASSERT_EQ(arm.log.size(), 2u);  // the probe's state change, then the first hit
  EXPECT_TRUE(arm.log[1].starts_with("Spotlight 臂：首次命中——")) << arm.log[1];
  EXPECT_TRUE(arm.log[1].ends_with("对端共 5 条、给回 5 条、本地留下 2 条，范围：1 个目录")) << arm.log[1];
}

TEST(IndexArm, AsksNothingWhenItMayNot) {
  Arm arm;
  arm.index.records = {file("/r/report")};
  auto off = arm.input("report", {"/r"});
  off.enabled = false;
  auto no_roots = arm.input("report", {});
  auto regex = arm.input("report", {"/r"});
  regex.mode = SearchMode::Regex;
  auto cancelled = arm.input("report", {"/r"});
  // The flag is shared through a pointer, so the copy made for the loop below sees the
  // cancellation too.
  cancelled.cancel->store(true);
  for (const auto& in : {off, no_roots, regex, cancelled}) EXPECT_TRUE(arm.run(in).hits.empty());
  EXPECT_TRUE(arm.index.asked.empty());
  // Each of the four runs still wakes the receiver once, although no query was sent.
  EXPECT_EQ(arm.wakes, 4);
  auto global = arm.input("report", {});
  // An empty root list blocks the query only without global scope; with it, the same empty list
  // lets the record through.
  global.global_scope = true;
  EXPECT_EQ(arm.run(global).hits.size(), 1u);
}

TEST(IndexArm, ReprobesAnEmptyIndexAtMostEveryThreeSeconds) {
  Arm arm;
  arm.index.probe_answer = platform::NameIndexProbe::Empty;
  const auto in = arm.input("report", {"/r"});
  arm.run(in);  // not probed yet: probes at once
  EXPECT_EQ(arm.index.probes, 1);
  // The clock has not moved since the first probe, so that probe does not start the waiting time;
  // only a re-probe does.
  arm.run(in);  // first re-probe
  arm.clock.advance(std::chrono::seconds(1));
  arm.run(in);  // 1 s later: held back
  EXPECT_EQ(arm.index.probes, 2);
  // Together with the earlier second this makes exactly 3 s, so the limit itself already allows a
  // new probe.
  arm.clock.advance(std::chrono::seconds(2));
  arm.index.probe_answer = platform::NameIndexProbe::Answered;
  arm.index.records = {file("/r/report")};
  EXPECT_EQ(arm.run(in).hits.size(), 1u);  // 3 s after the re-probe: probes again, and asks
  EXPECT_EQ(arm.index.probes, 3);
  EXPECT_EQ(arm.availability.state(), SpotlightState::Available);
}

TEST(IndexAvailability, LogsOnlyChangesOfState) {
  Arm arm;
  arm.index.probe_answer = platform::NameIndexProbe::NoAnswer;
  arm.availability.probe(arm.index);
  // The second probe finds the same state and must add no line to the log.
  arm.availability.probe(arm.index);
  EXPECT_EQ(arm.availability.state(), SpotlightState::NoAnswer);
  EXPECT_EQ(arm.log, (std::vector<std::string>{
                         "Spotlight：MDQueryExecute 返回 false——查询引擎没答话，不派它那条臂，本地臂照常"}));
}

}  // namespace
}  // namespace quorin::fs
