#!/usr/bin/env python3
"""Marklo's commands for the school's systems, run as a nightly job would run them, and their
files read back by readers that are not Marklo's: openpyxl for the workbook, Python's csv module
for Moodle's grade import and the OneRoster 1.2 gradebook, against the formats' published column
names. Each command's refusal of bad input leaves the database as it was.

Usage: exchange_files_test.py path/to/marklo path/to/fixtures"""
import csv
import datetime
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

import openpyxl

MARKLO, FIXTURES = sys.argv[1], sys.argv[2]
WORK = tempfile.mkdtemp(prefix="marklo-exchange-")
ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
ENV.update(HOME=WORK, XDG_DATA_HOME=WORK + "/data", XDG_CONFIG_HOME=WORK + "/config",
           LANGUAGE="en", LC_ALL="C.UTF-8", TZ="UTC")
ROOM = "Room 4"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def marklo(db, *args):
    done = subprocess.run([MARKLO, "--database", db, *args], env=ENV, capture_output=True,
                          text=True, timeout=120)
    return done.returncode, done.stdout + done.stderr


def succeeds(db, *args):
    code, output = marklo(db, *args)
    check(code == 0, f"{args} succeeds (exit {code}: {output.strip()})")
    return output


def dump(db):
    with sqlite3.connect(db) as connection:
        return "\n".join(connection.iterdump())


def refuses(db, args, says, output=None):
    before = dump(db)
    code, message = marklo(db, *args)
    check(code != 0, f"{args} is refused (exit {code})")
    check(says in message, f"{args} says {says!r} (said {message.strip()!r})")
    check(dump(db) == before, f"{args} leaves the database as it was")
    if output:
        check(not os.path.exists(output), f"{args} writes no {output}")


def add_rounds(db, rounds):
    """rounds: (name, mode, score, 'YYYY-MM-DD HH:MM')"""
    with sqlite3.connect(db) as connection:
        for name, mode, score, when in rounds:
            received = datetime.datetime.strptime(when, "%Y-%m-%d %H:%M").strftime(
                "%Y-%m-%dT%H:%M:%S.000Z")
            connection.execute(
                "INSERT INTO results (pupil_name, product, mode_line, score_line, time_text, mode,"
                " score, total, received_utc, sender, classroom) VALUES (?, 'Vumo Tallimo 2.2',"
                " 'mode line', 'score line', '9:41 AM', ?, ?, 10, ?, '10.0.0.7', ?)",
                (name, mode, score, received, ROOM))


def csv_rows(path):
    with open(path, newline="", encoding="utf-8-sig") as file:
        reader = csv.DictReader(file)
        return reader.fieldnames, list(reader)


ROUNDS = [("Aisha Rahman", 1, 6, "2026-11-02 09:00"), ("aisha rahman", 1, 9, "2026-11-20 09:00"),
          ("Aisha Rahman", 1, 3, "2026-12-01 09:00"), ("Aisha Rahman", 4, 8, "2026-12-01 09:05"),
          ("Ben Okafor", 1, 5, "2026-12-02 09:00"), ("Chloé Martin", 1, 7, "2026-12-02 09:00"),
          ("Zed", 4, 4, "2026-12-02 09:10")]

# --- Moodle: participants in, grades out ---------------------------------------------------
db = WORK + "/moodle.sqlite"
print(succeeds(db, "--classroom", ROOM, "--import-class-list",
               FIXTURES + "/moodle-participants.csv").strip())
print(succeeds(db, "--classroom", ROOM, "--import-class-list",
               FIXTURES + "/moodle-participants.csv").strip())
with sqlite3.connect(db) as connection:
    pupils = connection.execute("SELECT name, school_id, email FROM pupils ORDER BY id").fetchall()
check(pupils == [("Aisha Rahman", "S-1001", "aisha.rahman@school.example"),
                 ("Ben Okafor", "S-1002", ""), ("Chloé Martin", "", "chloe.martin@school.example")],
      f"importing twice keeps one entry per pupil with the school's id ({pupils})")
add_rounds(db, ROUNDS)

binary = WORK + "/picture.png"
with open(binary, "wb") as file:
    file.write(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
refuses(db, ["--classroom", ROOM, "--import-class-list", binary], "not a class list")
refuses(db, ["--classroom", ROOM, "--import-class-list", FIXTURES], "no manifest.csv")
refuses(db, ["--classroom", ROOM, "--export", "pdf", "--output", WORK + "/x.pdf"],
        "Unknown export format", WORK + "/x.pdf")
refuses(db, ["--classroom", ROOM, "--export", "moodle", "--grade", "median", "--output",
             WORK + "/x.csv"], "Unknown grade", WORK + "/x.csv")
refuses(db, ["--classroom", ROOM, "--export", "moodle", "--from", "2026-13-01", "--output",
             WORK + "/x.csv"], "not a day", WORK + "/x.csv")
refuses(db, ["--export-pupil", "Nobody", "--output", WORK + "/nobody.json"], "No pupil named",
        WORK + "/nobody.json")
refuses(db, ["--erase-pupil", "Nobody", "--yes"], "No pupil named")
refuses(db, ["--erase-pupil", "Aisha Rahman"], "Nothing was erased")
code, message = marklo(WORK + "/absent.sqlite", "--export", "csv", "--output", WORK + "/x.csv")
check(code != 0 and not os.path.exists(WORK + "/absent.sqlite"),
      "an export from a database that is not there makes none")

grades = WORK + "/moodle-grades.csv"
message = succeeds(db, "--classroom", ROOM, "--export", "moodle", "--grade", "best", "--output",
                   grades)
check("Chloé Martin (no school id)" in message and "Zed (not on the class list)" in message,
      f"the message names who was left out ({message.strip()})")
columns, rows = csv_rows(grades)
# Moodle's grade import maps a column to the user's "ID number" or "Email address".
check(columns[:2] == ["ID number", "Email address"], f"Moodle's user columns ({columns})")
modes = [c for c in columns[3:]]
check(modes == ["Vumo Tallimo: Simple Recognition", "Vumo Tallimo: Reduce Fractions"],
      f"one column per practice mode played ({modes})")
check([r["ID number"] for r in rows] == ["S-1001", "S-1002"],
      f"one row per pupil with a school id, nobody invented ({rows})")
check(rows[0][modes[0]] == "90.0" and rows[0][modes[1]] == "80.0" and rows[1][modes[1]] == "",
      f"the best score per mode in percent ({rows})")
succeeds(db, "--classroom", ROOM, "--export", "moodle", "--grade", "latest", "--from",
         "2026-11-15", "--to", "2026-11-30", "--output", grades)
columns, rows = csv_rows(grades)
check([(r["ID number"], r[columns[3]]) for r in rows] == [("S-1001", "90.0"), ("S-1002", "")],
      f"--from and --to keep the period's rounds only ({rows})")

# --- The workbook -----------------------------------------------------------------------------
workbook_path = WORK + "/class.xlsx"
succeeds(db, "--classroom", ROOM, "--export", "xlsx", "--output", workbook_path)
book = openpyxl.load_workbook(workbook_path)
check(book.sheetnames == ["Class", "Simple Recognition", "Reduce Fractions", "Class list"],
      f"a summary, a sheet per mode, the class list ({book.sheetnames})")
for sheet in book.worksheets:
    check(sheet.freeze_panes == "A2", f"{sheet.title}: the header row stays in view")
summary = {row[0]: row for row in book["Class"].iter_rows(min_row=2, values_only=True)}
header = [c.value for c in book["Class"][1]]
aisha = dict(zip(header, summary["Aisha Rahman"]))
check(aisha["Rounds"] == 4 and aisha["School id"] == "S-1001", f"Aisha's line ({aisha})")
check(aisha["Simple Recognition: average %"] == 60 and aisha["Simple Recognition: best %"] == 90
      and aisha["Simple Recognition: last %"] == 30, f"her figures as numbers ({aisha})")
check(aisha["Simple Recognition: struggling"] is False, f"struggling as a truth value ({aisha})")
check("Zed" in summary and summary["Zed"][1] is None, "a name on no list is in the summary")
rounds = list(book["Simple Recognition"].iter_rows(min_row=2, values_only=True))
check(len(rounds) == 5, f"every round of the mode ({len(rounds)})")
first = dict(zip([c.value for c in book["Simple Recognition"][1]], rounds[0]))
check(isinstance(first["Received"], datetime.datetime)
      and first["Received"] == datetime.datetime(2026, 11, 2, 9, 0), f"dates as dates ({first})")
check(isinstance(first["Score"], (int, float)) and first["Score"] == 6 and first["Percent"] == 60,
      f"scores as numbers ({first})")
class_list = list(book["Class list"].iter_rows(min_row=2, values_only=True))
check(class_list[0][:3] == ("Aisha Rahman", "S-1001", "aisha.rahman@school.example"),
      f"the class list with its ids ({class_list})")

# Today's CSV stays.
succeeds(db, "--classroom", ROOM, "--export", "csv", "--output", WORK + "/results.csv")
columns, rows = csv_rows(WORK + "/results.csv")
check(columns[0] == "Pupil" and len(rows) == len(ROUNDS), f"the results CSV ({columns})")

# --- A pupil's data, then the pupil erased ----------------------------------------------------
data_path = WORK + "/aisha.json"
succeeds(db, "--export-pupil", "AISHA RAHMAN", "--output", data_path)
with open(data_path, encoding="utf-8") as file:
    data = json.load(file)
check(len(data["results"]) == 4 and data["classLists"][0]["schoolId"] == "S-1001",
      f"the pupil's data holds every result and the class-list entry ({data})")
succeeds(db, "--erase-pupil", "Aisha Rahman", "--yes")
with sqlite3.connect(db) as connection:
    erasures = connection.execute("SELECT rows_removed FROM erasures").fetchall()
check("aisha" not in dump(db).lower(), "nothing in the database names the erased pupil")
for suffix in ("", "-wal"):
    if os.path.exists(db + suffix):
        with open(db + suffix, "rb") as file:
            check(b"Aisha" not in file.read(), f"the file {db + suffix} keeps no bytes of her name")
check(erasures == [(5,)], f"the erasure is noted as a count ({erasures})")

# --- OneRoster: a roster in, a gradebook out --------------------------------------------------
db = WORK + "/oneroster.sqlite"
succeeds(db, "--classroom", ROOM, "--import-class-list", FIXTURES + "/oneroster")
add_rounds(db, ROUNDS)
refuses(db, ["--classroom", "Room 9", "--import-class-list", FIXTURES + "/oneroster"],
        "several classes")
refuses(db, ["--classroom", ROOM, "--export", "oneroster", "--output", WORK + "/moodle-grades.csv"],
        "not a folder")
gradebook = WORK + "/gradebook"
message = succeeds(db, "--classroom", ROOM, "--export", "oneroster", "--grade", "average",
                   "--output", gradebook)
check("Zed (not on the class list)" in message, f"the message names who was left out ({message})")
columns, rows = csv_rows(gradebook + "/manifest.csv")
manifest = {r["propertyName"]: r["value"] for r in rows}
check(columns == ["propertyName", "value"] and manifest.get("oneroster.version") == "1.2"
      and manifest.get("file.lineItems") == "bulk" and manifest.get("file.results") == "bulk"
      and manifest.get("file.users") == "absent", f"the manifest ({manifest})")
columns, line_items = csv_rows(gradebook + "/lineItems.csv")
check(columns == ["sourcedId", "status", "dateLastModified", "title", "description", "assignDate",
                  "dueDate", "classSourcedId", "categorySourcedId", "gradingPeriodSourcedId",
                  "resultValueMin", "resultValueMax"], f"lineItems.csv's columns ({columns})")
check(len(line_items) == 2 and all(i["classSourcedId"] == "class-4b" for i in line_items),
      f"one line item per mode, in the roster's class ({line_items})")
columns, results = csv_rows(gradebook + "/results.csv")
for column in ["sourcedId", "lineItemSourcedId", "studentSourcedId", "scoreStatus", "score",
               "scoreDate"]:
    check(column in columns, f"results.csv has {column} ({columns})")
check(sorted((r["studentSourcedId"], r["score"]) for r in results)
      == [("u-aisha", "60.0"), ("u-aisha", "80.0"), ("u-ben", "50.0")],
      f"a result per pupil with an id and mode, the average in percent ({results})")
items = {i["sourcedId"] for i in line_items}
check(all(r["lineItemSourcedId"] in items and r["scoreStatus"] == "fully graded"
          and datetime.date.fromisoformat(r["scoreDate"]) for r in results),
      "every result names a line item, is graded and dated")
check(len({r["sourcedId"] for r in results}) == len(results), "the results' ids are unique")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all checks passed")
