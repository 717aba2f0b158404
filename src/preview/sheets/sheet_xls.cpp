/*
 * Reads one sheet of an xls workbook with FreeXL in a child process and brings the result back as
 * bytes. read_xls_sheet checks the signature, runs read_xls_in_this_process inside the isolated
 * call, then decodes what the child encoded. In the child, a workbook held in memory is first
 * given a file name, and the open handle is then walked cell by cell into the grid builder.
 */
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <freexl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/bounded_file.h"
#include "platform/process/isolated_call.h"
#include "preview/sheets/sheet_formats.h"
#include "preview/sheets/sheet_grid.h"
#include "preview/sheets/sheet_preview_wire.h"
#include "preview/sheets/xls_bool_cells.h"

namespace quorin::preview {

namespace {

// Owns one FreeXL handle. A null get() means the open failed and must be checked before use;
// copying is barred because two owners would close the same handle.
class XlsHandle {
 public:
  explicit XlsHandle(const char* path) {
    if (freexl_open(path, &handle_) != FREEXL_OK) handle_ = nullptr;
  }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;
  ~XlsHandle() {
    if (handle_ != nullptr) freexl_close(handle_);
  }
  const void* get() const { return handle_; }

 private:
  const void* handle_ = nullptr;
};

// Bytes in memory as a file the library can open by name: an anonymous
// memory file, named through /proc.
class XlsMemoryFile {
 public:
  explicit XlsMemoryFile(const std::string& bytes) : fd_(memfd_create("quorin-sheet", MFD_CLOEXEC)) {
    // write may take fewer bytes than asked, so the loop resumes at `done`. After a failure fd_ is
    // -1 and path() gives none, so a half-written workbook is not opened.
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
      const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0) {
        ::close(fd_);
        fd_ = -1;
        break;
      }
      done += static_cast<std::size_t>(wrote);
    }
  }
  XlsMemoryFile(const XlsMemoryFile&) = delete;
  XlsMemoryFile& operator=(const XlsMemoryFile&) = delete;
  ~XlsMemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  // The name means something only inside this process, and only while this object keeps the
  // descriptor open.
  std::optional<std::string> path() const {
    if (fd_ < 0) return std::nullopt;
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

// FreeXL hands dates and times over as text, hence IsoTimeValue. A null text and any type not
// listed become an empty cell.
CellValue xls_value(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return IntValue{cell.value.int_value};
    case FREEXL_CELL_DOUBLE: return FloatValue{cell.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return cell.value.text_value != nullptr ? CellValue{TextValue{cell.value.text_value}} : CellValue{EmptyValue{}};
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return cell.value.text_value != nullptr ? CellValue{IsoTimeValue{cell.value.text_value}}
                                              : CellValue{EmptyValue{}};
    default: return EmptyValue{};
  }
}

// Needs an open handle; `file` holds the same workbook's raw bytes, or is empty when they could
// not be read.
std::optional<SheetPreview> read_open_workbook(const void* handle, std::uint64_t sheet, std::string_view file) {
  unsigned int info = 0;
  if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK || info != FREEXL_BIFF_PLAIN)
    return std::nullopt;
  unsigned int count = 0;
  // Refusing zero sheets also keeps `count - 1` below from wrapping. With 3 sheets, a request for
  // sheet 9 shows index 2.
  if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) return std::nullopt;
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) return std::nullopt;
    names.emplace_back(name != nullptr ? name : "");
  }
  const std::uint64_t index = std::min<std::uint64_t>(sheet, count - 1);
  unsigned int rows = 0;
  unsigned short cols = 0;
  // Select before asking for dimensions: these and the cell reads below refer to the active
  // worksheet.
  if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
    return std::nullopt;
  }
  // The library gives booleans and error codes as integers: those cells
  // take their values from the sheet's own records.
  const std::map<XlsCellAt, CellValue> bool_cells = xls_bool_and_error_cells(file, index);
  return build_sheet_preview(std::move(names), index, [&](const CellSink& sink) {
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue cell{};
        // An unreadable cell is left out and the rest of the sheet still shows.
        if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
        // Only integer cells are looked up. A TRUE arrives as an integer and is replaced by the
        // value from its record; a plain integer has no entry and keeps the library's value.
        const auto own = cell.type == FREEXL_CELL_INT ? bool_cells.find({r, c}) : bool_cells.end();
        sink(r, c, 1, 1, own != bool_cells.end() ? own->second : xls_value(cell));
      }
    }
    return true;
  });
}

std::optional<SheetPreview> read_xls_in_this_process(const WorkbookSource& source, std::uint64_t sheet) {
  // Declared before the handle so that it is destroyed after it: the memory file must exist for as
  // long as the library has it open.
  std::optional<XlsMemoryFile> memory;
  std::string path(source.path);
  if (source.bytes != nullptr) {
    memory.emplace(*source.bytes);
    const auto memory_path = memory->path();
    if (!memory_path) return std::nullopt;
    path = *memory_path;
  }
  XlsHandle handle(path.c_str());
  if (handle.get() == nullptr) return std::nullopt;
  std::expected<std::string, base::ReadRefusal> file_bytes;
  std::string_view file;
  if (source.bytes != nullptr) {
    // Both branches only borrow the bytes, so their owner must live through the call below. If the
    // file cannot be read here, the view stays empty and the workbook is still read.
    file = *source.bytes;
  } else if ((file_bytes = base::read_bounded_file(path, base::FileKind::Workbook))) {
    file = *file_bytes;
  }
  return read_open_workbook(handle.get(), sheet, file);
}

// The library overruns its buffers on some crafted files, so it reads in a
// child process: a hostile workbook costs its preview, never this process.
constexpr std::chrono::seconds kReadTimeLimit{20};
// 64 MiB.
constexpr std::size_t kMostEncodedBytes = std::size_t{64} << 20;

// Only a compound file is worth a child process.
bool looks_like_compound_file(const WorkbookSource& source) {
  constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  if (source.bytes != nullptr) return std::string_view(*source.bytes).starts_with(kSignature);
  // O_NONBLOCK keeps the open from waiting for a writer if the path is a named pipe.
  const int fd = ::open(std::string(source.path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  char head[kSignature.size()];
  const ssize_t got = ::pread(fd, head, sizeof head, 0);
  ::close(fd);
  return got == static_cast<ssize_t>(sizeof head) && std::string_view(head, sizeof head) == kSignature;
}

}  // namespace

std::optional<SheetPreview> read_xls_sheet(const WorkbookSource& source, std::uint64_t sheet) {
  if (!looks_like_compound_file(source)) return std::nullopt;
  const auto encoded = platform::run_isolated(
      [&] {
        const std::optional<SheetPreview> read = read_xls_in_this_process(source, sheet);
        // An empty string can stand for failure because even an empty sheet encodes to eight
        // numbers, 64 bytes.
        return read ? encode_sheet_preview(*read) : std::string();
      },
      kReadTimeLimit, kMostEncodedBytes);
  if (!encoded || encoded->empty()) return std::nullopt;
  // The decoder checks every count again, so a child whose memory was damaged yields no preview
  // instead of a malformed one.
  return decode_sheet_preview(*encoded);
}

}  // namespace quorin::preview
