// What a window redraws after a frame: the quads that differ between two
// frames, and the boxes their changes are drawn in.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gpu/fingerprint_table.h"
#include "gpu/frame_damage.h"
#include "gpu/frame_history.h"
#include "gpu/recording_device.h"

namespace quorin::gpu {
namespace {

using Record = std::array<float, 12>;

// The first four floats are position and size and the next four the colour, so `red` sits at index
// 4; the rotation test below puts an angle in that same place.
Record box(float x, float y, float w, float h, float red = 1) { return {x, y, w, h, red, 0, 0, 1, 0, 0, 0, 0}; }

// One run of records under one clip, as a frame draws it.
struct DrawRun {
  std::vector<Record> records;
  ClipRect clip{0, 0, 200, 100};
  // The pipeline is part of what makes two quads equal: the same record drawn by another one
  // counts as a change.
  std::uint64_t pipeline = 1;
};

std::vector<DrawnQuad> quads_of(const std::vector<DrawRun>& runs) {
  std::vector<DrawnQuad> quads;
  for (const DrawRun& run : runs) {
    // Indices count within this run's own records, while the quads of all runs are appended to one
    // list in drawing order.
    add_drawn_quads(quads, std::as_bytes(std::span(run.records)), 0, static_cast<std::uint32_t>(run.records.size()),
                    run.clip, {run.pipeline, 0});
  }
  return quads;
}

// One box has to hold the whole rect; a rect covered only by several boxes together does not
// count.
bool covers(const std::vector<PixelRect>& boxes, const PixelRect& r) {
  for (const PixelRect& b : boxes) {
    if (r.x >= b.x && r.y >= b.y && r.x + r.width <= b.x + b.width && r.y + r.height <= b.y + b.height) return true;
  }
  return false;
}

TEST(FrameDamage, ChangedQuadsDamageTheirPixelsInBothFrames) {
  const Record a = box(10, 10, 20, 10), b = box(50, 10, 20, 10), c = box(0, 60, 200, 20);
  const PixelRect at_a{10, 10, 20, 10}, at_b{50, 10, 20, 10};
  struct Case {
    std::string name;
    std::vector<DrawRun> before, after;
    std::vector<PixelRect> changed;
  };
  // A changed quad is listed twice, at its new place and at its old one. In "clip changed", b
  // spans x 50 to 70 and its new clip ends at 60, so the new rect is 10 wide while the old one
  // keeps its 20.
  const std::vector<Case> cases = {
      {"unchanged frame", {{{a, b, c}}}, {{{a, b, c}}}, {}},
      {"one quad moved", {{{a, b, c}}}, {{{a, box(12, 40, 20, 10), c}}}, {{12, 40, 20, 10}, at_b}},
      {"one quad recoloured", {{{a, b}}}, {{{a, box(50, 10, 20, 10, 0.5f)}}}, {{50, 10, 20, 10}, at_b}},
      {"quad added", {{{a}}}, {{{a, b}}}, {at_b}},
      {"quad removed", {{{a, b}}}, {{{b}}}, {at_a}},
      {"clip changed", {{{a, b}}}, {{{a}}, {{b}, {0, 0, 60, 100}}}, {{50, 10, 10, 10}, at_b}},
      {"same record, other pipeline", {{{a}}}, {{{a}, {0, 0, 200, 100}, 2}}, {at_a, at_a}},
      // The one now on top covers all the pixels whose order changed.
      {"overlapping quads drawn in the other order", {{{a, box(15, 12, 20, 10)}}}, {{{box(15, 12, 20, 10), a}}},
       {at_a, at_a}},
      {"overlay layer added on top", {{{a, b, c}}}, {{{a, b, c}}, {{box(40, 5, 100, 50)}}}, {{40, 5, 100, 50}}},
  };
  for (const Case& c : cases) {
    const auto changed = changed_rects(quads_of(c.before), quads_of(c.after));
    // The order of the result is not part of what is tested, but duplicates are: sorting keeps
    // both entries of {at_a, at_a}.
    auto sorted = [](std::vector<PixelRect> v) {
      std::ranges::sort(v, {}, [](const PixelRect& r) { return std::array{r.x, r.y, r.width, r.height}; });
      return v;
    };
    EXPECT_EQ(sorted(changed), sorted(c.changed)) << c.name;
  }
}

TEST(FrameDamage, QuadBoundsAreThePixelsTheyReachWithinTheirClip) {
  struct Case {
    std::string name;
    Record record;
    ClipRect clip;
    std::vector<PixelRect> bounds;  // none: the quad is left out
  };
  // For the fractions, x runs from 2.5 to 7.5 and widens to 2 to 8, and y from 4.25 to 10.25
  // widens to 4 to 11, giving 6 by 7.
  const std::vector<Case> cases = {
      {"whole pixels", box(3, 4, 5, 6), {0, 0, 200, 100}, {{3, 4, 5, 6}}},
      {"fractions round outward", box(2.5f, 4.25f, 5, 6), {0, 0, 200, 100}, {{2, 4, 6, 7}}},
      {"cut by the clip", box(3, 4, 50, 6), {10, 0, 20, 100}, {{10, 4, 20, 6}}},
      {"outside the clip", box(3, 4, 5, 6), {100, 0, 20, 100}, {}},
      {"empty clip", box(3, 4, 5, 6), {0, 0, 0, 100}, {}},
      {"partly left of the surface", box(-5, 2, 10, 2), {0, 0, 200, 100}, {{0, 2, 5, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<DrawnQuad> quads;
    add_drawn_quads(quads, std::as_bytes(std::span(&c.record, 1)), 0, 1, c.clip, {1, 0});
    std::vector<PixelRect> bounds;
    for (const DrawnQuad& q : quads) bounds.push_back(q.bounds);
    EXPECT_EQ(bounds, c.bounds) << c.name;
  }

  // A quad turned by a quarter turn about its centre (50, 45) stands 10
  // wide and 20 high, plus a pixel of rounding each way.
  Record quarter = box(40, 40, 20, 10);
  quarter[4] = static_cast<float>(M_PI / 2);
  std::vector<DrawnQuad> quads;
  // The last argument is the byte offset of the angle within a record: index 4 times 4 bytes is
  // 16.
  add_drawn_quads(quads, std::as_bytes(std::span(&quarter, 1)), 0, 1, {0, 0, 200, 100}, {3, 0}, 16);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_TRUE(covers({quads[0].bounds}, {45, 35, 10, 20}));
  // Ten pixels plus the rounding allowance; bounds that ignored the turn would be 20 wide and fail
  // here.
  EXPECT_LE(quads[0].bounds.width, 13u);
}

TEST(FrameDamage, QuadsOfAnotherTextureUploadDiffer) {
  const Record a = box(10, 10, 20, 10);
  std::vector<DrawnQuad> first, second;
  add_drawn_quads(first, std::as_bytes(std::span(&a, 1)), 0, 1, {0, 0, 200, 100}, {3, 7});
  add_drawn_quads(second, std::as_bytes(std::span(&a, 1)), 0, 1, {0, 0, 200, 100}, {3, 8});
  // Record, clip and pipeline are the same and only the second number of the key differs, so the
  // quad is reported once for each frame.
  EXPECT_EQ(changed_rects(first, second).size(), 2u);
}

TEST(FrameDamage, FingerprintTableKeepsKeysThatShareASlot) {
  // Keys equal in their low bits land on one slot and probe onwards; zero
  // is a key like any other.
  const std::vector<std::uint64_t> keys = {0, 1ull << 40, 2ull << 40, 3ull << 40, 7, 0xFFFFFFFFFFFFFFFFull};
  FingerprintTable table(keys.size());
  for (std::uint32_t i = 0; i < keys.size(); ++i) EXPECT_EQ(table.emplace(keys[i], i), i);
  EXPECT_EQ(table.emplace(keys[2], 99), 2u) << "a key entered twice keeps its first number";
  // Looking up after all insertions shows that later keys sharing a slot did not displace earlier
  // ones.
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    ASSERT_NE(table.find(keys[i]), nullptr) << i;
    EXPECT_EQ(*table.find(keys[i]), i);
  }
  // This key shares its low bits with four stored ones, so the search has to pass them and still
  // end without a match.
  EXPECT_FALSE(table.contains(4ull << 40));
  EXPECT_FALSE(table.contains(8));
}

TEST(FrameDamage, ChangesGatherIntoFewBoxesHoldingEveryOne) {
  std::vector<PixelRect> rects;
  // A grid of 8 columns 30 apart and 5 rows 20 apart, each rect shifted down by 0 to 2 pixels;
  // number 39 lands at x 210, y 80. The grid ends well short of the lone rect at 500.
  for (std::uint32_t i = 0; i < 40; ++i) rects.push_back({(i % 8) * 30, (i / 8) * 20 + (i % 3), 7, 9});
  rects.push_back({500, 500, 4, 4});
  const auto boxes = gather_rects(rects, 4);
  ASSERT_FALSE(boxes.empty());
  EXPECT_LE(boxes.size(), 4u);
  for (const PixelRect& r : rects) EXPECT_TRUE(covers(boxes, r)) << r.x << "," << r.y;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Overlapping boxes would have their shared pixels redrawn more than once.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(intersects(boxes[i], boxes[j]));
  }
  EXPECT_TRUE(covers(boxes, {500, 500, 4, 4}));
  // This pixel lies between the grid and the lone rect, so a box joining the two would cover it.
  EXPECT_FALSE(covers(boxes, {300, 300, 1, 1})) << "a far change keeps a box of its own";
  EXPECT_TRUE(gather_rects({}, 4).empty());
}

TEST(FrameDamage, AWholeRedrawWhenTheHistoryCannotBeTrusted) {
  const std::vector<DrawnQuad> quads = quads_of({{{box(1, 1, 2, 2)}}});
  FrameBasis basis;
  basis.width = 200, basis.height = 100;
  FrameHistory history;
  history.quads = quads;
  history.basis = basis;
  // Quads and basis already match here, so only the missing `valid` flag forces the full redraw;
  // the steps below remove one obstacle at a time.
  EXPECT_TRUE(frame_damage(history, basis, quads).full) << "no picture kept yet";

  history.valid = true;
  EXPECT_TRUE(frame_damage(history, basis, quads).full) << "no canvas";

  history.canvas = fake::make_recording_texture(
      {"window-canvas", 200, 100, TextureFormat::Bgra8Unorm, TextureUsage::RenderAttachment});
  EXPECT_TRUE(frame_damage(history, basis, quads).empty()) << "nothing changed";
  const std::vector<DrawnQuad> moved = quads_of({{{box(1, 2, 2, 2)}}});
  const Damage some = frame_damage(history, basis, moved);
  EXPECT_FALSE(some.full);
  // The old quad covers y 1 to 3 and the new one y 2 to 4; the overlapping rects are gathered into
  // one box 3 high.
  EXPECT_EQ(some.rects, (std::vector<PixelRect>{{1, 1, 2, 3}}));

  // Changes one field of a copy of the basis and keeps the quads the same, so a full redraw can
  // only come from that field.
  const auto with = [&](auto change) {
    FrameBasis other = basis;
    change(other);
    return frame_damage(history, other, quads).full;
  };
  EXPECT_TRUE(with([](FrameBasis& b) { b.clear.g = 0.5; })) << "theme background";
  EXPECT_TRUE(with([](FrameBasis& b) { b.width = 201; })) << "resize";
  EXPECT_TRUE(with([](FrameBasis& b) { b.glyphs.text_gamma = 1.4f; })) << "glyph look";
  EXPECT_TRUE(with([](FrameBasis& b) { ++b.grey_resets; })) << "glyph atlas emptied";
  EXPECT_TRUE(with([](FrameBasis& b) { ++b.icon_generation; })) << "icon atlas refilled";
}

// A picture as a software rasteriser would draw the quads: each pixel of a
// quad takes a value made from its shape and its place within the quad, so
// a quad moved by whole pixels draws the same pixels moved.
struct ModelPicture {
  static constexpr std::uint32_t kW = 200, kH = 140;
  std::vector<std::uint64_t> pixels = std::vector<std::uint64_t>(kW * kH, 0);

  // `within` limits drawing to one damage box; quads drawn later overwrite earlier ones, so
  // callers must pass them in drawing order.
  void draw(const DrawnQuad& q, const PixelRect& within = {0, 0, kW, kH}) {
    const PixelRect b = intersection(q.bounds, within);
    for (std::uint32_t y = b.y; y < b.y + b.height; ++y) {
      for (std::uint32_t x = b.x; x < b.x + b.width; ++x) {
        // x counts from the surface's left edge but y from the quad's own top, so a vertical move
        // keeps the values. Bounds round outward and may begin slightly above q.y; adding 64 keeps
        // the difference positive before it becomes unsigned.
        pixels[y * kW + x] = (q.shape * 31 + x) * 131 + static_cast<std::uint64_t>(static_cast<float>(y) - q.y + 64);
      }
    }
  }
  // Draws everything from scratch, which gives the reference that a partly redrawn picture has to
  // equal.
  static ModelPicture of(std::span<const DrawnQuad> quads) {
    ModelPicture p;
    for (const DrawnQuad& q : quads) p.draw(q);
    return p;
  }
  // What the kept picture shows after the damage of the next frame.
  void redraw(const Damage& damage, std::span<const DrawnQuad> next) {
    // The move comes before the boxes, because they repair what it carried to the wrong place or
    // left uncovered.
    if (damage.scroll) {
      const PixelRect from = damage.scroll->from(), to = damage.scroll->to();
      // Source and target overlap when the move is shorter than the area, so reading from the live
      // pixels would pick up rows already overwritten.
      const std::vector<std::uint64_t> before = pixels;
      for (std::uint32_t y = 0; y < to.height; ++y) {
        for (std::uint32_t x = 0; x < to.width; ++x) {
          pixels[(to.y + y) * kW + to.x + x] = before[(from.y + y) * kW + from.x + x];
        }
      }
    }
    for (const PixelRect& box : damage.rects) {
      for (std::uint32_t y = box.y; y < box.y + box.height; ++y) {
        // Clearing first matters where a quad has gone and nothing replaces it; otherwise its old
        // pixels would remain.
        for (std::uint32_t x = box.x; x < box.x + box.width; ++x) pixels[y * kW + x] = 0;
      }
      for (const DrawnQuad& q : next) draw(q, box);
    }
  }
};

// A list under the clip {0, 20, 200, 100} scrolled `offset` pixels down:
// rows of 10 pixels, every other one striped, each with a name of its own.
DrawRun list_rows(std::uint32_t offset) {
  DrawRun run{{}, {0, 20, 200, 100}};
  // Covers every row that touches the clip, including cut ones. At offset 33 row 3 starts at y 17,
  // above the clip's top of 20; at offset 30 row 13 starts at 120, just outside, and is dropped
  // when the quads are added.
  for (std::uint32_t row = offset / 10; row <= (offset + 100) / 10; ++row) {
    const float y = 20 + 10.0f * static_cast<float>(row) - static_cast<float>(offset);
    if (row % 2 == 0) run.records.push_back(box(0, y, 200, 10, 0.2f));
    // Width and colour depend on the row number, so a row can't be mistaken for its neighbour when
    // the two frames are matched.
    run.records.push_back(box(4, y + 2, 6.0f + static_cast<float>(row % 9), 6, 0.5f + static_cast<float>(row) / 64));
    run.records.push_back(box(30 + static_cast<float>(row % 4), y + 2, 40, 6, 0.7f));
  }
  return run;
}

TEST(FrameDamage, AScrolledListIsMovedAndOnlyWhatTheMoveMissesIsRedrawn) {
  const DrawRun header{{box(0, 0, 200, 20, 0.1f)}, {0, 0, 200, 140}};
  // Shares the list's clip but stays at y 100, so moving the list's pixels carries it along and
  // both its old and new places need repair.
  const DrawRun cursor{{box(0, 100, 200, 10, 0.9f)}, {0, 20, 200, 100}};
  const DrawRun overlay{{box(150, 40, 30, 30, 0.3f)}, {140, 30, 50, 60}};
  struct Case {
    std::string name;
    std::vector<DrawRun> before, after;
    // New position minus old: going from offset 30 to 40 moves the content up, hence -10.
    std::optional<std::int32_t> dy;  // none: drawn in place
  };
  // The last case shifts two small quads by the same 10 pixels, yet a common shift alone does not
  // make a scroll: they are expected to be redrawn in place.
  const std::vector<Case> cases = {
      {"scrolled up a row", {header, list_rows(30)}, {header, list_rows(40)}, -10},
      {"scrolled down two rows", {header, list_rows(30)}, {header, list_rows(10)}, 20},
      {"scrolled up three pixels", {header, list_rows(30)}, {header, list_rows(33)}, -3},
      {"a cursor row that stays while the rows move", {header, list_rows(30), cursor}, {header, list_rows(40), cursor}, -10},
      {"another clip drawn over the list", {list_rows(30), overlay}, {list_rows(40), overlay}, -10},
      {"nothing moved", {header, list_rows(30)}, {header, list_rows(30)}, std::nullopt},
      {"a few quads moved", {{{box(0, 30, 10, 10), box(20, 30, 10, 10)}}}, {{{box(0, 40, 10, 10), box(20, 40, 10, 10)}}},
       std::nullopt},
  };
  FrameBasis basis;
  basis.width = ModelPicture::kW, basis.height = ModelPicture::kH;
  for (const Case& c : cases) {
    FrameHistory history;
    // A valid history, an equal basis and a canvas are all needed, or the damage would be full and
    // no scroll could be seen.
    history.valid = true;
    history.basis = basis;
    history.canvas = fake::make_recording_texture(
        {"window-canvas", basis.width, basis.height, TextureFormat::Bgra8Unorm, TextureUsage::RenderAttachment});
    history.quads = quads_of(c.before);
    const std::vector<DrawnQuad> after = quads_of(c.after);
    const Damage damage = frame_damage(history, basis, after);
    ASSERT_FALSE(damage.full) << c.name;
    EXPECT_EQ(damage.scroll ? std::optional(damage.scroll->dy) : std::nullopt, c.dy) << c.name;
    // Starts from the old frame's picture and applies only the damage, so any pixel the damage
    // misses shows up as a difference from the fresh drawing.
    ModelPicture kept = ModelPicture::of(history.quads);
    kept.redraw(damage, after);
    EXPECT_TRUE(kept.pixels == ModelPicture::of(after).pixels) << c.name << ": the kept picture differs";
    if (c.dy) {
      std::uint64_t redrawn = 0;
      for (const PixelRect& r : damage.rects) redrawn += area(r);
      // Redrawing the whole list would also give the right picture, so the area is capped: 200 ×
      // 45 is 9000 pixels, against 20000 for the full 200 × 100 clip.
      EXPECT_LE(redrawn, 200u * 45) << c.name << ": more than the rows that came into view and what lies over them";
    }
  }
}

}  // namespace
}  // namespace quorin::gpu
