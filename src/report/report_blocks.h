#pragma once
// The report blocks of the calculator pages, kept as data: for each page the
// lead lines and result lines in a compact notation, parsed once.
//
// Notation: lines are separated by "/", "(empty)" is an empty line; a part is a
// control name (a label's caption, a list's or edit's text), "panel 0" (the
// text the page's hover writes into status panel 0) or a quoted fixed text;
// between two parts "··" puts two spaces, "·" one space and "+" nothing. A line
// "RadioGroup44 = 0 ? A | B" reads as A while that radio group is at item 0 and
// as B otherwise.
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

class QWidget;

namespace report {

struct BlockNotation {
    int page;
    const char* lead;
    const char* results;
};

enum class PartKind { Control, Panel0, Fixed };

struct Part {
    PartKind kind;
    QString text; // control name or fixed text
    QString separator; // put before the part ("" for the first)
};

// The parts of a line (no parts: an empty line); a line chosen by a radio
// group's item also holds the parts of its other reading.
struct Line : QList<Part> {
    QString group; // the choosing radio group, or empty
    int item = 0; // the group's item at which the line reads as its own parts
    QList<Part> otherwise;
};

struct Block {
    int page = 0;
    QList<Line> lead;
    QList<Line> results;
};

// The table as written.
std::span<const BlockNotation> blockNotations();

// Parses notation lines; throws std::invalid_argument when malformed.
QList<Line> parseLines(const QString& notation);

// All blocks, parsed.
const QList<Block>& blocks();

// The block of page `number`, or nullptr for a page without one.
const Block* blockOfPage(int number);

// The page number of a page object (abcPageN), or 0.
int pageNumber(const QWidget* page);

// The block's lines as the page shows them now: the opening empty line, the lead
// lines, "Итоги расчета:", the result lines, the closing empty line. A control
// missing on the page reads as empty text; "panel 0" reads as the page's hover
// text, however the report was asked for.
QStringList blockLines(const Block& block, const QWidget* page);

// The control names a block reads (those of both readings of a chosen line; the
// choosing radio groups not included).
QStringList controlNames(const Block& block);

} // namespace report
