/*
 * Edits and queries the tag tree held in a TagStore. Tags sit in a flat vector and name their
 * parent by id, so the tree is worked out on demand, by generations in tag_subtree_ids and by a
 * stack in tag_tree_rows. Every edit returns early when there is nothing to do and raises the
 * revision only after a real change, which is what callers compare to see whether the file must be
 * written. Nothing here locks.
 */
#include "store/tags/tag_store.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "base/text.h"
#include "i18n/message_formatters.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

constexpr std::uint8_t kTagColorCount = 7;
constexpr std::uint8_t kMaxTagDepth = 255;

Tag* find_tag_mut(TagStore& store, std::uint32_t id) {
  const auto it = std::ranges::find(store.tags, id, &Tag::id);
  return it == store.tags.end() ? nullptr : &*it;
}

// None when there are no tags, which lets create_tag start at 0. move_tag may dereference the
// result because it has found a tag by then.
std::optional<std::uint32_t> highest_order(const std::vector<Tag>& tags) {
  if (tags.empty()) return std::nullopt;
  return std::ranges::max(tags, {}, &Tag::order).order;
}

// The ids of the tags whose parent is exactly `parent` (none: the tags with
// no parent), but `leave_out`, sorted by order with equal orders in store
// order.
std::vector<std::uint32_t> children_by_order(const std::vector<Tag>& tags, std::optional<std::uint32_t> parent,
                                             std::optional<std::uint32_t> leave_out = std::nullopt) {
  std::vector<const Tag*> children;
  for (const Tag& tag : tags) {
    // An empty `parent` equals the empty parent of a root, and an empty `leave_out` differs from
    // every id, so leaving it out filters nothing.
    if (tag.parent == parent && tag.id != leave_out) children.push_back(&tag);
  }
  std::ranges::stable_sort(children, {}, &Tag::order);
  std::vector<std::uint32_t> ids;
  ids.reserve(children.size());
  for (const Tag* tag : children) ids.push_back(tag->id);
  return ids;
}

// The next id that is free and not 0. next_id only ever points past every
// id in use, but a hand-edited file can put it at the top of the range.
std::uint32_t take_free_id(TagStore& store) {
  while (store.next_id == 0 || find_tag(store.tags, store.next_id) != nullptr) ++store.next_id;
  return store.next_id++;
}

// The root counts as part of its own subtree, so the callers' cycle check also refuses a tag as
// its own parent.
bool in_subtree(const std::vector<Tag>& tags, std::uint32_t root, std::uint32_t id) {
  const std::vector<std::uint32_t> subtree = tag_subtree_ids(tags, root);
  return std::ranges::find(subtree, id) != subtree.end();
}

}  // namespace

TagStore default_tag_store() {
  TagStore store;
  // Index i gives palette colour i, id i + 1 and order i, so the last tag has colour 6, id 7 and
  // order 6. The names stay empty and follow the UI language.
  for (std::uint8_t i = 0; i < kTagColorCount; ++i) {
    store.tags.push_back(Tag{.name = {},
                             .parent = std::nullopt,
                             .color = TagColor{.kind = TagColor::Kind::palette, .payload = {i, 0, 0}},
                             .id = i + 1u,
                             .order = i});
  }
  store.next_id = kTagColorCount + 1;
  return store;
}

const Tag* find_tag(const std::vector<Tag>& tags, std::uint32_t id) {
  const auto it = std::ranges::find(tags, id, &Tag::id);
  return it == tags.end() ? nullptr : &*it;
}

std::string tag_display_name(const Tag& tag) {
  if (!tag.name.empty()) return tag.name;
  if (tag.color.kind == TagColor::Kind::palette) return std::string(i18n::tag_color_name(tag.color.payload[0]));
  return std::string(i18n::tr(i18n::TextId::tag_untitled));
}

std::uint32_t create_tag(TagStore& store, std::string_view name, TagColor color) {
  // Taken over all tags, not only the roots, so the new order is above every other wherever those
  // tags hang.
  const std::optional<std::uint32_t> top = highest_order(store.tags);
  const std::uint32_t id = take_free_id(store);
  store.tags.push_back(Tag{.name = std::string(base::trim(name)),
                           .parent = std::nullopt,
                           .color = color,
                           .id = id,
                           .order = top ? *top + 1 : 0});
  ++store.revision;
  return id;
}

bool set_tag_color(TagStore& store, std::uint32_t id, TagColor color) {
  Tag* tag = find_tag_mut(store, id);
  if (tag == nullptr || tag->color == color) return false;
  tag->color = color;
  ++store.revision;
  return true;
}

bool set_tag_parent(TagStore& store, std::uint32_t id, std::uint32_t parent) {
  Tag* tag = find_tag_mut(store, id);
  if (tag == nullptr || find_tag(store.tags, parent) == nullptr || tag->parent == parent) return false;
  // A parent from the tag's own subtree would close a ring that no root leads to.
  if (in_subtree(store.tags, id, parent)) return false;
  tag->parent = parent;
  ++store.revision;
  return true;
}

bool move_tag(TagStore& store, std::uint32_t id, std::optional<std::uint32_t> parent,
              std::optional<std::uint32_t> before) {
  Tag* tag = find_tag_mut(store, id);
  if (tag == nullptr) return false;
  if (parent && (find_tag(store.tags, *parent) == nullptr ||
                 in_subtree(store.tags, id, *parent))) {
    return false;
  }
  // The tag is left out first, then inserted at its target. A `before` that is not among these
  // siblings is not found, which gives end() and so the last place.
  std::vector<std::uint32_t> sequence = children_by_order(store.tags, parent, id);
  const auto at = before && *before != id ? std::ranges::find(sequence, *before) : sequence.end();
  sequence.insert(at, id);
  // Compares the wanted sequence with the present one, the tag included, so dropping a tag where
  // it already sits changes neither orders nor revision.
  if (tag->parent == parent && sequence == children_by_order(store.tags, parent)) return false;

  // All siblings get fresh orders above every order in use, which also parts siblings that had
  // equal ones. In the default store, moving tag 7 before tag 1 gives base 7: tag 7 gets 7, tag 1
  // gets 8 and so on up to tag 6 with 13.
  const std::uint32_t base = *highest_order(store.tags) + 1;
  tag->parent = parent;
  for (std::uint32_t i = 0; i < sequence.size(); ++i) find_tag_mut(store, sequence[i])->order = base + i;
  ++store.revision;
  return true;
}

std::vector<std::uint32_t> tag_subtree_ids(const std::vector<Tag>& tags, std::uint32_t id) {
  if (find_tag(tags, id) == nullptr) return {};
  std::vector<std::uint32_t> ids{id};
  // A tag enters `ids` only on its first insertion here, so the loop ends even if parent links
  // form a ring.
  std::set<std::uint32_t> seen{id};
  std::set<std::uint32_t> generation{id};
  while (!generation.empty()) {
    std::set<std::uint32_t> next;
    for (const Tag& tag : tags) {
      if (tag.parent && generation.contains(*tag.parent) && seen.insert(tag.id).second) {
        ids.push_back(tag.id);
        next.insert(tag.id);
      }
    }
    generation = std::move(next);
  }
  return ids;
}

bool expand_tag(TagStore& store, std::uint32_t id) {
  if (store.collapsed.erase(id) == 0) return false;
  ++store.revision;
  return true;
}

std::vector<TagTreeRow> tag_tree_rows(const TagStore& store) {
  // Children of each parent in display order; a tag whose parent is gone is
  // a root.
  std::unordered_map<std::uint32_t, std::vector<const Tag*>> children;
  std::vector<const Tag*> roots;
  for (const Tag& tag : store.tags) {
    if (tag.parent && find_tag(store.tags, *tag.parent) != nullptr) {
      children[*tag.parent].push_back(&tag);
    } else {
      roots.push_back(&tag);
    }
  }
  const auto by_order = [](std::vector<const Tag*>& list) { std::ranges::stable_sort(list, {}, &Tag::order); };
  by_order(roots);
  for (auto& [parent, list] : children) by_order(list);

  std::vector<TagTreeRow> rows;
  rows.reserve(store.tags.size());
  // Depth-first, pre-order; the stack holds what is still to be shown, the
  // next one on top.
  std::vector<std::pair<const Tag*, unsigned>> stack;
  // Pushed in reverse so that the lowest order ends on top. The same goes for children below,
  // which therefore all come out before the next sibling.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, 0);
  while (!stack.empty()) {
    const auto [tag, depth] = stack.back();
    stack.pop_back();
    // Capped before the cast, since a depth of 256 would otherwise wrap to 0. The row holds a copy
    // of the tag and does not point into the store.
    rows.push_back(TagTreeRow{.tag = *tag, .depth = static_cast<std::uint8_t>(std::min<unsigned>(depth, kMaxTagDepth))});
    const auto found = children.find(tag->id);
    if (found == children.end()) continue;
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) stack.emplace_back(*it, depth + 1);
  }
  return rows;
}

bool set_tag_name(TagStore& store, std::uint32_t id, std::string_view name) {
  Tag* tag = find_tag_mut(store, id);
  const std::string trimmed(base::trim(name));
  if (tag == nullptr || tag->name == trimmed) return false;
  tag->name = trimmed;
  ++store.revision;
  return true;
}

std::optional<RemovedTag> delete_tag(TagStore& store, std::uint32_t id) {
  const auto it = std::ranges::find(store.tags, id, &Tag::id);
  if (it == store.tags.end()) return std::nullopt;
  RemovedTag removed{.tag = *it, .assignments = {}, .children = {}};
  store.tags.erase(it);
  for (auto entry = store.path_tags.begin(); entry != store.path_tags.end();) {
    std::vector<std::uint32_t>& ids = entry->second;
    if (const auto at = std::ranges::find(ids, id); at != ids.end()) {
      // The position is taken before the erase, while the list still has the tag: for tag 5 in
      // 2,5,3 it is 1, the index restore_removed_tag inserts at.
      removed.assignments.emplace_back(entry->first, static_cast<std::size_t>(at - ids.begin()));
      ids.erase(at);
    }
    entry = ids.empty() ? store.path_tags.erase(entry) : std::next(entry);
  }
  for (Tag& tag : store.tags) {
    // An empty parent differs from any id, so roots are skipped here. Children keep their order
    // value when they move up.
    if (tag.parent != id) continue;
    tag.parent = removed.tag.parent;
    removed.children.push_back(tag.id);
  }
  store.collapsed.erase(id);
  ++store.revision;
  return removed;
}

bool restore_removed_tag(TagStore& store, const RemovedTag& removed) {
  const std::uint32_t id = removed.tag.id;
  if (find_tag(store.tags, id) != nullptr) return false;
  store.tags.push_back(removed.tag);
  // Keeps next_id past the returned id; max never lowers it when newer tags were created
  // meanwhile.
  store.next_id = std::max(store.next_id, id + 1);
  for (const auto& [path, position] : removed.assignments) {
    std::vector<std::uint32_t>& ids = store.path_tags[path];
    if (std::ranges::find(ids, id) != ids.end()) continue;
    // The list may have shrunk since: position 2 in a list that now holds one id becomes 1, its
    // end. A path with no entry any more got an empty list just above.
    ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(std::min(position, ids.size())), id);
  }
  for (Tag& tag : store.tags) {
    if (std::ranges::find(removed.children, tag.id) != removed.children.end()) tag.parent = id;
  }
  ++store.revision;
  return true;
}

}  // namespace quorin::store
