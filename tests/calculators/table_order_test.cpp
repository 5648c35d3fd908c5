// Tables that follow no formula, checked without restating them: masses grow
// with the size where the list is ordered by size, and stay within what the
// product's make allows. A slip in one cell breaks its neighbours' order or
// its bound. Stored cells that break a check and stay as stored are listed
// as known exceptions, and each listed one must still break it, so that any
// new departure fails.
#include "calculators/nonferrous/bolts.h"
#include "calculators/nonferrous/nuts.h"
#include "calculators/nonferrous/rope.h"
#include "calculators/nonferrous/screws.h"
#include "calculators/products/channels.h"
#include "calculators/products/rails.h"
#include "calculators/products/sheets.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<QString, long double>;  // item text, mass per unit

std::vector<Row> rowsOf(std::span<const calc::Factor> table)
{
    std::vector<Row> rows;
    for (const calc::Factor& f : table)
        rows.emplace_back(QString::fromUtf8(f.label), f.forward);
    return rows;
}

// The number an item text starts with, read with either decimal mark.
double sizeOf(const QString& item)
{
    QString digits;
    for (QChar c : item) {
        if (c.isDigit() || c == u',' || c == u'.')
            digits += c == u',' ? u'.' : c;
        else if (!digits.isEmpty())
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    EXPECT_TRUE(ok) << item.toStdString();
    return v;
}

// Every mass is above the one before it, but for the listed pairs ("before",
// "after"), each of which must be a real fall.
void expectGrowing(const std::vector<Row>& rows, const QSet<std::pair<QString, QString>>& exceptions = {})
{
    ASSERT_GE(rows.size(), 2u);
    QSet<std::pair<QString, QString>> seen;
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& [before, m0] = rows[i - 1];
        const auto& [after, m1] = rows[i];
        const std::pair<QString, QString> pair{before, after};
        if (exceptions.contains(pair)) {
            seen.insert(pair);
            EXPECT_LE(m1, m0) << "listed as an exception but in order: " << before.toStdString() << " → "
                              << after.toStdString();
        } else {
            EXPECT_GT(m1, m0) << before.toStdString() << " " << double(m0) << " → " << after.toStdString() << " "
                              << double(m1);
        }
    }
    EXPECT_EQ(seen, exceptions) << "an exception names no neighbouring pair of the table";
}

TEST(TableOrder, ChannelMassesGrowWithTheNumber)
{
    {
        SCOPED_TRACE("pages 13 and 15");
        expectGrowing(rowsOf(calc::kSlopedFlanges));
    }
    {
        SCOPED_TRACE("page 16");
        expectGrowing(rowsOf(calc::kMotorVehicle));
    }
    {
        // The car-building channels keep the order of their numbers although
        // "18В" outweighs "20В", and "26В" outweighs "30В".
        SCOPED_TRACE("page 17");
        expectGrowing(rowsOf(calc::kRailwayCar), {{"18В", "20В"}, {"26В", "30В"}});
    }
}

// A chequered sheet weighs more than a plain sheet of its thickness (7.85 kg
// per square metre and millimetre) by its raised pattern, a few per cent.
TEST(TableOrder, ChequeredSheetsGrowWithThicknessAndCarryTheirPattern)
{
    const std::pair<const char*, std::span<const calc::Factor>> pages[] = {
        {"page 9", calc::kRhombicSheet},
        {"page 29", calc::kLentilSheet},
    };
    for (const auto& [name, table] : pages) {
        SCOPED_TRACE(name);
        expectGrowing(rowsOf(table));
        for (const calc::Factor& row : table) {
            SCOPED_TRACE(row.label);
            const double plain = 7.85 * sizeOf(QString::fromUtf8(row.label));
            EXPECT_GT(double(row.forward), plain);
            EXPECT_LE(double(row.forward), plain * 1.08);
        }
    }
}

// A railway rail's type names its mass in kilograms per metre, to within a
// few per cent; crane rails are named by their head and only grow.
TEST(TableOrder, RailMassesGrowAndRailwayTypesNameTheirMass)
{
    expectGrowing(rowsOf(calc::kRailwayRails));
    expectGrowing(rowsOf(calc::kCraneRails));
    for (const calc::Factor& row : calc::kRailwayRails) {
        SCOPED_TRACE(row.label);
        const double nominal = sizeOf(QString::fromUtf8(row.label));
        EXPECT_NEAR(double(row.forward) / nominal, 1.0, 0.08);
    }
}

TEST(TableOrder, SteelNutMassesGrowWithTheThread)
{
    expectGrowing(rowsOf(calc::kSteelNuts));
}

// A longer bolt of one make adds only shank: the mass grows by the same
// amount per millimetre of length from step to step.
TEST(TableOrder, BoltMassesGrowEvenlyWithTheLength)
{
    const auto& table = calc::Page63::kTable;
    expectGrowing(rowsOf(table));
    const double first = sizeOf(QString::fromUtf8(table[0].label));
    const double last = sizeOf(QString::fromUtf8(std::end(table)[-1].label));
    const double perMillimetre = double(std::end(table)[-1].forward - table[0].forward) / (last - first);
    for (size_t i = 1; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].label);
        const double step = sizeOf(QString::fromUtf8(table[i].label)) - sizeOf(QString::fromUtf8(table[i - 1].label));
        EXPECT_NEAR(double(table[i].forward - table[i - 1].forward) / step / perMillimetre, 1.0, 0.01);
    }
}

// Within a length, a thicker screw is heavier; for one diameter, a longer one.
TEST(TableOrder, ScrewMassesGrowWithDiameterAndWithLength)
{
    std::map<double, std::vector<Row>> byDiameter;
    for (const calc::SizeRun& run : calc::Page58::kTable) {
        SCOPED_TRACE(run.label);
        std::vector<Row> row = rowsOf(run.cells);
        expectGrowing(row);
        for (const calc::Factor& cell : run.cells)
            byDiameter[sizeOf(QString::fromUtf8(cell.label))].emplace_back(QString::fromUtf8(run.label),
                                                                           cell.forward);
    }
    for (const auto& [diameter, rows] : byDiameter) {
        SCOPED_TRACE(testing::Message() << "diameter " << diameter);
        if (rows.size() > 1)
            expectGrowing(rows);
    }
    EXPECT_EQ(byDiameter.size(), 7u);
}

// A rope of one lay weighs in proportion to its cross-section: about 3.7 kg
// per kilometre and square millimetre of its diameter.
TEST(TableOrder, RopeMassesGrowWithTheSquareOfTheDiameter)
{
    const auto& table = calc::Page59::kTable;
    expectGrowing(rowsOf(table));
    for (const calc::Factor& row : table) {
        SCOPED_TRACE(row.label);
        const double d = sizeOf(QString::fromUtf8(row.label));
        EXPECT_NEAR(double(row.forward) / (d * d) / 3.7, 1.0, 0.07);
    }
}

}  // namespace
