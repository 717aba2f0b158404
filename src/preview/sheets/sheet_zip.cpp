/*
 * Reads chosen members of a zip workbook into memory, or lists their names, through libarchive.
 * Both public functions open the source anew and go through its entries front to back, so each
 * call costs a full pass.
 */
#include "preview/sheets/sheet_zip.h"

#include <memory>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

namespace quorin::preview {

namespace {

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveCloser>;

// Bytes take precedence over the path. They are read where they lie, so they must stay alive as
// long as the returned handle.
Archive open_zip(const WorkbookSource& source) {
  Archive zip(archive_read_new());
  if (!zip) return nullptr;
  archive_read_support_format_zip(zip.get());
  const int status = source.bytes != nullptr
                         ? archive_read_open_memory(zip.get(), source.bytes->data(), source.bytes->size())
                         : archive_read_open_filename(zip.get(), std::string(source.path).c_str(), 64 * 1024);
  if (status != ARCHIVE_OK) return nullptr;
  return zip;
}

std::optional<std::string> read_member(archive* zip, std::uint64_t cap) {
  std::string data;
  std::vector<char> block(64 * 1024);
  while (true) {
    const la_ssize_t got = archive_read_data(zip, block.data(), block.size());
    if (got < 0) return std::nullopt;
    if (got == 0) return data;
    // Checked before appending, so the data held does not exceed the cap.
    if (data.size() + static_cast<std::uint64_t>(got) > cap) return std::nullopt;
    data.append(block.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

std::optional<std::map<std::string, std::string>> read_zip_members(const WorkbookSource& source,
                                                                   const std::function<bool(std::string_view)>& wanted,
                                                                   std::uint64_t cap) {
  Archive zip = open_zip(source);
  if (!zip) return std::nullopt;
  std::map<std::string, std::string> members;
  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(zip.get(), &entry);
    if (status == ARCHIVE_EOF) return members;
    // A warning still leaves a usable entry; other failures discard what was collected.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return std::nullopt;
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr || !wanted(name)) continue;
    // A declared size over the cap is refused before inflating anything. The size may be absent or
    // wrong, so read_member counts the real bytes as well.
    if (archive_entry_size_is_set(entry) != 0 && static_cast<std::uint64_t>(archive_entry_size(entry)) > cap)
      return std::nullopt;
    auto data = read_member(zip.get(), cap);
    if (!data) return std::nullopt;
    // With duplicate names the first member is kept, as emplace does not overwrite.
    members.emplace(name, std::move(*data));
  }
}

std::optional<std::vector<std::string>> list_zip_members(const WorkbookSource& source) {
  Archive zip = open_zip(source);
  if (!zip) return std::nullopt;
  std::vector<std::string> names;
  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(zip.get(), &entry);
    if (status == ARCHIVE_EOF) return names;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return std::nullopt;
    // Names are copied because the next header reuses the entry; one without a readable name is
    // left out.
    if (const char* name = archive_entry_pathname(entry)) names.emplace_back(name);
  }
}

}  // namespace quorin::preview
