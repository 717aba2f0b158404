#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <string_view>

#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_workbook.h"
#include "preview/sheets/sheet_reader.h"

namespace {

// Members are separated by this line; each starts with its name on a line
// of its own. A zip checks its members' sums, so the fuzzer changes the
// parts and this harness packs them.
constexpr std::string_view kMemberMark = "\n\x1F--member--\x1F\n";

std::string zip_of_members(std::string_view input) {
  std::string out;
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  archive_write_zip_set_compression_store(zip);
  archive_write_open(
      zip, &out, nullptr,
      [](archive*, void* sink, const void* data, size_t n) -> la_ssize_t {
        static_cast<std::string*>(sink)->append(static_cast<const char*>(data), n);
        return static_cast<la_ssize_t>(n);
      },
      nullptr);
  while (!input.empty()) {
    const std::size_t mark = input.find(kMemberMark);
    const std::string_view member = input.substr(0, mark);
    input = mark == std::string_view::npos ? std::string_view{} : input.substr(mark + kMemberMark.size());
    const std::size_t line = member.find('\n');
    const std::string name(member.substr(0, line));
    const std::string_view data = line == std::string_view::npos ? std::string_view{} : member.substr(line + 1);
    if (name.empty()) continue;
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
    archive_write_header(zip, entry);
    archive_write_data(zip, data.data(), data.size());
    archive_entry_free(entry);
  }
  archive_write_close(zip);
  archive_write_free(zip);
  return out;
}

}  // namespace

// Zip workbooks (xlsx, xlsb, ods) of any parts: the reader the parts call
// for reads the first two sheets.
QUORIN_FUZZ_HARNESS(workbook_zip) {
  const std::string zip = zip_of_members(input);
  for (const std::uint64_t sheet : {0U, 1U}) {
    if (!sheet_fits(quorin::preview::read_sheet_preview_from_bytes(zip, sheet))) return false;
  }
  return true;
}
