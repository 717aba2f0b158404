/*
 * Holds the override tables and packs behind two atomic pointers that go from null to a value
 * once. Installers publish a finished heap vector, and readers get spans over it that stay valid
 * for the rest of the process.
 */
#include "i18n/language_slots.h"

#include <atomic>
#include <memory>

namespace quorin::i18n {
namespace {

std::atomic<const std::vector<LanguageTable>*> g_overrides{nullptr};
std::atomic<const std::vector<LanguagePack>*> g_packs{nullptr};

// The value is kept for the rest of the process on purpose: lookups hand out
// views into it that may outlive any owner.
template <typename T>
bool install_once(std::atomic<const std::vector<T>*>& slot, std::vector<T> value) {
  auto owned = std::make_unique<const std::vector<T>>(std::move(value));
  const std::vector<T>* expected = nullptr;
  // Succeeds only while the slot is null. On refusal the unique_ptr frees the new value; on
  // success its ownership is given up below.
  if (!slot.compare_exchange_strong(expected, owned.get(), std::memory_order_acq_rel)) return false;
  owned.release();
  return true;
}

template <typename T>
std::span<const T> read_slot(const std::atomic<const std::vector<T>*>& slot) {
  // Acquire pairs with the release in install_once, so a reader that sees the pointer also sees
  // the complete vector.
  const std::vector<T>* value = slot.load(std::memory_order_acquire);
  if (value == nullptr) return {};
  return *value;
}

}  // namespace

bool install_language_overrides(std::vector<LanguageTable> tables) {
  return install_once(g_overrides, std::move(tables));
}

bool install_language_packs(std::vector<LanguagePack> packs) { return install_once(g_packs, std::move(packs)); }

TextSources installed_text_sources() { return {read_slot(g_overrides), read_slot(g_packs)}; }

const LanguagePack* language_pack(std::uint16_t n, const TextSources& sources) {
  if (n >= sources.packs.size()) return nullptr;
  return &sources.packs[n];
}

}  // namespace quorin::i18n
