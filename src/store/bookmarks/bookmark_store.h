#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

struct BookmarkFolder {
  std::string name;
  std::optional<std::uint32_t> parent;
  std::uint32_t id = 0;  // never 0
  // Sort key among the folders of the same parent.
  std::uint32_t order = 0;
  bool operator==(const BookmarkFolder&) const = default;
};

struct Bookmark {
  // Not empty; at most one bookmark per path, compared as exact text.
  std::string path;
  // Empty: views show the path's own name.
  std::string name;
  std::optional<std::uint32_t> folder;
  // Sort key among the bookmarks of the same folder.
  std::uint32_t order = 0;
  bool operator==(const Bookmark&) const = default;
};

// Saved paths filed into a tree of folders. Both lists keep creation order;
// the tree order comes from the `order` keys. Every change bumps `revision`,
// which views compare with the value they last drew.
struct BookmarkStore {
  std::vector<BookmarkFolder> folders;
  std::vector<Bookmark> bookmarks;
  std::set<std::uint32_t> collapsed;
  std::uint64_t revision = 0;
  std::uint32_t next_folder_id = 0;
};

// The operations below work on a store the caller holds locked; after a
// change the caller marks the settings changed, since the store is saved as
// part of config.ini. Names are trimmed of white space at both ends.
// Preconditions that fail (an unknown path or folder, a duplicate or empty
// path, a folder moved into its own subtree) change nothing.

const BookmarkFolder* find_bookmark_folder(const std::vector<BookmarkFolder>& folders, std::uint32_t id);
bool is_bookmarked(const std::vector<Bookmark>& bookmarks, std::string_view path);
// The name of the first bookmark with the path (possibly empty); none when
// the path is not bookmarked.
std::optional<std::string> bookmark_name_for_path(const std::vector<Bookmark>& bookmarks, std::string_view path);

// Adds the bookmark after every other one; false for an empty or already
// bookmarked path or a folder that does not exist.
bool add_bookmark(BookmarkStore& store, std::string_view path, std::string_view name,
                  std::optional<std::uint32_t> folder);
bool add_bookmark_to_folder(BookmarkStore& store, std::string_view path, std::optional<std::uint32_t> folder);
std::optional<Bookmark> remove_bookmark(BookmarkStore& store, std::string_view path);
// Puts a removed bookmark back, with its name, after every other one: into
// its former folder while that exists, else at the top level. False when
// its path is empty or bookmarked again meanwhile.
bool restore_removed_bookmark(BookmarkStore& store, const Bookmark& removed);
// False when the path is not bookmarked or the trimmed name is the same.
bool rename_bookmark(BookmarkStore& store, std::string_view path, std::string_view name);
// Files the bookmark into `folder` (none: the top level), before the bookmark
// of `before` when that lies there, else last. False when nothing changed.
bool move_bookmark(BookmarkStore& store, std::string_view path, std::optional<std::uint32_t> folder,
                   std::optional<std::string_view> before);

// The new folder's id; none when the parent does not exist.
std::optional<std::uint32_t> create_bookmark_folder(BookmarkStore& store, std::string_view name,
                                                    std::optional<std::uint32_t> parent);
bool rename_bookmark_folder(BookmarkStore& store, std::uint32_t id, std::string_view name);
// Its direct subfolders and bookmarks move to its parent with their orders.
bool delete_bookmark_folder(BookmarkStore& store, std::uint32_t id);
// Files the folder under `parent` (none: the top level), before the folder
// `before` when that is a sibling there, else last. False when nothing
// changed or the parent lies in the folder's own subtree.
bool move_bookmark_folder(BookmarkStore& store, std::uint32_t id, std::optional<std::uint32_t> parent,
                          std::optional<std::uint32_t> before);
// The id, then all its descendants, breadth first in store order.
std::vector<std::uint32_t> bookmark_folder_subtree_ids(const std::vector<BookmarkFolder>& folders, std::uint32_t id);

// Flips whether the folder is shown folded; always a change.
void toggle_bookmark_folder(BookmarkStore& store, std::uint32_t id);
// Unfolds the folder; returns whether it was folded.
bool expand_bookmark_folder(BookmarkStore& store, std::uint32_t id);

}  // namespace quorin::store
