#!/usr/bin/env python3
"""Turns a manual page source (res/man/*.md) into roff.

The source is a small subset of Markdown:
  % NAME SECTION          first line: the page's name and section
  # HEADING               a section
  `term` *arg*            a block's first line that starts with ` opens an item (.TP) ...
  : text                  ... whose text follows on lines starting with ": "
  empty line              a new paragraph
Inline: **bold**, *italic*, `literal` (bold; it may run on to the next line).

usage: manpage.py SOURCE OUTPUT VERSION
"""
import re
import sys


def escape(text, minus=False):
    text = text.replace("\\", "\\e")
    # Options and names get real minus signs, words keep their hyphens.
    return text.replace("-", "\\-") if minus else text.replace(" - ", " \\- ")


def inline(text):
    out = []
    pos = 0
    pattern = re.compile(r"\*\*(.+?)\*\*|`(.+?)`|\*(.+?)\*")
    for m in pattern.finditer(text):
        out.append(escape(text[pos:m.start()]))
        bold = m.group(1) if m.group(1) is not None else m.group(2)
        if bold is not None:
            out.append("\\fB" + escape(bold, True) + "\\fR")
        else:
            out.append("\\fI" + escape(m.group(3), True) + "\\fR")
        pos = m.end()
    out.append(escape(text[pos:]))
    line = "".join(out)
    # roff takes a line that starts with a dot or a quote as a request
    return "\\&" + line if line[:1] in (".", "'") else line


def joined(lines):
    """The lines with a `literal` that runs on to the next line made one line."""
    out = []
    for raw in lines:
        line = raw.rstrip()
        if out and out[-1].count("`") % 2 == 1 and line:
            out[-1] += " " + (line[2:] if line.startswith(": ") else line)
        else:
            out.append(line)
    return out


def convert(lines, version, source="res/man"):
    head = re.fullmatch(r"% (\S+) (\d)", lines[0])
    if not head:
        raise SystemExit("first line must be '% NAME SECTION'")
    name, section = head.groups()
    out = ['.\\" Generated from %s; do not edit.' % source,
           '.TH "%s" "%s" "" "%s %s" "Tolvarin"' % (name.upper(), section, name, version)]
    pending = False  # a paragraph break, written only before running text
    block_start = True  # only the first line of a block can open an item
    for line in joined(lines[1:]):
        if line.startswith("# "):
            out.append('.SH "%s"' % line[2:])
            pending = False
            block_start = True
        elif not line:
            pending = True
            block_start = True
        elif block_start and (line.startswith("`") or (line.startswith("*") and not line.startswith("**"))):
            out.append(".TP")
            out.append(inline(line))
            pending = False
            block_start = False
        else:
            # After an item's text, the next item may follow without an empty line.
            block_start = line.startswith(": ")
            if pending:
                out.append(".PP")
                pending = False
            out.append(inline(line[2:] if line.startswith(": ") else line))
    return "\n".join(out) + "\n"


def main():
    source, output, version = sys.argv[1:4]
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    with open(output, "w", encoding="utf-8") as f:
        # The page names its source as the tree does: res/man/... or res/man/en/...
        parts = source.replace("\\", "/").split("/")
        where = "/".join(parts[parts.index("res"):]) if "res" in parts else parts[-1]
        f.write(convert(lines, version, where))


if __name__ == "__main__":
    main()
