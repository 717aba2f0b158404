/*
 * Keeps a travel for each drawn item. `sync_item_moves` points the travels at this frame's slots,
 * `animate_item_moves` advances them, and `drawn_rect` reads where an item is meanwhile.
 */
#include "ui/views/file_view/item_moves.h"

#include <cmath>
#include <unordered_set>

#include "store/settings/animation.h"

namespace quorin::ui {

namespace {

bool same_slot(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) <= kItemSlotTolerance && std::fabs(a.y - b.y) <= kItemSlotTolerance &&
         std::fabs(a.width - b.width) <= kItemSlotTolerance && std::fabs(a.height - b.height) <= kItemSlotTolerance;
}

ItemMove at_rest(const Rect& slot) { return ItemMove{.from = slot, .to = slot, .progress = 1.0F, .done = true}; }

}  // namespace

Rect drawn_rect(const ItemMove& move) { return move.done ? move.to : lerp_rect(move.from, move.to, move.progress); }

Rect drawn_rect(const ItemMoves& moves, std::string_view path, const Rect& slot) {
  const auto it = moves.items.find(path);
  return it == moves.items.end() ? slot : drawn_rect(it->second);
}

bool animate_item_moves(ItemMoves& moves, float dt) {
  bool moving = false;
  for (auto& [path, move] : moves.items) {
    if (move.done) continue;
    if (store::animate_towards(move.progress, 1.0F, dt, kItemMoveDuration, kItemMoveEpsilon)) {
      moving = true;
    } else {
      move.done = true;
    }
  }
  return moving;
}

bool sync_item_moves(ItemMoves& moves, std::span<const DrawnSlot> slots, bool at_once) {
  bool started = false;
  std::unordered_set<std::string_view> drawn;
  for (const DrawnSlot& s : slots) {
    drawn.insert(s.path);
    const auto it = moves.items.find(s.path);
    if (it == moves.items.end()) {
      // An item seen for the first time has no earlier place to glide from, so it does not count
      // as started.
      moves.items.emplace(std::string(s.path), at_rest(s.slot));
      continue;
    }
    ItemMove& move = it->second;
    // Compared with the goal, not the drawn place, so a travel already heading for this slot runs
    // on.
    if (same_slot(move.to, s.slot)) continue;
    if (at_once) {
      move = at_rest(s.slot);
      continue;
    }
    // `drawn_rect` is read before the old travel is replaced: halfway from x 0 to 100, a new slot
    // at 200 is approached from 50.
    move = ItemMove{.from = drawn_rect(move), .to = s.slot, .progress = 0.0F, .done = false};
    started = true;
  }
  std::erase_if(moves.items, [&](const auto& item) { return !drawn.contains(item.first); });
  return started;
}

}  // namespace quorin::ui
