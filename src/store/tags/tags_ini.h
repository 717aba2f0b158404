#pragma once

#include <string>
#include <string_view>

#include "store/tags/tag_store.h"

namespace quorin::store {

inline constexpr std::string_view kTagsFileName = "tags.ini";

// The file for a store: four comment lines, then "tag = " lines in store
// order, "parent = " lines, one "collapsed = " line and "f = " lines sorted
// by path. Paths go through escape_field, so no file name can add a line or
// lose the blanks at its ends; a path that is not UTF-8 is left out, since
// the whole file must be.
std::string format_tags_ini(const TagStore& store);

// Reads the file's text; bad lines are skipped without a word. Without a
// single valid "tag = " line the result is the default store, whatever else
// the file held. Parents are applied in file order through set_tag_parent,
// so a cycle is refused; the result is at revision 0.
TagStore read_tags_ini(std::string_view text);

}  // namespace quorin::store
