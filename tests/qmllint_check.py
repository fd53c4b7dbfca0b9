#!/usr/bin/env python3
"""Lints the app's QML with Qt's own qmllint target and fails on any warning left.

usage: qmllint_check.py BUILD_DIR LINT_TARGET JSON_FILE
"""
import json
import os
import re
import subprocess
import sys

# Warnings qmllint of Qt 6.4 gives for sound code (later versions understand these).
FALSE_ALARMS = [
    # Lists of object pointers are sequence types since 6.5; 6.4 does not know them.
    r'^Type "QList<\w+\*>" of property "\w+" not found',
    r'^No type found for property "player_buttons"',
    # QImage is not a QML value type in 6.4, so neither is a property that holds one.
    r'^Type "QImage" of property "\w+" not found',
    r'^No type found for property "image"',
    # Qt.size() gives a QSizeF; QML converts it to the QSize a texture size takes.
    r'^Cannot assign binding of type QSizeF to QSize',
    # Deliberate: a tile's implicit size follows its content, so the content is made at once.
    r'^Cannot defer property assignment to "contentItem"',
]

# Files rewritten on another branch at the moment: their warnings are listed, not counted.
# Remove an entry once the file lints clean.
EXCLUDED_FILES = [
    "src/panel/CommanderGlyph.qml",
    "src/panel/CommanderRow.qml",
    "src/panel/HealthLabel.qml",
    "src/panel/HistoryButton.qml",
    "src/panel/PanelBackdrop.qml",
    "src/panel/PlayerGameView.qml",
    "src/panel/StepButton.qml",
]


def main():
    build_dir, target, json_file = sys.argv[1:4]
    if os.path.exists(json_file):
        os.remove(json_file)
    # The target fails when qmllint warns; the JSON says what about.
    subprocess.run(["cmake", "--build", build_dir, "--target", target],
                   stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    if not os.path.exists(json_file):
        print(f"qmllint wrote no report ({json_file}); build the target to see why")
        return 1
    with open(json_file, encoding="utf-8") as f:
        report = json.load(f)
    alarms = [re.compile(p) for p in FALSE_ALARMS]
    failures = 0
    excluded = 0
    for entry in report["files"]:
        name = entry["filename"]
        relative = re.sub(r"^.*?/(src/)", r"\1", name)
        for warning in entry["warnings"]:
            if warning["type"] == "info":
                continue
            message = warning["message"]
            if any(a.search(message) for a in alarms):
                continue
            where = f'{relative}:{warning.get("line", "?")}:{warning.get("column", "?")}'
            if relative in EXCLUDED_FILES:
                excluded += 1
                print(f"(excluded) {where}: {message}")
                continue
            failures += 1
            print(f"{where}: {message}")
    if excluded:
        print(f"{excluded} warnings in excluded files")
    print(f"{failures} warnings")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
