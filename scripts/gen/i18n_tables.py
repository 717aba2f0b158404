#!/usr/bin/env python3
"""Turns the UI text files of src/i18n/texts into static C++ tables.

Usage: i18n_tables.py TEXTS_DIR OUT_DIR LANG...

TEXTS_DIR holds, per language code L, L.tsv (key<TAB>text) and L.plurals.tsv
(key.category<TAB>text), plus accessors.txt (keys that get a tr_<key>
accessor). The first language is the reference: every other language must
have exactly its keys and, key by key, the same placeholders. Any fault
stops the build with a message naming the file and line.

Writes OUT_DIR/i18n/text_id.h, OUT_DIR/i18n/text_accessors.h and
OUT_DIR/text_tables.cpp (only when their contents change, so a touch of a
data file does not rebuild every user of the headers).
"""

import os
import re
import sys

CATEGORIES = ("one", "two", "few", "many", "other")
KEY_RE = re.compile(r"[a-z0-9_]+\Z")
PLACEHOLDER_RE = re.compile(r"\{([^{}]*)\}")
ESCAPES = {"n": "\n", "t": "\t", "s": " ", "\\": "\\"}


class DataError(Exception):
    pass


def unescape(raw, where):
    out = []
    i = 0
    while i < len(raw):
        c = raw[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(raw) or raw[i + 1] not in ESCAPES:
            raise DataError(f"{where}: unknown escape in {raw!r} (use \\n \\t \\s \\\\)")
        out.append(ESCAPES[raw[i + 1]])
        i += 2
    return "".join(out)


def read_lines(path):
    """Yields (line number, key, text) for every data line of a file."""
    try:
        with open(path, encoding="utf-8") as f:
            content = f.read()
    except OSError as e:
        raise DataError(f"{path}: cannot read ({e.strerror})")
    for number, line in enumerate(content.split("\n"), start=1):
        if line == "" or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        if "\t" not in line:
            raise DataError(f"{where}: expected key<TAB>text")
        key, raw = line.split("\t", 1)
        if raw == "":
            raise DataError(f"{where}: empty text for {key}")
        if raw != raw.rstrip():
            raise DataError(f"{where}: trailing white space in {key} (write \\s)")
        yield number, key, unescape(raw, where)


def placeholders(text):
    return sorted(set(PLACEHOLDER_RE.findall(text)))


def read_texts(path):
    texts = {}
    order = []
    for number, key, text in read_lines(path):
        if not KEY_RE.match(key):
            raise DataError(f"{path}:{number}: bad key {key!r}")
        if order and key.encode() <= order[-1].encode():
            raise DataError(f"{path}:{number}: {key} is not after {order[-1]} in byte order")
        order.append(key)
        texts[key] = text
    return order, texts


def read_plurals(path):
    entries = {}
    previous = None
    for number, full_key, text in read_lines(path):
        key, _, category = full_key.rpartition(".")
        if not KEY_RE.match(key) or category not in CATEGORIES:
            raise DataError(f"{path}:{number}: bad plural key {full_key!r}")
        position = (key.encode(), CATEGORIES.index(category))
        if previous is not None and position <= previous:
            raise DataError(f"{path}:{number}: {full_key} is out of order")
        previous = position
        entries.setdefault(key, {})[category] = text
    forms = {}
    for key, given in entries.items():
        if "other" not in given:
            raise DataError(f"{path}: {key} has no 'other' form")
        forms[key] = [given.get(c, given["other"]) for c in CATEGORIES]
    return forms


def check_same_keys(path, keys, reference):
    missing = [k for k in reference if k not in keys]
    extra = [k for k in keys if k not in reference]
    if missing:
        raise DataError(f"{path}: missing keys: {', '.join(missing[:10])}")
    if extra:
        raise DataError(f"{path}: keys not in the reference language: {', '.join(extra[:10])}")


def load(texts_dir, languages):
    text_tables = []
    plural_tables = []
    ref_keys = ref_texts = ref_plurals = None
    for lang in languages:
        path = os.path.join(texts_dir, f"{lang}.tsv")
        keys, texts = read_texts(path)
        ppath = os.path.join(texts_dir, f"{lang}.plurals.tsv")
        plurals = read_plurals(ppath)
        if ref_keys is None:
            ref_keys, ref_texts, ref_plurals = keys, texts, plurals
            for key in plurals:
                if key in texts:
                    raise DataError(f"{ppath}: {key} is also a text key")
        else:
            check_same_keys(path, keys, ref_keys)
            check_same_keys(ppath, list(plurals), list(ref_plurals))
            for key in keys:
                if placeholders(texts[key]) != placeholders(ref_texts[key]):
                    raise DataError(
                        f"{path}: {key} has placeholders {placeholders(texts[key])}, "
                        f"the reference has {placeholders(ref_texts[key])}")
            for key, forms in plurals.items():
                for category, form, ref in zip(CATEGORIES, forms, ref_plurals[key]):
                    if placeholders(form) != placeholders(ref):
                        raise DataError(
                            f"{ppath}: {key}.{category} has placeholders {placeholders(form)}, "
                            f"the reference has {placeholders(ref)}")
        text_tables.append(texts)
        plural_tables.append(plurals)
    plural_keys = sorted(ref_plurals, key=str.encode)
    return ref_keys, plural_keys, text_tables, plural_tables


def read_accessors(path, keys):
    known = set(keys)
    accessors = []
    for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), start=1):
        if line == "" or line.startswith("#"):
            continue
        if line not in known:
            raise DataError(f"{path}:{number}: {line} is not a text key")
        if accessors and line.encode() <= accessors[-1].encode():
            raise DataError(f"{path}:{number}: {line} is out of order")
        accessors.append(line)
    return accessors


def cpp_string(text):
    out = ['"']
    for c in text:
        if c == '"':
            out.append('\\"')
        elif c == "\\":
            out.append("\\\\")
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20 or c == "\x7f":
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


GENERATED = "// Generated by scripts/gen/i18n_tables.py from src/i18n/texts; do not edit.\n"


def text_id_header(keys, plural_keys):
    lines = [GENERATED, "#pragma once\n", "#include <cstddef>", "#include <cstdint>\n",
             "namespace quorin::i18n {\n",
             "// A UI text's index in the byte-ordered key table; the same index selects",
             "// the text in every language.",
             "enum class TextId : std::uint16_t {"]
    lines += [f"  {key} = {i}," for i, key in enumerate(keys)]
    lines += ["};\n", f"inline constexpr std::size_t kTextCount = {len(keys)};\n",
              "// A counted text's index in the byte-ordered plural key table.",
              "enum class PluralTextId : std::uint8_t {"]
    lines += [f"  {key} = {i}," for i, key in enumerate(plural_keys)]
    lines += ["};\n", f"inline constexpr std::size_t kPluralTextCount = {len(plural_keys)};\n",
              "}  // namespace quorin::i18n\n"]
    return "\n".join(lines)


def accessors_header(accessors):
    lines = [GENERATED, "#pragma once\n", "#include <array>", "#include <string_view>\n",
             '#include "i18n/text_id.h"', '#include "i18n/text_lookup.h"\n',
             "namespace quorin::i18n {\n",
             "// Short accessors for the keys that many call sites use.\n"]
    lines += [f"inline std::string_view tr_{key}() {{ return tr(TextId::{key}); }}" for key in accessors]
    lines += ["", "// The keys that have an accessor above.",
              f"inline constexpr std::array<TextId, {len(accessors)}> kAccessorIds = {{"]
    lines += [f"    TextId::{key}," for key in accessors]
    lines += ["};\n", "}  // namespace quorin::i18n\n"]
    return "\n".join(lines)


def tables_source(keys, plural_keys, text_tables, plural_tables):
    lines = [GENERATED, '#include "i18n/builtin_tables.h"\n', "namespace quorin::i18n {\n",
             "const std::array<std::string_view, kTextCount> kTextKeys = {"]
    lines += [f"    {cpp_string(k)}," for k in keys]
    lines += ["};\n", "const std::array<std::string_view, kPluralTextCount> kPluralKeys = {"]
    lines += [f"    {cpp_string(k)}," for k in plural_keys]
    lines += ["};\n", "const std::array<std::array<std::string_view, kTextCount>, kBuiltinLanguageCount>"
              " kBuiltinTexts = {{"]
    for texts in text_tables:
        lines.append("    {{")
        lines += [f"        {cpp_string(texts[k])}," for k in keys]
        lines.append("    }},")
    lines += ["}};\n", "const std::array<std::array<PluralForms, kPluralTextCount>, kBuiltinLanguageCount>"
              " kBuiltinPlurals = {{"]
    for plurals in plural_tables:
        lines.append("    {{")
        for k in plural_keys:
            lines.append("        {{" + ", ".join(cpp_string(f) for f in plurals[k]) + "}},")
        lines.append("    }},")
    lines += ["}};\n", "}  // namespace quorin::i18n\n"]
    return "\n".join(lines)


def write_if_changed(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    texts_dir, out_dir, languages = argv[1], argv[2], argv[3:]
    try:
        keys, plural_keys, text_tables, plural_tables = load(texts_dir, languages)
        accessors = read_accessors(os.path.join(texts_dir, "accessors.txt"), keys)
    except DataError as e:
        print(f"i18n_tables: {e}", file=sys.stderr)
        return 1
    write_if_changed(os.path.join(out_dir, "i18n", "text_id.h"), text_id_header(keys, plural_keys))
    write_if_changed(os.path.join(out_dir, "i18n", "text_accessors.h"), accessors_header(accessors))
    write_if_changed(os.path.join(out_dir, "text_tables.cpp"),
                     tables_source(keys, plural_keys, text_tables, plural_tables))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
