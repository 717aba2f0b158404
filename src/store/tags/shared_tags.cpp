/*
 * Keeps one tag store for the whole process and ties it to its file and to the path operations.
 * Reads go through read_tags and path changes through change_tags, which sets the dirty flag when
 * the store's revision moves. save_tags takes that flag, formats the store under the shared lock
 * and writes the file after letting the lock go. Installing or resetting replaces the whole store
 * and clears the flag, so neither leads to a write by itself.
 */
#include "store/tags/shared_tags.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "store/app_data.h"
#include "store/settings/path_tags.h"
#include "store/tags/tags_ini.h"

namespace quorin::store {
namespace {

// What file operations reach: moves, renames and undo re-key paths (from
// worker threads too); permanent deletes forget them.
class SharedTagPaths final : public PathTags {
 public:
  // Each override does its whole lookup and change inside one change_tags call, so other threads
  // see it as a single step. A path without tags leaves the revision, and so the dirty flag,
  // alone.
  void move_path_tags(std::string_view old_path, std::string_view new_path) override {
    change_tags([&](TagStore& store) { return rekey_path_tags(store, old_path, new_path); });
  }
  void forget_path_tags(std::string_view path) override {
    change_tags([&](TagStore& store) { return drop_path_tags(store, path); });
  }
  void copy_path_tags(std::string_view old_path, std::string_view new_path) override {
    change_tags([&](TagStore& store) { return store::copy_path_tags(store, old_path, new_path); });
  }
};

void replace_tag_store(TagStore store) {
  SharedTags& shared = shared_tags();
  std::unique_lock lock(shared.mutex);
  shared.store = std::move(store);
  shared.dirty.store(false, std::memory_order_release);
}

}  // namespace

SharedTags& shared_tags() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* shared = new SharedTags();
  return *shared;
}

std::uint64_t tags_revision() {
  return read_tags([](const TagStore& store) { return store.revision; });
}

std::string tag_name_by_id(std::uint32_t id) {
  return read_tags([&](const TagStore& store) {
    // The pointer holds only while the lock does, so the name leaves as a string of its own.
    const Tag* tag = find_tag(store.tags, id);
    return tag != nullptr ? tag_display_name(*tag) : std::string(i18n::tr(i18n::TextId::tag_untitled));
  });
}

TagColors path_tag_colors(std::string_view path) {
  return read_tags([&](const TagStore& store) { return path_tag_colors(store, path); });
}

bool tags_dirty() { return shared_tags().dirty.load(std::memory_order_acquire); }

void install_tag_store(TagStore store) {
  // The store goes in before the hook, so the first path operation to come through the new hook
  // already works on it.
  replace_tag_store(std::move(store));
  set_path_tags(std::make_shared<SharedTagPaths>());
}

void load_tag_store() {
  const std::optional<std::string> text = read_app_file_by_lines(kTagsFileName);
  install_tag_store(text ? read_tags_ini(*text) : default_tag_store());
}

void save_tags() {
  SharedTags& shared = shared_tags();
  // The flag is cleared before the store is read: a change made after the read sets it again and
  // gets its own save.
  if (!shared.dirty.exchange(false, std::memory_order_acq_rel)) return;
  const std::string text = read_tags([](const TagStore& store) { return format_tags_ini(store); });
  const auto written = write_app_file(kTagsFileName, text);
  if (!written) {
    // Keep the change pending so the next save (at the latest the one at
    // exit) tries again.
    shared.dirty.store(true, std::memory_order_release);
    base::exit_log(fmt::format("save_tags: writing {} failed: {}", kTagsFileName, written.error()));
  }
}

void reset_tag_store_for_tests() {
  set_path_tags(nullptr);
  replace_tag_store(default_tag_store());
}

}  // namespace quorin::store
