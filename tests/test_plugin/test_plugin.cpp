// A preview plug-in for tests, speaking protocol 1 on its standard input
// and output. What it does is chosen by the file "mode" in its working
// folder (its plug-in folder):
//   frame      answers every open with a 6 × 4 picture (frame or page ready)
//   pages      the same, announcing "pages" and 3 pages
//   error      answers with an error text holding control and bidi characters
//   nocontent  answers "no content"
//   late       never answers an open
//   slowhello  never answers the hello
//   proto2     answers the hello with protocol 2
//   crash      exits right after the hello reply
//   crashopen  exits when asked to open
//   badseq     announces a frame whose header carries another sequence
//   shrink     shrinks the shared object before announcing the frame
//   oversize   answers an open with a frame header announcing 0x40001 bytes
//   trailing   sends an "opened" with one byte too many before the picture
//   noread     stops reading its input after the hello
//   env        writes its environment and open descriptors to env.txt,
//              a line to standard error, then acts as "frame"
//   tone       playback (a state change first, then the answer): a 440 Hz tone at the rate in the file "rate"
//              (48000 when absent) and one picture per 40 ms
//   absurd     playback: announces 2^64 - 1 frames of video and audio
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string g_mode;

std::string read_text(const char* name) {
  std::ifstream in(name);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

bool read_exact(void* buf, std::size_t n) {
  auto* p = static_cast<std::uint8_t*>(buf);
  while (n > 0) {
    const ssize_t got = ::read(0, p, n);
    if (got <= 0) return false;
    p += got;
    n -= std::size_t(got);
  }
  return true;
}

void write_all(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(1, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::_Exit(3);
    done += std::size_t(n);
  }
}

struct Out {
  std::vector<std::uint8_t> b;
  Out& u8(std::uint8_t v) { b.push_back(v); return *this; }
  Out& u32(std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i))); return *this; }
  Out& u64(std::uint64_t v) { for (int i = 0; i < 8; ++i) b.push_back(std::uint8_t(v >> (8 * i))); return *this; }
  Out& text(const std::string& s) { u32(std::uint32_t(s.size())); b.insert(b.end(), s.begin(), s.end()); return *this; }
  void send(std::uint8_t kind) const {
    std::vector<std::uint8_t> frame{kind};
    for (int i = 0; i < 4; ++i) frame.push_back(std::uint8_t(b.size() >> (8 * i)));
    frame.insert(frame.end(), b.begin(), b.end());
    write_all(frame);
  }
};

struct In {
  std::vector<std::uint8_t> b;
  std::size_t pos = 0;
  std::uint64_t take(int n) { std::uint64_t v = 0; for (int i = 0; i < n; ++i) v |= std::uint64_t(b[pos++]) << (8 * i); return v; }
  std::uint8_t u8() { return std::uint8_t(take(1)); }
  std::uint32_t u32() { return std::uint32_t(take(4)); }
  std::uint64_t u64() { return take(8); }
  std::string text() { const std::uint32_t n = u32(); std::string s(b.begin() + long(pos), b.begin() + long(pos + n)); pos += n; return s; }
};

struct Mapping {
  std::uint8_t* data = nullptr;
  std::size_t size = 0;
  int fd = -1;
};

Mapping map_object(const std::string& name, std::uint64_t size) {
  Mapping m;
  m.fd = ::shm_open(("/" + name).c_str(), O_RDWR, 0);
  if (m.fd < 0) std::_Exit(4);
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m.fd, 0);
  if (p == MAP_FAILED) std::_Exit(5);
  m.data = static_cast<std::uint8_t*>(p);
  m.size = size;
  return m;
}

void put32(std::uint8_t* at, std::uint32_t v) { std::memcpy(at, &v, 4); }
void put64(std::uint8_t* at, std::uint64_t v) { std::memcpy(at, &v, 8); }
void put64_release(std::uint8_t* at, std::uint64_t v) { __atomic_store_n(reinterpret_cast<std::uint64_t*>(at), v, __ATOMIC_RELEASE); }
std::uint32_t get32(const std::uint8_t* at) { return __atomic_load_n(reinterpret_cast<const std::uint32_t*>(at), __ATOMIC_ACQUIRE); }
std::uint64_t get64(const std::uint8_t* at) { return __atomic_load_n(reinterpret_cast<const std::uint64_t*>(at), __ATOMIC_ACQUIRE); }

constexpr std::uint32_t kMagic = 0x56505251;
constexpr std::uint32_t kWidth = 6;
constexpr std::uint32_t kHeight = 4;
constexpr std::uint32_t kSequence = 7;

void write_env() {
  // The descriptors first, before this function opens any of its own.
  std::string fds;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent* ent = ::readdir(d)) {
      if (ent->d_name[0] != '.' && std::atoi(ent->d_name) != ::dirfd(d)) fds += "fd " + std::string(ent->d_name) + "\n";
    }
    ::closedir(d);
  }
  std::ofstream out("env.txt");
  for (char** e = environ; *e != nullptr; ++e) out << "env " << *e << "\n";
  out << fds;
  std::fprintf(stderr, "test plug-in says hello on standard error\n");
}

void answer_still(std::uint64_t session, bool paged, std::uint32_t page, const std::string& name, std::uint64_t size) {
  if (g_mode == "late") return;
  if (g_mode == "crashopen") std::_Exit(9);
  if (g_mode == "error") {
    Out().u64(session).u32(1).text("cannot\x1b[31m read \xE2\x80\xAEthis\nfile").send(6);
    return;
  }
  if (g_mode == "nocontent") {
    Out().u64(session).send(5);
    return;
  }
  if (g_mode == "trailing") Out().u64(session).u64(0).u32(0).u32(0).u8(0).u32(0).u32(0).u8(0).send(2);
  Mapping m = map_object(name, size);
  put32(m.data, kMagic);
  put32(m.data + 4, 1);
  put32(m.data + 8, g_mode == "badseq" ? kSequence + 1 : kSequence);
  put32(m.data + 12, kWidth);
  put32(m.data + 16, kHeight);
  for (std::uint32_t i = 0; i < kWidth * kHeight; ++i) {
    const std::uint8_t px[4] = {std::uint8_t(200 + page), std::uint8_t(i), 50, 255};
    std::memcpy(m.data + 64 + i * 4, px, 4);
  }
  if (g_mode == "shrink") {
    if (::ftruncate(m.fd, 16) != 0) std::_Exit(6);
  }
  ::munmap(m.data, m.size);
  ::close(m.fd);
  if (paged) Out().u64(session).u32(kWidth).u32(kHeight).u32(kSequence).u32(3).send(7);
  else Out().u64(session).u32(kWidth).u32(kHeight).u32(kSequence).send(3);
}

// Playback: one producer thread per session.
struct Playback {
  std::uint64_t session = 0;
  Mapping m;
  std::uint32_t rate = 48000;
  std::uint32_t generation = 0;
};

void produce(Playback pb) {
  std::uint8_t* h = pb.m.data;
  const std::uint32_t slots = get32(h + 8);
  const std::uint32_t slot_size = get32(h + 12);
  std::uint64_t tail = 0;
  std::memcpy(&tail, h + 16, 8);
  const std::uint64_t entries = tail / 8;
  std::uint8_t* ring = h + 256 + std::uint64_t(slots) * (slot_size + 32);
  if (g_mode == "absurd") {
    put64_release(h + 64, ~std::uint64_t{0});
    put64_release(h + 72, ~std::uint64_t{0});
    return;
  }
  double phase = 0;
  std::uint64_t video = 0;
  std::uint64_t audio = 0;
  std::uint32_t gen = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::uint32_t wanted = get32(h + 192);
    if (wanted != gen) {
      gen = wanted;
      put32(h + 196, gen);
    }
    // Audio: keep the ring at most full.
    const std::uint64_t read = get64(h + 136);
    while (audio - read < entries && audio - read < pb.rate / 10) {
      const float s = float(0.5 * std::sin(phase));
      phase += 2 * M_PI * 440.0 / pb.rate;
      float lr[2] = {s, s};
      std::memcpy(ring + (audio % entries) * 8, lr, 8);
      ++audio;
      put64_release(h + 72, audio);
    }
    const std::uint64_t vread = get64(h + 128);
    if (video - vread < slots) {
      std::uint8_t* slot = h + 256 + (video % slots) * (std::uint64_t(slot_size) + 32);
      put64(slot, video * 40000);
      put32(slot + 8, 2);
      put32(slot + 12, 2);
      put32(slot + 16, gen);
      std::memset(slot + 32, int(video & 0xff), 16);
      ++video;
      put64_release(h + 64, video);
    }
    // Real time: the plug-in's frame pace.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void answer_playback(std::uint64_t session, const std::string& name, std::uint64_t size) {
  if (g_mode == "late") return;
  if (g_mode == "error") {
    Out().u64(session).u32(1).text("no\x07 video").send(6);
    return;
  }
  Out().u64(session).u8(0).send(4);  // a state change may come before the answer
  Playback pb{.session = session, .m = map_object(name, size)};
  const std::string rate = read_text("rate");
  if (!rate.empty()) pb.rate = std::uint32_t(std::stoul(rate));
  Out().u64(session).u64(2'000'000).u32(11).u32(12).u8(3).u32(pb.rate).u32(0).send(2);
  std::thread(produce, pb).detach();
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  g_mode = read_text("mode");
  if (g_mode == "env") write_env();
  for (;;) {
    std::uint8_t header[5];
    if (!read_exact(header, 5)) return 0;
    const std::uint8_t kind = header[0];
    std::uint32_t len = 0;
    std::memcpy(&len, header + 1, 4);
    In in;
    in.b.resize(len);
    if (!read_exact(in.b.data(), len)) return 0;
    switch (kind) {
      case 1: {
        if (g_mode == "slowhello") {
          std::this_thread::sleep_for(std::chrono::hours(1));
          return 0;
        }
        Out hello;
        hello.u32(g_mode == "proto2" ? 2 : 1).text("test plug-in");
        if (g_mode == "pages") hello.u32(1).text("pages");
        else hello.u32(0);
        hello.send(1);
        if (g_mode == "crash") return 0;
        if (g_mode == "noread") {
          std::this_thread::sleep_for(std::chrono::hours(1));
          return 0;
        }
        break;
      }
      case 2: {
        if (g_mode == "oversize") {
          const std::uint8_t bad[5] = {3, 0x01, 0x00, 0x04, 0x00};
          write_all(std::vector<std::uint8_t>(bad, bad + 5));
          break;
        }
        const std::uint64_t session = in.u64();
        const std::uint8_t mode = in.u8();
        in.u32();
        in.u32();
        in.u32();
        const std::string name = in.text();
        const std::uint64_t size = in.u64();
        if (mode == 1) answer_playback(session, name, size);
        else answer_still(session, false, 0, name, size);
        break;
      }
      case 4: Out().u64(in.u64()).u8(1).send(4); break;
      case 5: Out().u64(in.u64()).u8(0).send(4); break;
      case 9: {
        const std::uint64_t session = in.u64();
        const std::uint32_t page = in.u32();
        in.u32();
        in.u32();
        in.u32();
        const std::string name = in.text();
        const std::uint64_t size = in.u64();
        answer_still(session, true, page, name, size);
        break;
      }
      default: break;
    }
  }
}
