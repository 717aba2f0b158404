#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/session/session_file.h"
#include "store/snapshot_fixtures.h"

// Whatever the file held, what is read is written as a file that is read
// again: valid UTF-8 with the same windows.
QUORIN_FUZZ_HARNESS(session_ini) {
  using namespace quorin::store;
  const auto text = store_text(input);
  if (!text) return true;
  const Session session = parse_session(*text, kPlainCodec);
  const std::string written = format_session(session, kPlainCodec);
  if (!quorin::base::is_valid_utf8(written)) return false;
  return parse_session(written, kPlainCodec).windows.size() == session.windows.size();
}
