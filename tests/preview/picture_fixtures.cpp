/*
 * Builds small solid-colour pictures and PDFs as byte vectors, so the tests need no sample files.
 * Most raster formats go through their own library, fed from one RGBA buffer; BMP, icons and the
 * encrypted PDF are written byte by byte with the little-endian helpers. Cairo writes the plain
 * PDFs into memory, while TIFF takes a detour through a temporary file. Several libraries complete
 * their output only on close or finish, so the bytes are read after that step.
 */
#include "preview/picture_fixtures.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <unistd.h>
#include <zlib.h>
#include <openssl/evp.h>

#include <cstdio>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quorin::preview::testing {

namespace {

// Rows are packed without padding, in the order red, green, blue, alpha; the encoders below are
// told the same layout.
Bytes fill(std::uint32_t w, std::uint32_t h, Rgba c) {
  Bytes out(std::size_t{w} * h * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) {
    out[i] = c.r;
    out[i + 1] = c.g;
    out[i + 2] = c.b;
    out[i + 3] = c.a;
  }
  return out;
}

// Low byte first: 0x1234 is stored as 34 12.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so 0x11223344 becomes 44 33 22 11.
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// High byte first, as PNG wants its lengths, sizes and checksums.
void put32be(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

}  // namespace

// A plain literal passed here ends at its first zero byte, so zeros have to be appended
// separately.
Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// An existing file is replaced. The stream closes on return, so the caller can read the file at
// once.
void write_file(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes png_of(std::uint32_t w, std::uint32_t h, Rgba c, bool sixteen_bit, bool grey) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  Bytes pixels;
  if (grey) {
    image.format = sixteen_bit ? PNG_FORMAT_LINEAR_Y : PNG_FORMAT_GRAY;
    // Grey takes only the red channel. In the 16-bit form the same value fills both bytes of a
    // sample, so 255 gives 0xFFFF, full white.
    pixels.assign(std::size_t{w} * h * (sixteen_bit ? 2 : 1), c.r);
  } else if (sixteen_bit) {
    image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
    // Four channels of two bytes each.
    pixels.resize(std::size_t{w} * h * 8);
    auto* p = reinterpret_cast<std::uint16_t*>(pixels.data());
    // Any channel that is not 0 becomes full, and alpha is ignored, so only colours made of 0 and
    // 255 come out as asked.
    for (std::size_t i = 0; i < std::size_t{w} * h; ++i) {
      // Linear, premultiplied 16-bit values for full-intensity channels.
      p[i * 4] = c.r ? 65535 : 0;
      p[i * 4 + 1] = c.g ? 65535 : 0;
      p[i * 4 + 2] = c.b ? 65535 : 0;
      p[i * 4 + 3] = 65535;
    }
  } else {
    image.format = PNG_FORMAT_RGBA;
    pixels = fill(w, h, c);
  }
  png_alloc_size_t size = 0;
  // With no buffer the call only reports the size needed; the second call writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) throw std::runtime_error("png");
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) throw std::runtime_error("png");
  // The second call sets size to the bytes really written.
  out.resize(size);
  return out;
}

Bytes png_header_only(std::uint32_t w, std::uint32_t h) {
  Bytes out = bytes_of("\x89PNG\r\n\x1A\n");
  // Type and data share one buffer because the checksum covers both, but not the length before
  // them.
  Bytes chunk = bytes_of("IHDR");
  put32be(chunk, w);
  put32be(chunk, h);
  // Eight bits per channel, colour type 6 (RGBA), then the default compression, filter and no
  // interlacing.
  for (std::uint8_t b : {8, 6, 0, 0, 0}) chunk.push_back(b);
  // The length counts the data only: 4 + 4 + 5 = 13, without the four letters of the type.
  put32be(out, 13);
  out.insert(out.end(), chunk.begin(), chunk.end());
  put32be(out, static_cast<std::uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
  // An IDAT chunk follows, so the header reader stops there (its content
  // is never reached).
  const Bytes idat = bytes_of("IDATxx");
  // Two bytes of data, the "xx" after the type.
  put32be(out, 2);
  out.insert(out.end(), idat.begin(), idat.end());
  put32be(out, static_cast<std::uint32_t>(crc32(0, idat.data(), static_cast<uInt>(idat.size()))));
  return out;
}

Bytes jpeg_of(std::uint32_t w, std::uint32_t h, Rgba c) {
  const Bytes pixels = fill(w, h, c);
  tjhandle handle = tjInitCompress();
  // A null buffer of size 0 makes TurboJPEG allocate the output, which is why tjFree releases it
  // after the copy.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // A pitch of 0 means tightly packed rows. Full chroma resolution and quality 95 keep the colour
  // close to the one asked for.
  tjCompress2(handle, pixels.data(), static_cast<int>(w), 0, static_cast<int>(h), TJPF_RGBA, &jpeg, &size, TJSAMP_444,
              95, 0);
  Bytes out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

Bytes gif_of(std::uint32_t w, std::uint32_t h, Rgba first, Rgba second) {
  struct Sink {
    Bytes bytes;
  } sink;
  // giflib calls this for each piece of output and takes any other return value than n as a write
  // error. It captures nothing, so it converts to the plain function pointer that EGifOpen needs;
  // the sink comes back through UserData.
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    auto* s = static_cast<Sink*>(gif->UserData);
    s->bytes.insert(s->bytes.end(), data, data + n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&sink, write, &error);
  // The table has two entries, so pixel index 0 is the first colour and 1 the second.
  GifColorType colours[2] = {{first.r, first.g, first.b}, {second.r, second.g, second.b}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  // The version belongs to the header, which is written with the screen descriptor, so it has to
  // be set before that.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, static_cast<int>(w), static_cast<int>(h), 1, 0, map);
  std::vector<GifPixelType> line(w);
  // One full-size frame for each index.
  for (GifPixelType index : {GifPixelType{0}, GifPixelType{1}}) {
    EGifPutImageDesc(gif, 0, 0, static_cast<int>(w), static_cast<int>(h), false, nullptr);
    std::fill(line.begin(), line.end(), index);
    for (std::uint32_t y = 0; y < h; ++y) EGifPutLine(gif, line.data(), static_cast<int>(w));
  }
  // Closing writes the end of the file, so sink.bytes is complete only from here on.
  EGifCloseFile(gif, &error);
  // The screen descriptor took its own copy of the map, so this one is ours to free.
  GifFreeMapObject(map);
  return sink.bytes;
}

Bytes webp_of(std::uint32_t w, std::uint32_t h, Rgba c) {
  const Bytes pixels = fill(w, h, c);
  std::uint8_t* out = nullptr;
  // The encoder allocates the output; it is copied and then released with WebPFree. Lossless
  // coding keeps the colour exact.
  const std::size_t size =
      WebPEncodeLosslessRGBA(pixels.data(), static_cast<int>(w), static_cast<int>(h), static_cast<int>(w * 4), &out);
  Bytes bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

Bytes animated_webp_of(std::uint32_t w, std::uint32_t h, Rgba first, Rgba second) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(static_cast<int>(w), static_cast<int>(h), &options);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  int timestamp = 0;
  for (const Rgba c : {first, second}) {
    Bytes pixels = fill(w, h, c);
    WebPPicture picture;
    WebPPictureInit(&picture);
    // The lossless coder works on ARGB samples, so the import must fill those and not YUV planes.
    picture.use_argb = 1;
    picture.width = static_cast<int>(w);
    picture.height = static_cast<int>(h);
    WebPPictureImportRGBA(&picture, pixels.data(), static_cast<int>(w * 4));
    // The timestamp, in milliseconds, is when the frame starts: 0 for the first and 100 for the
    // second.
    WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    WebPPictureFree(&picture);
    timestamp += 100;
  }
  // An empty frame at 200 closes the sequence and so gives the second frame its duration.
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData data;
  WebPDataInit(&data);
  WebPAnimEncoderAssemble(encoder, &data);
  // The assembled data is owned by libwebp, so it is copied before being cleared.
  Bytes bytes(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  return bytes;
}

Bytes tiff_of(std::uint32_t w, std::uint32_t h, Rgba c) {
  // The process id keeps test processes that run side by side from writing the same file. Within
  // one process each call uses the same name.
  const auto path = std::filesystem::temp_directory_path() / ("quorin-tiff-" + std::to_string(::getpid()) + ".tif");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
  // Three samples per pixel: the alpha of the colour is not stored.
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  // The whole picture is a single strip.
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h);
  std::vector<std::uint8_t> row(std::size_t{w} * 3);
  for (std::uint32_t x = 0; x < w; ++x) {
    row[x * 3] = c.r;
    row[x * 3 + 1] = c.g;
    row[x * 3 + 2] = c.b;
  }
  for (std::uint32_t y = 0; y < h; ++y) TIFFWriteScanline(tif, row.data(), y, 0);
  // Closing writes the directory of the file, so it must come before the read below.
  TIFFClose(tif);
  std::ifstream in(path, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

Bytes bmp_of(std::uint32_t w, std::uint32_t h, Rgba c) {
  // Rows are padded to a multiple of four bytes: 7 pixels take 21 bytes and are stored in 24.
  const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
  Bytes out = bytes_of("BM");
  // 54 is the file header of 14 bytes plus the info header of 40; it is also where the pixels
  // start, given two fields on.
  put32(out, 54 + stride * h);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, w);
  put32(out, h);
  put16(out, 1);
  put16(out, 24);
  // The remaining 24 bytes of the 40-byte header; zero here means uncompressed and without a
  // palette.
  for (int i = 0; i < 6; ++i) put32(out, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      // BMP stores blue first.
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (std::uint32_t p = w * 3; p < stride; ++p) out.push_back(0);
  }
  return out;
}

namespace {

// A 32-bit icon bitmap: header with the doubled height, colour rows
// bottom-up, then an all-clear mask.
Bytes icon_dib(std::uint32_t side, Rgba c) {
  Bytes out;
  put32(out, 40);
  put32(out, side);
  put32(out, side * 2);
  put16(out, 1);
  put16(out, 32);
  for (int i = 0; i < 6; ++i) put32(out, 0);
  // Four bytes per pixel need no row padding.
  for (std::uint32_t i = 0; i < side * side; ++i) {
    for (std::uint8_t b : {c.b, c.g, c.r, c.a}) out.push_back(b);
  }
  // The mask has one bit per pixel, with rows padded to 32 bits: a side of 48 takes 8 bytes per
  // row, 384 in all.
  const std::uint32_t mask_stride = (side + 31) / 32 * 4;
  out.resize(out.size() + std::size_t{mask_stride} * side, 0);
  return out;
}

}  // namespace

// The small entry comes first and has its own colour, so a reader that just takes the first entry
// is noticed.
Bytes ico_of(std::uint32_t big, Rgba small_colour, Rgba big_colour, bool png_entry) {
  const Bytes small = icon_dib(16, small_colour);
  const Bytes large = png_entry ? png_of(big, big, big_colour) : icon_dib(big, big_colour);
  Bytes out;
  // The directory header: a reserved zero, type 1 for icons, and the number of entries.
  put16(out, 0);
  put16(out, 1);
  put16(out, 2);
  // The first image starts after the 6-byte header and two entries of 16 bytes, at 38. The loop
  // moves on by the size of each image, so the images have to be appended in the same order.
  std::uint32_t offset = 6 + 2 * 16;
  for (const auto& [side, data] : {std::pair{16U, &small}, std::pair{big, &large}}) {
    // Width and height have one byte each, and 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(side >= 256 ? 0 : side));
    out.push_back(static_cast<std::uint8_t>(side >= 256 ? 0 : side));
    out.push_back(0);
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(data->size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(data->size());
  }
  out.insert(out.end(), small.begin(), small.end());
  out.insert(out.end(), large.begin(), large.end());
  return out;
}

Bytes pdf_of(double w, double h, int pages, Rgba c, int rotate) {
  Bytes out;
  const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* b = static_cast<Bytes*>(closure);
    b->insert(b->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write, &out, w, h);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < pages; ++i) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_paint(cr);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing the surface writes the rest of the document through the callback, so out has to stay
  // alive and is not complete before this.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  if (rotate != 0) {
    // Each page dictionary gains a /Rotate entry.
    std::string text(out.begin(), out.end());
    // This matches the text cairo writes for a page object. The space after "Page" keeps the
    // "/Type /Pages" node out.
    const std::string needle = "/Type /Page %";
    // The replacement no longer contains the needle, so the search moves on and ends.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
      text.replace(at, needle.size(), "/Type /Page /Rotate " + std::to_string(rotate) + " %");
    }
    out.assign(text.begin(), text.end());
  }
  return out;
}

namespace {

Bytes md5(const Bytes& data) {
  Bytes out(16);
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_md5(), nullptr);
  return out;
}

// The key must not be empty, since its size is used as a divisor. Each call sets up the state
// anew, and applying the same key twice gives the data back.
Bytes rc4(const Bytes& key, const Bytes& data) {
  std::uint8_t s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[static_cast<std::size_t>(i) % key.size()]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  Bytes out(data.size());
  for (std::size_t n = 0, i = 0, j = 0; n < data.size(); ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    out[n] = data[n] ^ s[(s[i] + s[j]) & 0xFF];
  }
  return out;
}

// Always 32 bytes: a longer password is cut, a shorter one is filled from the start of the pad.
// "sesame" keeps its 6 bytes and takes 26 from the pad; an empty one is the pad itself.
Bytes padded(std::string_view password) {
  static const std::uint8_t kPad[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                        0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                        0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
  Bytes out(password.begin(), password.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(password.size(), 32)));
  for (std::size_t i = 0; out.size() < 32; ++i) out.push_back(kPad[i]);
  return out;
}

std::string hex(const Bytes& b) {
  std::string out;
  // Two digits and the terminating zero.
  char two[3];
  for (std::uint8_t x : b) {
    std::snprintf(two, sizeof(two), "%02X", x);
    out += two;
  }
  return out;
}

}  // namespace

// Writes a one-page PDF under the standard 40-bit RC4 encryption. The order is fixed: the owner
// entry goes into the document key, and that key makes both the user entry and the key of the page
// content.
Bytes encrypted_pdf_of(std::string_view user_password, std::string_view owner_password, Rgba c) {
  // The id is hashed into the key, so the trailer must carry exactly these bytes.
  const Bytes id = bytes_of("0123456789abcdef");
  const std::int32_t permissions = -4;
  // The owner entry: the padded user password under a key from the owner's.
  Bytes owner_key = md5(padded(owner_password.empty() ? user_password : owner_password));
  // Five bytes are the 40-bit key of this revision.
  owner_key.resize(5);
  const Bytes o = rc4(owner_key, padded(user_password));
  // The document key from the user password, the owner entry, the
  // permissions and the first id.
  Bytes material = padded(user_password);
  material.insert(material.end(), o.begin(), o.end());
  // Lowest byte first, so -4 adds FC FF FF FF. The same number has to appear as /P below.
  for (int shift = 0; shift < 32; shift += 8) material.push_back(static_cast<std::uint8_t>(permissions >> shift));
  material.insert(material.end(), id.begin(), id.end());
  Bytes key = md5(material);
  key.resize(5);
  // A reader tests a user password by computing this entry again and comparing.
  const Bytes u = rc4(key, padded(""));
  // The page's content stream is object 4, generation 0.
  Bytes object_material = key;
  // Three bytes of the object number and two of the generation, low byte first. If the stream gets
  // another number, this has to change with it.
  for (std::uint8_t b : {4, 0, 0, 0, 0}) object_material.push_back(b);
  Bytes object_key = md5(object_material);
  // The key length plus the five bytes added above, 10 in all.
  object_key.resize(10);
  char paint[64];
  std::snprintf(paint, sizeof(paint), "%.3f %.3f %.3f rg 0 0 200 100 re f", c.r / 255.0, c.g / 255.0, c.b / 255.0);
  const Bytes content = rc4(object_key, bytes_of(paint));

  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  // Numbers come from the order of the calls, starting at 1, and the bodies refer to each other by
  // number, so the calls must not be reordered. The offset is taken before the object is appended.
  const auto object = [&](const std::string& body) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
  // RC4 keeps the length, so the encrypted size is that of the plain text.
  object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + std::string(content.begin(), content.end()) +
         "\nendstream");
  object("<< /Filter /Standard /V 1 /R 2 /O <" + hex(o) + "> /U <" + hex(u) + "> /P " + std::to_string(permissions) +
         " >>");
  const std::size_t xref = pdf.size();
  // Six entries: the free entry 0 and the five objects.
  pdf += "xref\n0 6\n0000000000 65535 f \n";
  for (std::size_t at : offsets) {
    char line[32];
    // Each entry must be exactly 20 bytes, which is why a space stands before the line break.
    std::snprintf(line, sizeof(line), "%010zu 00000 n \n", at);
    pdf += line;
  }
  pdf += "trailer\n<< /Size 6 /Root 1 0 R /Encrypt 5 0 R /ID [<" + hex(id) + "> <" + hex(id) + ">] >>\n";
  // Readers start at the end of the file and find the table through this offset.
  pdf += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return bytes_of(pdf);
}

}  // namespace quorin::preview::testing
