// Results at the top of the number range, one page per way of rounding: 15
// digits (reinforcing bar), 4 digits (balls) and 3 and 4 digits of the value as
// a double holds it (nickel-silver wire). The largest result shows a text that
// reads back; one past it is the overflow error, with every field as it was.
#include "calculators/formula_page_checks.h"
#include "ui/number_text.h"

#include <vector>

using namespace testing_support;

namespace {

struct RangeTopCase {
    int page;
    const char* size; // picked from the list `list`
    const char* list;
    const char* input;
    const char* compute;
    std::vector<const char*> results;
    const char* topInput;
    std::vector<const char*> topResults; // in the order of `results`
    const char* pastInput;
};

// Every edit's and list's text, every list's and radio group's position.
QStringList fieldState(const QWidget* page)
{
    QStringList state;
    for (const auto* edit : page->findChildren<ui::TEdit*>())
        state << edit->objectName() + QStringLiteral(" = ") + edit->text();
    for (const auto* list : page->findChildren<ui::TComboBox*>())
        state << list->objectName() + QStringLiteral(" = ") + list->currentText() + QStringLiteral(" @") + QString::number(list->itemIndex());
    for (const auto* group : page->findChildren<ui::TRadioGroup*>())
        state << group->objectName() + QStringLiteral(" @") + QString::number(group->itemIndex());
    return state;
}

TEST(RangeTop, TheLargestResultReadsBackAndOnePastItOverflows)
{
    const RangeTopCase cases[] = {
        // 2 × LDBL_MAX / 2; 5,95E4931 × 2 passes the range.
        { 11, "18", "ComboBox11", "Edit20", "Button21", { "Edit19" }, "5,9486574767861588251e4931",
            { "1,18973149535723E4932" }, "5,95e4931" },
        // 1,6 × 7,43E4931 = 1,1888E4932; × 7,43575E4931 = 1,18972E4932, which
        // rounds to 1,19E4932, past the largest number.
        { 6, "73", "ComboBox6", "Edit11", "Button12", { "Edit12" }, "7,43e4931", { "1,189E4932" },
            "7,43575e4931" },
        // 6,8295 × 2,6322E307 = 1,79766E308, a double; × 2,633E307 is not.
        { 56, "1,00", "ComboBox75", "Edit114", "Button109", { "Edit115", "Edit116" }, "2,6322e307",
            { "1,798E308", "0,785" }, "2,633e307" },
    };
    for (const RangeTopCase& c : cases) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        chooseSize(f, c.list, u(c.size));
        f.type(c.input, u(c.topInput));
        f.click(c.compute);
        ASSERT_TRUE(fakes().errorTexts().isEmpty()) << fakes().errorTexts().join(' ').toStdString();
        for (size_t k = 0; k < c.results.size(); ++k) {
            const QString shown = f.text(c.results[k]);
            EXPECT_EQ(shown, u(c.topResults[k])) << c.results[k];
            EXPECT_NO_THROW((void)ui::parseNumber(shown)) << shown.toStdString();
        }

        // The typed input empties the results; they are shown again from code.
        f.type(c.input, u(c.pastInput));
        for (size_t k = 0; k < c.results.size(); ++k)
            f.get<ui::TEdit>(c.results[k])->setText(u(c.topResults[k]));
        const QStringList before = fieldState(f.page);
        f.click(c.compute);
        EXPECT_EQ(fakes().errorTexts(), QStringList { u("Floating point overflow") });
        EXPECT_EQ(fieldState(f.page), before);
        fakes().boxes.clear();
    }
}

} // namespace
