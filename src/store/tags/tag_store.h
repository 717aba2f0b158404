#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/settings/tag_color.h"

namespace quorin::store {

// A tag: a colour, an optional name and an optional parent, so tags form a
// tree. Ids are never 0.
struct Tag {
  std::string name;  // empty: named after its colour in the UI language
  std::optional<std::uint32_t> parent;
  TagColor color;
  std::uint32_t id = 0;
  std::uint32_t order = 0;  // sort key among siblings; only compared, never shown
  bool operator==(const Tag&) const = default;
};

// Every tag and what carries it. Paths are kept in their normal form (see
// normal_tag_path), so everything below a folder is one range of the map.
struct TagStore {
  std::vector<Tag> tags;  // creation order
  std::map<std::string, std::vector<std::uint32_t>, std::less<>> path_tags;  // ids in attachment order
  std::set<std::uint32_t> collapsed;
  std::uint64_t revision = 0;  // rises with every change
  std::uint32_t next_id = 1;
  bool operator==(const TagStore&) const = default;
};

// The seven colour tags (ids 1–7, Red to Gray), nothing tagged.
TagStore default_tag_store();

const Tag* find_tag(const std::vector<Tag>& tags, std::uint32_t id);

// The name a tag is shown by: its own, else its palette colour's name, else
// "Untitled Tag".
std::string tag_display_name(const Tag& tag);

// The operations below change the store only where they say so, and then
// raise its revision; the caller holds the store's write lock and marks the
// file dirty afterwards.

// A new root tag after every other; the name is trimmed.
std::uint32_t create_tag(TagStore& store, std::string_view name, TagColor color);
// Whether the colour changed.
bool set_tag_color(TagStore& store, std::uint32_t id, TagColor color);
// Refuses an unknown parent, the tag itself, one of its descendants, and the
// parent it already has. Whether the parent changed.
bool set_tag_parent(TagStore& store, std::uint32_t id, std::uint32_t parent);
// Moves a tag under `parent` (none: among the roots), before the sibling
// `before` when that is one, else last. False when nothing changed.
bool move_tag(TagStore& store, std::uint32_t id, std::optional<std::uint32_t> parent,
              std::optional<std::uint32_t> before);
// The tag followed by all its descendants, breadth first, each generation in
// store order. Empty for an unknown id.
std::vector<std::uint32_t> tag_subtree_ids(const std::vector<Tag>& tags, std::uint32_t id);

// Gives the tag a new name (trimmed; empty: named after its colour again);
// whether it changed.
bool set_tag_name(TagStore& store, std::uint32_t id, std::string_view name);

// A deleted tag with what it took along, enough to put it back: the paths
// that carried it (with its position in each path's list) and the child
// tags that moved up to its parent.
struct RemovedTag {
  Tag tag;
  std::vector<std::pair<std::string, std::size_t>> assignments;
  std::vector<std::uint32_t> children;
  bool operator==(const RemovedTag&) const = default;
};
// Removes the tag from the store and from every path (a path left without
// tags is forgotten); its children move up one level. None for an unknown id.
std::optional<RemovedTag> delete_tag(TagStore& store, std::uint32_t id);
// Undoes delete_tag: the tag comes back last in the store, into each path's
// list at its former place (last where the list is shorter now), and its
// former children that still exist are its children again. False when a
// tag with its id exists.
bool restore_removed_tag(TagStore& store, const RemovedTag& removed);

bool expand_tag(TagStore& store, std::uint32_t id);

struct TagTreeRow {
  Tag tag;
  std::uint8_t depth = 0;  // roots 0; stops growing at 255
  bool operator==(const TagTreeRow&) const = default;
};
// The tree in display order: roots (no parent, or a parent that is gone)
// sorted by order, each followed by its children sorted by order.
std::vector<TagTreeRow> tag_tree_rows(const TagStore& store);

}  // namespace quorin::store
