#!/bin/sh
# Peak memory (maximum resident set) and wall time of importing large generated buildings:
# 200,000 spaces each with a wall and a window (a project of about 160 MB, written compact to
# its file), and 1,500,000 bare spaces, whose project would pass the 1 GB a project file may be
# and is refused with exit 2. The project is written as it forms, so the peak is the import's
# own rooms, not its text beside them. Needs GNU time (/usr/bin/time) and python3.
#
#   bench/gbxml_memory.sh [PROGRAM]  (default build/release/dvor35)
set -eu
program=${1:-build/release/dvor35}
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir" <<'PY'
import sys
head = ('<?xml version="1.0"?>\n<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters">\n'
        '<Campus id="c">\n<Building id="b"><Name>Budova</Name>\n')
with open(sys.argv[1] + "/walls.xml", "w") as out:
    out.write(head)
    for i in range(200000):
        out.write('<Space id="s%d"><Name>Kancelar %d</Name><Area>20</Area></Space>\n' % (i, i))
    out.write('</Building>\n')
    for i in range(200000):
        out.write('<Surface id="w%d" surfaceType="ExteriorWall"><AdjacentSpaceId spaceIdRef="s%d"/>'
                  '<RectangularGeometry><Azimuth>180</Azimuth><Tilt>90</Tilt><Width>5</Width>'
                  '<Height>3</Height></RectangularGeometry><Opening id="o%d" openingType="FixedWindow">'
                  '<RectangularGeometry><Width>2</Width><Height>1.5</Height></RectangularGeometry>'
                  '</Opening></Surface>\n' % (i, i, i))
    out.write('</Campus>\n</gbXML>\n')
with open(sys.argv[1] + "/bare.xml", "w") as out:
    out.write(head)
    for i in range(1500000):
        out.write('<Space id="s%d"/>\n' % i)
    out.write('</Building>\n</Campus>\n</gbXML>\n')
PY
for building in walls bare; do
    status=0
    /usr/bin/time -f "%M %e" -o "$dir/time" "$program" --batch --import-gbxml "$dir/$building.xml" \
        -o "$dir/$building.json" 2> /dev/null || status=$?
    # After the line that tells a status other than 0.
    set -- $(tail -n 1 "$dir/time")
    kbytes=$1
    seconds=$2
    echo "$building.xml ($(wc -c < "$dir/$building.xml") bytes): exit $status, peak $((kbytes / 1024)) MB, $seconds s"
    rm -f "$dir/$building.json"
done
