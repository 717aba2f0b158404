#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "preview/requests/decode_scheduler.h"
#include "preview/requests/decode_slots.h"
#include "preview/requests/image_records.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"

namespace quorin::preview {
namespace {

// A window's preview state whose decodes are recorded instead of started;
// the test finishes them by hand.
struct Recorder {
  PreviewState state;
  std::vector<DecodeJob> jobs;
  bool refuse = false;

  Recorder() {
    state.launch = [this](DecodeJob job) {
      if (refuse) return false;
      jobs.push_back(std::move(job));
      return true;
    };
  }
  ~Recorder() { finish_all(); }

  // The decode threads' ends: slots given back, results recorded.
  void finish_all(bool failed = false) {
    for (const DecodeJob& job : jobs) {
      if (job.counted) release_prefetch_slot();
      if (failed) {
        record_image_preview_failure(state, job.key, std::nullopt);
      } else {
        record_image_preview(state, job.key, 4, 4);
      }
    }
    jobs.clear();
  }
};

PreviewRequest image(std::string path, std::uint64_t size = 10, bool prefetch = false) {
  const std::uint64_t key = prefetch ? thumbnail_key(path) : main_preview_key(path);
  PreviewRequest r = new_preview_request(key, path, FileStamp{.size = size},
                                         image_request(prefetch ? kThumbnailPx : kMainViewPx));
  r.prefetch = prefetch;
  return r;
}

TEST(PreviewSchedule, PrefetchLimitByProcessorsAndCacheLevel) {
  const struct {
    unsigned cpus;
    std::uint8_t level;
    unsigned limit;
  } cases[] = {{8, 0, 2}, {8, 1, 4}, {8, 2, 6}, {8, 3, 4}, {1, 0, 2}, {1, 2, 2},
               {2, 2, 2}, {2, 3, 2}, {4, 2, 4}, {3, 1, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(prefetch_limit(c.cpus, c.level), c.limit) << c.cpus << " cpus, level " << int{c.level};
  }
}

TEST(PreviewSchedule, StatesOfOneKey) {
  Recorder r;
  using O = ScheduleOutcome;
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png")), O::Started);
  EXPECT_TRUE(is_preview_in_flight(r.state, main_preview_key("/a.png"), PreviewKind::Image));
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png")), O::Dropped);  // in flight
  r.finish_all();
  EXPECT_TRUE(is_preview_done(r.state, main_preview_key("/a.png"), PreviewKind::Image));
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png")), O::Dropped);   // done, same stamp
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png", 11)), O::Started);  // the file changed
  r.finish_all(true);
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png", 11)), O::Dropped);  // failed, unchanged
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png", 12)), O::Started);  // changed: failure cleared
  EXPECT_FALSE(r.state.image_failed.contains(main_preview_key("/a.png")));
  EXPECT_EQ(r.jobs.back().target_px, 2048U);
  EXPECT_FALSE(r.jobs.back().counted);
}

TEST(PreviewSchedule, AFailedFileAskedForByTwoViewsIsNotDecodedEveryFrame) {
  // The same key asked for twice a frame, by a view that lists the file and
  // by one that knows it by name only (no stamp): each stamp is tried once,
  // then the failure holds.
  Recorder r;
  std::vector<std::size_t> decodes;
  for (int frame = 0; frame < 6; ++frame) {
    begin_request_round(r.state);
    schedule_preview_decode(r.state, image("/a.png", 10));
    schedule_preview_decode(r.state, image("/a.png", 0));
    decodes.push_back(r.jobs.size());
    r.finish_all(true);
  }
  EXPECT_EQ(decodes, (std::vector<std::size_t>{1, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(r.state.image_failed.contains(main_preview_key("/a.png")));
  // A stamp never seen is a change of the file.
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png", 11)), ScheduleOutcome::Started);
}

TEST(PreviewSchedule, ForgottenFailuresAndEvictedTexturesAreAskedAgain) {
  Recorder r;
  schedule_preview_decode(r.state, image("/a.png"));
  schedule_preview_decode(r.state, image("/b.png"));
  r.finish_all(true);
  forget_preview_failures(r.state);
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png")), ScheduleOutcome::Started);
  r.finish_all();
  const std::uint64_t key = main_preview_key("/a.png");
  forget_evicted_keys(r.state, std::span(&key, 1));
  EXPECT_EQ(schedule_preview_decode(r.state, image("/a.png")), ScheduleOutcome::Started);
}

TEST(PreviewSchedule, FilmstripTakesNoMoreThanTheSlots) {
  Recorder r;
  const unsigned limit = prefetch_limit(available_parallelism(), 1);  // the default cache level
  unsigned started = 0;
  for (int i = 0; i < 100; ++i) {
    if (schedule_preview_decode(r.state, image("/s/" + std::to_string(i) + ".jpg", 1, true)) ==
        ScheduleOutcome::Started) {
      ++started;
    }
  }
  EXPECT_EQ(started, limit);
  EXPECT_EQ(prefetch_in_flight(), limit);
  // The shown item is never held back by the slots.
  EXPECT_EQ(schedule_preview_decode(r.state, image("/s/shown.jpg")), ScheduleOutcome::Started);
  r.finish_all();
  EXPECT_EQ(prefetch_in_flight(), 0U);
  // A later frame asks for the rest; the done ones are dropped before any
  // slot is taken.
  EXPECT_EQ(schedule_preview_decode(r.state, image("/s/0.jpg", 1, true)), ScheduleOutcome::Dropped);
  EXPECT_EQ(schedule_preview_decode(r.state, image("/s/99.jpg", 1, true)), ScheduleOutcome::Started);
  EXPECT_TRUE(r.jobs.back().counted);
}

TEST(PreviewSchedule, AThreadThatDoesNotStartGivesEverythingBack) {
  Recorder r;
  r.refuse = true;
  EXPECT_EQ(schedule_preview_decode(r.state, image("/f.png", 1, true)), ScheduleOutcome::StartFailed);
  EXPECT_EQ(prefetch_in_flight(), 0U);
  EXPECT_FALSE(is_preview_in_flight(r.state, thumbnail_key("/f.png"), PreviewKind::Image));
  r.refuse = false;
  EXPECT_EQ(schedule_preview_decode(r.state, image("/f.png", 1, true)), ScheduleOutcome::Started);
}

TEST(PreviewSchedule, LockedPdfWaitsForItsPassword) {
  Recorder r;
  const std::string path = "/d/secret.pdf";
  PreviewRequest page{.path = path, .kind = PreviewKind::Pdf, .key = preview_page_key(path, 0, true)};
  ASSERT_EQ(schedule_preview_decode(r.state, page), ScheduleOutcome::Started);
  EXPECT_EQ(r.jobs.back().password, std::nullopt);
  r.jobs.clear();
  // The decode answers locked.
  r.state.image_results->send(ImagePreviewResult{.path = path, .key = page.key, .locked = true});
  take_image_results(r.state);
  EXPECT_EQ(std::get<PdfLocked>(r.state.pdf_passwords.at(fs::path_hash(path))).wrong_password, false);
  EXPECT_EQ(schedule_preview_decode(r.state, page), ScheduleOutcome::Dropped);
  // A typed password lets the page through, carrying it.
  r.state.pdf_passwords[fs::path_hash(path)] = PdfPassword{"opensesame"};
  ASSERT_EQ(schedule_preview_decode(r.state, page), ScheduleOutcome::Started);
  EXPECT_EQ(r.jobs.back().password, "opensesame");
  r.jobs.clear();
  // Refused again: now the prompt says the password was wrong.
  r.state.image_results->send(ImagePreviewResult{.path = path, .key = page.key, .locked = true});
  take_image_results(r.state);
  EXPECT_TRUE(std::get<PdfLocked>(r.state.pdf_passwords.at(fs::path_hash(path))).wrong_password);
  EXPECT_TRUE(r.state.pending_images.empty());
}

TEST(PreviewSchedule, PluginLeasesStopAtFour) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(try_take_plugin_lease("video"));
  EXPECT_FALSE(try_take_plugin_lease("video"));
  EXPECT_TRUE(try_take_plugin_lease("other"));
  release_plugin_lease("video");
  EXPECT_TRUE(try_take_plugin_lease("video"));
  for (int i = 0; i < 4; ++i) release_plugin_lease("video");
  release_plugin_lease("other");
  EXPECT_EQ(plugin_leases("video"), 0U);
}

}  // namespace
}  // namespace quorin::preview
