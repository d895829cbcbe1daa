"""Reads the version resource of a 32-bit PE file as Windows' version API gives
it: the fixed file and product versions, the string tables by their block name,
and the translations.

    version_resource.py DLL   (prints what it read)
"""
import struct
import sys

RT_VERSION = 16
RESOURCE_DIRECTORY = 2  # the index of the resource table among the data directories
PE32_MAGIC = 0x10B
FIXED_SIGNATURE = 0xFEEF04BD
TEXT_TYPE = 1  # a node whose value is UTF-16 text, its length counted in characters


class VersionError(Exception):
    pass


def u16(data, offset):
    return struct.unpack_from("<H", data, offset)[0]


def u32(data, offset):
    return struct.unpack_from("<I", data, offset)[0]


def sections(data):
    """The PE's sections as (virtual address, virtual size, file offset), and its data directories."""
    if data[:2] != b"MZ":
        raise VersionError("no MZ header")
    pe = u32(data, 0x3C)
    if data[pe : pe + 4] != b"PE\0\0":
        raise VersionError("no PE signature")
    count = u16(data, pe + 6)
    optional_size = u16(data, pe + 20)
    optional = pe + 24
    if u16(data, optional) != PE32_MAGIC:
        raise VersionError("not a 32-bit PE")
    directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i) for i in range(u32(data, optional + 92))]
    table = optional + optional_size
    found = []
    for i in range(count):
        size, address, _, offset = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        found.append((address, size, offset))
    return found, directories


def file_offset(found, rva):
    for address, size, offset in found:
        if address <= rva < address + size:
            return offset + rva - address
    raise VersionError(f"RVA {rva:#x} lies in no section")


def first_entry(data, directory, wanted=None):
    """The first entry of a resource directory (the one with id wanted, when given): its field."""
    named, numbered = u16(data, directory + 12), u16(data, directory + 14)
    for i in range(named + numbered):
        name, field = struct.unpack_from("<II", data, directory + 16 + 8 * i)
        if wanted is None or name == wanted:
            return field
    raise VersionError("no version resource" if wanted else "an empty resource directory")


def version_bytes(data):
    found, directories = sections(data)
    if len(directories) <= RESOURCE_DIRECTORY or not directories[RESOURCE_DIRECTORY][0]:
        raise VersionError("no resources")
    root = file_offset(found, directories[RESOURCE_DIRECTORY][0])
    field = first_entry(data, root, RT_VERSION)
    for _ in range(2):  # the resource's name, then its language
        if not field & 0x80000000:
            raise VersionError("a version resource without its name and language levels")
        field = first_entry(data, root + (field & 0x7FFFFFFF))
    rva, size = struct.unpack_from("<II", data, root + field)
    start = file_offset(found, rva)
    return data[start : start + size]


def align4(offset):
    return (offset + 3) & ~3


def node(data, offset):
    """One node of the version tree: (key, value bytes, end, offset of its first child)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    if length < 6 or end > len(data):
        raise VersionError(f"a node at {offset} runs past the resource")
    key_end = offset + 6
    while key_end + 2 <= end and u16(data, key_end):
        key_end += 2
    key = data[offset + 6 : key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    value_size = value_length * 2 if kind == TEXT_TYPE else value_length
    return key, data[value_start : value_start + value_size], end, align4(value_start + value_size)


def children(data, offset, end):
    while offset < end:
        child = node(data, offset)
        yield child
        offset = align4(child[2])


def read(path):
    """{"file_version", "product_version": (a, b, c, d), "strings": {block: {name: text}},
    "translations": [(language, code page)]}"""
    with open(path, "rb") as f:
        data = f.read()
    try:
        return read_version(version_bytes(data))
    except (struct.error, UnicodeDecodeError) as error:
        raise VersionError(f"a damaged PE or version resource ({error})")


def read_version(data):
    key, value, end, first = node(data, 0)
    if key != "VS_VERSION_INFO" or len(value) < 52 or u32(value, 0) != FIXED_SIGNATURE:
        raise VersionError("no VS_VERSION_INFO with its fixed part")
    ms_file, ls_file, ms_product, ls_product = struct.unpack_from("<IIII", value, 8)
    info = {
        "file_version": (ms_file >> 16, ms_file & 0xFFFF, ls_file >> 16, ls_file & 0xFFFF),
        "product_version": (ms_product >> 16, ms_product & 0xFFFF, ls_product >> 16, ls_product & 0xFFFF),
        "strings": {},
        "translations": [],
    }
    for key, _, block_end, block_first in children(data, first, end):
        if key == "StringFileInfo":
            for table, _, table_end, table_first in children(data, block_first, block_end):
                info["strings"][table] = {
                    name: text.decode("utf-16-le").split("\0", 1)[0]
                    for name, text, _, _ in children(data, table_first, table_end)
                }
        elif key == "VarFileInfo":
            for name, words, _, _ in children(data, block_first, block_end):
                if name == "Translation":
                    info["translations"] += [struct.unpack_from("<HH", words, i) for i in range(0, len(words) - 3, 4)]
    return info


if __name__ == "__main__":
    print(read(sys.argv[1]))
