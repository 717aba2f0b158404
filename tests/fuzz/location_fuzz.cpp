#include <string>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "fuzz/fuzz_entry.h"

// Any text may come back from a store file as a location: every parser takes
// it without harm, and an archive location it accepts builds back to the
// same text.
QUORIN_FUZZ_HARNESS(location) {
  using namespace quorin::fs;
  (void)location_kind(input);
  (void)parse_trash_item_location(input);
  (void)parse_device_location(input);
  (void)archive_location_parent(input);
  (void)archive_location_title(input);
  (void)location_token(parse_location_token(input));
  const auto parts = parse_archive_location(input);
  if (!parts) return true;
  const auto built = archive_location(parts->archive, parts->inner);
  return built && *built == input;
}
