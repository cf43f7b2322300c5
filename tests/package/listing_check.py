#!/usr/bin/env python3
"""Checks the unpacked package's listing in every shipped language: the compiled translations
where the program and AppStream's <translation type="qt"> look for them, the desktop entry's and
the metainfo's texts in each language, and the screenshots the metainfo names.

Usage: listing_check.py ROOT LANGUAGE... (ROOT: the unpacked package). Prints each fault and
exits 1 when there is one."""
import configparser
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
PNG_MAGIC = b"\x89PNG\r\n\x1a\n"
DATA = Path("usr/share/games/tamrix")
SCREENSHOT_LIMIT = (1000, 700)

faults = []


def fault(text):
    faults.append(text)


def png_size(path):
    """Width and height from a PNG's IHDR chunk, or None for anything else."""
    with open(path, "rb") as file:
        head = file.read(24)
    if len(head) < 24 or head[:8] != PNG_MAGIC or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_translations(root, languages, metainfo):
    folder = root / DATA / "translations"
    for code in languages:
        qm = folder / f"tamrix_{code}.qm"
        if not qm.is_file():
            fault(f"no /{qm.relative_to(root)}")
        elif qm.read_bytes()[:16] != QM_MAGIC:
            fault(f"/{qm.relative_to(root)} is not a compiled Qt translation")
    shipped = {f"tamrix_{code}.qm" for code in languages}
    for qm in folder.glob("*.qm"):
        if qm.name not in shipped:
            fault(f"/{qm.relative_to(root)} is of no shipped language")
    # An id with slashes names ${prefix}/share/${id}_${locale}.qm.
    ids = [t.text for t in metainfo.findall("translation") if t.get("type") == "qt"]
    if len(ids) != 1:
        fault(f"the metainfo has {len(ids)} Qt translation ids, not one")
        return
    for code in languages:
        if not (root / "usr/share" / f"{ids[0]}_{code}.qm").is_file():
            fault(f"the metainfo's translation id {ids[0]} finds no .qm file for {code}")


def check_desktop_entry(root, languages):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(root / "usr/share/applications/tamrix.desktop", encoding="utf-8")
    keys = entry["Desktop Entry"]
    for key in ("GenericName", "Comment", "Keywords"):
        for code in languages:
            text = keys.get(f"{key}[{code}]", "")
            if not text or text == keys.get(key):
                fault(f"the desktop entry's {key}[{code}] is {'a copy of the English' if text else 'missing'}")


def texts(element, tag, code):
    return [e.text or "" for e in element.findall(tag) if e.get(XML_LANG) == code]


def check_metainfo_texts(metainfo, languages):
    paragraphs = len(texts(metainfo.find("description"), "p", None))
    captions = metainfo.findall("screenshots/screenshot")
    for code in languages:
        if len(texts(metainfo, "summary", code)) != 1:
            fault(f"the metainfo has no summary in {code}")
        if len(texts(metainfo.find("description"), "p", code)) != paragraphs:
            fault(f"the metainfo's description lacks paragraphs in {code}")
        if not texts(metainfo.find("keywords"), "keyword", code):
            fault(f"the metainfo has no keywords in {code}")
        for number, screenshot in enumerate(captions, 1):
            if len(texts(screenshot, "caption", code)) != 1:
                fault(f"screenshot {number} has no caption in {code}")


def check_screenshots(root, metainfo):
    images = metainfo.findall("screenshots/screenshot/image")
    if not images:
        fault("the metainfo shows no screenshots")
    for image in images:
        picture = root / DATA / "screenshots" / image.text.rsplit("/", 1)[-1]
        size = png_size(picture) if picture.is_file() else None
        if size is None:
            fault(f"the package has no PNG /{picture.relative_to(root)} for {image.text}")
            continue
        stated = (int(image.get("width")), int(image.get("height")))
        if size != stated:
            fault(f"{picture.name} is {size[0]}x{size[1]}, the metainfo says {stated[0]}x{stated[1]}")
        if size[0] > SCREENSHOT_LIMIT[0] or size[1] > SCREENSHOT_LIMIT[1]:
            fault(f"{picture.name} is {size[0]}x{size[1]}, larger than {SCREENSHOT_LIMIT[0]}x{SCREENSHOT_LIMIT[1]}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    languages = sys.argv[2:]
    metainfo = ET.parse(root / "usr/share/metainfo/com.norvanta.tamrix.metainfo.xml").getroot()
    check_translations(root, languages, metainfo)
    check_desktop_entry(root, languages)
    check_metainfo_texts(metainfo, languages)
    check_screenshots(root, metainfo)
    for text in faults:
        print(f"FAIL: {text}", file=sys.stderr)
    print(f"listing checked in {len(languages)} languages besides English: {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
