"""Checks a release zip against its sources: exactly the DLL, readme.txt,
LICENSE.txt and NOTICES.txt; the DLL as staged, with its version resource;
readme.txt valid code page 932 with CRLF line ends only, the source's text, the
version, every section, lines of at most 70 columns (a double-byte character
counts two), every key of the settings file in its settings section, the
README's picture formats and the characters it refuses in archive names, and a
履歴 that gives the changelog's versions, dates and number of items; LICENSE.txt
and NOTICES.txt their sources with CRLF.

    check_package.py ZIP DLL README_SOURCE LICENSE_SOURCE NOTICES_SOURCE SETTINGS_SOURCE VERSION README CHANGELOG
"""
import re
import sys
import zipfile

import readme_facts
import version_resource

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

# The version resource: one table, Japanese in Unicode, with these texts beside the versions.
STRING_TABLE = "041104B0"
TRANSLATIONS = [(0x0411, 1200)]
VERSION_TEXTS = {
    "FileDescription": "varnuバー（アルバムアート表示バンド）",
    "ProductName": "varnuバー",
    "OriginalFilename": "tb_varnu.dll",
}
LICENSE_SECTION = "ライセンス"
HISTORY_SECTION = "履歴"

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


def check_version_resource(dll_path, version, copyright_line):
    try:
        info = version_resource.read(dll_path)
    except version_resource.VersionError as error:
        problems.append(f"{dll_path}: {error}")
        return
    numbers = tuple(int(part) for part in version.split(".")) + (0,)
    expect(info["file_version"] == numbers, f"{dll_path}: file version {info['file_version']}, expected {numbers}")
    expect(info["product_version"] == numbers, f"{dll_path}: product version {info['product_version']}")
    translations = info["translations"]
    expect(translations == TRANSLATIONS, f"{dll_path}: translations {translations}, expected {TRANSLATIONS}")
    tables = list(info["strings"])
    expect(tables == [STRING_TABLE], f"{dll_path}: string tables {tables}, expected [{STRING_TABLE}]")
    texts = info["strings"].get(STRING_TABLE, {})
    dotted = ".".join(str(n) for n in numbers)
    wanted = dict(VERSION_TEXTS, FileVersion=dotted, ProductVersion=dotted, LegalCopyright=copyright_line)
    for name, value in wanted.items():
        expect(texts.get(name) == value, f"{dll_path}: {name} {texts.get(name)!r}, expected {value!r}")
    expect(texts.get("Comments"), f"{dll_path}: no Comments saying what the band does")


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
    return text


def copyright_of(readme_text):
    lines = [line.strip() for line in section_texts(readme_text).get(LICENSE_SECTION, "").split("\n")]
    found = [line for line in lines if line.startswith("Copyright")]
    expect(len(found) == 1, f"readme.txt: {len(found)} copyright lines in {LICENSE_SECTION}, expected 1")
    return found[0] if found else None


def describe(sets):
    return " and ".join(str(sorted(each)) for each in sorted(sets, key=sorted)) or "none"


# Each of these is given as one set in each text: the texts agree with themselves and each other.
def check_same_facts(readme_md_path, readme_text):
    readme_md = read_text(readme_md_path)
    facts = [
        ("picture formats", readme_facts.formats_of_readme_md, readme_facts.formats_of_readme_txt),
        ("characters refused in archive names", readme_facts.refused_of_readme_md, readme_facts.refused_of_readme_txt),
    ]
    for what, of_md, of_txt in facts:
        in_md, in_txt = of_md(readme_md), of_txt(readme_text)
        expect(len(in_md) == 1, f"{readme_md_path}: {what}: {describe(in_md)}, expected one set")
        expect(len(in_txt) == 1, f"readme.txt: {what}: {describe(in_txt)}, expected one set")
        expect(in_md == in_txt, f"{what}: {readme_md_path} gives {describe(in_md)}, readme.txt {describe(in_txt)}")


def check_history(changelog_path, readme_text, version):
    changelog = readme_facts.changelog_versions(read_text(changelog_path))
    history = readme_facts.history_versions(section_texts(readme_text).get(HISTORY_SECTION, ""))
    expect(changelog[:1] and changelog[0][0] == version, f"{changelog_path}: the newest entry is not {version}")
    expect(history[:1] and history[0][0] == version, f"readme.txt: {HISTORY_SECTION} does not begin with {version}")
    expect(
        changelog == history,
        f"{changelog_path} gives (version, date, items) {changelog}, readme.txt's {HISTORY_SECTION} {history}",
    )


def check_ascii_text(archive, name, source):
    text = read_text(source).replace("\n", "\r\n").encode("ascii")
    expect(archive.read(name) == text, f"{name}: not {source} with CRLF")


def main(
    zip_path, dll_path, readme_source, license_source, notices_source, settings_source, version, readme_md, changelog
):
    with zipfile.ZipFile(zip_path) as archive:
        expect(archive.testzip() is None, f"{zip_path}: an entry fails its CRC")
        names = archive.namelist()
        expect(names == ENTRIES, f"{zip_path}: entries {names}, expected {ENTRIES}")
        if names == ENTRIES:
            with open(dll_path, "rb") as f:
                expect(archive.read("tb_varnu.dll") == f.read(), "tb_varnu.dll: not the stripped DLL")
            text = check_readme(archive.read("readme.txt"), readme_source, settings_source, version)
            if text is not None:
                check_version_resource(dll_path, version, copyright_of(text))
                check_same_facts(readme_md, text)
                check_history(changelog, text, version)
            check_ascii_text(archive, "LICENSE.txt", license_source)
            check_ascii_text(archive, "NOTICES.txt", notices_source)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
