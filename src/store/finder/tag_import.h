#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/finder/finder_tags.h"
#include "store/tags/tag_store.h"

namespace quorin::store {

// A file and the tags another program left on it, in attribute order.
using TaggedFile = std::pair<std::string, std::vector<FinderTag>>;

// What one import changed.
struct TagImportCounts {
  std::uint64_t tags_created = 0;
  std::uint64_t attachments_added = 0;
  std::uint64_t files_touched = 0;  // files that got at least one new tag
  bool changed() const { return tags_created > 0 || attachments_added > 0; }
};

// The palette index (0 red … 6 gray) a foreign colour number stands for:
// 0 none, 1 gray, 2 green, 3 purple, 4 blue, 5 yellow, 6 red, 7 orange.
std::optional<std::uint8_t> imported_tag_palette_index(std::uint8_t finder_color);

// The palette index a tag's name stands for as a colour: the name of a
// colour tag in any language the program speaks, in any letter case
// ("red", "RED", "Rot"); none for other names.
using ColourOfName = std::function<std::optional<std::uint8_t>(std::string_view name)>;

// Attaches every imported tag to its file. A standard tag goes to the first
// unnamed tag of its colour k: one named exactly like `favourites[k]` in
// colour k, and one whose name `colour_of_name` gives k when it has no
// colour of its own or that one (the desktop's attribute holds names only,
// so "red" there is the red tag). Any other tag goes to the first tag shown
// under its name (its own, or the favourite name of its colour when it has
// none); tags found nowhere are created, once per name, a standard one
// unnamed in its colour.
TagImportCounts merge_imported_tags(TagStore& store, const std::vector<TaggedFile>& files,
                                    std::span<const std::string> favourites, const ColourOfName& colour_of_name);

// The store as it was before the last import that changed something, kept
// for its undo until taken or replaced.
void park_tag_import_snapshot(TagStore before);
bool has_tag_import_snapshot();
// Puts the parked store back in place of the current one, emptying the slot.
// False when nothing was parked.
bool undo_tag_import();

}  // namespace quorin::store
