#include <gtest/gtest.h>

#include "preview/requests/decode_scheduler.h"
#include "preview/requests/image_records.h"
#include "preview/requests/key_owners.h"
#include "preview/text/text_sheet_records.h"

namespace quorin::preview {
namespace {

// Two files whose keys are the same: the hash is faked by giving both
// requests one key.
constexpr std::uint64_t kShared = 7;
constexpr const char* kFirst = "/d/first.png";
constexpr const char* kSecond = "/d/second.png";

// An upload that makes every texture and evicts nothing.
std::optional<std::vector<std::uint64_t>> uploads_all(std::uint64_t, std::uint32_t, std::uint32_t,
                                                      std::span<const std::uint8_t>) {
  return std::vector<std::uint64_t>{};
}

// Decodes are recorded, not started; the test lands their pictures.
struct Window {
  PreviewState state;
  std::vector<DecodeJob> jobs;

  Window() {
    state.launch = [this](DecodeJob job) {
      jobs.push_back(std::move(job));
      return true;
    };
    state.launch_text = [](TextDecodeJob) { return true; };
  }

  ScheduleOutcome ask(const char* path, PreviewKind kind = PreviewKind::Image, std::uint64_t size = 1) {
    return schedule_preview_decode(
        state, new_preview_request(kShared, path, FileStamp{.size = size}, RequestKind{.tag = kind}));
  }
  // A picture decoded from `path` arrives and is uploaded.
  void land(const std::string& path) {
    state.pending_images.push_back(ImagePreviewResult{
        .path = path, .pixels = std::vector<std::uint8_t>(4), .width = 1, .height = 1, .key = kShared});
    apply_pending_images(state, uploads_all);
  }
  bool shows(const char* path) const { return shown_image(state, kShared, path).has_value(); }
};

TEST(KeyOwners, ACollidingFileWaitsWhileTheFirstIsShown) {
  using O = ScheduleOutcome;
  Window w;
  begin_request_round(w.state);
  EXPECT_EQ(w.ask(kFirst), O::Started);
  EXPECT_EQ(w.ask(kSecond), O::Dropped);  // the first file's decode runs
  w.land(kFirst);
  EXPECT_TRUE(w.shows(kFirst));
  EXPECT_FALSE(w.shows(kSecond));  // never the other file's picture

  // Both stay on screen: the first keeps its picture, the second waits
  // (no decodes taking turns).
  for (int frame = 0; frame < 3; ++frame) {
    begin_request_round(w.state);
    EXPECT_EQ(w.ask(kFirst), O::Dropped);  // done, same file
    EXPECT_EQ(w.ask(kSecond), O::Dropped);
    EXPECT_TRUE(w.shows(kFirst));
  }
  EXPECT_EQ(w.jobs.size(), 1U);

  // The first leaves the screen: the second is decoded anew under the key.
  begin_request_round(w.state);
  EXPECT_EQ(w.ask(kSecond), O::Started);
  EXPECT_FALSE(w.shows(kFirst));
  EXPECT_FALSE(w.shows(kSecond));  // not until its own picture lands
  EXPECT_EQ(w.jobs.back().path, kSecond);
  w.land(kSecond);
  EXPECT_TRUE(w.shows(kSecond));
  EXPECT_FALSE(w.shows(kFirst));
}

TEST(KeyOwners, AnEvictedKeyIsFreeForTheOtherFile) {
  Window w;
  begin_request_round(w.state);
  w.ask(kFirst);
  w.land(kFirst);
  forget_evicted_keys(w.state, std::span(&kShared, 1));
  EXPECT_FALSE(w.state.key_owners.contains(kShared));
  // Even within the same frame: nothing of the first file is kept.
  EXPECT_EQ(w.ask(kSecond), ScheduleOutcome::Started);
  w.land(kSecond);
  EXPECT_TRUE(w.shows(kSecond));
}

TEST(KeyOwners, AFailureOfOneFileDoesNotStopTheOther) {
  Window w;
  begin_request_round(w.state);
  w.ask(kFirst);
  w.state.pending_images.push_back(ImagePreviewResult{.path = kFirst, .key = kShared});
  apply_pending_images(w.state, {});
  EXPECT_TRUE(w.state.image_failed.contains(kShared));
  begin_request_round(w.state);
  EXPECT_EQ(w.ask(kSecond), ScheduleOutcome::Started);
  EXPECT_FALSE(w.state.image_failed.contains(kShared));
}

// What arrives for a file that does not own the key is dropped, whatever
// its kind, and frees the key for a later request.
TEST(KeyOwners, ResultsOfAnotherFileAreNotKept) {
  const struct {
    const char* name;
    void (*arrive)(PreviewState&, const char* path);
    bool (*kept)(const PreviewState&, const char* path);
    bool (*in_flight)(const PreviewState&);
  } cases[] = {
      {"picture",
       [](PreviewState& s, const char* path) {
         s.image_in_flight.insert(kShared);
         s.pending_images.push_back(ImagePreviewResult{
             .path = path, .pixels = std::vector<std::uint8_t>(4), .width = 1, .height = 1, .key = kShared});
         apply_pending_images(s, uploads_all);
       },
       [](const PreviewState& s, const char* path) { return shown_image(s, kShared, path).has_value(); },
       [](const PreviewState& s) { return s.image_in_flight.contains(kShared); }},
      {"text",
       [](PreviewState& s, const char* path) {
         s.text_in_flight.insert(kShared);
         s.pending_texts.push_back(
             TextPreviewResult{.status = kTextComplete, .lines = {"x"}, .spans = {{}}, .path = path, .key = kShared});
         apply_pending_texts(s);
       },
       [](const PreviewState& s, const char* path) { return shown_text(s, kShared, path) != nullptr; },
       [](const PreviewState& s) { return s.text_in_flight.contains(kShared); }},
      {"sheet",
       [](PreviewState& s, const char* path) {
         s.sheet_in_flight.insert(kShared);
         s.sheet_results->send(SheetPreviewResult{.path = path, .sheet = SheetPreview{}, .key = kShared});
         take_sheet_results(s);
       },
       [](const PreviewState& s, const char* path) { return shown_sheet(s, kShared, path) != nullptr; },
       [](const PreviewState& s) { return s.sheet_in_flight.contains(kShared); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewState state;
    set_key_owner(state, kShared, kSecond);
    c.arrive(state, kFirst);
    EXPECT_FALSE(c.kept(state, kFirst));
    EXPECT_FALSE(c.kept(state, kSecond));
    EXPECT_FALSE(c.in_flight(state));
    // The owner's own result is kept and shown for it alone.
    c.arrive(state, kSecond);
    EXPECT_TRUE(c.kept(state, kSecond));
    EXPECT_FALSE(c.kept(state, kFirst));
  }
}

TEST(KeyOwners, ATextIsReadOnOnlyForItsOwnFile) {
  Window w;
  TextPreview& entry = w.state.text_cache[kShared];
  entry.more = 1;
  entry.lines = {"a"};
  entry.spans = {{}};
  set_key_owner(w.state, kShared, kFirst);
  const TextViewport viewport{.font_size = 14.0F};
  EXPECT_FALSE(continue_text_preview(w.state, kShared, kSecond, viewport));
  EXPECT_FALSE(w.state.text_cache.at(kShared).loading);
  EXPECT_TRUE(continue_text_preview(w.state, kShared, kFirst, viewport));
}

}  // namespace
}  // namespace quorin::preview
