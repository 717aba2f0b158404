#pragma once

#include <memory>
#include <string_view>

namespace quorin::store {

// What file operations ask of the tag store: tags keyed by a path follow the
// item when it moves and go when it is deleted, for the path and everything
// below it (compared component by component).
class PathTags {
 public:
  virtual ~PathTags() = default;
  virtual void move_path_tags(std::string_view old_path, std::string_view new_path) = 0;
  virtual void forget_path_tags(std::string_view path) = 0;
  virtual void copy_path_tags(std::string_view old_path, std::string_view new_path) = 0;
};

// The tag store registers itself here when it is loaded; until then (and in
// tests that install nothing) the calls below change nothing.
void set_path_tags(std::shared_ptr<PathTags> tags);

void move_path_tags(std::string_view old_path, std::string_view new_path);
void forget_path_tags(std::string_view path);
// A copy carries the tags of what it was copied from.
void copy_path_tags(std::string_view old_path, std::string_view new_path);

}  // namespace quorin::store
