#include "text/editing/wiped_string.h"

#include <string.h>

#include <algorithm>

namespace quorin::text {
namespace {

constexpr std::size_t kFirstCapacity = 32;

void make_room(std::string& s, std::size_t extra) {
  const std::size_t need = s.size() + extra;
  if (need <= s.capacity()) return;
  std::string larger;
  larger.reserve(std::max({need, s.capacity() * 2, kFirstCapacity}));
  larger.append(s);
  wipe_string(s);
  s.swap(larger);
}

}  // namespace

void wipe_string(std::string& s) {
  // Growing within the capacity writes zeros over the unused part, and
  // explicit_bzero then covers every byte the text ever used.
  s.resize(s.capacity());
  ::explicit_bzero(s.data(), s.size());
  s.clear();
}

void erase_wiping(std::string& s, std::size_t pos, std::size_t count) {
  const std::size_t before = s.size();
  s.erase(pos, count);
  const std::size_t after = s.size();
  s.resize(before);  // zeros where the moved tail used to end
  s.resize(after);
}

void insert_wiping(std::string& s, std::size_t pos, std::string_view bytes) {
  make_room(s, bytes.size());
  s.insert(pos, bytes);
}

void append_wiping(std::string& s, std::string_view bytes) { insert_wiping(s, s.size(), bytes); }

}  // namespace quorin::text
