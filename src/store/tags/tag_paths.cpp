#include "store/tags/tag_paths.h"

#include <algorithm>
#include <set>

namespace quorin::store {
namespace {

using PathMap = decltype(TagStore::path_tags);

// The key to look a path up by: the path itself when it is in normal form
// (rows ask many times a frame), else its normal form kept in `owned`.
std::string_view key_of(std::string_view path, std::string& owned) {
  if (is_normal_tag_path(path)) return path;
  owned = normal_tag_path(path);
  return owned;
}

// The entries of `path` and of everything below it. Keys below a folder
// start with the folder and "/", so they form one range of the sorted map.
template <class Visit>
void for_each_below(PathMap& map, const std::string& path, Visit&& visit) {
  std::vector<PathMap::iterator> found;
  if (path != "/") {
    if (const auto exact = map.find(path); exact != map.end()) found.push_back(exact);
  }
  const std::string prefix = path == "/" ? path : path + "/";
  for (auto it = map.lower_bound(prefix); it != map.end() && it->first.starts_with(prefix); ++it) found.push_back(it);
  for (const auto it : found) visit(it);
}

// `key` (the old path or below it) moved from under `from` to under `to`.
std::string moved_key(const std::string& key, const std::string& from, const std::string& to) {
  // What follows `from`: empty, or "/" and the rest.
  const std::string_view rest =
      from == "/" ? (key == "/" ? std::string_view() : std::string_view(key)) : std::string_view(key).substr(from.size());
  if (to == "/") return rest.empty() ? to : std::string(rest);
  return to + std::string(rest);
}

}  // namespace

std::string normal_tag_path(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  const bool absolute = path.starts_with('/');
  std::size_t i = 0;
  while (i < path.size()) {
    const std::size_t end = std::min(path.find('/', i), path.size());
    const std::string_view part = path.substr(i, end - i);
    if (!part.empty() && part != ".") {
      if (absolute || !out.empty()) out += '/';
      out += part;
    }
    i = end + 1;
  }
  if (out.empty() && absolute) out = "/";
  return out;
}

bool is_normal_tag_path(std::string_view path) {
  if (path == "/") return true;
  if (path.empty() || path == "." || path.ends_with('/') || path.ends_with("/.") || path.starts_with("./")) {
    return false;
  }
  return path.find("//") == std::string_view::npos && path.find("/./") == std::string_view::npos;
}

bool add_tag_to_path(TagStore& store, std::string_view path, std::uint32_t id) {
  if (find_tag(store.tags, id) == nullptr) return false;
  std::string key = normal_tag_path(path);
  if (key.empty()) return false;
  std::vector<std::uint32_t>& ids = store.path_tags[std::move(key)];
  if (std::ranges::find(ids, id) != ids.end()) return false;
  ids.push_back(id);
  ++store.revision;
  return true;
}

bool remove_tag_from_path(TagStore& store, std::string_view path, std::uint32_t id) {
  std::string owned;
  const auto found = store.path_tags.find(key_of(path, owned));
  if (found == store.path_tags.end()) return false;
  std::vector<std::uint32_t>& ids = found->second;
  const auto at = std::ranges::find(ids, id);
  if (at == ids.end()) return false;
  ids.erase(at);
  if (ids.empty()) store.path_tags.erase(found);
  ++store.revision;
  return true;
}

bool path_has_tag(const TagStore& store, std::string_view path, std::uint32_t id) {
  std::string owned;
  const auto found = store.path_tags.find(key_of(path, owned));
  return found != store.path_tags.end() && std::ranges::find(found->second, id) != found->second.end();
}

std::vector<std::string> paths_with_tag(const TagStore& store, std::uint32_t id) {
  const std::vector<std::uint32_t> subtree = tag_subtree_ids(store.tags, id);
  const std::set<std::uint32_t> wanted(subtree.begin(), subtree.end());
  std::vector<std::string> paths;
  if (wanted.empty()) return paths;
  for (const auto& [path, ids] : store.path_tags) {
    if (std::ranges::any_of(ids, [&](std::uint32_t tag) { return wanted.contains(tag); })) paths.push_back(path);
  }
  return paths;
}

bool rekey_path_tags(TagStore& store, std::string_view old_path, std::string_view new_path) {
  const std::string from = normal_tag_path(old_path);
  const std::string to = normal_tag_path(new_path);
  if (from.empty() || to.empty() || from == to) return false;
  // Everything is taken out before anything goes back, so a target that is
  // itself about to move is never overwritten.
  std::vector<PathMap::node_type> moving;
  for_each_below(store.path_tags, from, [&](PathMap::iterator it) { moving.push_back(store.path_tags.extract(it)); });
  if (moving.empty()) return false;
  for (PathMap::node_type& node : moving) {
    node.key() = moved_key(node.key(), from, to);
    auto placed = store.path_tags.insert(std::move(node));
    if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
  }
  ++store.revision;
  return true;
}

bool copy_path_tags(TagStore& store, std::string_view old_path, std::string_view new_path) {
  const std::string from = normal_tag_path(old_path);
  const std::string to = normal_tag_path(new_path);
  if (from.empty() || to.empty() || from == to) return false;
  // Collected first: the copy may lie below its source.
  std::vector<std::pair<std::string, std::vector<std::uint32_t>>> copies;
  for_each_below(store.path_tags, from,
                 [&](PathMap::iterator it) { copies.emplace_back(moved_key(it->first, from, to), it->second); });
  bool added = false;
  for (auto& [key, ids] : copies) {
    std::vector<std::uint32_t>& carried = store.path_tags[key];
    for (const std::uint32_t id : ids) {
      if (std::ranges::find(carried, id) != carried.end()) continue;
      carried.push_back(id);
      added = true;
    }
  }
  if (added) ++store.revision;
  return added;
}

bool drop_path_tags(TagStore& store, std::string_view path) {
  const std::string key = normal_tag_path(path);
  if (key.empty()) return false;
  std::size_t dropped = 0;
  for_each_below(store.path_tags, key, [&](PathMap::iterator it) {
    store.path_tags.erase(it);
    ++dropped;
  });
  if (dropped == 0) return false;
  ++store.revision;
  return true;
}

TagColors path_tag_colors(const TagStore& store, std::string_view path) {
  TagColors result;
  std::string owned;
  const auto found = store.path_tags.find(key_of(path, owned));
  if (found == store.path_tags.end()) return result;
  // The newest three coloured tags, then put back into attachment order.
  for (auto it = found->second.rbegin(); it != found->second.rend() && result.count < result.colors.size(); ++it) {
    const Tag* tag = find_tag(store.tags, *it);
    if (tag == nullptr || tag->color.kind == TagColor::Kind::none) continue;
    result.colors[result.count++] = tag->color;
  }
  std::reverse(result.colors.begin(), result.colors.begin() + result.count);
  return result;
}

}  // namespace quorin::store
