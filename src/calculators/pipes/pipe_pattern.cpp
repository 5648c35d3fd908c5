/*
 * Holds the steps the pipe pages share. sizeAt turns a list position counted from 1 into a size,
 * refillWalls loads that size's walls into the wall list, and computeWall multiplies the input by
 * the chosen wall's factor.
 */
#include "calculators/pipes/pipe_pattern.h"

namespace calc {

const PipeSize* sizeAt(std::span<const PipeSize> sizes, int position)
{
    // With three sizes, positions 1 to 3 give sizes[0] to sizes[2]; positions 0, -1 and 4 give
    // nullptr.
    if (position < 1 || position > int(sizes.size()))
        return nullptr;
    return &sizes[position - 1];
}

QStringList sizeItems(const char* placeholder, std::span<const PipeSize> sizes)
{
    QStringList items { QString::fromUtf8(placeholder) };
    for (const PipeSize& s : sizes)
        items << QString::fromUtf8(s.label);
    return items;
}

void refillWalls(ui::TComboBox* walls, const PipeSize& size)
{
    QStringList texts;
    for (const Factor& wall : size.walls)
        texts << QString::fromUtf8(wall.label);
    rebuildDependent(walls, texts);
}

void computeWall(int mode, const PipeSize& size, const ui::TComboBox* walls, const ui::TEdit* input, ui::TEdit* result)
{
    const int wall = walls->itemIndex();
    // The mode is tested first, so a mode other than 0 or 1 empties the result even at wall
    // position 0.
    if (mode != 0 && mode != 1) {
        result->setText(QString());
    } else if (wall == 0) {
        result->setText(QString::fromUtf8(kNoChoice));
    } else if (wall >= 1 && wall <= int(size.walls.size())) {
        result->setText(productText(input, factorFor(mode, size.walls[wall - 1])));
    } else {
        result->setText(QString());
    }
}

void paintRed(std::initializer_list<ui::TLabel*> labels)
{
    for (ui::TLabel* label : labels) {
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
    }
}

} // namespace calc
