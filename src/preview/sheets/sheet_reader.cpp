/*
 * Picks the format reader for a workbook and hands it a WorkbookSource that names either an opened
 * file or bytes in memory. A path is routed by its extension, bytes by their signature or by the
 * member names of the zip. Both entries refuse input above the same size cap before a reader runs.
 */
#include "preview/sheets/sheet_reader.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "fs/locations/path_utils.h"
#include "preview/requests/regular_file.h"
#include "preview/sheets/sheet_formats.h"

namespace quorin::preview {

namespace {

using SheetReaderFn = std::optional<SheetPreview> (*)(const WorkbookSource&, std::uint64_t);

constexpr std::string_view kOleSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// Failure is just an empty result, so the reader that knows the format needs no announcing; the
// order of the list decides who is asked first.
std::optional<SheetPreview> first_that_reads(const WorkbookSource& source, std::uint64_t sheet,
                                             std::initializer_list<SheetReaderFn> readers) {
  for (const SheetReaderFn reader : readers) {
    if (auto preview = reader(source, sheet)) return preview;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SheetPreview> read_sheet_preview(std::string_view path, std::uint64_t sheet) {
  // Only a regular file is read, and a workbook larger than the cap not at
  // all; the libraries then open this very file by its descriptor's name.
  const auto file = RegularFile::open(std::string(path));
  if (!file || file->size() > kMaxWorkbookPartBytes) return std::nullopt;
  // Keep `file` and `opened` alive until the reader returns, as the source refers to the workbook
  // through them.
  const std::string opened = file->descriptor_path();
  const WorkbookSource source{.path = opened};
  // Taken from the caller's path, in lower case, so "Book.XLS" goes to the xls reader.
  const std::string ext = base::ascii_lower(fs::path_extension(path).value_or(""));
  if (ext == "xls" || ext == "xla") return read_xls_sheet(source, sheet);
  if (ext == "xlsx" || ext == "xlsm" || ext == "xlam") return read_xlsx_sheet(source, sheet);
  if (ext == "xlsb") return read_xlsb_sheet(source, sheet);
  if (ext == "ods") return read_ods_sheet(source, sheet);
  return first_that_reads(source, sheet, {read_xls_sheet, read_xlsx_sheet, read_xlsb_sheet, read_ods_sheet});
}

std::optional<SheetPreview> read_sheet_preview_from_bytes(const std::string& bytes, std::uint64_t sheet) {
  if (bytes.size() > kMaxWorkbookPartBytes) return std::nullopt;
  const WorkbookSource source{.path = {}, .bytes = &bytes};
  // Tested before the zip listing because a compound file is not a zip.
  if (std::string_view(bytes).starts_with(kOleSignature)) return read_xls_sheet(source, sheet);
  const auto members = list_zip_members(source);
  if (!members) return std::nullopt;
  const auto has = [&](std::string_view name) { return std::ranges::find(*members, name) != members->end(); };
  if (has("xl/workbook.xml")) return read_xlsx_sheet(source, sheet);
  if (has("xl/workbook.bin")) return read_xlsb_sheet(source, sheet);
  if (has("content.xml")) return read_ods_sheet(source, sheet);
  return std::nullopt;
}

}  // namespace quorin::preview
