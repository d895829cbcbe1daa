#!/usr/bin/env python3
"""Cuts the fuzz seeds out of the media that real writers made (tests/fixtures):
the tags, the atom skeletons and the cover item values, with the audio left out.
The zip seeds are the zip fixtures themselves (tests/fixtures/zip/make_zip_fixtures.sh)."""
import pathlib
import re
import struct

root = pathlib.Path(__file__).resolve().parent.parent
fixtures = root / "tests" / "fixtures"
corpus = root / "fuzz" / "corpus"


def id3v2_length(data):
    """The ID3v2 tag at the start, header and footer included; 0 when none."""
    if data[:3] != b"ID3":
        return 0
    size = 0
    for byte in data[6:10]:
        size = size << 7 | byte
    return 10 + size + (10 if data[3] == 4 and data[5] & 0x10 else 0)


def ape_tag(data):
    """The APEv2 tag with its header and footer, and the ID3v1 tag behind it."""
    id3v1 = data[-128:] if data[-128:-125] == b"TAG" else b""
    footer_end = len(data) - len(id3v1)
    footer = data[footer_end - 32:footer_end]
    if footer[:8] != b"APETAGEX":
        return b"", id3v1
    size, _, flags = struct.unpack("<III", footer[12:24])
    header = 32 if flags & 0x80000000 else 0
    return data[footer_end - size - header:footer_end], id3v1


def ape_binary_values(tag):
    """(key, value) of each binary item of an APEv2 tag."""
    count = struct.unpack("<I", tag[-16:-12])[0]
    at = 32 if tag[:8] == b"APETAGEX" else 0
    for _ in range(count):
        length, flags = struct.unpack("<II", tag[at:at + 8])
        key_end = tag.index(b"\0", at + 8)
        key, value = tag[at + 8:key_end], tag[key_end + 1:key_end + 1 + length]
        if flags & 6 == 2:
            yield key.decode("ascii"), value
        at = key_end + 1 + length


def flac_metadata(data, start):
    """The "fLaC" marker and the metadata blocks, without the audio frames."""
    at = start + 4
    while True:
        last, length = data[at] & 0x80, int.from_bytes(data[at + 1:at + 4], "big")
        at += 4 + length
        if last:
            return data[start:at]


def mp4_skeleton(data):
    """The top-level atoms with the media data atom emptied."""
    out, at = b"", 0
    while at + 8 <= len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        out += struct.pack(">I4s", 8, kind) if kind == b"mdat" else data[at:at + size]
        at += size
    return out


def write(folder, name, data):
    (corpus / folder).mkdir(parents=True, exist_ok=True)
    (corpus / folder / name).write_bytes(data)


for path in sorted(fixtures.glob("*.mp3")):
    data = path.read_bytes()
    tag = data[:id3v2_length(data)]
    ape, id3v1 = ape_tag(data)
    if tag:
        write("id3v2_fuzz", path.stem + ".tag", tag)
    if ape:
        for key, value in ape_binary_values(ape):
            write("ape_fuzz", path.stem + "_" + re.sub("[^a-z]+", "_", key.lower()).strip("_") + ".bin", value)
    write("tagged_file_fuzz", path.name, tag + ape + id3v1)

def chunk_id3v2(data):
    """The ID3v2 tag in a WAV or AIFF file's chunk, where the library serves it from."""
    at = data.find(b"ID3", 12)
    return data[at:at + id3v2_length(data[at:])] if at >= 0 else b""


for pattern in ("*.wav", "*.aiff"):
    for path in sorted(fixtures.glob(pattern)):
        data = path.read_bytes()
        write("id3v2_fuzz", path.stem + ".tag", chunk_id3v2(data))
        write("tagged_file_fuzz", path.name, data)

for path in sorted(fixtures.glob("*.flac")):
    data = path.read_bytes()
    write("tagged_file_fuzz", path.name, flac_metadata(data, id3v2_length(data)))

for path in sorted(fixtures.glob("*.m4a")):
    write("mp4_fuzz", path.stem + "_skeleton.m4a", mp4_skeleton(path.read_bytes()))

for path in sorted(fixtures.glob("*.dsf")):
    write("dsf_fuzz", path.name, path.read_bytes())

# The Header Object alone: all of the file that the band reads.
for path in sorted(fixtures.glob("*.wma")):
    data = path.read_bytes()
    write("asf_fuzz", path.stem + "_header.wma", data[:struct.unpack("<Q", data[16:24])[0]])


def ogg_header_pages(data):
    """The pages up to the one that ends the second packet (the comment header)."""
    at = packets = 0
    while packets < 2 and data[at:at + 4] == b"OggS":
        lacing = data[at + 27:at + 27 + data[at + 26]]
        packets += sum(1 for value in lacing if value < 255)
        at += 27 + len(lacing) + sum(lacing)
    return data[:at]


# The large cover only seeds the chain over several pages: as a comment block it adds nothing.
for path in sorted([*fixtures.glob("*.ogg"), *fixtures.glob("*.opus")]):
    write("tagged_file_fuzz", path.name, ogg_header_pages(path.read_bytes()))
    if "large" not in path.name:
        # The comments as BASS serves them, which the fixture script wrote beside the files.
        write("vorbis_picture_fuzz", path.stem + ".comments", (fixtures / "expected" / (path.name + ".comments")).read_bytes())
