#!/usr/bin/env python3
"""The inputs and the cases of tools/compare_outputs.sh.

  compare_outputs.py INPUT_DIR REPO_DIR SHARED_DIR > CASES

Writes the generated inputs (random rooms and projects of a fixed seed, broken documents)
into INPUT_DIR and prints one case a line: a name, a tab, and a shell command in which
`dvor` runs the program under comparison. The names of the inputs hold no blanks.
"""

import json
import math
import os
import random
import shutil
import sys

SEED = 35
inputs, repo, shared = sys.argv[1:4]
rng = random.Random(SEED)
cases = []


def case(name, command):
    cases.append((name, command))


def write(name, text, mode="w"):
    with open(os.path.join(inputs, name), mode) as f:
        f.write(text)
    return "in/" + name


def write_json(name, doc):
    return write(name, json.dumps(doc, ensure_ascii=False, indent=1))


def r1(lo, hi):
    return round(rng.uniform(lo, hi), 1)


def r2(lo, hi):
    return round(rng.uniform(lo, hi), 2)


# --- random rooms ------------------------------------------------------------------------

def random_facade(n):
    wall_w = r1(2, 12)
    wall_h = r1(2.5, 4.5)
    count = rng.choice([0, 1, 1, 2, 3, 4])
    glass_w = r1(0.6, 2.0)
    glass_h = r1(0.6, 2.0)
    # The windows stay inside their wall.
    while count * glass_w * glass_h > 0.9 * wall_w * wall_h and count > 0:
        count -= 1
    thickness = 0.0 if (count > 0 and rng.random() < 0.1) else r2(0.1, 0.6)
    slope = rng.choice([90, 90, 90, 90, 0, 30, 45, 180])
    el = {"Kind": "facade", "FacadeName": "Fasada %d" % n, "Azimuth": rng.choice(
        [0, 45, 90, 135, 180, 225, 270, 315, r1(0, 360)]), "Slope": slope,
        "WindowCount": count, "GlassWidth": glass_w, "GlassHeight": glass_h,
        "ShadingCoef": r2(0.1, 1.0), "WindowU": r1(0.8, 5.0),
        "Thickness": thickness, "Absorptivity": r2(0.2, 0.9), "WallU": r2(0.15, 2.5),
        "WallWidth": wall_w, "WallHeight": wall_h}
    if rng.random() < 0.4:
        el.update({"ShadeDistH": r1(0, 0.5), "ShadeDepthH": r1(0, 1.5)})
    if rng.random() < 0.3:
        el.update({"ShadeDistV": r1(0, 0.5), "ShadeDepthV": r1(0, 1.0)})
    if rng.random() < 0.3:
        el.update({"FrameWidthH": r2(0, 0.2), "FrameWidthV": r2(0, 0.2)})
    if count == 0 and thickness == 0.0:
        el["Thickness"] = 0.3
    return el


def random_inner(n):
    return {"Kind": "inner", "FacadeName": "Vnitrni %d" % n, "WallU": r2(0.3, 3.0),
            "TempBehind": r1(-5, 30), "WallWidth": r1(2, 10), "WallHeight": r1(2.5, 4)}


def hours():
    a = rng.randint(1, 20)
    return a, rng.randint(a, 24)


def random_room(name):
    f, t = hours()
    room = {"JobName": "Nahodna budova", "JobNumber": "2027/%03d" % rng.randint(1, 999),
            "RoomName": name, "Month": rng.randint(1, 12), "IndoorTemp": r1(20, 28),
            "OperFrom": f, "OperTo": t, "Overshoot": rng.randint(0, 4),
            "SurroundMass": rng.choice([0, 0, r1(1000, 60000)]),
            "Persons": rng.choice([0, rng.randint(1, 30)]),
            "LightPower": rng.choice([0, r1(50, 3000)]),
            "TechLoad": rng.choice([0, r1(50, 5000)])}
    if rng.random() < 0.3:
        room["IndoorRise"] = r1(-3, 3)
    if rng.random() < 0.3:
        room["Altitude"] = r1(0, 1500)
    if rng.random() < 0.3:
        room["CleanCorr"] = r2(0.6, 1.0)
    if rng.random() < 0.3:
        a, b = hours()
        room.update({"OtherText": "porada", "OtherLoad": r1(100, 3000), "OtherFrom": a,
                     "OtherTo": b})
    if rng.random() < 0.3:
        a, b = hours()
        room.update({"PersonsFrom": a, "PersonsTo": b})
    if rng.random() < 0.2:
        room.update({"LightSimult": r2(0.3, 1), "LightResidual": r2(0.3, 1)})
    if rng.random() < 0.6:
        room["FloorArea"] = r1(8, 200)
    if rng.random() < 0.4:
        room.update({"OutdoorAirPerPerson": r1(20, 60), "Infiltration": r1(0, 200),
                     "IndoorRH": r1(30, 60), "MoistureLoad": r1(0, 500)})
    elements = [random_facade(1)]
    for n in range(2, rng.randint(1, 7) + 1):
        elements.append(random_inner(n) if rng.random() < 0.3 else random_facade(n))
    room["Elements"] = elements
    return room


def project(rooms, parameters=None, variants=None, systems=None):
    doc = {"format": "dvor35-project", "version": 1}
    if parameters is not None:
        doc["parameters"] = parameters
    doc["rooms"] = rooms
    if systems is not None:
        doc["systems"] = systems
    if variants is not None:
        doc["variants"] = variants
    return doc


VARIANTS = [
    {"name": "Solarni sklo", "changes": [{"rooms": "*", "kind": "facade",
                                          "azimuth": [90, 270],
                                          "set": {"ShadingCoef": 0.35, "WindowU": 1.1}}]},
    {"name": "LED", "changes": [{"rooms": "*", "kind": "room",
                                 "scale": {"LightPower": 0.6}}]},
    {"name": "Markyzy", "changes": [{"rooms": "*", "kind": "facade",
                                     "add": {"ShadingCoef": {"by": -0.1, "min": 0.1},
                                             "ShadeDepthH": 0.5}}]},
]

single_rooms = []
for i in range(12):
    single_rooms.append(write_json("room-%02d.json" % i, project([random_room("R%d" % i)])))

projects = []
for i in range(6):
    n = rng.randint(3, 25)
    rooms = [random_room("%d.%02d" % (1 + r // 10, r % 10 + 1)) for r in range(n)]
    params = None
    if i % 2 == 1:
        params = {"Pollution": [r1(1, 9) for _ in range(12)], "PageLength": rng.randint(45, 100),
                  "Options": rng.randint(0, 3), "Author": "Ing. Nahodny"}
        if i == 3:
            params.update({"OutdoorMoisture": 11.5, "SupplyTempDifference": 6})
    systems = None
    if i >= 2:
        names = [r["RoomName"] for r in rooms]
        systems = [{"name": "VZT 1", "rooms": names[: n // 2]}, {"name": "VZT 2", "rooms": "*"}]
        if i == 4:
            systems = [{"name": "VZT 1", "rooms": names[:2]}]
    variants = VARIANTS if i in (1, 2, 5) else None
    projects.append(write_json("project-%d.json" % i, project(rooms, params, variants, systems)))

# --- the given inputs ---------------------------------------------------------------------

given = []
fixtures = os.path.join(shared, "fixtures")
if os.path.isdir(fixtures):
    for f in sorted(os.listdir(fixtures)):
        if f.endswith(".json"):
            shutil.copy(os.path.join(fixtures, f), os.path.join(inputs, "fixture-" + f))
            given.append("in/fixture-" + f)

doc = open(os.path.join(repo, "docs/project.md"), encoding="utf-8").read()
begin = doc.find("```json\n") + len("```json\n")
docs_example = write("docs-example.json", doc[begin:doc.find("```", begin)])
given.append(docs_example)
docs_variants = json.loads(doc[begin:doc.find("```", begin)])
docs_variants["variants"] = VARIANTS[:2]
given_variants = write_json("docs-variants.json", docs_variants)

dat = os.path.join(repo, "fuzz/corpus/inputfile_fuzz/default.dat")
cfg = os.path.join(repo, "fuzz/corpus/inputfile_fuzz/default.cfg")
shutil.copy(dat, os.path.join(inputs, "ROOM.DAT"))
shutil.copy(cfg, os.path.join(inputs, "ROOM.CFG"))
# Damaged room files: every byte of a record read as another value in turn.
raw = open(dat, "rb").read()
damaged = []
for i in range(8):
    b = bytearray(raw)
    for _ in range(1 + i % 3):
        b[rng.randrange(len(b))] = rng.randrange(256)
    damaged.append(write("damaged-%d.DAT" % i, bytes(b), "wb"))
damaged.append(write("short.DAT", raw[:100], "wb"))
damaged.append(write("empty.DAT", b"", "wb"))

# --- random rooms by their files -----------------------------------------------------------

def real6(value):
    """The 6-byte real nearest to value: an exponent byte biased by 129, 39 fraction bits
    least significant byte first, the sign in the top bit of the last byte."""
    if value == 0:
        return bytes(6)
    m, e = math.frexp(abs(value))
    q = round(m * 2 ** 40)
    if q == 2 ** 40:
        q //= 2
        e += 1
    f = q - 2 ** 39
    b = bytearray([e - 1 + 129]) + bytearray(f.to_bytes(5, "little"))
    if value < 0:
        b[5] |= 0x80
    return bytes(b)


def lstring(text, n):
    data = text.encode("cp852")[:n]
    return bytes([len(data)]) + data + bytes(n - len(data))


def int32(value):
    return int(value).to_bytes(4, "little", signed=True)


# The room file's record: its fields in their order with their defaults.
DAT_FIELDS = [
    ("JobName", "s60", ""), ("JobNumber", "s20", ""), ("RoomName", "s20", ""), ("Month", "i", 6),
    ("IndoorTemp", "r", 26), ("IndoorRise", "r", 0), ("OperFrom", "i", 8), ("OperTo", "i", 18),
    ("Altitude", "r", 200), ("CleanCorr", "r", 0.85), ("SurroundMass", "r", 0),
    ("Overshoot", "i", 1), ("FacadeName", "s30", ""), ("Azimuth", "r", 180), ("Slope", "r", 90),
    ("WindowCount", "i", 1), ("ShadingCoef", "r", 0.6), ("WindowU", "r", 3.2),
    ("GlassWidth", "r", 1), ("GlassHeight", "r", 1), ("ShadeDistH", "r", 0),
    ("ShadeDistV", "r", 0), ("ShadeDepthH", "r", 0), ("ShadeDepthV", "r", 0),
    ("FrameWidthH", "r", 0.05), ("FrameWidthV", "r", 0.05), ("Thickness", "r", 0.1),
    ("Absorptivity", "r", 0.5), ("WallU", "r", 0.5), ("WallWidth", "r", 2), ("WallHeight", "r", 3),
    ("Persons", "r", 0), ("PersonsFrom", "i", None), ("PersonsTo", "i", None),
    ("LightPower", "r", 0), ("LightSimult", "r", 1), ("LightResidual", "r", 1),
    ("LightFrom", "i", None), ("LightTo", "i", None), ("TechLoad", "r", 0),
    ("TechFrom", "i", None), ("TechTo", "i", None), ("OtherText", "s40", ""),
    ("OtherLoad", "r", 0), ("OtherFrom", "i", None), ("OtherTo", "i", None),
]


def dat_record(room, facade):
    fields = dict(room)
    fields.update(facade)
    out = b""
    for name, kind, default in DAT_FIELDS:
        value = fields.get(name, default)
        if value is None:  # a load period without hours of its own: the operating time
            value = fields.get("OperFrom", 8) if name.endswith("From") else fields.get("OperTo", 18)
        if kind.startswith("s"):
            out += lstring(value, int(kind[1:]))
        elif kind == "i":
            out += int32(value)
        else:
            out += real6(value)
    assert len(out) == 395
    return out


dat_rooms = []
for i in range(10):
    room = random_room("D%d" % i)
    room.pop("FloorArea", None)
    elements = [e for e in room.pop("Elements") if e["Kind"] == "facade"]
    files = [write("random-%d.DAT" % i, dat_record(room, elements[0]), "wb")]
    for n, e in enumerate(elements[1:]):
        files.append(write("random-%d-%d.DAT" % (i, n + 1), dat_record({}, e), "wb"))
    if i % 3 == 0:
        files.append("--inner %s,%s,%s,%s" % (r2(0.3, 3), r1(-5, 30), r1(2, 8), r1(2.5, 4)))
    dat_rooms.append(" ".join(files))

# --- the single room by its files -----------------------------------------------------------

dat_lines = {
    "dat": "in/ROOM.DAT",
    "dat-cfg": "--config in/ROOM.CFG in/ROOM.DAT",
    "dat-items": "in/ROOM.DAT in/ROOM.DAT --inner 1.5,28,4,3 --inner 0.8,-5,3,2.8",
}
for i, files in enumerate(dat_rooms):
    dat_lines["random-dat-%d" % i] = files
# The rooms of the fixtures and of the documented example by their files, so that their
# reports run with --explain too: the first facade in the room's file, the other facades in
# files of their own, the inner walls as --inner.
for path in given:
    doc_rooms = json.load(open(os.path.join(inputs, os.path.basename(path))))["rooms"]
    for r, room in enumerate(doc_rooms):
        room = dict(room)
        room.pop("FloorArea", None)
        elements = room.pop("Elements")
        for key in [k for k in room if k not in dict((f[0], 0) for f in DAT_FIELDS)]:
            room.pop(key)
        key = "%s-%d" % (os.path.basename(path)[:-5], r)
        files = []
        for n, e in enumerate(elements):
            if e["Kind"] == "inner":
                first = elements[0]
                files.append("--inner %s,%s,%s,%s" % (
                    e.get("WallU", 1.8), e.get("TempBehind", 28),
                    e.get("WallWidth", first.get("WallWidth", 2)),
                    e.get("WallHeight", first.get("WallHeight", 3))))
            else:
                e = {k: v for k, v in e.items() if k != "Kind"}
                files.append(write("%s-%d.DAT" % (key, n), dat_record(room if n == 0 else {}, e),
                                   "wb"))
        dat_lines["given-dat-" + key] = " ".join(files)
for key, files in dat_lines.items():
    for report in ("room", "facades", "all"):
        for fmt in ("report", "json", "csv"):
            case("%s-%s-%s" % (key, report, fmt),
                 "dvor --batch --report %s --format %s %s" % (report, fmt, files))
            case("%s-%s-%s-o" % (key, report, fmt),
                 "dvor --batch --report %s --format %s -o out %s" % (report, fmt, files))
        case("%s-%s-explain" % (key, report), "dvor --batch --report %s --explain %s" % (report, files))
        case("%s-%s-json-explain" % (key, report),
             "dvor --batch --report %s --format json --explain %s" % (report, files))
        case("%s-%s-csv-cs" % (key, report),
             "dvor --batch --report %s --format csv --csv cs %s" % (report, files))
        case("%s-%s-pdf" % (key, report),
             "dvor --batch --report %s --format pdf -o out.pdf %s" % (report, files))
    for chart in ("room", "facade 1", "facade 2", "months"):
        for fmt in ("svg", "png", "pdf"):
            case("%s-chart-%s-%s" % (key, chart.replace(" ", ""), fmt),
                 "dvor --batch --chart %s --format %s -o out.%s %s" % (chart, fmt, fmt, files))
    case("%s-chart-png-size" % key, "dvor --batch --chart room --format png --size 640x400 -o out.png %s" % files)
    case("%s-to-project" % key, "dvor --batch --to-project -o out.json %s" % files)
    case("%s-to-project-stdout" % key, "dvor --batch --to-project %s" % files)
    case("%s-advise" % key, "dvor --batch --advise %s" % files)
    for fmt in ("json", "csv"):
        case("%s-advise-%s" % (key, fmt), "dvor --batch --advise --format %s %s" % (fmt, files))
for i, d in enumerate(damaged):
    case("damaged-dat-%d" % i, "dvor --batch %s" % d)
    case("damaged-dat-%d-json" % i, "dvor --batch --format json %s" % d)
    case("damaged-dat-%d-to-project" % i, "dvor --batch --to-project %s" % d)

# --- projects -------------------------------------------------------------------------------

REPORTS = ("room", "facades", "all", "months", "building", "air", "systems", "project",
           "schedule")
FORMATS = ("report", "json", "csv", "pdf")


def project_cases(key, path, threads=("",), wide=True):
    for report in REPORTS:
        for fmt in FORMATS:
            out = "-o out.pdf" if fmt == "pdf" else ""
            for t in threads:
                th = "--threads %s" % t if t else ""
                case("%s-%s-%s%s" % (key, report, fmt, "-t" + t if t else ""),
                     "dvor --batch --project %s --report %s --format %s %s %s"
                     % (path, report, fmt, th, out))
        if wide:
            case("%s-%s-csv-cs" % (key, report),
                 "dvor --batch --project %s --report %s --format csv --csv cs" % (path, report))
            case("%s-%s-months-all" % (key, report),
                 "dvor --batch --project %s --report %s --months all" % (path, report))
            case("%s-%s-months-json" % (key, report),
                 "dvor --batch --project %s --report %s --months 1,4-6,9 --format json" % (path, report))
    case("%s-pdf-default" % key, "dvor --batch --project %s --format pdf -o out.pdf" % path)
    case("%s-pdf-author" % key,
         "dvor --batch --project %s --format pdf --author Ing.Zkusebni --months 6-8 -o out.pdf" % path)
    case("%s-explain" % key, "dvor --batch --project %s --explain" % path)
    case("%s-explain-json" % key, "dvor --batch --project %s --explain --format json" % path)
    for chart in ("months", "building"):
        for fmt in ("svg", "png", "pdf"):
            case("%s-chart-%s-%s" % (key, chart, fmt),
                 "dvor --batch --project %s --chart %s --format %s -o out.%s" % (path, chart, fmt, fmt))
    for fmt in ("report", "json", "csv"):
        for t in threads:
            th = "--threads %s" % t if t else ""
            case("%s-advise-%s%s" % (key, fmt, "-t" + t if t else ""),
                 "dvor --batch --project %s --advise --format %s %s" % (path, fmt, th))
            case("%s-variants-%s%s" % (key, fmt, "-t" + t if t else ""),
                 "dvor --batch --project %s --variants --format %s %s" % (path, fmt, th))
    case("%s-variants-pdf" % key, "dvor --batch --project %s --variants --format pdf -o out.pdf" % path)
    case("%s-variants-named" % key, "dvor --batch --project %s --variants LED Nic --months 7" % path)
    case("%s-variants-one" % key, "dvor --batch --project %s --variants LED --months 6-8 --format json" % path)
    case("%s-advise-months" % key, "dvor --batch --project %s --advise --months 7" % path)


def shard_cases(key, path, rooms, threads):
    if rooms < 2:
        return
    cut = rooms // 2
    for t in threads:
        th = "--threads %s" % t if t else ""
        shard = ("dvor --batch --project %s --months all --report building --format json %s" % (path, th))
        make = ("%s --rooms 1-%d -o s1.json; %s --rooms %d-%d -o s2.json"
                % (shard, cut, shard, cut + 1, rooms))
        for fmt in ("report", "json", "csv"):
            case("%s-merge-%s%s" % (key, fmt, "-t" + t if t else ""),
                 "%s; dvor --batch --merge-building s2.json s1.json --format %s" % (make, fmt))
        case("%s-merge-pdf%s" % (key, "-t" + t if t else ""),
             "%s; dvor --batch --merge-building s1.json s2.json --format pdf -o out.pdf" % make)
        for chart in ("months", "building"):
            case("%s-merge-chart-%s%s" % (key, chart, "-t" + t if t else ""),
                 "%s; dvor --batch --merge-building s1.json s2.json --chart %s --format svg -o out.svg"
                 % (make, chart))
        sys_shard = ("dvor --batch --project %s --report systems --format json %s" % (path, th))
        case("%s-merge-systems%s" % (key, "-t" + t if t else ""),
             "%s --rooms 1-%d -o s1.json; %s --rooms %d-%d -o s2.json; "
             "dvor --batch --merge-building s1.json s2.json --report systems --format json; "
             "dvor --batch --merge-building s1.json s2.json --report systems --format csv"
             % (sys_shard, cut, sys_shard, cut + 1, rooms))
    case("%s-merge-missing" % key, "dvor --batch --project %s --report building --format json "
         "--rooms 1-%d -o s1.json; dvor --batch --merge-building s1.json" % (path, cut))
    case("%s-merge-twice" % key, "dvor --batch --project %s --report building --format json "
         "--rooms 1-%d -o s1.json; dvor --batch --merge-building s1.json s1.json" % (path, cut))
    case("%s-rooms-range" % key, "dvor --batch --project %s --rooms 2-%d --format json" % (path, rooms))


for path in given + [given_variants]:
    key = os.path.basename(path)[:-5]
    project_cases(key, path)
    rooms = len(json.load(open(os.path.join(inputs, os.path.basename(path))))["rooms"])
    shard_cases(key, path, rooms, ("1", ""))
for i, path in enumerate(single_rooms):
    project_cases("random-room-%d" % i, path, wide=(i < 4))
for i, path in enumerate(projects):
    key = "random-project-%d" % i
    rooms = len(json.load(open(os.path.join(inputs, os.path.basename(path))))["rooms"])
    project_cases(key, path, threads=("1", "3", ""), wide=(i < 3))
    shard_cases(key, path, rooms, ("1", "3", ""))

# --- refused inputs -------------------------------------------------------------------------

good = json.loads(doc[begin:doc.find("```", begin)])
text = json.dumps(good, indent=1)
broken = {
    "trailing-comma": text.replace('"Overshoot": 2', '"Overshoot": 2,}', 1),
    "decimal-comma": text.replace('"Persons": 4', '"Persons": 1,2', 1),
    "bare-word": text.replace('"rooms"', 'rooms', 1),
    "huge-number": text.replace('"Persons": 4', '"Persons": 1e400', 1),
    "deep": '{"format": ' + "[" * 40 + "]" * 40 + "}",
    "cut": text[: len(text) // 2],
    "not-utf8": text.replace("Jih", "J\udcffh", 1),
    "empty": "",
    "nul": text.replace("Jih", "J\\u0000h", 1),
}
for name, t in broken.items():
    if name == "not-utf8":
        write("broken-%s.json" % name, t.encode("utf-8", "surrogateescape"), "wb")
    else:
        write("broken-%s.json" % name, t)


def changed(fn):
    d = json.loads(json.dumps(good))
    fn(d)
    return d


faulty = {
    "no-format": changed(lambda d: d.pop("format")),
    "version-2": changed(lambda d: d.update(version=2)),
    "unknown-field": changed(lambda d: d["rooms"][0].update(Colour=1)),
    "near-field": changed(lambda d: d["rooms"][0]["Elements"][0].update(Azimth=1)),
    "azimuth-400": changed(lambda d: d["rooms"][0]["Elements"][0].update(Azimuth=400)),
    "month-7.5": changed(lambda d: d["rooms"][0].update(Month=7.5)),
    "month-big": changed(lambda d: d["rooms"][0].update(Month=18446744073709551615)),
    "oper-reversed": changed(lambda d: d["rooms"][0].update(OperFrom=18, OperTo=8)),
    "long-name": changed(lambda d: d["rooms"][0].update(RoomName="x" * 21)),
    "euro": changed(lambda d: d["rooms"][0].update(RoomName="5 \u20ac")),
    "control": changed(lambda d: d["rooms"][0].update(RoomName="a\tb")),
    "inner-first": changed(lambda d: d["rooms"][0]["Elements"].reverse()),
    "nothing": changed(lambda d: d["rooms"][0]["Elements"][0].update(WindowCount=0, Thickness=0)),
    "no-rooms": changed(lambda d: d.update(rooms=[])),
    "wrong-type": changed(lambda d: d["rooms"][0].update(Persons="4")),
    "windows-past-wall": changed(lambda d: d["rooms"][0]["Elements"][0].update(
        WindowCount=9, GlassWidth=2, GlassHeight=2, WallWidth=4, WallHeight=3)),
    "floor-area-0": changed(lambda d: d["rooms"][0].update(FloorArea=0)),
    "pollution-11": changed(lambda d: d["parameters"].update(Pollution=[1] * 11)),
    "variant-unknown-room": changed(lambda d: d.update(variants=[{"name": "A", "changes": [
        {"rooms": ["9.99"], "kind": "room", "set": {"Persons": 2}}]}])),
    "variant-nothing": changed(lambda d: d.update(variants=[{"name": "A", "changes": [
        {"rooms": "*", "kind": "facade", "azimuth": [0, 10], "set": {"WindowU": 2}}]}])),
    "variant-scale-out": changed(lambda d: d.update(variants=[{"name": "A", "changes": [
        {"rooms": "*", "kind": "room", "scale": {"LightPower": 1e9}}]}])),
    "variant-twice": changed(lambda d: d.update(variants=[VARIANTS[1], VARIANTS[1]])),
    "variant-windows": changed(lambda d: d.update(variants=[{"name": "A", "changes": [
        {"rooms": "*", "kind": "facade", "set": {"WindowCount": 40}}]}])),
    "system-unknown": changed(lambda d: d.update(systems=[{"name": "S", "rooms": ["x"]}])),
}
for name, d in faulty.items():
    write_json("faulty-%s.json" % name, d)
write("duplicate-key.json", text.replace('"Month": 7', '"Month": 7, "Month": 8', 1))
for name in list(broken) + ["faulty-" + n for n in faulty] + ["duplicate-key"]:
    path = "in/%s.json" % (name if name.startswith(("faulty-", "duplicate")) else "broken-" + name)
    case("refused-%s" % name, "dvor --batch --project %s" % path)
    case("refused-%s-variants" % name, "dvor --batch --project %s --variants --format json" % path)
case("refused-gbxml-as-project", "dvor --batch --project in/broken-empty.json --report project --format pdf -o out.pdf")

options = [
    "", "--batch", "--frobnicate", "--batch --frobnicate in/ROOM.DAT", "--version", "--help",
    "--batch --format xml in/ROOM.DAT", "--batch --report nothing in/ROOM.DAT",
    "--batch --format pdf in/ROOM.DAT", "--batch --chart room in/ROOM.DAT",
    "--batch --chart facade 9 --format svg -o out.svg in/ROOM.DAT",
    "--batch --size 0x0 --chart room --format png -o out.png in/ROOM.DAT",
    "--batch --inner 1,2 in/ROOM.DAT", "--batch in/missing.DAT", "--batch -o",
    "--batch -o no/such/dir/out.txt in/ROOM.DAT", "--batch --config in/missing.CFG in/ROOM.DAT",
    "--batch --csv en --format csv in/ROOM.DAT", "--batch --explain --format csv in/ROOM.DAT",
    "--batch --project %s --threads 0" % docs_example,
    "--batch --project %s --threads x" % docs_example,
    "--batch --project %s --rooms 2-1" % docs_example,
    "--batch --project %s --rooms 5" % docs_example,
    "--batch --project %s --months 13" % docs_example,
    "--batch --project %s --months 3-1" % docs_example,
    "--batch --project %s --months ''" % docs_example,
    "--batch --project %s --variants" % docs_example,
    "--batch --project %s --report schedule --format report" % docs_example,
    "--batch --project %s --format pdf" % docs_example,
    "--batch --project in/missing.json",
    "--batch --project %s in/ROOM.DAT" % docs_example,
    "--batch --merge-building", "--batch --merge-building in/missing.json",
    "--batch --merge-building %s" % docs_example,
    "--batch --import-gbxml in/missing.xml",
    "--batch --import-gbxml %s" % docs_example,
    "--batch --to-project",
    "--batch --project %s --author %s --format pdf -o out.pdf" % (docs_example, "A" * 61),
]
for i, o in enumerate(options):
    case("option-%02d" % i, "dvor %s" % o)
case("bad-epoch", "SOURCE_DATE_EPOCH=x dvor --batch --project %s --format pdf -o out.pdf" % docs_example)
case("empty-epoch", "SOURCE_DATE_EPOCH= dvor --batch --project %s --format pdf -o out.pdf" % docs_example)
case("other-epoch", "SOURCE_DATE_EPOCH=253402300799 dvor --batch --project %s --format pdf -o out.pdf" % docs_example)
case("vorkan-cfg", "cp in/ROOM.CFG VORKAN.CFG; dvor --batch in/ROOM.DAT; dvor --batch --project %s" % docs_example)
case("overwrite-output", "echo old > out; dvor --batch -o out in/ROOM.DAT; dvor --batch -o out in/missing.DAT")

# --- gbXML ----------------------------------------------------------------------------------

gbxml = os.path.join(shared, "gbxml")
xmls = []
if os.path.isdir(gbxml):
    xmls += [os.path.join(gbxml, f) for f in sorted(os.listdir(gbxml)) if f.endswith(".xml")]
else:
    print("no %s: the gbXML imports are left out" % gbxml, file=sys.stderr)
xmls.append(os.path.join(repo, "tests/files/data/gbxml/ThreeAndOneWindows.xml"))
corpus = os.path.join(repo, "fuzz/corpus/gbxml_fuzz")
xmls += [os.path.join(corpus, f) for f in sorted(os.listdir(corpus)) if f.endswith(".xml")]
for x in xmls:
    name = os.path.basename(x)[:-4]
    local = write("gb-" + os.path.basename(x), open(x, "rb").read(), "wb")
    case("gbxml-%s" % name, "dvor --batch --import-gbxml %s -o p.json; "
         "dvor --batch --project p.json --report building --format json --threads 3" % local)
    case("gbxml-%s-json" % name, "dvor --batch --import-gbxml %s --format json -o p.json "
         "--summary s.txt --summary-detail" % local)
    case("gbxml-%s-options" % name, "dvor --batch --import-gbxml %s --month 6 --hours 7-17 "
         "--behind 30 --plenum-temperature 29 --frame 0.1 --thickness 0.25 --overshoot 2 "
         "--no-mass --no-shades --keep-small" % local)

for name, command in cases:
    assert "\t" not in command and "\n" not in command
    print("%s\t%s" % (name, command))
