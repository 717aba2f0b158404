#pragma once

// What shared-mime-info says about file types, read by our own code from
// each data folder's "mime" folder: the type of a name from its simple
// "*.ext" globs, the aliases and parents of a type, and its icon names.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

class MimeDatabase {
 public:
  // Reads "globs2", "aliases", "subclasses", "icons" and "generic-icons" of
  // "<dir>/mime" for each data folder; earlier folders win.
  static MimeDatabase load(std::span<const std::string> data_dirs);

  // "" when no glob matches. Extensions compare without case unless the
  // glob asks for case.
  std::string type_for_name(std::string_view file_name) const;
  std::string type_for_extension(std::string_view extension) const;

  // The type an alias stands for; the type itself when it is no alias.
  std::string unalias(std::string_view type) const;

  // The type (unaliased) and every type it is a kind of, nearest first:
  // the parents the database lists, and "text/plain" for any other text
  // type. No type appears twice.
  std::vector<std::string> type_and_parents(std::string_view type) const;

  // The icon name and the generic icon name the database gives a type;
  // none when it names none.
  std::optional<std::string> icon_name(std::string_view type) const;
  std::optional<std::string> generic_icon_name(std::string_view type) const;

 private:
  struct Glob {
    int weight = 0;
    std::string type;
    bool case_sensitive = false;
  };
  std::map<std::string, Glob, std::less<>> extension_globs_;  // key lower-cased unless case-sensitive
  std::map<std::string, std::string, std::less<>> aliases_;
  std::map<std::string, std::vector<std::string>, std::less<>> parents_;
  std::map<std::string, std::string, std::less<>> icons_, generic_icons_;
};

}  // namespace quorin::platform
