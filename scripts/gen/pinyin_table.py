#!/usr/bin/env python3
"""Builds the table of Mandarin readings of Chinese characters from the
Unihan readings file: one toneless syllable per code point (the customary
reading first, else the first dictionary reading), stored as 16-bit indices
into a list of syllables, in five runs of code points."""
import bz2
import sys
import unicodedata

BLOCKS = [(0x3007, 0x9FFF), (0xE815, 0xE864), (0xFA18, 0xFA18), (0x20000, 0x2EBD9), (0x2F835, 0x32389)]
# Characters the readings file leaves without a reading that users expect to sort by one.
SUPPLEMENT = {0x3007: "ling", 0x9FFF: "xi"}
TONE_MARKS = {"\u0300", "\u0301", "\u0304", "\u030C"}


def toneless(syllable):
    decomposed = unicodedata.normalize("NFD", syllable)
    kept = "".join(ch for ch in decomposed if ch not in TONE_MARKS)
    return unicodedata.normalize("NFC", kept).lower()


def read_readings(path):
    mandarin, hanyu = {}, {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            cp = int(code[2:], 16)
            if field == "kMandarin":
                mandarin[cp] = value.split()[0]
            elif field == "kHanyuPinyin":
                # "10015.070:hē,kē 10016.010:..." - the first reading listed.
                hanyu.setdefault(cp, value.split()[0].split(":", 1)[1].split(",")[0])
    readings = {cp: toneless(r) for cp, r in hanyu.items()}
    readings.update({cp: toneless(r) for cp, r in mandarin.items()})
    readings.update(SUPPLEMENT)
    return readings


def cpp_string(text):
    return '"' + "".join(ch if ord(ch) < 0x80 else "".join(f"\\{b:03o}" for b in ch.encode()) for ch in text) + '"'


def main(src, out):
    readings = read_readings(src)
    syllables = [""]
    index = {"": 0}
    blocks = []
    for first, last in BLOCKS:
        values = []
        for cp in range(first, last + 1):
            r = readings.get(cp, "")
            if r not in index:
                index[r] = len(syllables)
                syllables.append(r)
            values.append(index[r])
        blocks.append((first, last, values))
    if len(syllables) > 0xFFFF:
        sys.exit("too many syllables")
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from the Unihan readings file by scripts/gen/pinyin_table.py.\n")
        f.write('#include "fs/rows/pinyin_table_data.h"\n\nnamespace quorin::fs::pinyin_data {\n\n')
        f.write("const char* const kReadings[] = {\n")
        for s in syllables:
            f.write(f"    {cpp_string(s)},\n")
        f.write("};\nconst std::size_t kReadingCount = sizeof(kReadings) / sizeof(kReadings[0]);\n\n")
        for n, (first, last, values) in enumerate(blocks):
            f.write(f"static const std::uint16_t kBlock{n}[] = {{\n")
            for i in range(0, len(values), 24):
                f.write("    " + ",".join(str(v) for v in values[i:i + 24]) + ",\n")
            f.write("};\n")
        f.write("\nconst Block kBlocks[] = {\n")
        for n, (first, last, _) in enumerate(blocks):
            f.write(f"    {{0x{first:X}, 0x{last:X}, kBlock{n}}},\n")
        f.write("};\nconst std::size_t kBlockCount = sizeof(kBlocks) / sizeof(kBlocks[0]);\n\n}  // namespace quorin::fs::pinyin_data\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
