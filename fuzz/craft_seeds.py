#!/usr/bin/env python3
"""Writes the crafted fuzz seeds that take the readers to their caps and to the rules
that no writer on this machine makes: the MP4 depth and atom count caps, the FLAC
block cap, the ID3v2 frame cap, plain 2.4 frame sizes, compressed and encrypted
frames, and the QuickTime form of "meta"; picture headers that give their size
twice, a JPEG frame header behind large ICC and XMP segments, the JPEG marker and
PNG chunk caps, an Exif directory at the end of its 64 KB segment, Vorbis
comments of 64 KB around their pictures, ID3v2.2 tags and a DSF file holding one,
and an ASF header with pictures among its descriptors and in its Metadata Library."""
import base64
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
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG = PNG_SIGNATURE + bytes(8)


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


def frame22(kind, content):
    return kind + len(content).to_bytes(3, "big") + content


def pic(picture, picture_type=3):
    return b"\0PNG" + bytes([picture_type]) + b"cover\0" + picture


# ID3v2.2: a text frame, a back cover and a front cover, plain and whole-tag
# unsynchronised, and a DSF file holding the tag at its metadata offset.
v22 = frame22(b"TT2", b"\0Song\0") + frame22(b"PIC", pic(PNG, 4)) + frame22(b"PIC", pic(b"\xff\xd8\xff\xe0"))
write("id3v2_fuzz", "crafted_v22_pic.tag", tag(2, v22))
write("id3v2_fuzz", "crafted_v22_whole_tag_unsync.tag", tag(2, unsync(v22), 0x80))
DSD_AUDIO = b"fmt " + struct.pack("<Q", 52) + bytes(40) + b"data" + struct.pack("<Q", 12 + 64) + b"\x69" * 64
write("dsf_fuzz", "crafted_v22_tag.dsf", b"DSD " + struct.pack("<QQQ", 28, 28 + len(DSD_AUDIO) + len(tag(2, v22)),
                                                                28 + len(DSD_AUDIO)) + DSD_AUDIO + tag(2, v22))


def asf_object(guid, body):
    return bytes.fromhex(guid) + struct.pack("<Q", 24 + len(body)) + body


def wm_picture(kind, data):
    return bytes([kind]) + struct.pack("<I", len(data)) + "image/png\0front\0".encode("utf-16-le") + data


WM_PICTURE = "WM/Picture\0".encode("utf-16-le")
ASF_HEADER = "3026B2758E66CF11A6D900AA0062CE6C"
ASF_CONTENT_DESCRIPTION = "40A4D0D207E3D21197F000A0C95EA850"
ASF_HEADER_EXTENSION = "B503BF5F2EA9CF118EE300C00C205365"
ASF_METADATA_LIBRARY = "941C23449894D149A1411D134E457054"


def descriptor(name, kind, value):
    return struct.pack("<H", len(name)) + name + struct.pack("<HH", kind, len(value)) + value


def library_record(name, kind, data):
    return struct.pack("<HHHHI", 0, 0, len(name), kind, len(data)) + name + data


def asf_header(objects):
    body = b"".join(objects)
    return bytes.fromhex(ASF_HEADER) + struct.pack("<QIBB", 30 + len(body), len(objects), 1, 2) + body


# A back cover and a text among the descriptors, a front cover in the Metadata Library.
descriptors = [descriptor("Author\0".encode("utf-16-le"), 0, "x\0".encode("utf-16-le")),
               descriptor(WM_PICTURE, 1, wm_picture(4, PNG))]
library = asf_object(ASF_METADATA_LIBRARY, struct.pack("<H", 1) + library_record(WM_PICTURE, 1, wm_picture(3, PNG)))
extension = bytes.fromhex("11D2D3ABBAA9CF118EE600C00C205365") + struct.pack("<HI", 6, len(library)) + library
write("asf_fuzz", "crafted_descriptors_and_library.wma", asf_header([
    asf_object(ASF_CONTENT_DESCRIPTION, struct.pack("<H", len(descriptors)) + b"".join(descriptors)),
    asf_object(ASF_HEADER_EXTENSION, extension)]))


def jpeg_segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", 2 + len(payload)) + payload


MAX_SEGMENT_PAYLOAD = 0xFFFF - 2
MAX_JPEG_MARKERS = 4096
MAX_PNG_CHUNKS = 4096
SOI, EOI, RESTART = b"\xff\xd8", b"\xff\xd9", b"\xff\xd0"
JFIF = jpeg_segment(0xE0, b"JFIF\0\1\1\0\0\1\0\1\0\0")
SCAN = jpeg_segment(0xDA, bytes([1, 1, 0, 0, 63, 0])) + bytes(range(0, 0xFF, 5)) + EOI
FILLER = bytes(range(256)) * 512


def jpeg_frame(height, width, marker=0xC0):
    return jpeg_segment(marker, struct.pack(">BHHB", 8, height, width, 1) + bytes([1, 0x11, 0]))


def icc_profile(count):
    """A profile cut into count APP2 segments of the largest length."""
    header = len(b"ICC_PROFILE\0") + 2
    return b"".join(jpeg_segment(0xE2, b"ICC_PROFILE\0" + bytes([n, count]) + FILLER[:MAX_SEGMENT_PAYLOAD - header])
                    for n in range(1, count + 1))


def xmp(length):
    packet = b"http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
    return jpeg_segment(0xE1, packet + b" " * (length - len(packet) - 12) + b"</x:xmpmeta>")


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def ihdr(width, height):
    return png_chunk(b"IHDR", struct.pack(">II", width, height) + bytes([8, 6, 0, 0, 0]))


IDAT_IEND = png_chunk(b"IDAT", zlib.compress(bytes(41))) + png_chunk(b"IEND", b"")


def tiff(order, fields):
    """A TIFF header and its first directory of (tag, type, value) fields."""
    short, long = ("<H", "<I") if order == b"II" else (">H", ">I")
    entries = b"".join(struct.pack(short, tag) + struct.pack(short, kind) + struct.pack(long, 1) + (
        struct.pack(short, value) + bytes(2) if kind == 3 else struct.pack(long, value)) for tag, kind, value in fields)
    return order + struct.pack(short, 42) + struct.pack(long, 8) + struct.pack(short, len(fields)) + entries + bytes(4)


def tiff_of_two_sizes(order, kind, first, second):
    return tiff(order, [(256, kind, first), (257, kind, first), (256, kind, second), (257, kind, second)])


write("picture_header_fuzz", "crafted_frame_behind_icc_and_xmp.jpg",
      SOI + JFIF + icc_profile(2) + xmp(8192) + jpeg_frame(480, 640) + SCAN)
write("picture_header_fuzz", "crafted_two_frames.jpg", SOI + JFIF + jpeg_frame(10, 10) + jpeg_frame(10000, 10000, 0xC2) + SCAN)
write("picture_header_fuzz", "crafted_scan_at_marker_cap.jpg",
      SOI + jpeg_frame(10, 10) + RESTART * (MAX_JPEG_MARKERS - 2) + SCAN)
write("picture_header_fuzz", "crafted_two_ihdr.png", PNG_SIGNATURE + ihdr(10000, 10000) + ihdr(10, 10) + IDAT_IEND)
write("picture_header_fuzz", "crafted_idat_at_chunk_cap.png",
      PNG_SIGNATURE + ihdr(10, 10) + png_chunk(b"tEXt", b"") * (MAX_PNG_CHUNKS - 1) + IDAT_IEND)
write("picture_header_fuzz", "crafted_two_sizes_long.tif", tiff_of_two_sizes(b"II", 4, 10000, 10))
write("picture_header_fuzz", "crafted_two_sizes_short.tif", tiff_of_two_sizes(b"MM", 3, 10, 10000))
# A screen of 1 x 1 with two colours, a comment, then an image of 9000 x 8000.
write("picture_header_fuzz", "gif_first_image_larger_than_screen.gif",
      b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0x80, 0, 0) + bytes(6) + b"\x21\xfe\x03abc\0" + b"\x2c" +
      struct.pack("<HHHH", 0, 0, 9000, 8000) + b"\0")
# Its PNG's CRC is left 0.
large_png = PNG_SIGNATURE + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", 10000, 10000) + bytes([8, 6]) + bytes(7)
write("picture_header_fuzz", "icon_entry_holding_a_large_png.ico",
      struct.pack("<HHH", 0, 1, 1) + bytes([16, 16, 0, 0]) + struct.pack("<HHII", 1, 32, len(large_png), 22) + large_png)


def exif(order, fields, gap=0):
    """An Exif segment whose IFD0, after gap bytes, holds the fields."""
    directory = tiff(order, fields)
    offset = struct.pack("<I" if order == b"II" else ">I", 8 + gap)
    return jpeg_segment(0xE1, b"Exif\0\0" + directory[:4] + offset + bytes(gap) + directory[8:])


ORIENTATION = 0x0112
EXIF_IFD0_OF_ONE = len(tiff(b"MM", [(ORIENTATION, 3, 6)]))
write("jpeg_orientation_fuzz", "crafted_exif_at_segment_end.jpg",
      SOI + xmp(MAX_SEGMENT_PAYLOAD) + exif(b"MM", [(ORIENTATION, 3, 6)], MAX_SEGMENT_PAYLOAD - 6 - EXIF_IFD0_OF_ONE) +
      jpeg_frame(480, 640) + SCAN)
# IFD0 claims two entries and the segment ends after the first: the orientation entry lies past its end.
cut_directory = exif(b"II", [(256, 3, 640), (ORIENTATION, 3, 6)])
write("jpeg_orientation_fuzz", "crafted_exif_directory_past_segment_end.jpg",
      SOI + cut_directory[:2] + struct.pack(">H", len(cut_directory) - 2 - 16) + cut_directory[4:] + SCAN)
write("jpeg_orientation_fuzz", "little_endian_after_xmp.jpg",
      SOI + JFIF + jpeg_segment(0xE1, b"http://ns.adobe.com/xap/1.0/\0<x/>") + b"\xff\xff" +
      exif(b"II", [(256, 3, 640), (ORIENTATION, 3, 8)]) + b"\xff\xda\0\2")


def picture_block(kind, mime, data):
    return struct.pack(">II", kind, len(mime)) + mime + struct.pack(">I", 4) + b"desc" + struct.pack(
        ">IIIII", 600, 600, 24, 0, len(data)) + data


def vorbis_comments(comments):
    return b"".join(comment + b"\0" for comment in comments) + b"\0"


def picture_comment(kind, data):
    return b"METADATA_BLOCK_PICTURE=" + base64.b64encode(picture_block(kind, b"image/png", data))


# A back cover, a COVERART picture and a front cover of 72 KB behind a 64 KB comment.
write("vorbis_picture_fuzz", "crafted_64k_comments.comments", vorbis_comments([
    b"DESCRIPTION=" + b"x" * 65536, picture_comment(4, PNG_SIGNATURE + ihdr(1, 1) + IDAT_IEND),
    b"COVERART=" + base64.b64encode(FILLER[:48 * 1024]),
    picture_comment(3, PNG_SIGNATURE + ihdr(600, 600) + FILLER[:72 * 1024] + IDAT_IEND)]))

