"""Facts that README.md, readme.txt and CHANGELOG.md each state in their own
words, read out of them so that they can be compared: the picture formats the
band shows, the characters it refuses in archive names, and the versions with
their dates and numbers of items.
"""
import re

# A format by any of its names in either language, and the format it is.
FORMATS = {
    "JPEG": "JPEG",
    "JPG": "JPEG",
    "PNG": "PNG",
    "GIF": "GIF",
    "BMP": "BMP",
    "TIFF": "TIFF",
    "WebP": "WebP",
    "icon": "icon",
    "icons": "icon",
    "ICO": "icon",
    "アイコン": "icon",
}
FORMAT = "|".join(sorted(FORMATS, key=len, reverse=True))
LIST_SEPARATOR = r"(?:,? (?:and|or) |, |、|・)"
# Three formats or more in a row make a list of the formats the band shows.
FORMAT_LIST = re.compile(rf"(?<![A-Za-z])(?:{FORMAT})(?:{LIST_SEPARATOR}(?:{FORMAT})){{2,}}")

# A character by its English name; the longer names first, so that "double quote" is not "quote".
CHARACTER_NAMES = [
    (r"double quot(?:e|es|ation marks?)", '"'),
    (r"quotation marks?", '"'),
    (r"backslash(?:es)?", "\\"),
    (r"colons?", ":"),
    (r"asterisks?", "*"),
    (r"question marks?", "?"),
    (r"hyphens?|minus(?: signs?)?|dash(?:es)?", "-"),
    (r"semicolons?", ";"),
    (r"vertical bars?|pipes?", "|"),
]
# A character written out in a sentence: `*`, "*", or in Japanese 「*」.
QUOTED_CHARACTER = re.compile(r"`([^\w\s`])`|\"([^\w\s\"])\"|「([^\w\s」])」")
REFUSAL_MD = re.compile(r"\b(?:not|never|passed over|refused|skipped)\b")
REFUSAL_TXT = re.compile(r"使いません|使わない|飛ばします|扱いません")
USER_PART_END = "\n# For developers"
ARCHIVE_SECTION = re.compile(r"^## Pictures inside \.zip archives.*$", re.MULTILINE)
HISTORY_MARK = "■ 履歴"

CHANGELOG_HEADING = re.compile(r"^## (?:Unreleased|(\S+) — (\d{4})-(\d\d)-(\d\d))\s*$")
HISTORY_HEADING = re.compile(r"^  (?:次の版（未公開）|(\d{4})/(\d\d)/(\d\d) Ver (\S+))\s*$")


def format_lists(text):
    """The formats of every list, as a set of (frozen) sets: one set when every list agrees."""
    lists = [re.findall(FORMAT, found.group(0)) for found in FORMAT_LIST.finditer(text)]
    return {frozenset(FORMATS[name] for name in names) for names in lists}


def formats_of_readme_md(text):
    return format_lists(text.split(USER_PART_END, 1)[0])


def formats_of_readme_txt(text):
    return format_lists(text.split(HISTORY_MARK, 1)[0])


def quoted_characters(sentence):
    return {next(group for group in found.groups() if group) for found in QUOTED_CHARACTER.finditer(sentence)}


def refused_of_readme_md(text):
    """The characters named in the archive section's sentences about names that do not count."""
    heading = ARCHIVE_SECTION.search(text)
    if not heading:
        return set()
    section = re.split(r"^## ", text[heading.end() :], maxsplit=1, flags=re.MULTILINE)[0]
    found = set()
    for sentence in re.split(r"(?<=[.!?])\s+", " ".join(section.split())):
        if not (re.search(r"\bnames?\b", sentence) and REFUSAL_MD.search(sentence)):
            continue
        found |= quoted_characters(sentence)
        found |= {character for name, character in CHARACTER_NAMES if re.search(rf"\b(?:{name})\b", sentence)}
    return {frozenset(found)} if found else set()


def refused_of_readme_txt(text):
    """The characters quoted in the sentences about names whose pictures are not used (履歴 aside)."""
    body = "".join(line.strip() for line in text.split(HISTORY_MARK, 1)[0].split("\n"))
    found = set()
    for sentence in body.split("。"):
        if "名前" in sentence and REFUSAL_TXT.search(sentence):
            found |= quoted_characters(sentence)
    return {frozenset(found)} if found else set()


def entries(lines, heading, fields, item_mark):
    """[(version, date, number of items)] from the newest; "Unreleased" without a date."""
    found = []
    for line in lines:
        match = heading.match(line)
        if match:
            version, date = fields(match.groups())
            found.append([version or "Unreleased", date, 0])
        elif found and line.startswith(item_mark):
            found[-1][2] += 1
    return [tuple(entry) for entry in found]


def changelog_versions(text):
    def fields(groups):
        version, year, month, day = groups
        return version, version and f"{year}-{month}-{day}"

    return entries(text.split("\n"), CHANGELOG_HEADING, fields, "- ")


def history_versions(section):
    def fields(groups):
        year, month, day, version = groups
        return version, version and f"{year}-{month}-{day}"

    return entries(section.split("\n"), HISTORY_HEADING, fields, "  ・")
