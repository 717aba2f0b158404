/*
 * Holds one list of zoom steps per ViewLevelKind in a mutex-guarded table and answers lookups on
 * them. Setters check the bounds, then go through store_sorted, which keeps each list sorted and
 * free of repeats and raises the generation counter on a real change. Lookups work on a copy taken
 * under the lock, so a list replaced meanwhile cannot disturb them. The functions that take a span
 * touch no shared state.
 */
#include "store/settings/view_levels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "store/config/config_values.h"

namespace quorin::store {

namespace {

using Levels = std::vector<std::uint16_t>;

// The order follows the numbers of ViewLevelKind. Each list must be written sorted and without
// repeats: Table takes them without store_sorted, and is_default_view_levels compares them element
// by element.
std::array<Levels, kViewLevelKindCount> default_levels() {
  return {Levels{100, 115, 130}, Levels{100, 115, 130}, Levels{100, 115, 130},
          Levels{16, 32, 38, 45, 53, 62, 72, 85, 100, 118, 139, 152, 178, 208, 232}, Levels{232}};
}

struct Table {
  std::mutex mutex;
  std::array<Levels, kViewLevelKindCount> lists = default_levels();
};

Table& table() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* t = new Table();
  return *t;
}

// Raised while the table's mutex is held but read without it. Relaxed order is enough since the
// number only tells that something changed; the lists themselves are read under the mutex.
std::atomic<std::uint64_t> generation{0};

bool all_within(const Levels& levels, std::uint16_t low, std::uint16_t high) {
  return std::ranges::all_of(levels, [&](std::uint16_t v) { return v >= low && v <= high; });
}

// Expects values whose bounds the caller has checked, and does the sorting before it takes the
// lock. {130, 100, 100} is stored as {100, 130}.
bool store_sorted(ViewLevelKind kind, Levels levels) {
  std::ranges::sort(levels);
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Levels& stored = t.lists[static_cast<std::size_t>(kind)];
  // Compared after sorting, so the same steps in another order count as no change and leave the
  // generation alone.
  if (stored == levels) return false;
  stored = std::move(levels);
  generation.fetch_add(1, std::memory_order_relaxed);
  return true;
}

}  // namespace

std::vector<std::uint16_t> view_levels(ViewLevelKind kind) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.lists[static_cast<std::size_t>(kind)];
}

std::vector<std::uint16_t> icon_view_levels() { return view_levels(ViewLevelKind::Icons); }

bool set_view_levels(ViewLevelKind kind, std::vector<std::uint16_t> levels) {
  // Also turns away a number outside the enum before it could be used as an index into the table.
  if (kind != ViewLevelKind::Gallery && kind != ViewLevelKind::Columns && kind != ViewLevelKind::List) return false;
  if (!all_within(levels, 50, 300)) return false;
  // An empty list passes the bounds check and so ends up as {100}.
  if (std::ranges::find(levels, 100) == levels.end()) levels.push_back(100);
  return store_sorted(kind, std::move(levels));
}

bool set_icon_view_levels(std::vector<std::uint16_t> levels) {
  if (levels.empty() || !all_within(levels, 16, 512)) return false;
  return store_sorted(ViewLevelKind::Icons, std::move(levels));
}

bool set_icon_hd_levels(std::vector<std::uint16_t> levels) {
  if (!all_within(levels, 16, 512)) return false;
  return store_sorted(ViewLevelKind::IconHd, std::move(levels));
}

bool set_levels_of_kind(ViewLevelKind kind, std::vector<std::uint16_t> levels) {
  switch (kind) {
    case ViewLevelKind::Icons:
      return set_icon_view_levels(std::move(levels));
    case ViewLevelKind::IconHd:
      return set_icon_hd_levels(std::move(levels));
    // Icons and IconHd have bounds of their own; the remaining kinds share 50..300, and
    // set_view_levels refuses an unknown one.
    default:
      return set_view_levels(kind, std::move(levels));
  }
}

bool is_default_view_levels(ViewLevelKind kind) {
  return view_levels(kind) == default_levels()[static_cast<std::size_t>(kind)];
}

std::optional<std::vector<std::uint16_t>> parse_view_levels(std::string_view text) {
  Levels levels;
  // front() below needs a piece with at least one character, so split_trimmed must go on dropping
  // empty pieces. One bad piece rejects the whole text: "100,x,130" gives none, not {100, 130}.
  for (std::string_view piece : split_trimmed(text, ',')) {
    // Digits only: the general number reader would also take a leading "+".
    const auto value = piece.front() == '+' ? std::nullopt : parse_config_unsigned<std::uint16_t>(piece);
    if (!value) return std::nullopt;
    levels.push_back(*value);
  }
  return levels;
}

std::string view_levels_text(std::span<const std::uint16_t> levels) { return fmt::format("{}", fmt::join(levels, ",")); }

std::uint64_t view_levels_generation() { return generation.load(std::memory_order_relaxed); }

void reset_view_levels() {
  const auto defaults = default_levels();
  // Each kind is stored under its own lock, so another thread may briefly see some lists reset and
  // others not. The generation rises once per list that differed from its default.
  for (std::size_t kind = 0; kind < defaults.size(); ++kind) store_sorted(static_cast<ViewLevelKind>(kind), defaults[kind]);
}

std::size_t nearest_level_index(std::span<const std::uint16_t> levels, std::uint32_t value) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    // Works in signed 64 bits, so a value above the level gives a negative difference instead of
    // wrapping around.
    const auto distance = [&](std::size_t at) { return std::abs(static_cast<std::int64_t>(levels[at]) - value); };
    // Strictly less, so the earlier entry wins a tie: 110 between 100 and 120 picks 100.
    if (distance(i) < distance(best)) best = i;
  }
  return best;
}

std::uint8_t icon_size_class(std::uint32_t pixels) {
  if (pixels < 24) return 0;
  if (pixels < 72) return 1;
  if (pixels < 152) return 2;
  return 3;
}

std::uint32_t snap_view_level(ViewLevelKind kind, std::uint32_t percent) {
  const Levels levels = view_levels(kind);
  if (levels.empty()) return percent;
  return levels[nearest_level_index(levels, percent)];
}

// With the built-in icons list, class 1 gives index 1 (32 px) and class 2 index 6 (72 px). With
// {16, 232} no entry is of class 1, so the entry nearest 32 is taken, which is index 0.
std::size_t first_level_of_class(std::span<const std::uint16_t> levels, std::uint8_t size_class) {
  static constexpr std::array<std::uint16_t, 4> kClassBase = {16, 32, 72, 152};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (icon_size_class(levels[i]) == size_class) return i;
  }
  // A class above 3 matches no entry and is clamped here to the 152 px base.
  return nearest_level_index(levels, kClassBase[std::min<std::size_t>(size_class, kClassBase.size() - 1)]);
}

std::size_t icon_step_for_class(std::uint8_t size_class) { return first_level_of_class(icon_view_levels(), size_class); }

std::uint16_t icon_level_at(std::span<const std::uint16_t> levels, std::size_t step) {
  if (levels.empty()) return 0;  // the setter never leaves the icons list empty
  // A step past the end gives the largest size, so a step remembered from a longer list still
  // yields a valid one.
  return levels[std::min(step, levels.size() - 1)];
}

std::uint16_t icon_level_percent(std::size_t step) { return icon_level_at(icon_view_levels(), step); }

bool is_icon_hd_size(std::uint32_t pixels) {
  const Levels hd = view_levels(ViewLevelKind::IconHd);
  // Binary search relies on the order store_sorted keeps. The stored value is widened rather than
  // `pixels` narrowed, so 65768 cannot pass for 232.
  return std::ranges::binary_search(hd, pixels, {}, [](std::uint16_t v) { return std::uint32_t{v}; });
}

bool is_hd_icon_step(std::size_t step) {
  const std::uint16_t size = icon_level_percent(step);
  // The HD list accepts sizes from 16, so the lower limit of 24 has to be tested here as well.
  return size >= 24 && is_icon_hd_size(size);
}

}  // namespace quorin::store
