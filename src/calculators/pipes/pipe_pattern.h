#pragma once
// What the pipe pages share: a size with its own list of walls, the rebuild of
// the wall list for a size, and the compute once a size is chosen.
#include "calculators/page_pattern.h"

#include <span>

namespace calc {

// One size of a pipe page: its list item, its outer-diameter read-out (or
// nullptr) and its walls, each with kg per metre and the stored inverse.
struct PipeSize {
    const char* label;
    const char* outer;
    std::span<const Factor> walls;
};

// The size at list position `position` (the first size at 1, after the
// placeholder), or nullptr.
const PipeSize* sizeAt(std::span<const PipeSize> sizes, int position);

// The size list's items: `placeholder` followed by the sizes' labels.
QStringList sizeItems(const char* placeholder, std::span<const PipeSize> sizes);

// The wall list becomes "Нет выбора" and the walls of `size`; its shown text
// stays and nothing is selected.
void refillWalls(ui::TComboBox* walls, const PipeSize& size);

// The compute once a size is chosen: wall position 0 writes "Нет выбора"; a
// wall of the size writes input × its factor for the mode (the input parsed
// before anything is written); any other wall or mode empties the result.
void computeWall(int mode, const PipeSize& size, const ui::TComboBox* walls, const ui::TEdit* input, ui::TEdit* result);

// The read-outs drawn in red.
void paintRed(std::initializer_list<ui::TLabel*> labels);

} // namespace calc
