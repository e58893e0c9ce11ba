#!/usr/bin/env python3
"""One chapter of the user manual, Markdown to HTML.

manual.py CMARK SOURCE.md OUTPUT.html VERSION

cmark-gfm converts (GitHub tables; the raw <a id> lines of our own sources
pass through). Links to chapters (x.md, x.md#anchor) become links to their
HTML pages, every page takes the shared stylesheet one folder up, and
@VERSION@ becomes the program's version.
"""
import html
import re
import subprocess
import sys


def main():
    cmark, source, output, version = sys.argv[1:5]
    with open(source, encoding="utf-8") as f:
        text = f.read().replace("@VERSION@", version)
    body = subprocess.run([cmark, "-e", "table", "--unsafe"], input=text, capture_output=True,
                          text=True, encoding="utf-8", check=True).stdout
    # Only links within the manual: no scheme, a .md file, perhaps an anchor.
    body = re.sub(r'href="(?![a-z][a-z0-9+.-]*:)([^"#]+)\.md(#[^"]*)?"',
                  lambda m: 'href="%s.html%s"' % (m.group(1), m.group(2) or ""), body)
    # The program's help window finds anchors by name, browsers by id.
    body = re.sub(r'<a id="([^"]+)"></a>', r'<a id="\1" name="\1"></a>', body)
    heading = re.search(r"<h1[^>]*>(.*?)</h1>", body, re.S)
    title = html.unescape(re.sub(r"<[^>]+>", "", heading.group(1))).strip() if heading else "tolvarin"
    lang = "en" if "/en/" in source.replace("\\", "/") else "de"
    page = ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n'
            '<link rel="stylesheet" href="../manual.css">\n</head>\n<body>\n%s</body>\n</html>\n'
            % (lang, html.escape(title), body))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
