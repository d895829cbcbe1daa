"""Writes a zip whose bytes depend only on its inputs: the entries in the order
given, each dated at SOURCE_DATE_EPOCH (UTC), with fixed attributes.

    write_zip.py ZIP NAME=PATH...
"""
import os
import sys
import time
import zipfile

FILE_ATTRIBUTE_ARCHIVE = 0x20
MADE_ON_WINDOWS = 0  # no Unix permissions in the entries
COMPRESS_LEVEL = 9


def main(target, *entries):
    stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(target, "w") as archive:
        for entry in entries:
            name, path = entry.split("=", 1)
            info = zipfile.ZipInfo(name, stamp)
            info.create_system = MADE_ON_WINDOWS
            info.external_attr = FILE_ATTRIBUTE_ARCHIVE
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=COMPRESS_LEVEL)


if __name__ == "__main__":
    main(*sys.argv[1:])
