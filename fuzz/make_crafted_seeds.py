#!/usr/bin/env python3
"""Writes the seeds of the fuzz targets whose input is a description rather than a
file a writer makes: the listings of the fake archive library (fuzz/fake_unzip.h)
and settings files for the fake profile store. The listings carry real pictures
(tests/fixtures/expected) as their contents."""
import pathlib
import struct

root = pathlib.Path(__file__).resolve().parent.parent
corpus = root / "fuzz" / "corpus"
expected = root / "tests" / "fixtures" / "expected"
jpeg = (expected / "ffmpeg_id3v23_apic.mp3.apic.bin").read_bytes()
png = (expected / "ffmpeg_id3v24_apic.mp3.apic.bin").read_bytes()

CODE_PAGES = {1252: 0, 932: 1, 950: 2, 65001: 3}


def entry(name, content=b"", answer=0, size=None, compressed=None, written=None):
    size = len(content) if size is None else size
    compressed = size if compressed is None else compressed
    written = size if written is None else written
    return (bytes([answer]) + struct.pack("<IIIH", size, compressed, written, len(name)) + name +
            struct.pack("<H", len(content)) + content)


def listing(entries, code_page=1252, flags=0, extract_answer=0):
    return bytes([flags | CODE_PAGES[code_page] << 2, extract_answer]) + b"".join(entries)


listings = {
    "root_after_subfolder": listing([entry(b"disc1/cover.jpg", jpeg), entry(b"cover.jpg", jpeg)]),
    "backslash_names": listing([entry(b"art\\cover.jpg", jpeg), entry(b"..\\evil.jpg", jpeg),
                                entry(b"C:\\evil.jpg", jpeg), entry(b"\\\\server\\x.jpg", jpeg),
                                entry(b"z.jpg", png)]),
    # "表" and "ソ" end in 0x5C in code page 932, "許" in 950.
    "cp932_trail_backslash": listing([entry("表紙.jpg".encode("cp932"), jpeg), entry("ソ.png".encode("cp932"), png)],
                                     code_page=932),
    "cp950_trail_backslash": listing([entry("許.jpg".encode("cp950"), jpeg)], code_page=950),
    "quote_then_root": listing([entry(b'a"b.jpg', jpeg), entry(b"folder.png", png)]),
    "written_past_buffer": listing([entry(b"folder.jpg", jpeg, written=0xFFFFFFFF)]),
    "extraction_fails": listing([entry(b"cover.jpg", jpeg)], extract_answer=0x2B),
    "heap_refuses": listing([entry(b"cover.jpg", jpeg)], flags=2),
    "size_over_deflate_limit": listing([entry(b"cover.jpg", jpeg, size=16 << 20, compressed=700)]),
    "other_answer_then_end": listing([entry(b"cover.png", png, answer=7), entry(b"a.jpg", jpeg, answer=0xFF)]),
    "name_fills_record": listing([entry(b"x" * 600 + b".jpg", jpeg)]),
    "not_a_picture": listing([entry(b"folder.jpg", b"\xff\xd8not a jpeg"), entry(b"cover.jpg", jpeg)]),
}

settings = {
    "defaults": "[font]\r\nname=\r\nsize=9\r\nbold=0\r\nitalic=0\r\n[setting]\r\nbandheight=100\r\nseekrev=1\r\n"
                "albumart=1\r\nalbumartapic=1\r\nalbumartarchive=1\r\nvolume=1\r\nseek=1\r\nvolumetextwidth=100\r\n"
                "seektextwidth=100\r\nvolumebarwidth=-1\r\nseekbarwidth=-1\r\nminibar=0\r\n",
    "out_of_range": "[setting]\r\nbandheight=1000000\r\nvolumetextwidth=-5\r\nseektextwidth=99999\r\n"
                    "volumebarwidth=-2147483648\r\nseekbarwidth=2147483647\r\n",
    "below_range": "[SETTING]\nBandHeight=0\nvolumebarwidth=-7\n",
    "wrapping_numbers": "[setting]\nbandheight=4294967296\nseekbarwidth=+40x\nvolumetextwidth= 12 \n",
    "long_font_name": "[font]\nname=" + "M" * 40 + "\nsize=-3\nitalic=256\n",
    "repeated_keys": "[setting]\nbandheight=80\nbandheight=500\n[font]\n[setting]\nminibar=1\n",
}


def write(folder, name, data):
    path = corpus / folder
    path.mkdir(parents=True, exist_ok=True)
    (path / name).write_bytes(data)


for name, data in listings.items():
    write("zip_listing_fuzz", name + ".bin", data)
for name, text in settings.items():
    write("settings_fuzz", name + ".ini", text.encode("latin-1"))
