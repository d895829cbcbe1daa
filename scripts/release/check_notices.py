"""Checks that the notice of every library linked statically into the DLL is
in the notices file: a library counts as linked in when one of its marker
strings is in the DLL, and its notice is the notices file's section headed
"== NAME ==". Prints the libraries found; exits 1 when a notice is missing.

    check_notices.py DLL NOTICES
"""
import re
import sys

# Strings a library leaves in the binary, even a stripped one: winpthreads'
# source names in its assertions, zlib's copyright lines.
LIBRARIES = [
    ("winpthreads (mingw-w64)", [rb"winpthreads[/\\]src[/\\]\w+\.c"]),
    ("zlib", [rb"(?:in|de)flate [0-9.]+ Copyright"]),
]
SECTION = re.compile(r"^== (.+) ==$", re.MULTILINE)


def main(dll_path, notices_path):
    with open(dll_path, "rb") as f:
        binary = f.read()
    with open(notices_path, encoding="ascii") as f:
        sections = set(SECTION.findall(f.read()))
    missing = []
    for name, markers in LIBRARIES:
        if not any(re.search(marker, binary) for marker in markers):
            continue
        print(f"{dll_path}: links {name}; notice {'present' if name in sections else 'MISSING'}")
        if name not in sections:
            missing.append(name)
    for name in missing:
        print(f"{notices_path}: no section '== {name} ==' for a library linked into {dll_path}", file=sys.stderr)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
