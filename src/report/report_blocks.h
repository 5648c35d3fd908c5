#pragma once
// The report blocks of the calculator pages, kept as data: for each page the
// lead lines and result lines in a compact notation, parsed once.
//
// Notation: lines are separated by "/", "(empty)" is an empty line; a part is a
// control name (a label's caption, a list's or edit's text), "panel 0" (the
// text the page's hover writes into status panel 0) or a quoted fixed text; between two parts "··" puts two spaces, "·"
// one space and "+" nothing.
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

using Line = QList<Part>; // no parts: an empty line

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

// The control names a block reads.
QStringList controlNames(const Block& block);

} // namespace report
