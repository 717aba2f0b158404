/*
 * Checks where the find bar lies and what its count says. A panel rect yields a bar rect or
 * nothing, the bar rect yields the rects of its parts, and a point is then looked up among those
 * parts. The count tests fill in the bar's state by hand instead of running a search, then read
 * back the count and the reason for its "+".
 */
#include "ui/views/preview/find/find_bar_layout.h"

#include <gtest/gtest.h>

#include "text/editing/text_field.h"
#include "ui/views/preview/find/find_bar_state.h"

namespace quorin::ui {
namespace {

TEST(FindBarLayout, BarNeedsRoomAndTogglesNeedWidth) {
  struct Case {
    float panel_w, panel_h;
    bool bar;
    bool toggles;
  };
  // Pairs one pixel apart pin each limit: width 226 against 225 for the bar, 316 against 315 for
  // the toggles, and height 50 against 49, where even a 900 px width does not help.
  const Case cases[] = {
      {226, 300, true, false},  {225, 300, false, false}, {316, 300, true, true},
      {315, 300, true, false},  {900, 50, true, true},    {900, 49, false, false},
  };
  for (const Case& c : cases) {
    const std::optional<Rect> bar = find_bar_rect(Rect{100, 40, c.panel_w, c.panel_h});
    ASSERT_EQ(bar.has_value(), c.bar) << c.panel_w << "x" << c.panel_h;
    // Without a bar there is nothing to lay out, so the toggles value of such a row is not
    // compared.
    if (bar) {
      EXPECT_EQ(find_bar_layout(*bar).toggles_shown, c.toggles) << c.panel_w;
    }
  }
  // The widest bar: 384 px at the panel's top-right corner, 8 px in.
  const Rect bar = *find_bar_rect(Rect{100, 40, 900, 300});
  // The right edge is 992, so a 384 px bar starts at x = 608.
  EXPECT_EQ(bar.x + bar.width, 100 + 900 - 8.0F);
  EXPECT_EQ(bar.width, 384.0F);
  EXPECT_EQ(bar.y, 48.0F);
}

TEST(FindBarLayout, EveryPartIsHitWhereItIsLaidOut) {
  // With the bar at the origin, the expected positions below are plain offsets from its corner.
  const FindBarLayout l = find_bar_layout(Rect{0, 0, 384, 34});
  const auto centre = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  const std::pair<const Rect*, FindBarPart> parts[] = {
      {&l.close, FindBarPart::Close},          {&l.next, FindBarPart::Next},
      {&l.previous, FindBarPart::Previous},    {&l.toggles[0], FindBarPart::MatchCase},
      {&l.toggles[1], FindBarPart::WholeWord}, {&l.toggles[2], FindBarPart::Regex},
      {&l.field, FindBarPart::Field},
  };
  for (const auto& [rect, part] : parts) {
    const auto [x, y] = centre(*rect);
    EXPECT_EQ(find_bar_part_at(l, x, y), part) << static_cast<int>(part);
  }
  EXPECT_EQ(l.close.x + l.close.width, 384 - 8.0F);
  EXPECT_EQ(l.toggles[2].x + l.toggles[2].width, l.previous.x - 4);
  // Inside the bar but on none of its parts; x = 385 below is past its right edge and hits
  // nothing.
  EXPECT_EQ(find_bar_part_at(l, 2, 2), FindBarPart::Background);
  EXPECT_EQ(find_bar_part_at(l, 385, 2), FindBarPart::None);
  // The count's area ends 8 px inside the field and is at most 64 wide.
  EXPECT_EQ(l.count_x + l.count_width, l.field.x + l.field.width - 8);
  EXPECT_EQ(l.count_width, 64.0F);
}

// Only the number of matches counts here; their contents stay default. The current match is index
// 2, shown as 3, so pass either 0 or at least 3 matches.
FindBarState bar_with(std::string_view query, std::size_t matches, FindMatcher::Kind kind) {
  FindBarState bar;
  bar.query.text = std::string(query);
  bar.results.matcher.kind = kind;
  bar.results.text_matches.resize(matches);
  bar.results.current = matches > 0 ? 2 : 0;
  return bar;
}

TEST(FindBarCount, SaysWhatWasFoundAndWhetherMoreMayExist) {
  using K = FindCount::Kind;
  const auto literal = FindMatcher::Kind::Literal;
  struct Case {
    FindBarState bar;
    bool incomplete;
    FindCount count;
  };
  // An empty query shows nothing, while "a" without matches says so only once the content is
  // complete; until then it reads "0+". At 5000 matches the "+" appears even for complete content.
  const Case cases[] = {
      {bar_with("", 0, literal), false, FindCount{}},
      {bar_with("(", 0, FindMatcher::Kind::None), false, FindCount{.kind = K::Invalid}},
      {bar_with("a", 17, literal), false, FindCount{.kind = K::Number, .number = "3/17"}},
      {bar_with("a", 17, literal), true, FindCount{.kind = K::Number, .number = "3/17", .plus = true}},
      {bar_with("a", 5000, literal), false, FindCount{.kind = K::Number, .number = "3/5000", .plus = true}},
      {bar_with("a", 0, literal), true, FindCount{.kind = K::Number, .number = "0", .plus = true}},
      {bar_with("a", 0, literal), false, FindCount{.kind = K::NoResults}},
  };
  for (const Case& c : cases) EXPECT_EQ(find_count(c.bar, c.incomplete), c.count) << c.bar.query.text;
  // Why the count ends in "+": the cap first, then the load limit, then
  // loading; 4999 matches are no cap.
  EXPECT_EQ(find_count_reason(bar_with("a", 5000, literal), true, false), 2);
  EXPECT_EQ(find_count_reason(bar_with("a", 4999, literal), true, false), 1);
  EXPECT_EQ(find_count_reason(bar_with("a", 4999, literal), false, true), 0);
  EXPECT_EQ(find_count_reason(bar_with("a", 4999, literal), false, false), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
