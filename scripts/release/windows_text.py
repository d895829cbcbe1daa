"""Copies a UTF-8 text file as Windows text: CRLF line ends, in a code page.

    windows_text.py SOURCE TARGET CODEPAGE   (CODEPAGE as Python names it, e.g. cp932)
"""
import sys


def main(source, target, codepage):
    with open(source, encoding="utf-8", newline="") as f:
        text = f.read()
    if "\r" in text:
        sys.exit(f"{source}: keep LF line ends in the source; CRLF is made here")
    try:
        data = text.replace("\n", "\r\n").encode(codepage)
    except UnicodeEncodeError as error:
        line = text.count("\n", 0, error.start) + 1
        sys.exit(f"{source}:{line}: {text[error.start]!r} has no form in {codepage}")
    with open(target, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
