/*
 * Decides whether a newly chosen hint or tooltip differs from the old one, comparing for each hint
 * kind only the values listed for it here.
 */
#include "ui/window/state/hover_tip.h"

#include <algorithm>
#include <span>

namespace quorin::ui {

namespace {

// Kinds that compare a alone; a kind in no list or case, such as 0, counts as unchanged while it
// stays.
constexpr std::uint8_t kByA[] = {8, 13, 14, 15, 20, 23, 26, 29, 31, 34, 35, 38, 42};
constexpr std::uint8_t kByAB[] = {7, 28, 32};

bool among(std::uint8_t kind, std::span<const std::uint8_t> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

bool tip_changed(const HoverTip& old, const HoverTip& next) {
  if (old.shown() != next.shown()) return true;
  if (!next.shown()) return false;
  if (old.kind != next.kind) return true;
  const std::uint8_t k = next.kind;
  if (among(k, kByA)) return old.a != next.a;
  if (among(k, kByAB)) return old.a != next.a || old.b != next.b;
  if (k == 33) return old.a != next.a || old.b != next.b || old.c != next.c;
  // q counts only while the new p is 1: p 2 with q going from 5 to 6 is no change.
  if (k == 10 || k == 11) return old.a != next.a || old.p != next.p || (next.p == 1 && old.q != next.q);
  if (k == 12) return old.p != next.p;
  return false;
}

bool tooltip_changed(const std::optional<HoverTooltip>& old, const std::optional<HoverTooltip>& next) {
  if (old.has_value() != next.has_value()) return true;
  return old && old->lines != next->lines;
}

}  // namespace quorin::ui
