#!/usr/bin/env python3
"""Writes the crafted fuzz seeds that take the readers to their caps and to the rules
that no writer on this machine makes: the MP4 depth and atom count caps, the FLAC
block cap, the ID3v2 frame cap, plain 2.4 frame sizes, compressed and encrypted
frames, and the QuickTime form of "meta"."""
import pathlib
import struct
import zlib

corpus = pathlib.Path(__file__).resolve().parent / "corpus"

MAX_ATOM_DEPTH = 64
MAX_ATOM_COUNT = 50000
MAX_FLAC_BLOCKS = 4096
MAX_ID3V2_FRAMES = 4096


def write(folder, name, data):
    (corpus / folder).mkdir(parents=True, exist_ok=True)
    (corpus / folder / name).write_bytes(data)


def atom(kind, payload=b""):
    return struct.pack(">I4s", 8 + len(payload), kind) + payload


def covr(picture):
    return atom(b"covr", atom(b"data", struct.pack(">II", 14, 0) + picture))


FTYP = atom(b"ftyp", b"M4A \0\0\0\0")
HDLR = atom(b"hdlr", bytes(25))
PNG = b"\x89PNG\r\n\x1a\n" + bytes(8)


def nested(levels, inner):
    for _ in range(levels):
        inner = atom(b"moov", inner)
    return inner


def moov(meta):
    return atom(b"moov", atom(b"udta", meta))


write("mp4_fuzz", "crafted_depth_cap.m4a", FTYP + nested(MAX_ATOM_DEPTH, covr(PNG)))
write("mp4_fuzz", "crafted_count_cap.m4a", FTYP + atom(b"free") * MAX_ATOM_COUNT + moov(
    atom(b"meta", bytes(4) + atom(b"ilst", covr(PNG)))))
write("mp4_fuzz", "crafted_quicktime_meta.m4a", FTYP + moov(atom(b"meta", HDLR + atom(b"ilst", covr(PNG)))))
write("mp4_fuzz", "crafted_empty_covr_then_picture.m4a",
      FTYP + moov(atom(b"meta", bytes(4) + atom(b"ilst", atom(b"covr", atom(b"data", bytes(8)) + atom(
          b"data", bytes(8) + PNG))))))


def flac_picture(kind, data):
    mime = b"image/png"
    body = struct.pack(">II", kind, len(mime)) + mime + struct.pack(">I", 0) + struct.pack(
        ">IIIII", 16, 16, 24, 0, len(data)) + data
    return body


def flac_block(kind, body, last=False):
    return bytes([kind | (0x80 if last else 0)]) + len(body).to_bytes(3, "big") + body


streaminfo = flac_block(0, bytes(34))
padding = flac_block(1, b"")
write("tagged_file_fuzz", "crafted_flac_block_cap.flac",
      b"fLaC" + streaminfo + padding * MAX_FLAC_BLOCKS + flac_block(6, flac_picture(3, PNG), True))


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def tag(major, frames, flags=0):
    return b"ID3" + bytes([major, 0, flags]) + syncsafe(len(frames)) + frames


def frame(kind, size_bytes, format_flags, content):
    return kind + size_bytes + bytes([0, format_flags]) + content


def apic(picture, picture_type=3):
    return b"\0image/png\0" + bytes([picture_type]) + b"cover\0" + picture


def unsync(data):
    return data.replace(b"\xff", b"\xff\x00")


title = frame(b"TIT2", struct.pack(">I", 5), 0, b"\0Song")
write("id3v2_fuzz", "crafted_frame_cap.tag",
      tag(3, title * MAX_ID3V2_FRAMES + frame(b"APIC", struct.pack(">I", len(apic(PNG))), 0, apic(PNG))))
plain = apic(bytes(0x180 - len(apic(b""))))
write("id3v2_fuzz", "crafted_v24_plain_frame_size.tag",
      tag(4, frame(b"APIC", struct.pack(">I", len(plain)), 0, plain) + frame(b"TIT2", syncsafe(5), 0, b"\0Song")))
inflated = apic(PNG, 4) * 64
write("id3v2_fuzz", "crafted_v23_compressed.tag",
      tag(3, frame(b"APIC", struct.pack(">I", 4 + len(zlib.compress(inflated))), 0x80,
                   struct.pack(">I", len(inflated)) + zlib.compress(inflated))))
content = syncsafe(len(inflated)) + unsync(zlib.compress(inflated))
write("id3v2_fuzz", "crafted_v24_compressed_unsync.tag", tag(4, frame(b"APIC", syncsafe(len(content)), 0x0B, content)))
write("id3v2_fuzz", "crafted_encrypted_then_back_cover.tag",
      tag(4, frame(b"APIC", syncsafe(1 + len(apic(PNG))), 0x04, b"\1" + apic(PNG)) +
          frame(b"APIC", syncsafe(len(apic(PNG, 4))), 0, apic(PNG, 4))))
body = unsync(title + frame(b"APIC", struct.pack(">I", len(apic(b"\xff\xd8\xff\xe0"))), 0, apic(b"\xff\xd8\xff\xe0")))
write("id3v2_fuzz", "crafted_v23_whole_tag_unsync.tag", tag(3, body, 0x80))
