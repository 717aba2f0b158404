/*
 * Merges tags found on files into the program's own tag store and keeps one earlier store for
 * undo. merge_imported_tags builds an ImportTargets index once, asks it for a tag id per imported
 * tag and attaches that id to the path; tags created on the way enter the index, so later files
 * reuse them. The undo slot is shared by the whole process behind its own mutex: parking fills it,
 * and undoing empties it and writes the store back through change_tags.
 */
#include "store/finder/tag_import.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"

namespace quorin::store {
namespace {

// No entry exceeds 6, which lets the result of standard_colour index the seven slots of
// unnamed_of_colour_.
constexpr std::array<std::optional<std::uint8_t>, 8> kPaletteOfFinderColor{
    std::nullopt, std::uint8_t{6}, std::uint8_t{3}, std::uint8_t{5},
    std::uint8_t{4}, std::uint8_t{2}, std::uint8_t{0}, std::uint8_t{1}};

std::optional<std::uint8_t> palette_index_of(const Tag& tag) {
  if (tag.color.kind != TagColor::Kind::palette) return std::nullopt;
  return tag.color.payload[0];
}

// Finds the store tag for an imported one. It refers to the favourites and the colour lookup
// without copying them, so both must outlive it.
class ImportTargets {
 public:
  ImportTargets(const TagStore& store, std::span<const std::string> favourites, const ColourOfName& colour_of_name)
      : favourites_(favourites), colour_of_name_(colour_of_name) {
    for (const TagTreeRow& row : tag_tree_rows(store)) {
      const std::optional<std::uint8_t> index = palette_index_of(row.tag);
      if (!row.tag.name.empty()) {
        // try_emplace keeps the first row shown under a name; later rows with that name are not
        // found through it.
        by_name_.try_emplace(row.tag.name, row.tag.id);
      } else if (index && *index < favourites_.size()) {
        by_name_.try_emplace(favourites_[*index], row.tag.id);
      }
      if (row.tag.name.empty() && index && *index < unnamed_of_colour_.size() && !unnamed_of_colour_[*index]) {
        unnamed_of_colour_[*index] = row.tag.id;
      }
    }
  }

  // The tag an imported one lands on, created when there is none.
  std::uint32_t target(TagStore& store, const FinderTag& tag, TagImportCounts& counts) {
    const std::optional<std::uint8_t> standard = standard_colour(tag);
    // The order matters: with both an unnamed red tag and a tag named "red" in the store, an
    // imported standard red tag lands on the unnamed one.
    if (standard && unnamed_of_colour_[*standard]) return *unnamed_of_colour_[*standard];
    if (const auto named = by_name_.find(tag.name); named != by_name_.end()) return named->second;
    const std::optional<std::uint8_t> index = standard ? standard : imported_tag_palette_index(tag.finder_color);
    const TagColor colour =
        index ? TagColor{.kind = TagColor::Kind::palette, .payload = {*index, 0, 0}} : TagColor{};
    const std::uint32_t id = create_tag(store, standard ? std::string_view() : std::string_view(tag.name), colour);
    by_name_.insert_or_assign(tag.name, id);
    if (standard) unnamed_of_colour_[*standard] = id;
    ++counts.tags_created;
    return id;
  }

 private:
  // The colour whose standard tag an imported one is, if any.
  std::optional<std::uint8_t> standard_colour(const FinderTag& tag) const {
    const std::optional<std::uint8_t> own = imported_tag_palette_index(tag.finder_color);
    if (own && *own < favourites_.size() && tag.name == favourites_[*own]) return own;
    const std::optional<std::uint8_t> named = colour_of_name_(tag.name);
    // A colour that disagrees with the name makes an ordinary tag. If the lookup gives 0 for
    // "red", then "red" with colour 6 has own 0 and is standard, but "red" with colour 4 has own 4
    // and is not.
    if (!named || *named >= unnamed_of_colour_.size() || (own && *own != *named)) return std::nullopt;
    return named;
  }

  std::span<const std::string> favourites_;
  const ColourOfName& colour_of_name_;
  std::unordered_map<std::string, std::uint32_t> by_name_;
  std::array<std::optional<std::uint32_t>, 7> unnamed_of_colour_{};
};

struct ImportUndoSlot {
  std::mutex mutex;
  std::optional<TagStore> before;
};

ImportUndoSlot& import_undo_slot() {
  // Never destroyed: the slot outlives every window.
  static auto* slot = new ImportUndoSlot();
  return *slot;
}

}  // namespace

std::optional<std::uint8_t> imported_tag_palette_index(std::uint8_t finder_color) {
  return finder_color < kPaletteOfFinderColor.size() ? kPaletteOfFinderColor[finder_color] : std::nullopt;
}

TagImportCounts merge_imported_tags(TagStore& store, const std::vector<TaggedFile>& files,
                                    std::span<const std::string> favourites, const ColourOfName& colour_of_name) {
  TagImportCounts counts;
  ImportTargets targets(store, favourites, colour_of_name);
  for (const auto& [path, tags] : files) {
    bool touched = false;
    for (const FinderTag& tag : tags) {
      if (add_tag_to_path(store, path, targets.target(store, tag, counts))) {
        ++counts.attachments_added;
        touched = true;
      }
    }
    if (touched) ++counts.files_touched;
  }
  return counts;
}

void park_tag_import_snapshot(TagStore before) {
  ImportUndoSlot& slot = import_undo_slot();
  std::lock_guard lock(slot.mutex);
  slot.before = std::move(before);
}

bool has_tag_import_snapshot() {
  ImportUndoSlot& slot = import_undo_slot();
  std::lock_guard lock(slot.mutex);
  return slot.before.has_value();
}

bool undo_tag_import() {
  std::optional<TagStore> before;
  {
    ImportUndoSlot& slot = import_undo_slot();
    std::lock_guard lock(slot.mutex);
    // Taken out under the lock and applied after its release, so the slot's mutex is not held
    // during change_tags and a second call finds nothing to undo.
    before.swap(slot.before);
  }
  if (!before) return false;
  change_tags([&before](TagStore& store) {
    // The revision keeps rising so every reader sees the change.
    const std::uint64_t revision = store.revision;
    store = std::move(*before);
    // With 12 in the current store and 9 in the parked one the result carries 13; the move above
    // overwrites the 12, hence the copy taken before it.
    store.revision = revision + 1;
  });
  return true;
}

}  // namespace quorin::store
