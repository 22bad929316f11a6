"""The outline that scores and recipes share: a heading at the margin, with indented lines under it."""

import re


def read_blocks(path):
    """Each heading's words, with the lines under it. " # " or a leading "#" starts a comment."""
    blocks = []
    for line in path.read_text().splitlines():
        line = re.sub(r"(^|\s)#.*", "", line)
        if not line.strip():
            continue
        if line[0].isspace():
            blocks[-1][1].append(line.strip())
        else:
            blocks.append((line.split(), []))
    return blocks


def options(words):
    """Words of the form name=value as keyword arguments; a value that is a number becomes one."""
    pairs = (word.split("=") for word in words)
    return {name: float(value) if re.fullmatch(r"-?[\d.]+", value) else value for name, value in pairs}
