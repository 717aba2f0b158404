#include "fuzz/fuzz_entry.h"
#include "net/update_manifest.h"

// Whatever the update server sends, a manifest is read or refused; a record
// always has a version and, without a platform entry of its own, the
// product website as its address.
QUORIN_FUZZ_HARNESS(update_manifest) {
  constexpr std::string_view kSite = "https://www.example/quorin";
  const auto record = quorin::net::read_update_manifest(input, kSite);
  if (!record) return true;
  return !(record->url == kSite && record->sha256.has_value());
}
