#pragma once
// Data of the seamless pipe page: outer diameters, the wall series and the
// wall list of each diameter, and the mass table. The data rows live in the
// generated seamless_table.cpp (scripts/gen_seamless_table.py).
#include "ui/number_text.h"

#include <QStringList>
#include <vector>

namespace calc::seamless {

using ui::Real;

inline constexpr int kDiameterCount = 70;

// Diameter list items at positions 1 to 70.
extern const char* const kDiameters[kDiameterCount];

// Positions whose note reads "Применяют в договорно-правовых отношениях ...".
extern const unsigned char kCooperationSizes[25];

// Wall thicknesses in mm, ascending.
extern const char* const kWallSeries[51];

// A wall written with a mark in the lists of diameter positions 1 to kMarkedUpTo.
struct MarkedWall {
    unsigned char wall;  // index in kWallSeries
    const char* text;
};
inline constexpr int kMarkedUpTo = 5;
extern const MarkedWall kMarkedWalls[4];

// The walls of diameter positions first to last: the series from firstWall to
// lastWall, without skipFirst to skipLast (-1: none skipped).
struct WallRun {
    unsigned char firstDiameter;
    unsigned char lastDiameter;
    unsigned char firstWall;
    unsigned char lastWall;
    signed char skipFirst;
    signed char skipLast;
};
extern const WallRun kWallRuns[27];

// One cell of the mass table, sorted by diameter position and wall.
struct Cell {
    unsigned char diameter;  // position in the diameter list, 1 to 70
    unsigned char wall;      // index in kWallSeries
    Real massPerMetre;       // kg per metre
    Real metresPerKilogram;  // stored, multiplied, never divided into
};
extern const Cell kCells[1793];

// The walls of diameter position d (1 to 70) as indexes of kWallSeries, in list
// order; none for any other d.
std::vector<int> walls(int d);
// Their item texts, marks included.
QStringList wallItems(int d);
// The cell of wall list position w (1 onward) of diameter position d, or
// nullptr when that wall has none or there is no such wall.
const Cell* cellAt(int d, int w);
// Whether diameter position p carries the cooperation note.
bool isCooperationSize(int p);

}  // namespace calc::seamless
