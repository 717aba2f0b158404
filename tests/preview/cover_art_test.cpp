/*
 * Builds tagged audio files in memory and checks which embedded picture the cover reader returns,
 * or that it returns none. Layers are made from the inside out: a picture goes into a frame, block
 * or atom, and that into a tag or outer atom. The wrapping helpers write lengths measured from the
 * finished body, so damage meant to break a length is applied after building. Most cases then pass
 * through cover(), which hands the bytes and a file extension to the reader. The last test
 * overwrites and truncates otherwise built files at random.
 */
#include <gtest/gtest.h>

#include <random>

#include "preview/raster/cover_art.h"
#include "preview/requests/file_kinds.h"
#include "preview/picture_fixtures.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

using testing::Bytes;
using testing::bytes_of;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes be32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}
// Synchsafe form keeps seven bits per byte, so no byte has its high bit set: 255 becomes 0, 0, 1,
// 0x7F. Values of 2^28 and above would lose their top bits.
Bytes safe32(std::uint32_t v) {
  return {static_cast<std::uint8_t>((v >> 21) & 0x7F), static_cast<std::uint8_t>((v >> 14) & 0x7F),
          static_cast<std::uint8_t>((v >> 7) & 0x7F), static_cast<std::uint8_t>(v & 0x7F)};
}
// Every 0xFF is followed by an inserted zero.
Bytes unsynchronise(const Bytes& b) {
  Bytes out;
  for (std::uint8_t x : b) {
    out.push_back(x);
    if (x == 0xFF) out.push_back(0);
  }
  return out;
}

// The two pictures differ in format and colour, so comparing bytes shows which one was picked.
const Bytes kFront = testing::png_of(3, 3, {255, 0, 0, 255});
const Bytes kOther = testing::jpeg_of(3, 3, {0, 255, 0, 255});

// The explicit string_view lengths keep the closing zeros, which a plain literal would drop.
// Encoding 1 needs a two-byte terminator after its byte order mark and text. The MIME text says
// PNG even when the picture is the JPEG kOther.
Bytes apic_body(std::uint8_t type, const Bytes& picture, std::uint8_t encoding = 0) {
  Bytes desc = encoding == 1 ? Bytes{0xFF, 0xFE, 'a', 0, 0, 0} : bytes_of(std::string_view("cover\0", 6));
  return Bytes{encoding} + bytes_of(std::string_view("image/png\0", 10)) + Bytes{type} + desc + picture;
}
// The size is plain big-endian and leaves out the ten header bytes: four of id, four of size, two
// of flags.
Bytes v3_frame(std::string_view id, const Bytes& body) {
  return bytes_of(id) + be32(static_cast<std::uint32_t>(body.size())) + Bytes{0, 0} + body;
}
// The size written here excludes the ten-byte tag header and is synchsafe whatever the version,
// unlike the frame sizes in v3_frame.
Bytes id3_tag(std::uint8_t version, std::uint8_t flags, const Bytes& body) {
  return bytes_of("ID3") + Bytes{version, 0, flags} + safe32(static_cast<std::uint32_t>(body.size())) + body;
}

std::optional<Bytes> cover(const Bytes& data, std::string_view ext) {
  MemoryTagSource source(data);
  return extract_cover(source, ext);
}

TEST(CoverArt, Id3FrontCoverWinsElseTheFirstPicture) {
  // The front cover, type 3, comes second and has a UTF-16 description, so neither order nor a
  // one-byte terminator scan can find it. The 20 zeros are padding after the last frame.
  const Bytes both = id3_tag(3, 0, v3_frame("TIT2", Bytes{0, 'x'}) + v3_frame("APIC", apic_body(0, kOther)) +
                                        v3_frame("APIC", apic_body(3, kFront, 1)) + Bytes(20, 0));
  EXPECT_EQ(cover(both, "mp3"), kFront);
  const Bytes only_other = id3_tag(3, 0, v3_frame("APIC", apic_body(0, kOther)) + v3_frame("APIC", apic_body(4, kFront)));
  EXPECT_EQ(cover(only_other, "mp3"), kOther);
  // A picture that is not a known picture format is passed over.
  const Bytes junk = id3_tag(3, 0, v3_frame("APIC", apic_body(3, bytes_of("plain words"))));
  EXPECT_EQ(cover(junk, "mp3"), std::nullopt);
  // Version 2.2: three-letter ids and sizes, the type after a 3-letter format.
  const Bytes pic_body = Bytes{0} + bytes_of("PNG") + Bytes{3} + bytes_of(std::string_view("d\0", 2)) + kFront;
  // Version 2.2 stores this size in three bytes and has no frame flags.
  const auto n = static_cast<std::uint32_t>(pic_body.size());
  const Bytes v22 = id3_tag(2, 0, bytes_of("PIC") + Bytes{static_cast<std::uint8_t>(n >> 16),
                                                          static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)} +
                                      pic_body);
  EXPECT_EQ(cover(v22, "mp3"), kFront);
}

TEST(CoverArt, Id3v24SynchsafeUnsynchronisedLengthIndicated) {
  const Bytes body = apic_body(3, kFront);
  // The leading length counts the body before zeros are inserted, while the frame size below
  // counts everything stored, these four bytes included.
  const Bytes stored = be32(static_cast<std::uint32_t>(body.size())) + unsynchronise(body);
  const Bytes frame = bytes_of("APIC") + safe32(static_cast<std::uint32_t>(stored.size())) + Bytes{0, 0x03} + stored;
  EXPECT_EQ(cover(id3_tag(4, 0, frame), "mp3"), kFront);
  // Compressed or encrypted frames are not read.
  const Bytes compressed = bytes_of("APIC") + safe32(static_cast<std::uint32_t>(body.size())) + Bytes{0, 0x08} + body;
  // The body is really stored plain, so only the 0x08 flag keeps its picture from being returned.
  EXPECT_EQ(cover(id3_tag(4, 0, compressed), "mp3"), std::nullopt);
  // The whole tag unsynchronised, found through a file on disk.
  quorin::testing::TempDir dir;
  const auto path = dir.path() / "song.mp3";
  // Unsynchronising comes before id3_tag, so the tag size includes the inserted zeros.
  testing::write_file(path, id3_tag(3, 0x80, unsynchronise(v3_frame("APIC", apic_body(3, kFront)))));
  auto source = FileTagSource::open(path.string());
  ASSERT_TRUE(source);
  EXPECT_EQ(extract_cover(*source, "mp3"), kFront);
}

TEST(CoverArt, Id3HeadersOutsideTheirBoundsGiveNothing) {
  // 1 * 128 + 127 = 255.
  EXPECT_EQ(synchsafe(Bytes{0, 0, 1, 0x7F}), 0xFFU);
  EXPECT_EQ(synchsafe(Bytes{0, 0, 0x80, 0}), std::nullopt);
  // Only the zero directly after 0xFF goes; the second zero is data, and 0xFF 0xE0 has nothing to
  // remove.
  EXPECT_EQ(remove_unsynchronisation(Bytes{0xFF, 0, 0, 0xFF, 0xE0}), (Bytes{0xFF, 0, 0xFF, 0xE0}));
  const Bytes frame = v3_frame("APIC", apic_body(3, kFront));
  EXPECT_EQ(cover(bytes_of("ID3") + Bytes{3, 0, 0} + Bytes{0, 0, 0, 0} + frame, "mp3"), std::nullopt);  // size 0
  Bytes cut = id3_tag(3, 0, frame);
  cut.resize(cut.size() - 5);  // shorter than it says
  EXPECT_EQ(cover(cut, "mp3"), std::nullopt);
  // A frame that claims to run past the tag ends the walk.
  Bytes overrun = id3_tag(3, 0, v3_frame("APIC", apic_body(3, kFront)));
  // Ten bytes of tag header and four of frame id lead to the top byte of the frame size, which now
  // claims about 2 GB.
  overrun[10 + 4] = 0x7F;
  EXPECT_EQ(cover(overrun, "mp3"), std::nullopt);
}

// The top bit of the first byte marks the last block and the other seven hold the type. The length
// has 24 bits and excludes this four-byte header.
Bytes flac_block(std::uint8_t type, const Bytes& body, bool last) {
  const auto n = static_cast<std::uint32_t>(body.size());
  return Bytes{static_cast<std::uint8_t>(type | (last ? 0x80 : 0)), static_cast<std::uint8_t>(n >> 16),
               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)} +
         body;
}
// After the type come the MIME length and text, an empty description, width, height, depth, colour
// count, then the picture's length and bytes.
Bytes flac_picture(std::uint32_t type, const Bytes& picture) {
  return be32(type) + be32(9) + bytes_of("image/png") + be32(0) + be32(3) + be32(3) + be32(32) + be32(0) +
         be32(static_cast<std::uint32_t>(picture.size())) + picture;
}

TEST(CoverArt, FlacPictureBlocks) {
  const Bytes info = flac_block(0, Bytes(34, 0), false);
  const Bytes plain = bytes_of("fLaC") + info + flac_block(6, flac_picture(0, kOther), false) +
                      flac_block(6, flac_picture(3, kFront), true);
  EXPECT_EQ(cover(plain, "flac"), kFront);
  // An ID3 tag in front with a footer: the stream starts 10 + size + 10 in.
  const Bytes tag_body(30, 0);
  // The tag size leaves out the footer too, so here the stream begins at 10 + 30 + 10 = 50.
  const Bytes front = id3_tag(4, 0x10, tag_body) + bytes_of("3DI") + Bytes(7, 0);
  EXPECT_EQ(cover(front + bytes_of("fLaC") + info + flac_block(6, flac_picture(300, kOther), true), "flac"), kOther);
  // No picture block, but an ID3 picture at the start.
  const Bytes id3 = id3_tag(3, 0, v3_frame("APIC", apic_body(3, kFront)));
  EXPECT_EQ(cover(id3 + bytes_of("fLaC") + flac_block(0, Bytes(34, 0), true), "flac"), kFront);
  // A picture block whose lengths point past its end.
  Bytes bad = flac_picture(3, kFront);
  // Byte 7 is the low byte of that length, so it rises from 9 to 240.
  bad[7] = 0xF0;  // the MIME length
  EXPECT_EQ(parse_flac_picture(bad), std::nullopt);
  // Types above 255 are held to 255 rather than refused.
  const auto clipped = parse_flac_picture(flac_picture(999, kFront));
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->picture_type, 255);
}

// An atom's size counts its own eight-byte header, unlike the ID3 and FLAC lengths above.
Bytes atom(std::string_view type, const Bytes& body) {
  return be32(static_cast<std::uint32_t>(body.size() + 8)) + bytes_of(type) + body;
}

TEST(CoverArt, Mp4CoverAtoms) {
  const Bytes data = atom("data", be32(13) + be32(0) + kOther);
  // The first data atom holds no picture, so the search must go on to the second in the same covr.
  const Bytes ilst = atom("ilst", atom("covr", atom("data", be32(0) + be32(0) + bytes_of("not a picture")) + data));
  const Bytes file = atom("ftyp", bytes_of("M4A ")) + atom("moov", atom("udta", atom("meta", be32(0) + ilst)));
  EXPECT_EQ(cover(file, "m4a"), kOther);
  // A meta atom written without its version and flags.
  EXPECT_EQ(cover(atom("moov", atom("udta", atom("meta", ilst))), "m4b"), kOther);
  // Nested past depth 16: not searched.
  Bytes deep = atom("covr", data);
  for (int i = 0; i < 18; ++i) deep = atom("moov", deep);
  EXPECT_EQ(cover(deep, "m4a"), std::nullopt);
  Bytes shallow = atom("covr", data);
  // Sixteen wrappers are still searched and eighteen are not; seventeen is left untested.
  for (int i = 0; i < 16; ++i) shallow = atom("moov", shallow);
  EXPECT_EQ(cover(shallow, "m4a"), kOther);
  // An atom claiming more than its parent holds.
  Bytes broken = file;
  broken[broken.size() - kOther.size() - 20] = 0x7F;
  EXPECT_NO_FATAL_FAILURE(cover(broken, "m4a"));
}

TEST(CoverArt, DamagedTagsEndQuietly) {
  const Bytes id3 = id3_tag(4, 0x40, be32(0) + v3_frame("APIC", apic_body(3, kFront)));
  const Bytes flac = bytes_of("fLaC") + flac_block(6, flac_picture(3, kFront), true);
  const Bytes mp4 = atom("moov", atom("udta", atom("meta", be32(0) + atom("ilst", atom("covr", atom("data", Bytes(8, 0) + kOther))))));
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 random(99);
  for (const auto& [data, ext] : {std::pair{id3, "mp3"}, std::pair{flac, "flac"}, std::pair{mp4, "m4a"}}) {
    for (int round = 0; round < 300; ++round) {
      Bytes damaged = data;
      for (int flips = 0; flips < 3; ++flips) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
      // The added one lets the new length be anything from zero, an empty file, up to the full
      // size.
      damaged.resize(random() % (damaged.size() + 1));
      // A picture found must still be a picture; nothing else is asked.
      if (const auto found = cover(damaged, ext)) {
        EXPECT_TRUE(is_cover_image(*found));
      }
    }
  }
}

}  // namespace
}  // namespace quorin::preview
