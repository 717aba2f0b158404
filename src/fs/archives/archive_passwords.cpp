#include "fs/archives/archive_passwords.h"

#include <map>
#include <mutex>
#include <set>

#include "fs/archives/archive_listing.h"

namespace quorin::fs {
namespace {

struct PasswordStores {
  std::mutex passwords_lock;
  std::map<std::string, std::string> passwords;
  std::mutex needs_lock;
  std::set<std::string> needs_password;
};

PasswordStores& stores() {
  static PasswordStores s;
  return s;
}

void wipe(std::string& secret) {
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
    wipe(slot);
    slot = std::move(password);
  }
  {
    std::lock_guard lock(s.needs_lock);
    s.needs_password.erase(key);
  }
  forget_archive_listing(archive);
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
  std::lock_guard lock(s.needs_lock);
  s.needs_password.clear();
}

}  // namespace quorin::fs
