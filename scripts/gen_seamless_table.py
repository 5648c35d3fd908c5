#!/usr/bin/env python3
"""Writes src/calculators/seamless/seamless_table.cpp, the data of the seamless
pipe page: the outer diameters, the wall series and the wall lists of each
diameter, and the mass table with its stored factors.

Every factor is worked out in exact decimal arithmetic:
  kg per metre  K0 = k * s * (D - s), half up to 2 decimals, where
                k = 0.02466 for a starred diameter, else pi * 0.00785;
  metres per kg K1 = 1 / K0 (the stored K0), half up to 5 decimals;
except the cells listed below, which keep their stored values.

Usage: scripts/gen_seamless_table.py [output file]
"""
import pathlib
import re
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 80

# pi to 64 places; with it no product on a pi diameter comes near a half.
PI = Decimal("3.1415926535897932384626433832795028841971693993751058209749445923")
K_STARRED = Decimal("0.02466")
K_PLAIN = PI * Decimal("0.00785")

# Outer diameters, list positions 0 to 70.
DIAMETERS = """
"Не выбрано", "20*", "21.3*", "22*", "25", "26.9*", "28", "30*", "31.8*", "32", "33.7*", "35*", "38", "40*", "42", "42.4*", "44.5*", "45", "48.3*", "50", "51*", "54", "57", "60*", "60.3*", "63.5", "68", "70", "73", "76", "82.5*", "83", "89", "95", "102", "104*", "108", "114", "121", "127", "133", "140", "146", "152", "159", "165*", "168", "178*", "180", "194", "203", "219", "245", "273", "299", "324*", "325", "351", "356*", "377", "402", "406*", "426", "450", "457*", "(465)", "480", "500", "508*", "530", "(550)"
"""

# The master series of wall thicknesses.
SERIES = """
"2.5", "2.6", "2.8", "3.0", "3.2", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0", "18.0", "19.0", "20.0", "22.0", "24.0", "25.0", "26.0", "28.0", "30.0", "32.0", "34.0", "35.0", "36.0", "38.0", "40.0", "42.0", "45.0", "48.0", "50.0", "56.0", "60.0", "63.0", "65.0", "70.0", "75.0".
"""

# Diameter positions whose note is the cooperation note.
COOPERATION = "1, 2, 3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 23, 24, 30, 35, 45, 46, 47, 55, 58, 61, 64, 68"

# Wall lists: diameter positions, diameters, walls, count.
WALL_LISTS = """
| 1 to 3 | "20*", "21.3*", "22*" | "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0" | 7 |
| 4 to 5 | "25", "26.9*" | "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "(6.5)", "7.0", "(7.5)", "8.0" | 15 |
| 6 to 13 | "28", "30*", "31.8*", "32", "33.7*", "35*", "38", "40*" | "2.5" to "8.0" | 15 |
| 14 to 19 | "42", "42.4*", "44.5*", "45", "48.3*", "50" | "2.5" to "10.0" | 19 |
| 20 | "51*" | "3.0" to "10.0" | 16 |
| 21 | "54" | "3.0" to "11.0" | 17 |
| 22 | "57" | "3.0" to "13.0" | 19 |
| 23 to 25 | "60*", "60.3*", "63.5" | "3.0" to "14.0" | 20 |
| 26 to 27 | "68", "70" | "3.0" to "16.0" | 22 |
| 28 to 29 | "73", "76" | "3.0" to "19.0" | 25 |
| 30 to 31 | "82.5*", "83" | "3.5" to "19.0" | 23 |
| 32 to 34 | "89", "95", "102" | "3.5" to "24.0" | 26 |
| 35 | "104*" | "4.0" to "24.0" | 25 |
| 36 to 38 | "108", "114", "121" | "4.0" to "28.0" | 28 |
| 39 | "127" | "4.0" to "30.0" | 29 |
| 40 | "133" | "4.0" to "32.0" | 30 |
| 41 to 44 | "140", "146", "152", "159" | "4.5" to "36.0" | 32 |
| 45 | "165*" | "5.0" to "36.0" | 31 |
| 46 to 49 | "168", "178*", "180", "194" | "5.0" to "45.0" | 35 |
| 50 to 51 | "203", "219" | "6.0" to "50.0" | 35 |
| 52 to 53 | "245", "273" | "6.5" to "50.0" | 34 |
| 54 to 56 | "299", "324*", "325" | "7.5" to "75.0" | 38 |
| 57 | "351" | "8.0" to "75.0" | 37 |
| 58 | "356*" | "8.0", then "9.0" to "75.0" (no "8.5") | 36 |
| 59 to 67 | "377", "402", "406*", "426", "450", "457*", "(465)", "480", "500" | "9.0" to "75.0" | 35 |
| 68 | "508*" | "9.0" to "18.0", then "20.0" to "75.0" (no "19.0") | 34 |
| 69 to 70 | "530", "(550)" | "9.0" to "15.0", then "25.0" to "75.0" (no "16.0" to "24.0") | 28 |
"""

# Walls that are listed but have no cell.
NO_CELL = """
- "457*": "19.0";
- "(465)": "16.0", "17.0", "18.0", "19.0";
- "480" and "500": "16.0", "17.0", "18.0", "19.0", "20.0", "22.0", "24.0".
"""

# Stored kg per metre that differ from the rule (D x s: K0).
MASS_EXCEPTIONS = """
- 21.3* × 2.8: 1.22
- 25 × 5.5: 2.65
- 26.9* × 7.0: 3.43; 8.0: 3.83
- 28 × 4.5: 2.62
- 30* × 3.2: 2.12; 4.0: 2.57
- 31.8* × 2.6: 1.86; 6.5: 4.05; 8.0: 4.69
- 32 × 2.6: 1.88
- 33.7* × 7.5: 4.84
- 35* × 4.5: 3.39
- 42.4* × 4.5: 4.2; 6.0: 5.38; 8.5: 7.1
- 44.5* × 4.0: 4; 8.5: 7.54
- 48.3* × 7.5: 7.54
- 50 × 9.0: 9.11; 10.0: 9.87
- 51* × 7.5: 8.04
- 54 × 11.0: 11.67
- 60* × 8.5: 10.8; 12.0: 14.21
- 60.3* × 3.2: 4.5; 7.5: 9.76; 9.0: 11.38
- 70 × 5.0: 8.02
- 73 × 5.0: 8.39; 7.5: 12.12; 18.0: 24.42
- 76 × 3.2: 5.74; 4.5: 7.94; 5.0: 8.76
- 83 × 9.0: 16.43; 15.0: 25.16
- 89 × 4.0: 8.39; 6.5: 13.23; 8.5: 16.88; 12.0: 22.7; 14.0: 25.9; 16.0: 28.81
- 102 × 20.0: 40.45
- 104* × 9.0: 21.09; 12.0: 27.23; 18.0: 38.18; 19.0: 39.82
- 108 × 14.0: 32.46
- 114 × 22.0: 49.92; 28.0: 59.39
- 121 × 16.0: 41.63
- 127 × 4.5: 13.6; 30.0: 71.77
- 133 × 20.0: 55.74; 25.0: 66.58; 28.0: 72.51
- 140 × 11.0: 35
- 152 × 22.0: 71.53; 28.0: 85.63
- 165* × 7.0: 27.28; 11.0: 41.78; 12.0: 45.29; 14.0: 52.19; 20.0: 71.52; 30.0: 99.88; 34.0: 109.83
- 168 × 8.5: 33.44
- 178* × 12.0: 49.13; 15.0: 60.3; 22.0: 84.64; 25.0: 94.33; 28.0: 103.58; 30.0: 109.5; 34.0: 120.73
- 180 × 10.0: 41.93; 26.0: 98.75
- 194 × 25.0: 104.2; 30.0: 121.34; 36.0: 140.28; 40.0: 151.92
- 203 × 34.0: 141.71; 36.0: 148.27
- 324* × 10.0: 77.44; 11.0: 84.91; 13.0: 99.71; 14.0: 107.03; 15.0: 114.31; 16.0: 121.53; 20.0: 149.94; 22.0: 163.85; 25.0: 184.34; 26.0: 191.06; 28.0: 204.39; 30.0: 217.51; 48.0: 326.69; 75.0: 460.52
- 325 × 24.0: 178.16; 45.0: 310.74
- 351 × 19.0: 155.57; 45.0: 338.59
- 356* × 8.0: 68.66; 9.0: 77.02; 10.0: 85.33; 11.0: 93.59; 13.0: 109.97; 14.0: 118.08; 16.0: 134.16; 17.0: 142.11; 18.0: 150.04; 22.0: 181.21; 25.0: 204.07; 28.0: 226.49; 30.0: 241.19; 35.0: 277.05
- 377 × 16.0: 142.45; 56.0: 442.32
- 406* × 10.0: 97.66; 12.0: 116.6; 13.0: 126; 14.0: 135.34; 15.0: 144.64; 16.0: 153.89; 18.0: 172.24; 20.0: 190.39; 22.0: 208.34; 25.0: 234.9; 28.0: 261.02; 30.0: 278.18; 38.0: 344.84
- 426 × 9.0: 92.56; 63.0: 563.96
- 450 × 30.0: 310.74
- 457* × 9.5: 104.83; 10.0: 110.24; 11.0: 120.99; 12.0: 131.69; 13.0: 142.35; 15.0: 163.51; 20.0: 215.54; 22.0: 236.01; 25.0: 266.34; 28.0: 296.23; 30.0: 315.91; 48.0: 484.12
- (465) × 10.0: 112.72; 15.0: 166.46
- 480 × 40.0: 436.04; 65.0: 665.25; 70.0: 707.78
- 500 × 45.0: 504.95
- 508* × 12.0: 146.77; 40.0: 461.63; 42.0: 482.64; 70.0: 756.07
- 530 × 9.5: 121.95; 14.0: 178.16; 32.0: 393; 45.0: 538.28
- (550) × 12.0: 159.22
"""

# Stored metres per kg that differ from the rule (D x s: K1).
INVERSE_EXCEPTIONS = """
- 63.5 × 3.0: 0.223214; 3.2: 0.210084; 4.0: 0.170357; 4.5: 0.152671; 5.0: 0.138696; 5.5: 0.127064; 6.0: 0.117508; 6.5: 0.109409; 7.0: 0.102564; 7.5: 0.096525; 8.0: 0.091324; 9.0: 0.082644; 9.5: 0.079051; 10.0: 0.075815; 11.0: 0.070224; 12.0: 0.065616; 13.0: 0.061766; 14.0: 0.058513
- 70 × 3.0: 0.2016129; 3.2: 0.189753; 3.5: 0.174216; 4.0: 0.153609; 4.5: 0.137551; 5.0: 0.124688; 5.5: 0.114285; 6.0: 0.105596; 6.5: 0.098231; 7.0: 0.0919111; 7.5: 0.086505; 8.0: 0.081766; 16.0: 0.046926
- 73 × 3.2: 0.181488; 3.5: 0.166666; 4.0: 0.146842; 4.5: 0.131578; 5.0: 0.119189; 6.0: 0.100908; 6.5: 0.093808; 7.0: 0.087796; 7.5: 0.082508; 8.0: 0.078003; 8.5: 0.073964; 9.0: 0.070372; 9.5: 0.067204; 11.0: 0.059453; 12.0: 0.055401; 13.0: 0.051975; 14.0: 0.049091; 15.0: 0.046598; 16.0: 0.044464; 17.0: 0.042589; 19.0: 0.039525
- 76 × 3.0: 0.18518; 3.2: 0.17421
- 82.5* × 4.0: 0.12919
- 480 × 35.0: 0.002604
"""

# Stored slips of more than 2.5 % against the rule: these take the rule's
# values, their inverses with them.
MENDED = {("21.3*", "2.8"), ("26.9*", "8.0")}

# A cell with no stored value: it takes the rule's values.
RULE_CELLS = {("508*", "50.0")}

# Known cells (D x s: K0 / K1), checked after generation.
CHECKS = "20* × 2.5: 1.08 / 0.92593; 20* × 2.8: 1.19 / 0.84034; 25 × (6.5): 2.97 / 0.3367; 38 × 2.5: 2.19 / 0.45662; 38 × 8.0: 5.92 / 0.16892; 63.5 × 7.0: 9.75 / 0.102564; 68 × 5.5: 8.48 / 0.11792; 351 × 8.0: 67.67 / 0.01478; 356* × 8.0: 68.66 / 0.01456; (465) × 15.0: 166.46 / 0.00601; (465) × 20.0: 219.49 / 0.00456; 480 × 9.0: 104.54 / 0.00957; 480 × 25.0: 280.52 / 0.00356; 508* × 48.0: 544.49 / 0.00184; 508* × 56.0: 624.19 / 0.0016; (550) × 75.0: 878.57 / 0.00114."


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def plain(text):
    """A diameter or wall text without its marks."""
    return text.strip("()*")


def literal(value):
    """A long double literal of a decimal value."""
    text = format(value.normalize(), "f")
    if "." not in text:
        text += ".0"
    return text + "L"


def parse_values(block, diameters):
    """'- D × s: v; s: v' lines -> {(diameter, wall): Decimal}."""
    values = {}
    for line in block.strip().splitlines():
        line = line.removeprefix("- ")
        diameter, rest = line.split(" × ", 1)
        assert diameter in diameters, diameter
        for part in rest.split("; "):
            wall, value = part.split(": ")
            key = (diameter, plain(wall))
            assert key not in values, key
            values[key] = Decimal(value)
    return values


def half_up(value, places):
    return value.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parent.parent / "src/calculators/seamless/seamless_table.cpp")

    diameters = quoted(DIAMETERS)
    assert diameters[0] == "Не выбрано" and len(diameters) == 71
    diameters = diameters[1:]
    series = quoted(SERIES)
    assert len(series) == 51 and all(Decimal(a) < Decimal(b) for a, b in zip(series, series[1:]))
    cooperation = [int(p) for p in COOPERATION.split(", ")]
    assert cooperation == sorted(p for p in range(1, 71) if "*" in diameters[p - 1] or p == 46)

    # Wall lists.
    runs = []      # (first position, last position, first wall, last wall, skipped first, skipped last)
    marked = {}    # wall index -> marked text
    marked_upto = 0
    lists = {}     # position -> [wall index]
    explicit = []  # (first position, last position, texts) of lists written out in full
    for row in WALL_LISTS.strip().splitlines():
        cols = [c.strip() for c in row.strip("|").split("|")]
        first, _, last = cols[0].partition(" to ")
        first, last = int(first), int(last or first)
        assert quoted(cols[1]) == diameters[first - 1:last], row
        walls = []
        if " to " not in cols[2]:
            explicit.append((first, last, quoted(cols[2])))
            for text in quoted(cols[2]):
                w = series.index(plain(text))
                walls.append(w)
                if text != plain(text):
                    assert marked.get(w, text) == text
                    marked[w] = text
                    marked_upto = max(marked_upto, last)
        else:
            for segment in re.sub(r"\s*\(no [^)]*\)", "", cols[2]).split(", then "):
                ends = quoted(segment)
                walls += range(series.index(ends[0]), series.index(ends[-1]) + 1)
        assert len(walls) == int(cols[3]) and walls == sorted(set(walls)), row
        skipped = [w for w in range(walls[0], walls[-1] + 1) if w not in walls]
        assert skipped == list(range(skipped[0], skipped[-1] + 1)) if skipped else True
        runs.append((first, last, walls[0], walls[-1], skipped[0] if skipped else -1, skipped[-1] if skipped else -1))
        for p in range(first, last + 1):
            assert p not in lists
            lists[p] = walls
    assert sorted(lists) == list(range(1, 71)) and len(runs) == 27
    # The lists written out in full are those the marks apply to, with every
    # marked wall written marked.
    for row_first, row_last, texts in explicit:
        assert row_last <= marked_upto
        assert texts == [marked.get(w, series[w]) for w in lists[row_first]]
    assert marked_upto == 5 and sorted(marked.values()) == ["(6.5)", "(7.5)", "2.6*", "3.2*"]
    listed = [(diameters[p - 1], series[w]) for p in range(1, 71) for w in lists[p]]
    assert len(listed) == 1812

    no_cell = set()
    for line in NO_CELL.strip().splitlines():
        names, walls = line.removeprefix("- ").split(": ")
        for d in quoted(names):
            for w in quoted(walls):
                no_cell.add((d, w))
    assert len(no_cell) == 19 and no_cell <= set(listed)

    mass = parse_values(MASS_EXCEPTIONS, diameters)
    inverse = parse_values(INVERSE_EXCEPTIONS, diameters)
    assert len(mass) == 160 and len(inverse) == 56
    assert set(mass) <= set(listed) - no_cell and set(inverse) <= set(listed) - no_cell

    # Cells.
    cells = []
    closest = Decimal(1)
    mended_found = set()
    for d, w in listed:
        if (d, w) in no_cell:
            continue
        D, s = Decimal(plain(d)), Decimal(w)
        starred = "*" in d
        exact = (K_STARRED if starred else K_PLAIN) * s * (D - s)
        if not starred:
            closest = min(closest, abs((exact * 100) % 1 - Decimal("0.5")))
        rule0 = half_up(exact, 2)
        k0 = rule0
        if (d, w) in mass:
            assert mass[(d, w)] != rule0, (d, w)
            if abs(mass[(d, w)] - rule0) / rule0 > Decimal("0.025"):
                mended_found.add((d, w))
            if (d, w) not in MENDED:
                k0 = mass[(d, w)]
        n = int(k0 * 100)
        q, r = divmod(10 ** 7, n)
        assert 2 * r != n, (d, w)  # no reciprocal on a half
        rule1 = Decimal(q + (2 * r > n)).scaleb(-5)
        k1 = rule1
        if (d, w) in inverse:
            assert inverse[(d, w)] != rule1, (d, w)
            assert abs(inverse[(d, w)] - rule1) / rule1 <= Decimal("0.025"), (d, w)
            k1 = inverse[(d, w)]
        cells.append((diameters.index(d) + 1, series.index(w), k0, k1, d, w))
    assert mended_found == MENDED, mended_found
    assert len(cells) == 1793
    assert closest > Decimal("1e-6"), closest

    # Known cells.
    stored = {(c[4], c[5]): (c[2], c[3]) for c in cells}
    for item in CHECKS.rstrip(".").split("; "):
        key, values = item.split(": ")
        d, w = key.split(" × ")
        k0, k1 = (Decimal(v) for v in values.split(" / "))
        assert stored[(d, plain(w))] == (k0, k1), item
    assert stored[("165*", "15.0")][0] == Decimal("55.49")
    assert K_STARRED * Decimal("15.0") * Decimal("150.0") == Decimal("55.485")
    for key in RULE_CELLS:
        assert key not in mass and key not in inverse
    assert stored[("508*", "50.0")] == (Decimal("564.71"), Decimal("0.00177"))

    # Output.
    def rows(texts, per_line):
        return "\n".join("    " + " ".join(f'"{t}",' for t in texts[i:i + per_line])
                         for i in range(0, len(texts), per_line))

    text = []
    text.append("// Generated by scripts/gen_seamless_table.py; edit the script, not this file.")
    text.append('#include "calculators/seamless/seamless_table.h"')
    text.append("")
    text.append("namespace calc::seamless {")
    text.append("")
    text.append(f"constexpr const char* kDiameters[{len(diameters)}] = {{")
    text.append(rows(diameters, 10))
    text.append("};")
    text.append("")
    text.append(f"constexpr unsigned char kCooperationSizes[{len(cooperation)}] = {{")
    text.append("    " + ", ".join(str(p) for p in cooperation) + ",")
    text.append("};")
    text.append("")
    text.append(f"constexpr const char* kWallSeries[{len(series)}] = {{")
    text.append(rows(series, 10))
    text.append("};")
    text.append("")
    text.append(f"constexpr MarkedWall kMarkedWalls[{len(marked)}] = {{")
    for w in sorted(marked):
        text.append(f'    {{{w}, "{marked[w]}"}},')
    text.append("};")
    text.append("")
    text.append(f"constexpr WallRun kWallRuns[{len(runs)}] = {{")
    for first, last, w0, w1, s0, s1 in runs:
        note = f"{diameters[first - 1]}" + (f" to {diameters[last - 1]}" if last != first else "")
        note += f": {series[w0]} to {series[w1]}"
        if s0 >= 0:
            note += f", without {series[s0]}" + (f" to {series[s1]}" if s1 != s0 else "")
        text.append(f"    {{{first}, {last}, {w0}, {w1}, {s0}, {s1}}},  // {note}")
    text.append("};")
    text.append("")
    text.append(f"constexpr Cell kCells[{len(cells)}] = {{")
    for p, w, k0, k1, d, wt in cells:
        text.append(f"    {{{p}, {w}, {literal(k0)}, {literal(k1)}}},  // {d} x {wt}")
    text.append("};")
    text.append("")
    text.append("}  // namespace calc::seamless")
    out.write_text("\n".join(text) + "\n", encoding="utf-8")
    print(f"{out}: {len(cells)} cells, closest pi product to a half: {closest:.3e}")


if __name__ == "__main__":
    main()
