/*
 * Keeps two files whose paths lead to the same key from showing each other's previews. Each key
 * has an owner path and the round in which it was last asked for. claim_key is asked before a
 * decode, set_key_owner records its start, accept_landing checks the result, and the shown lookups
 * compare the path once more. begin_request_round has to come before a frame's claims, since a
 * claim is refused by comparing rounds.
 */
#include "preview/requests/key_owners.h"

#include <algorithm>

namespace quorin::preview {

namespace {

bool decode_runs(const PreviewState& state, std::uint64_t key) {
  return state.image_in_flight.contains(key) || is_text_in_flight(state, key) || is_sheet_in_flight(state, key);
}

// Everything kept under the key, of every kind: a text and a picture can
// share a key as well as two pictures can.
void clear_key(PreviewState& state, std::uint64_t key) {
  // The in-flight sets are not touched: claim_key gets here only when no decode runs under the
  // key.
  state.image_sizes.erase(key);
  state.image_failed.erase(key);
  state.image_messages.erase(key);
  state.stamps.erase(key);
  state.earlier_stamps.erase(key);
  state.text_cache.erase(key);
  state.text_failed.erase(key);
  std::erase(state.text_use_order, key);
  state.sheet_cache.erase(key);
  state.sheet_failed.erase(key);
  state.key_owners.erase(key);
}

}  // namespace

// One increment makes every stored round out of date, without visiting the owners.
void begin_request_round(PreviewState& state) { ++state.request_round; }

KeyClaim claim_key(PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.key_owners.find(key);
  if (found == state.key_owners.end()) return KeyClaim::Free;
  KeyOwner& owner = found->second;
  if (owner.path == path) {
    owner.round = state.request_round;
    return KeyClaim::Free;
  }
  // The first file shown keeps the key while it stays on screen; the
  // other shows its icon meanwhile instead of taking turns with it.
  if (owner.round == state.request_round || decode_runs(state, key)) return KeyClaim::Held;
  // The key has no owner after this, until set_key_owner or accept_landing names one.
  clear_key(state, key);
  return KeyClaim::Free;
}

void set_key_owner(PreviewState& state, std::uint64_t key, std::string_view path) {
  KeyOwner& owner = state.key_owners[key];
  if (owner.path != path) owner.path.assign(path);
  owner.round = state.request_round;
}

bool accept_landing(PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.key_owners.find(key);
  if (found == state.key_owners.end()) {
    state.key_owners.emplace(key, KeyOwner{std::string(path), state.request_round});
    return true;
  }
  return found->second.path == path;
}

void forget_key(PreviewState& state, std::uint64_t key) {
  state.stamps.erase(key);
  state.earlier_stamps.erase(key);
  // A running decode still needs its owner: without one, accept_landing would take a result from
  // any path.
  if (!decode_runs(state, key)) state.key_owners.erase(key);
}

bool key_belongs_to(const PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.key_owners.find(key);
  return found != state.key_owners.end() && found->second.path == path;
}

std::optional<ImageSize> shown_image(const PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.image_sizes.find(key);
  if (found == state.image_sizes.end() || !key_belongs_to(state, key, path)) return std::nullopt;
  return found->second;
}

const TextPreview* shown_text(const PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.text_cache.find(key);
  if (found == state.text_cache.end() || !key_belongs_to(state, key, path)) return nullptr;
  // This points into text_cache, so it must not be kept past the removal of the entry, for example
  // by claim_key.
  return &found->second;
}

const SheetPreview* shown_sheet(const PreviewState& state, std::uint64_t key, std::string_view path) {
  const auto found = state.sheet_cache.find(key);
  if (found == state.sheet_cache.end() || !key_belongs_to(state, key, path)) return nullptr;
  return &found->second;
}

}  // namespace quorin::preview
