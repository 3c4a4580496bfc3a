#!/usr/bin/env python3
"""The data symbols of a program that a run reads or writes, in the order of their first use.

    data_symbols.py PROGRAM LACKEY_LOG

LACKEY_LOG is the log of `valgrind --tool=lackey --trace-mem=yes PROGRAM ...`; each load, store
or modify inside a symbol of the program's read-only data, data or bss names that symbol.
"""
import bisect
import subprocess
import sys


def main():
    program, log = sys.argv[1], sys.argv[2]
    symbols = []
    listing = subprocess.run(["nm", "-n", "-S", "--defined-only", program],
                             capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in "dDbBrRvV":
            symbols.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
    symbols.sort()
    starts = [s[0] for s in symbols]
    low, high = symbols[0][0], symbols[-1][0] + symbols[-1][1]
    used, seen = [], set()
    with open(log) as lines:
        for line in lines:
            # " L 04a1b2c0,8", " S ...", " M ...": a data access and its address
            if len(line) < 4 or line[1] not in "LSM":
                continue
            address = int(line[3:line.index(",")], 16)
            if not low <= address < high:
                continue
            i = bisect.bisect_right(starts, address) - 1
            start, size, name = symbols[i]
            if address < start + max(size, 1) and name not in seen:
                seen.add(name)
                used.append(name)
    print("\n".join(used))


main()
