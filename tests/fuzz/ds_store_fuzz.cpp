#include "fuzz/fuzz_entry.h"
#include "store/finder/ds_store.h"

// Whatever the bytes, the walk stays inside them (the sanitizers watch),
// ends (a cycle of child links included), keeps within its record budget
// and gives only complete put-back entries.
QUORIN_FUZZ_HARNESS(ds_store) {
  const quorin::store::PutBackMap map = quorin::store::parse_put_back_map(input);
  if (map.size() > quorin::store::kMaxDsStoreRecords) return false;
  for (const auto& [name, record] : map) {
    if (record.first.empty() || record.second.empty()) return false;
  }
  return true;
}
