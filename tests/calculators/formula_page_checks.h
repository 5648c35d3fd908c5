#pragma once
// Driving a formula page (non-ferrous bars, sheet, wire) as a user does: grade
// and size picked or typed, input typed, compute pressed.
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace testing_support {

// The form names of a formula page's working controls.
struct FormulaControls {
    int page;
    const char* mode;
    const char* grade; // nullptr: no grade list
    const char* size;
    const char* input;
    const char* result;
    const char* compute;
    const char* clear;
    const char* section = nullptr;
};

// One compute: mode, grade position (-1 none), size (an item that reads so is
// picked, any other text typed), input, and the results expected.
struct FormulaCase {
    int mode;
    int grade;
    const char* size;
    const char* input;
    const char* result;
    const char* section = nullptr;
};

// Text typed into a list's field, replacing what it shows.
inline void typeInto(ui::TComboBox* list, const QString& text)
{
    QLineEdit* edit = list->lineEdit();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    typeKeys(edit, text);
}

// Shows `text` in the list: the item that reads so is picked, any other text typed.
inline void chooseSize(PageFixture& f, const char* list, const QString& text)
{
    auto* c = f.get<ui::TComboBox>(list);
    const int i = c->items().indexOf(text);
    if (i >= 0)
        c->pick(i);
    else
        typeInto(c, text);
}

// Runs one case on page `c.page` built afresh; returns the fixture for checks.
inline void runCase(PageFixture& f, const FormulaControls& c, const FormulaCase& r)
{
    if (r.mode == 1)
        f.chooseMode(c.mode, 1);
    if (c.grade && r.grade >= 0)
        f.pick(c.grade, r.grade);
    chooseSize(f, c.size, u(r.size));
    f.type(c.input, u(r.input));
    f.click(c.compute);
}

// Every case on a fresh page: the results as expected and no error box.
inline void expectResults(const FormulaControls& c, std::initializer_list<FormulaCase> cases)
{
    for (const FormulaCase& r : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << r.mode << " grade " << r.grade << " size '"
                                        << r.size << "' input " << r.input);
        PageFixture f(c.page);
        runCase(f, c, r);
        EXPECT_EQ(f.text(c.result), u(r.result));
        if (r.section) {
            EXPECT_EQ(f.text(c.section), u(r.section));
        }
        EXPECT_TRUE(fakes().errorTexts().isEmpty()) << fakes().errorTexts().join(' ').toStdString();
        fakes().boxes.clear();
    }
}

// With no grade selected (at start, after a clear, with a grade's text typed)
// the compute reads nothing, shows nothing and empties the result.
inline void expectNoGradeEmptiesTheResult(const FormulaControls& c, const char* size)
{
    SCOPED_TRACE(c.page);
    PageFixture f(c.page);
    f.type(c.input, u("abc"));
    f.click(c.compute);
    EXPECT_EQ(f.text(c.result), QString());

    runCase(f, c, { 0, 0, size, "1", "" });
    ASSERT_FALSE(f.text(c.result).isEmpty());
    f.click(c.clear);
    chooseSize(f, c.size, u(size));
    f.click(c.compute);
    EXPECT_EQ(f.text(c.result), QString());

    runCase(f, c, { 0, 0, size, "1", "" });
    auto* grades = f.get<ui::TComboBox>(c.grade);
    typeInto(grades, grades->items().first());
    f.click(c.compute);
    EXPECT_EQ(f.text(c.result), QString());
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

// A compute that fails: mode, grade position (-1 none), size (nullptr: the
// list's start text), input, and the message of the error box.
struct FailureCase {
    int mode;
    int grade;
    const char* size;
    const char* input;
    const char* message;
};

// Every case on a fresh page: the error box alone, and the results (set from
// code after the user's changes, which empty them) and the input as they were.
inline void expectFailures(const FormulaControls& c, std::initializer_list<FailureCase> cases)
{
    for (const FailureCase& r : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << r.mode << " grade " << r.grade << " size '"
                                        << (r.size ? r.size : "-") << "' input " << r.input);
        PageFixture f(c.page);
        if (r.mode == 1)
            f.chooseMode(c.mode, 1);
        if (c.grade && r.grade >= 0)
            f.pick(c.grade, r.grade);
        if (r.size)
            chooseSize(f, c.size, u(r.size));
        f.type(c.input, u(r.input));
        f.get<ui::TEdit>(c.result)->setText("5");
        if (c.section)
            f.get<ui::TEdit>(c.section)->setText("6");
        f.click(c.compute);
        EXPECT_EQ(fakes().errorTexts(), QStringList { u(r.message) });
        EXPECT_EQ(f.text(c.result), "5");
        if (c.section) {
            EXPECT_EQ(f.text(c.section), "6");
        }
        EXPECT_EQ(f.text(c.input), u(r.input));
        fakes().boxes.clear();
    }
}

// The conversion message for `text`.
inline QString notANumber(const char* text)
{
    return u("'%1' is not a valid floating point value").arg(u(text));
}

// Runs the test body under another default locale, then puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

inline QLocale pointLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace testing_support
