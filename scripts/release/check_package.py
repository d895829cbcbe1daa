"""Checks a release zip against its sources: exactly the DLL, readme.txt,
LICENSE.txt and NOTICES.txt; the DLL as staged; readme.txt valid code page 932
with CRLF line ends only, the source's text, the version, every section, lines
of at most 70 columns (a double-byte character counts two), and every key of the
settings file in its settings section; LICENSE.txt and NOTICES.txt their
sources with CRLF.

    check_package.py ZIP DLL README_SOURCE LICENSE_SOURCE NOTICES_SOURCE SETTINGS_SOURCE VERSION
"""
import re
import sys
import zipfile

ENTRIES = ["tb_varnu.dll", "readme.txt", "LICENSE.txt", "NOTICES.txt"]
SECTIONS = [
    "概要",
    "動作環境",
    "インストール",
    "アンインストール",
    "設定",
    "トラブルシューティング",
    "既知の制限",
    "不具合の報告",
    "免責事項",
    "履歴",
    "ライセンス",
]
MAX_COLUMNS = 70
SETTINGS_SECTION = "設定"
SECTION_MARK = "■ "
# The rows of the settings table and the named keys beside it, as the settings code spells them.
KEY_PATTERNS = [
    re.compile(r'\{k\w+Section,\s*L"(\w+)"'),
    re.compile(r'static const wchar_t k\w+Key\[\]\s*=\s*L"(\w+)"'),
]

problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)


def read_text(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def settings_keys(path):
    source = read_text(path)
    return sorted({key for pattern in KEY_PATTERNS for key in pattern.findall(source)})


def has_crlf_only(data):
    # Code page 932 never uses CR or LF inside a double-byte character.
    return data.count(b"\n") == data.count(b"\r\n") == data.count(b"\r")


def section_texts(text):
    parts = {}
    for block in text.split("\n" + SECTION_MARK)[1:]:
        title, _, body = block.partition("\n")
        parts[title.strip()] = body
    return parts


# A Japanese editor gives each double-byte character of code page 932 two columns.
def columns(line):
    return len(line.encode("cp932", errors="replace"))


def check_readme(data, source_path, settings_path, version):
    expect(has_crlf_only(data), "readme.txt: line ends other than CRLF")
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError as error:
        problems.append(f"readme.txt: not code page 932 at byte {error.start}")
        return
    text = text.replace("\r\n", "\n")
    expect(text == read_text(source_path), f"readme.txt: differs from {source_path}")
    expect(version in text.split("\n", 1)[0], f"readme.txt: the first line does not name version {version}")
    wide = [n for n, line in enumerate(text.split("\n"), 1) if columns(line) > MAX_COLUMNS]
    expect(not wide, f"readme.txt: lines wider than {MAX_COLUMNS} columns: {wide}")
    sections = section_texts(text)
    expect(list(sections) == SECTIONS, f"readme.txt: sections {list(sections)}, expected {SECTIONS}")
    keys = settings_keys(settings_path)
    expect(len(keys) > 0, f"{settings_path}: no settings keys found")
    settings = sections.get(SETTINGS_SECTION, "")
    missing = [key for key in keys if not re.search(rf"(?<![A-Za-z0-9_]){key}(?![A-Za-z0-9_])", settings)]
    expect(not missing, f"readme.txt: keys missing from {SETTINGS_SECTION}: {missing}")


def check_ascii_text(archive, name, source):
    text = read_text(source).replace("\n", "\r\n").encode("ascii")
    expect(archive.read(name) == text, f"{name}: not {source} with CRLF")


def main(zip_path, dll_path, readme_source, license_source, notices_source, settings_source, version):
    with zipfile.ZipFile(zip_path) as archive:
        expect(archive.testzip() is None, f"{zip_path}: an entry fails its CRC")
        names = archive.namelist()
        expect(names == ENTRIES, f"{zip_path}: entries {names}, expected {ENTRIES}")
        if names == ENTRIES:
            with open(dll_path, "rb") as f:
                expect(archive.read("tb_varnu.dll") == f.read(), "tb_varnu.dll: not the stripped DLL")
            check_readme(archive.read("readme.txt"), readme_source, settings_source, version)
            check_ascii_text(archive, "LICENSE.txt", license_source)
            check_ascii_text(archive, "NOTICES.txt", notices_source)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
