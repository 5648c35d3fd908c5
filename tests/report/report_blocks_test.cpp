// The block table: notation, coverage of the pages, and names that exist on the built pages.
#include "common/fake_services.h"
#include "common/page_fixture.h"
#include "report/report_blocks.h"

#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using report::Line;
using report::PartKind;

// A line rendered as "kind:text|separator..." for compact comparisons.
QString describe(const Line& line)
{
    QStringList parts;
    for (const auto& p : line) {
        const char* kind = p.kind == PartKind::Control ? "C" : p.kind == PartKind::Panel0 ? "P" : "F";
        parts << QStringLiteral("[%1]%2:%3").arg(p.separator, QString::fromLatin1(kind), p.text);
    }
    return parts.join(QString());
}

TEST(ReportNotation, ParsesSeparatorsQuotesAndEmptyLines)
{
    struct Case {
        const char* notation;
        QStringList expected;
    };
    const Case cases[] = {
        { "panel 0 / Label6 ·· ComboBox2", { "[]P:", "[]C:Label6[  ]C:ComboBox2" } },
        { "Label32 · Label51 ·· ComboBox7", { "[]C:Label32[ ]C:Label51[  ]C:ComboBox7" } },
        { "Label248 + ComboBox55", { "[]C:Label248[]C:ComboBox55" } },
        { "panel 0 · Label255", { "[]P:[ ]C:Label255" } },
        { "Label235 / (empty) / panel 0", { "[]C:Label235", "", "[]P:" } },
        // quoted texts keep their blanks, and a slash inside quotes is no line break
        { "\"Длина: \" + Edit89 + \" п.метр (ов)\"", { "[]F:Длина: []C:Edit89[]F: п.метр (ов)" } },
        { "\"a / b\" · Label1", { "[]F:a / b[ ]C:Label1" } },
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const Line& l : report::parseLines(QString::fromUtf8(c.notation)))
            got << describe(l);
        EXPECT_EQ(got, c.expected) << c.notation;
    }
}

TEST(ReportNotation, RejectsMalformedNotation)
{
    for (const char* bad : { "Label1 ··", "·· Label1", "Label1 Label2", "\"open", "Label1 / / Label2", "" })
        EXPECT_THROW(report::parseLines(QString::fromUtf8(bad)), std::invalid_argument) << bad;
}

// A line chosen by a radio group's item: its own parts at that item, the others
// otherwise; "?" and "|" inside quotes are text.
TEST(ReportNotation, ParsesALineChosenByARadioGroup)
{
    const QList<Line> lines = report::parseLines(
        QString::fromUtf8("RadioGroup44 = 0 ? \"Длина: \" + Edit89 | Label275 + \"?|\" + Edit89"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].group, "RadioGroup44");
    EXPECT_EQ(lines[0].item, 0);
    EXPECT_EQ(describe(lines[0]), QString::fromUtf8("[]F:Длина: []C:Edit89"));
    Line otherwise;
    otherwise.append(lines[0].otherwise);
    EXPECT_EQ(describe(otherwise), "[]C:Label275[]F:?|[]C:Edit89");
    for (const char* bad : { "RadioGroup44 = 0 ? Edit89", "? Edit89 | Edit90", "RadioGroup44 ? Edit89 | Edit90",
             "RadioGroup44 = 0 ? Edit89 | ", "Edit89 | Edit90 ?" })
        EXPECT_THROW(report::parseLines(QString::fromUtf8(bad)), std::invalid_argument) << bad;
}

TEST(ReportBlocks, EveryPageWithABlockAndNoOther)
{
    ASSERT_NO_THROW(report::blocks());
    const QSet<int> without { 10, 12, 14, 19, 20, 21, 51, 58, 60, 61, 62, 63 };
    QSet<int> seen;
    for (const auto& b : report::blocks())
        EXPECT_FALSE(seen.contains(b.page)) << "page " << b.page << " twice";
    for (int n = 1; n <= 63; ++n) {
        EXPECT_EQ(report::blockOfPage(n) != nullptr, !without.contains(n)) << "page " << n;
    }
    EXPECT_EQ(report::blocks().size(), 51);
    EXPECT_EQ(report::blockOfPage(0), nullptr);
    EXPECT_EQ(report::blockOfPage(64), nullptr);
}

TEST(ReportBlocks, ShapeOfThePeculiarBlocks)
{
    // Page 39 opens with its two description labels and an empty line.
    const auto* p39 = report::blockOfPage(39);
    ASSERT_NE(p39, nullptr);
    EXPECT_EQ(describe(p39->lead[0]), "[]C:Label235");
    EXPECT_EQ(describe(p39->lead[1]), "[]C:Label236");
    EXPECT_TRUE(p39->lead[2].isEmpty());
    EXPECT_EQ(describe(p39->lead[3]), "[]P:");
    EXPECT_EQ(describe(p39->results[0]), "[]C:Label241[  ]C:Edit76");
    // Page 27's status line carries the hidden standard label.
    EXPECT_EQ(describe(report::blockOfPage(27)->lead[0]), "[]P:[ ]C:Label255");
    // Pages 52 to 56 report two results.
    for (int n = 52; n <= 56; ++n)
        EXPECT_EQ(report::blockOfPage(n)->results.size(), 2) << "page " << n;
    // Every other block starts with the status line.
    for (const auto& b : report::blocks()) {
        if (b.page != 39) {
            EXPECT_EQ(b.lead[0].first().kind, PartKind::Panel0) << "page " << b.page;
        }
    }
}

// Every page with a block is built by its factory with its controls, and
// holds every name its block reads as a label, list or edit.
TEST(ReportBlocks, EveryNameABlockUsesExistsOnItsBuiltPage)
{
    for (const auto& b : report::blocks()) {
        testing_support::PageFixture f(b.page);
        ASSERT_NE(f.page, nullptr) << "page " << b.page;
        EXPECT_EQ(report::pageNumber(f.page), b.page);
        EXPECT_FALSE(f.page->findChildren<QWidget*>().isEmpty()) << "page " << b.page << " has no controls";
        for (const QString& name : report::controlNames(b)) {
            auto* w = f.page->findChild<QWidget*>(name);
            EXPECT_NE(w, nullptr) << "page " << b.page << ": " << name.toStdString();
            EXPECT_TRUE(qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w))
                << "page " << b.page << ": " << name.toStdString() << " is no label, list or edit";
        }
    }
}

} // namespace
