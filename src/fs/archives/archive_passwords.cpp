/*
 * Keeps, per archive path key, the password that worked, a mark that one is needed, and a short
 * log of recent unlocks. Accepting or rejecting a password updates these stores one after the
 * other and drops the cached listing. No function holds two of the locks at once, so there is no
 * lock order to respect, but another thread can see the state between two steps.
 */
#include "fs/archives/archive_passwords.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "fs/archives/archive_listing.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kKeptUnlocks = 32;

struct Unlock {
  std::uint64_t generation = 0;
  std::string archive;
};

struct PasswordStores {
  std::mutex passwords_lock;
  std::map<std::string, std::string> passwords;
  std::mutex needs_lock;
  std::set<std::string> needs_password;
  std::mutex unlocks_lock;
  std::uint64_t unlock_generation = 0;
  std::deque<Unlock> unlocks;  // oldest first
};

PasswordStores& stores() {
  static PasswordStores s;
  return s;
}

void wipe(std::string& secret) {
  // Writes through a volatile pointer are carried out even though the string is about to be
  // released or overwritten.
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
}

void forget_password(const std::string& key) {
  PasswordStores& s = stores();
  std::lock_guard lock(s.passwords_lock);
  if (const auto it = s.passwords.find(key); it != s.passwords.end()) {
    wipe(it->second);
    s.passwords.erase(it);
  }
}

}  // namespace

bool archive_password_known(std::string_view archive) {
  PasswordStores& s = stores();
  std::lock_guard lock(s.passwords_lock);
  return s.passwords.contains(archive_path_key(archive));
}

std::optional<std::string> archive_password(std::string_view archive) {
  PasswordStores& s = stores();
  std::lock_guard lock(s.passwords_lock);
  const auto it = s.passwords.find(archive_path_key(archive));
  if (it == s.passwords.end()) return std::nullopt;
  // Returned as a copy, because the stored string may be wiped by another thread once the lock is
  // released.
  return it->second;
}

bool archive_needs_password(std::string_view archive) {
  PasswordStores& s = stores();
  std::lock_guard lock(s.needs_lock);
  return s.needs_password.contains(archive_path_key(archive));
}

void remember_archive_password(std::string_view archive, std::string password) {
  const std::string key = archive_path_key(archive);
  PasswordStores& s = stores();
  {
    std::lock_guard lock(s.passwords_lock);
    std::string& slot = s.passwords[key];
    // Wiped before the move, which may free the old buffer; for a new key the slot is empty and
    // nothing happens.
    wipe(slot);
    slot = std::move(password);
  }
  {
    std::lock_guard lock(s.needs_lock);
    s.needs_password.erase(key);
  }
  // Dropped only after the password is stored, so a listing that starts from here on finds it.
  forget_archive_listing(archive);
  std::lock_guard lock(s.unlocks_lock);
  // Counts start at 1, so a seen value of 0 asks for every unlock still kept.
  s.unlocks.push_back(Unlock{.generation = ++s.unlock_generation, .archive = key});
  if (s.unlocks.size() > kKeptUnlocks) s.unlocks.pop_front();
}

ArchiveUnlocks archive_unlocks_since(std::uint64_t seen) {
  PasswordStores& s = stores();
  std::lock_guard lock(s.unlocks_lock);
  ArchiveUnlocks found{.generation = s.unlock_generation, .archives = {}};
  for (const Unlock& u : s.unlocks) {
    // With unlocks 5, 6 and 7 kept and 5 seen, 6 and 7 are returned. An archive unlocked twice can
    // appear twice.
    if (u.generation > seen) found.archives.push_back(u.archive);
  }
  return found;
}

void mark_archive_needs_password(std::string_view archive) {
  const std::string key = archive_path_key(archive);
  forget_password(key);
  {
    PasswordStores& s = stores();
    std::lock_guard lock(s.needs_lock);
    s.needs_password.insert(key);
  }
  forget_archive_listing(archive);
}

void clear_archive_passwords_for_tests() {
  PasswordStores& s = stores();
  {
    std::lock_guard lock(s.passwords_lock);
    s.passwords.clear();
  }
  // The unlocks and their count stay, so a test must compare with a count it read beforehand.
  std::lock_guard lock(s.needs_lock);
  s.needs_password.clear();
}

}  // namespace quorin::fs
