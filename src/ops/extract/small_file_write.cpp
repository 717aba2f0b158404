/*
 * Writes a small extracted file under a temporary name and then gives it its final name, removing
 * the temporary if a step fails.
 */
#include "ops/extract/small_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "ops/transfer/file_copy.h"
#include "ops/transfer/place_file.h"

namespace quorin::ops {

bool finish_extracted_file(int folder, base::UniqueFd file, const ExtractedFileName& names, bool written) {
  if (written) {
    // fchmod sets the bits exactly, without the process's mask. The time is set after all data is
    // written, since a later write would change it; the access time is left alone.
    if (names.mode) ::fchmod(file.get(), *names.mode);
    if (names.time) {
      const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(*names.time), 0}};
      ::futimens(file.get(), times);
    }
  }
  // Closed before it is placed, so no descriptor for writing remains once the file has its final
  // name.
  file.reset();
  const bool placed = written && place_temporary(folder, names.temp_name, names.name, names.replace).has_value();
  if (!placed) ::unlinkat(folder, names.temp_name.c_str(), 0);
  return placed;
}

bool write_small_file(const SmallFileWrite& file) {
  const int folder = file.folder->get();
  base::UniqueFd fd(::openat(folder, file.names.temp_name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.valid()) return false;
  const bool written =
      write_all(fd.get(), reinterpret_cast<const std::byte*>(file.bytes.data()), file.bytes.size()).has_value();
  return finish_extracted_file(folder, std::move(fd), file.names, written);
}

}  // namespace quorin::ops
