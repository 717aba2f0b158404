/*
 * Exercises both sides of the shared memory that a plug-in writes and the host reads: single
 * frames, the playback region with its video slots and audio ring, and a copy that survives a
 * vanished mapping. The tests take the plug-in's part by storing raw fields at byte offsets, then
 * call the host's readers and check what they return and which read counters move. RegionTest
 * gives its tests a fresh 4x4 region and helpers that write the way a plug-in would. Those helpers
 * derive their offsets from the region's own header, so a test has to write its good data before
 * it damages the header or shrinks the object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "plugin_host_fixture.h"
#include "plugins/bus_guard.h"
#include "plugins/playback_region.h"
#include "plugins/shm_frame.h"
#include "plugins/shm_object.h"

namespace quorin::plugins {
namespace {

using testing::linked_shm_objects;

// memcpy stores the value in the machine's byte order and needs no alignment of the target, so
// fields can go to any offset.
void put32(std::uint8_t* at, std::uint32_t v) { std::memcpy(at, &v, 4); }
void put64(std::uint8_t* at, std::uint64_t v) { std::memcpy(at, &v, 8); }

// Makes a frame area for side length 8, which is 64 + 4 * 8 * 8 = 320 bytes, and fills in the
// header fields: magic, the value 1, sequence, width and height at offsets 0 to 16. The arguments
// go in unchecked, so a header may claim a size the area does not have. The pixels are left as
// created.
ShmObject frame_area(std::uint32_t seq, std::uint32_t w, std::uint32_t h) {
  auto area = create_shm(*frame_area_size(8));
  EXPECT_TRUE(area);
  put32(area->data(), kShmMagic);
  put32(area->data() + 4, 1);
  put32(area->data() + 8, seq);
  put32(area->data() + 12, w);
  put32(area->data() + 16, h);
  return std::move(*area);
}

TEST(PluginShm, ReadFrameChecksEverythingTheHeaderClaims) {
  const ShmObject area = frame_area(3, 8, 8);
  struct Case {
    std::uint32_t w, h, seq;
    bool ok;
  };
  // The header says 8x8 with sequence 3 throughout; the cases vary what the reader is asked for.
  // The last one has sides whose product times four does not fit in 64 bits, so a size computed by
  // plain multiplication would wrap.
  const Case cases[] = {
      {8, 8, 3, true},
      {8, 8, 4, false},   // another sequence than announced
      {0, 8, 3, false},   // zero width, even if the header said so too
      {8, 0, 3, false},
      {9, 8, 3, false},   // header disagrees
      {16, 16, 3, false}, // larger than the mapping
      {0xFFFFFFFF, 0xFFFFFFFF, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_frame(area, c.w, c.h, c.seq).has_value(), c.ok) << c.w << "x" << c.h << " #" << c.seq;
  }
  // A side of 2^31 gives 2^62 pixels, and at four bytes each 2^64 bytes, which wraps to 0 in 64
  // bits and would look like a tiny area.
  EXPECT_FALSE(frame_area_size(0x80000000u));  // 2^62 pixels and more are refused
  EXPECT_EQ(frame_area_size(2048), 64u + 4u * 2048 * 2048);
}

TEST(PluginShm, ObjectsAreCreatedPrivateAndAlwaysUnlinked) {
  {
    // The inner scope matters: the object is unlinked when it is destroyed at the closing brace,
    // and the count after the block depends on that.
    auto a = create_shm(4096);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->name().starts_with("quorin-pv-" + std::to_string(::getpid()) + "-"));
    EXPECT_EQ(linked_shm_objects(), 1u);
    EXPECT_FALSE(create_shm_named(a->name(), 4096));  // exclusive
    EXPECT_FALSE(create_shm(0));                       // a failed set-up unlinks too
  }
  // Counts what is still linked after the scope, so a name left behind by either refused creation
  // would show up here as well.
  EXPECT_EQ(linked_shm_objects(), 0u);
}

TEST(PluginShm, ShrunkObjectIsNeverRead) {
  ShmObject area = frame_area(1, 8, 8);
  const std::string path = "/dev/shm/" + area.name();
  // Shrinks the object through its path while the mapping keeps its old length, as another process
  // could do. The header no longer fits in the 16 bytes left, because the height field starts at
  // offset 16.
  ASSERT_EQ(::truncate(path.c_str(), 16), 0);
  EXPECT_FALSE(area.intact());
  EXPECT_FALSE(read_frame(area, 8, 8, 1));
}

TEST(PluginShm, RegionLayoutForAPicture) {
  const auto layout = region_layout(2000, 1000);
  ASSERT_TRUE(layout);
  // Four bytes a pixel: 2000 * 1000 * 4.
  EXPECT_EQ(layout->slot_size, 8'000'000u);
  // A 256-byte header, three slots that each carry 32 bytes of their own header before the pixels,
  // and the audio tail: 256 + 24,000,096 + 786,432 = 24,786,784 bytes.
  EXPECT_EQ(layout->total, 256u + 3u * 8'000'032u + 786'432u);
  auto region = create_playback_region(2000, 1000);
  ASSERT_TRUE(region);
  const auto view = region_view(*region);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->slot_count, 3u);
  // An entry is a left and right float, eight bytes, so the tail of 786,432 bytes holds 98,304
  // entries.
  EXPECT_EQ(view->tail_entries, 0xc0000u / 8);
  EXPECT_FALSE(region_layout(0xFFFFFFFF, 0xFFFFFFFF));
}

// A region for 4x4 pictures: a slot holds 64 bytes of pixels and takes 96 with its header, so the
// three slots end at 256 + 3 * 96 = 544, where the audio ring begins.
class RegionTest : public ::testing::Test {
 protected:
  RegionTest() : region_(*create_playback_region(4, 4)) {}
  std::uint8_t* h() { return region_.data(); }
  float* ring() { return reinterpret_cast<float*>(h() + region_view(region_)->slots_end); }
  // Positions count up without wrapping and are reduced modulo the ring size only to find the
  // place in the ring. The right channel gets the negated value, so a test can tell the channels
  // apart. The written counter is set to from + count, not added to, so a later call has to start
  // where the previous one ended.
  void write_audio(std::uint64_t from, std::uint64_t count, float value) {
    const auto entries = region_view(region_)->tail_entries;
    for (std::uint64_t n = from; n < from + count; ++n) {
      ring()[(n % entries) * 2] = value;
      ring()[(n % entries) * 2 + 1] = -value;
    }
    put64(h() + region::kAudioWritten, from + count);
  }
  // Fills one slot and publishes it by setting the written counter to frame + 1, so frames are to
  // be written in ascending order. With three slots, frame 3 lands in slot 0 again and overwrites
  // frame 0. The 64 filled bytes are the whole 4x4 picture, whatever width and height the header
  // is told to claim.
  void write_slot(std::uint64_t frame, std::uint64_t pts, std::uint32_t gen, std::uint8_t fill,
                  std::uint32_t width = 4, std::uint32_t height = 4) {
    const auto view = *region_view(region_);
    std::uint8_t* slot = h() + region::kHeaderSize + (frame % view.slot_count) * view.slot_stride;
    put64(slot, pts);
    put32(slot + 8, width);
    put32(slot + 12, height);
    put32(slot + 16, gen);
    std::memset(slot + 32, fill, 64);
    put64(h() + region::kVideoWritten, frame + 1);
  }
  std::uint64_t video_read() {
    std::uint64_t read = 0;
    std::memcpy(&read, h() + region::kVideoRead, 8);
    return read;
  }
  // The picture due, failing the test when the region counts as broken.
  std::optional<VideoPicture> picture_at(std::uint64_t position_us, std::uint32_t generation) {
    auto taken = take_video_picture(region_, position_us, generation);
    // The streamed error() is evaluated only when the check fails, which is when there is an error
    // to read.
    EXPECT_TRUE(taken.has_value()) << int(taken.error());
    // A fault and "nothing due" both come back empty here, but the fault has already failed the
    // test, so a caller may read empty as nothing to show.
    return taken ? std::move(*taken) : std::nullopt;
  }
  ShmObject region_;
};

TEST_F(RegionTest, AudioIsCopiedAcrossTheWrapAndOnlyWhilePlaying) {
  const auto entries = region_view(region_)->tail_entries;
  // Starts two entries before the end of the ring: the five written entries occupy places 98302,
  // 98303, 0, 1 and 2.
  put64(h() + region::kAudioRead, entries - 2);
  write_audio(entries - 2, 5, 0.5f);
  float out[16] = {};
  // While paused nothing is consumed; the next call still finds the five entries.
  EXPECT_EQ(fill_audio(region_, false, 0, out, 16), 0u);
  EXPECT_EQ(fill_audio(region_, true, 0, out, 16), 5u);
  EXPECT_EQ(out[0], 0.5f);
  // Index 9 is the right channel of the fifth entry, past the wrap.
  EXPECT_EQ(out[9], -0.5f);
  EXPECT_EQ(audio_read_index(region_), entries + 3);
  EXPECT_TRUE(audio_drained(region_));
}

TEST_F(RegionTest, OldGenerationSamplesAreSkippedAtOnce) {
  write_audio(0, 100, 0.25f);
  write_seek_generation(region_, 1);
  float out[64] = {};
  EXPECT_EQ(fill_audio(region_, true, 1, out, 64), 0u);  // the plug-in still writes generation 0
  // Skipping is not bounded by the output buffer: 100 stale entries go in one call although the
  // buffer has 64 floats.
  EXPECT_EQ(audio_read_index(region_), 100u);
  // The plug-in now marks its data as generation 1. The stale entries had to be skipped before
  // this, since the mark applies to the ring as a whole and not to single entries.
  put32(h() + region::kSeekData, 1);
  write_audio(100, 4, 0.75f);
  EXPECT_EQ(fill_audio(region_, true, 1, out, 64), 4u);
  EXPECT_EQ(out[0], 0.75f);
}

TEST_F(RegionTest, BrokenTailGivesNoAudio) {
  write_audio(0, 10, 0.5f);
  float out[8];
  // Zero leaves no ring to take a remainder by, and 12 is not a whole number of eight-byte
  // entries.
  for (const std::uint64_t tail : {std::uint64_t{0}, std::uint64_t{12}}) {
    put64(h() + 16, tail);
    EXPECT_EQ(fill_audio(region_, true, 0, out, 8), 0u);
    EXPECT_TRUE(audio_drained(region_));
  }
}

TEST_F(RegionTest, VideoTakesTheNewestDueFrameOfTheCurrentGeneration) {
  write_slot(0, 0, 0, 1);
  write_slot(1, 40'000, 1, 2);
  write_slot(2, 80'000, 1, 3);
  EXPECT_FALSE(picture_at(10'000, 1));  // frame 0 skipped as stale, 1 not due yet
  // Frames 1 and 2 are both due at 90,000; the later one is shown and the read counter passes
  // both.
  const auto picture = picture_at(90'000, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels[0], 3);
  EXPECT_EQ(picture->width, 4u);
  EXPECT_EQ(video_read(), 3u);
  // An empty picture is no fault: nothing to show, and the index moves on.
  write_slot(3, 100'000, 1, 4, 0, 4);
  EXPECT_FALSE(picture_at(100'000, 1));
  // The counter moving to 4 also shows that a picture whose time equals the position counts as
  // due.
  EXPECT_EQ(video_read(), 4u);
}

// Whatever the plug-in wrote, the region is read once and checked; a
// broken one is a fault that moves nothing and plays no sound from a
// broken ring.
TEST_F(RegionTest, MalformedRegionsAreFaultsNotPictures) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint64_t value;
    int width;  // of the u32 or u64 written at the offset
    RegionFault fault;
    bool sound;  // the audio ring still plays
  };
  const std::size_t slot0 = region::kHeaderSize;
  // Each row damages one field of a valid region. Some values are picked to wrap in careless
  // arithmetic: 0xFFFFFFF8 is a multiple of 8, yet adding the 32-byte slot header in 32 bits gives
  // 24, and 4 * 0x40000000 * 4 bytes is 2^34, which is 0 in 32 bits. The oversized pictures would
  // not fit their slot either, so expecting picture_size fixes which of the two checks comes
  // first.
  const Case cases[] = {
      {"magic", 0, 0x51525056, 4, RegionFault::header, false},
      {"version 1", 4, 1, 4, RegionFault::header, false},
      {"no slots", 8, 0, 4, RegionFault::header, false},
      {"65 slots", 8, 65, 4, RegionFault::header, false},
      {"64 slots past the mapping", 8, 64, 4, RegionFault::header, false},
      {"slot size not a multiple of 8", 12, 60, 4, RegionFault::header, false},
      {"slots past the mapping", 12, 0xFFFFFFF8, 4, RegionFault::header, false},
      {"no tail", 16, 0, 8, RegionFault::header, false},
      {"tail past the mapping", 16, ~std::uint64_t{7}, 8, RegionFault::header, false},
      {"video read ahead of written", region::kVideoRead, 2, 8, RegionFault::counters, true},
      {"more video than slots", region::kVideoWritten, 4, 8, RegionFault::counters, true},
      {"absurd video count", region::kVideoWritten, ~std::uint64_t{0}, 8, RegionFault::counters, true},
      {"audio read ahead of written", region::kAudioRead, 11, 8, RegionFault::counters, false},
      {"more audio than the ring", region::kAudioWritten, ~std::uint64_t{0}, 8, RegionFault::counters, false},
      {"picture larger than its slot", slot0 + 8, 5, 4, RegionFault::slot_size, true},
      {"picture wider than any texture", slot0 + 8, region::kLargestPicture + 1, 4, RegionFault::picture_size, true},
      {"picture taller than any texture", slot0 + 12, 0x40000000, 4, RegionFault::picture_size, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new region for each row keeps one row's damage out of the next.
    region_ = *create_playback_region(4, 4);
    write_slot(0, 0, 0, 1);
    write_audio(0, 10, 0.5f);
    if (c.width == 4) {
      put32(h() + c.offset, std::uint32_t(c.value));
    } else {
      put64(h() + c.offset, c.value);
    }
    // Taken after the damage, because one row overwrites this very counter.
    const std::uint64_t read_before = video_read();
    // The position lies far past frame 0's time, so the slot is due and its header gets examined.
    // Broken audio counters are reported by this call too, while broken video counters leave the
    // sound playing.
    const auto taken = take_video_picture(region_, 1'000'000, 0);
    ASSERT_FALSE(taken.has_value());
    EXPECT_EQ(taken.error(), c.fault);
    EXPECT_EQ(video_read(), read_before);
    float out[64];
    EXPECT_EQ(fill_audio(region_, true, 0, out, 64), c.sound ? 10u : 0u);
  }
}

TEST_F(RegionTest, ShrunkRegionGivesNothingAndNeverFaults) {
  write_audio(0, 10, 0.5f);
  write_slot(0, 0, 0, 1);
  // 100 bytes is less than the 256-byte header, so not even the counters can be relied on; the
  // calls below answer with plain empty values.
  ASSERT_EQ(::truncate(("/dev/shm/" + region_.name()).c_str(), 100), 0);
  float out[8];
  EXPECT_EQ(fill_audio(region_, true, 0, out, 8), 0u);
  EXPECT_EQ(take_video_picture(region_, 0, 0).error(), RegionFault::shrunk);
  EXPECT_TRUE(audio_drained(region_));
  EXPECT_EQ(audio_read_index(region_), 0u);
}

}  // namespace
}  // namespace quorin::plugins

namespace quorin::plugins {
namespace {

TEST(PluginShm, ReadingPastAShrunkObjectIsCaughtNotFatal) {
  auto area = create_shm(1 << 16);
  ASSERT_TRUE(area);
  // With no bytes left, touching the mapping raises SIGBUS on Linux, which would normally end the
  // process.
  ASSERT_EQ(::truncate(("/dev/shm/" + area->name()).c_str(), 0), 0);
  std::uint8_t out[64];
  // Straight past the size check, as if the plug-in shrank it in between.
  EXPECT_FALSE(guarded_copy(out, area->data() + 4096, sizeof out));
  const std::uint8_t ordinary[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Also shows that the guard still works after it has caught a fault.
  EXPECT_TRUE(guarded_copy(out, ordinary, sizeof ordinary));  // ordinary memory is unaffected
  EXPECT_EQ(out[7], 8);
}

}  // namespace
}  // namespace quorin::plugins
