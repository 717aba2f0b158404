/*
 * Reads and writes the memory shared with a plug-in, which can change or shrink it at any moment.
 * Access to an existing region therefore checks the header again and runs under the bus guard,
 * with the checked numbers copied into a RegionView. Sound and pictures each have a written count
 * and a read index that only grow; the place in the ring is the count modulo its length. A reader
 * checks the counters, uses the data, and stores the new read index with release order.
 */
#include "plugins/playback_region.h"

#include <algorithm>
#include <cstring>

#include "plugins/bus_guard.h"
#include "plugins/shm_frame.h"

namespace quorin::plugins {

namespace {

// 128 bits, so that products of sizes taken from the header or the caller cannot wrap before they
// are compared with a limit.
__extension__ typedef unsigned __int128 u128;

std::uint32_t load_u32_acquire(const std::uint8_t* at) {
  return __atomic_load_n(reinterpret_cast<const std::uint32_t*>(at), __ATOMIC_ACQUIRE);
}

// The checked geometry; call only under the bus guard on an intact object.
std::optional<RegionView> view_of(const ShmObject& region) {
  if (!region.valid() || region.size() < region::kHeaderSize) return std::nullopt;
  const std::uint8_t* h = region.data();
  const std::uint32_t magic = load_u32(h);
  const std::uint32_t version = load_u32(h + 4);
  const std::uint32_t slot_count = load_u32(h + 8);
  const std::uint32_t slot_size = load_u32(h + 12);
  std::uint64_t tail = 0;
  std::memcpy(&tail, h + 16, sizeof tail);
  if (magic != kShmMagic || version != region::kVersion || slot_count < 1 || slot_count > 64) return std::nullopt;
  // Slots and tail must be multiples of 8 because one audio entry is 8 bytes, two floats, and the
  // counters read with it are 8 bytes wide. An empty tail is refused since fill_audio takes a
  // remainder by tail_entries.
  if (slot_size % 8 != 0 || tail % 8 != 0 || tail == 0) return std::nullopt;
  const u128 stride = u128(slot_size) + region::kSlotHeaderSize;
  const u128 slots_end = region::kHeaderSize + stride * slot_count;
  // Slots and ring must both end inside the mapping; later offsets rely on this test alone.
  if (slots_end + tail > region.size()) return std::nullopt;
  return RegionView{.slot_count = slot_count,
                    .slot_size = slot_size,
                    .slot_stride = std::uint64_t(stride),
                    .slots_end = std::uint64_t(slots_end),
                    .tail_entries = tail / 8};
}

// Runs `f(view)` when the object is intact and its header valid, under the
// bus guard; false otherwise or when the object shrank meanwhile.
template <class F>
bool with_view(const ShmObject& region, F&& f) {
  // Two answers are needed: ran says the guarded code got to its end, valid says the header
  // passed. When the guard stops f halfway, what f already wrote to captured variables stays.
  if (!region.valid() || !region.intact()) return false;
  bool valid = false;
  const bool ran = bus_guarded([&] {
    if (const auto view = view_of(region)) {
      valid = true;
      f(*view);
    }
  });
  return ran && valid;
}

struct SlotHeader {
  std::uint64_t pts_us = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t generation = 0;
};

SlotHeader read_slot(const ShmObject& region, const RegionView& view, std::uint64_t frame) {
  // Frame numbers keep growing while slots repeat: with 3 slots, frame 7 lies in slot 1.
  const std::uint8_t* at = region.data() + region::kHeaderSize + (frame % view.slot_count) * view.slot_stride;
  SlotHeader slot;
  std::memcpy(&slot.pts_us, at, 8);
  slot.width = load_u32(at + 8);
  slot.height = load_u32(at + 12);
  slot.generation = load_u32(at + 16);
  return slot;
}

// The audio counters as another thread may be moving them: the written
// count is loaded on both sides of the read index, so a consumer and a
// producer running meanwhile never make sound counters look broken.
bool audio_counters_fit(const ShmObject& region, const RegionView& view) {
  const std::uint8_t* h = region.data();
  const std::uint64_t written_before = load_u64_acquire(h + region::kAudioWritten);
  const std::uint64_t read = load_u64_acquire(h + region::kAudioRead);
  const std::uint64_t written_after = load_u64_acquire(h + region::kAudioWritten);
  if (read > written_after) return false;
  // The first test also keeps the subtraction from wrapping. Counts of 100 before, read 110 and
  // 120 after are sound: both sides simply moved between the loads.
  return written_before <= read || written_before - read <= view.tail_entries;
}

struct ChosenSlot {
  SlotHeader header;
  std::size_t pixel_offset = 0;
};

// The newest due slot of the current generation, with the read index moved
// past it; none when no slot is due or the due one is empty. Only this
// thread moves the video read index, and the plug-in never writes a slot
// it has counted, so what is checked here stays true.
std::expected<std::optional<ChosenSlot>, RegionFault> pick_video_slot(const ShmObject& region, const RegionView& view,
                                                                      std::uint64_t position_us,
                                                                      std::uint32_t seek_generation) {
  std::uint8_t* h = region.data();
  const std::uint64_t w = load_u64_acquire(h + region::kVideoWritten);
  std::uint64_t r = load_u64_acquire(h + region::kVideoRead);
  // r > w is tested first, so w - r cannot wrap.
  if (r > w || w - r > view.slot_count) return std::unexpected(RegionFault::counters);
  while (r < w && read_slot(region, view, r).generation != seek_generation) ++r;
  // Goes from the newest frame back to the first one due. With r = 4, w = 7, times of 40, 80 and
  // 120 ms and a position of 100 ms, frame 6 is too early to show, frame 5 is chosen and the read
  // index becomes 6. Frame 4 is skipped, frame 6 waits.
  for (std::uint64_t f = w; f > r; --f) {
    const SlotHeader slot = read_slot(region, view, f - 1);
    if (slot.pts_us > position_us) continue;
    if (slot.width > region::kLargestPicture || slot.height > region::kLargestPicture) {
      return std::unexpected(RegionFault::picture_size);
    }
    // The size limits above and the 64-bit product make this comparison exact; without it the
    // later copy could run past the slot.
    if (std::uint64_t(slot.width) * slot.height * 4 > view.slot_size) return std::unexpected(RegionFault::slot_size);
    store_u64_release(h + region::kVideoRead, f);
    // The empty slot has been consumed by now, so the next call does not meet it again.
    if (slot.width == 0 || slot.height == 0) return std::nullopt;
    const std::size_t offset =
        region::kHeaderSize + ((f - 1) % view.slot_count) * view.slot_stride + region::kSlotHeaderSize;
    return ChosenSlot{.header = slot, .pixel_offset = offset};
  }
  // Nothing is due, but the leading slots of other seek generations are still passed over.
  store_u64_release(h + region::kVideoRead, r);
  return std::nullopt;
}

}  // namespace

std::optional<RegionLayout> region_layout(std::uint32_t max_width, std::uint32_t max_height) {
  const u128 bytes = u128(max_width) * max_height * 4;
  // Rounds up to a multiple of 8, as view_of demands: a 1 × 1 picture has 4 bytes and gets a slot
  // of 8. The total is then 256 + 3 × 40 + 786,432 = 786,808 bytes.
  const u128 slot_size = (bytes + 7) / 8 * 8;
  const u128 total = region::kHeaderSize + (slot_size + region::kSlotHeaderSize) * region::kSlotCount + region::kTailSize;
  // The header keeps the slot size in 32 bits.
  if (slot_size > UINT32_MAX || total > SIZE_MAX) return std::nullopt;
  return RegionLayout{.slot_size = std::uint64_t(slot_size), .total = std::uint64_t(total)};
}

std::expected<ShmObject, std::string> create_playback_region(std::uint32_t max_width, std::uint32_t max_height) {
  const auto layout = region_layout(max_width, max_height);
  if (!layout) return std::unexpected(std::string("picture size refused"));
  auto shm = create_shm(layout->total);
  if (!shm) return shm;
  if (shm->size() < layout->total) return std::unexpected(std::string("mapping too small"));
  std::uint8_t* h = shm->data();
  // Starts all counters and both seek generations at 0, so no slot or sound counts as written yet.
  std::memset(h, 0, region::kHeaderSize);
  store_u32(h, kShmMagic);
  store_u32(h + 4, region::kVersion);
  store_u32(h + 8, region::kSlotCount);
  store_u32(h + 12, std::uint32_t(layout->slot_size));
  store_u64_release(h + 16, region::kTailSize);
  return shm;
}

std::optional<RegionView> region_view(const ShmObject& region) {
  std::optional<RegionView> out;
  with_view(region, [&](const RegionView& view) { out = view; });
  return out;
}

std::uint64_t audio_read_index(const ShmObject& region) {
  std::uint64_t index = 0;
  with_view(region, [&](const RegionView&) { index = load_u64_acquire(region.data() + region::kAudioRead); });
  return index;
}

bool audio_drained(const ShmObject& region) {
  // Stays true when the region cannot be read, so step_player does not wait for sound that will
  // not come.
  bool drained = true;
  with_view(region, [&](const RegionView&) {
    drained = load_u64_acquire(region.data() + region::kAudioWritten) <=
              load_u64_acquire(region.data() + region::kAudioRead);
  });
  return drained;
}

void write_seek_generation(const ShmObject& region, std::uint32_t generation) {
  with_view(region, [&](const RegionView&) { store_u32(region.data() + region::kSeekRequested, generation); });
}

// Returns stereo frames, not floats, and leaves the rest of out untouched. If the guard stops the
// copy, delivered is still 0.
std::size_t fill_audio(const ShmObject& region, bool playing, std::uint32_t seek_generation, float* out,
                       std::size_t count) {
  if (!playing) return 0;
  std::size_t delivered = 0;
  with_view(region, [&](const RegionView& view) {
    std::uint8_t* h = region.data();
    // This thread alone moves the read index, so one load of each counter
    // is enough to check them against the ring.
    const std::uint64_t written = load_u64_acquire(h + region::kAudioWritten);
    const std::uint64_t read = load_u64_acquire(h + region::kAudioRead);
    if (read > written || written - read > view.tail_entries) return;
    if (load_u32_acquire(h + region::kSeekData) != seek_generation) {
      store_u64_release(h + region::kAudioRead, written);  // drop what belongs to an older position
      return;
    }
    // Each frame takes two floats, so room for 512 floats means at most 256 frames.
    const std::uint64_t n = std::min<std::uint64_t>(written - read, count / 2);
    const std::uint8_t* ring = h + view.slots_end;
    const std::uint64_t start = read % view.tail_entries;
    // The copy is split where the ring ends. With 98,304 entries, read at 98,300 and 256 frames to
    // copy, the first part has 4 frames and the second takes 252 from the ring's start.
    const std::uint64_t first = std::min(n, view.tail_entries - start);
    std::memcpy(out, ring + start * 8, first * 8);
    std::memcpy(out + first * 2, ring, (n - first) * 8);
    // Stored after both copies: moving the index first would let the writer reuse frames still
    // being copied.
    store_u64_release(h + region::kAudioRead, read + n);
    delivered = std::size_t(n);
  });
  return delivered;
}

std::expected<std::optional<VideoPicture>, RegionFault> take_video_picture(const ShmObject& region,
                                                                          std::uint64_t position_us,
                                                                          std::uint32_t seek_generation) {
  if (!region.valid() || !region.intact()) return std::unexpected(RegionFault::shrunk);
  // First find the slot under the guard, then allocate outside it, then copy.
  std::optional<RegionFault> fault;
  std::optional<SlotHeader> chosen;
  std::size_t pixel_offset = 0;
  const bool ran = bus_guarded([&] {
    const auto view = view_of(region);
    if (!view) {
      fault = RegionFault::header;
      return;
    }
    // fill_audio only falls silent on bad counters; checking them here is what turns them into a
    // fault that ends the player.
    if (!audio_counters_fit(region, *view)) {
      fault = RegionFault::counters;
      return;
    }
    const auto slot = pick_video_slot(region, *view, position_us, seek_generation);
    if (!slot) {
      fault = slot.error();
    } else if (*slot) {
      chosen = (*slot)->header;
      pixel_offset = (*slot)->pixel_offset;
    }
  });
  if (!ran) return std::unexpected(RegionFault::shrunk);
  if (fault) return std::unexpected(*fault);
  // No picture due is a success with an empty value, so step_player keeps the one on show.
  if (!chosen) return std::optional<VideoPicture>();
  VideoPicture picture{.width = chosen->width, .height = chosen->height, .pts_us = chosen->pts_us};
  // pick_video_slot has limited both edges to 8192, so this asks for at most 268,435,456 bytes.
  picture.pixels.resize(std::size_t(chosen->width) * chosen->height * 4);
  // The object may have shrunk since the first guarded pass, so it is checked again and the copy
  // has its own guard.
  if (!region.intact() || !guarded_copy(picture.pixels.data(), region.data() + pixel_offset, picture.pixels.size())) {
    return std::unexpected(RegionFault::shrunk);
  }
  return std::optional<VideoPicture>(std::move(picture));
}

}  // namespace quorin::plugins
