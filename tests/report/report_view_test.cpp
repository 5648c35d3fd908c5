// The report command: the active page's block and the footer appended to the preview.
#include "common/fake_services.h"
#include "common/page_fixture.h"
#include "report/TForm2.h"
#include "report/report_view.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

const QString kHover = QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)");

QStringList footer()
{
    return { "Отчет составлен программой Торвенк 5.0", "Спасибо за пользование программой!",
        "Автор программы: Отдел информационных технологий ВМР, 2004-2026", "www.velmar.example/torvenk, 2004-2026" };
}

// A stand-in for a page that is not built yet: labels, lists and edits under
// their form names with the given texts.
std::unique_ptr<ui::TabcPage> standInPage(
    int number, std::initializer_list<std::pair<const char*, const char*>> controls)
{
    auto page = std::make_unique<ui::TabcPage>();
    page->setObjectName(QStringLiteral("abcPage%1").arg(number));
    for (const auto& [name, text] : controls) {
        const QString n = QString::fromUtf8(name);
        QWidget* w = nullptr;
        if (n.startsWith("Edit")) {
            auto* e = new ui::TEdit(page.get());
            e->setText(QString::fromUtf8(text));
            w = e;
        } else if (n.startsWith("ComboBox")) {
            auto* c = new ui::TComboBox(page.get());
            c->setText(QString::fromUtf8(text));
            w = c;
        } else {
            auto* l = new ui::TLabel(page.get());
            l->setCaption(QString::fromUtf8(text));
            w = l;
        }
        w->setObjectName(n);
    }
    return page;
}

class ReportView : public ::testing::Test {
protected:
    TForm2 preview;
};

// The lead line is the page's hover text even when the mouse never passed over
// the page: panel 0 still holds whatever was written there last.
TEST_F(ReportView, Page1UntouchedGivesPlaceholdersAndFourSpacesBeforeTheUnit)
{
    testing_support::PageFixture f(1);
    f.shell.status = QStringLiteral("Просмотр");
    report::showReport(preview, f.page);
    const QStringList block { "", kHover, "Марка:  Не выбрано", "Длина:  1  метр (ов)",
        "Итоги расчета:", "Масса:    килограмм (ов)", "" };
    EXPECT_EQ(preview.Memo1->lines(), block + footer());
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(ReportView, Page1AfterComputeAndAfterModeSwitch)
{
    testing_support::PageFixture f(1);
    f.pick("ComboBox2", 1);
    f.type("Edit3", "2");
    f.click("Button4");
    const QString size = f.text("ComboBox2");
    const QString mass = f.text("Edit4");
    ASSERT_FALSE(mass.isEmpty());
    report::showReport(preview, f.page);
    EXPECT_EQ(preview.Memo1->lines().mid(1, 5),
        QStringList({ kHover, "Марка:  " + size, "Длина:  2  метр (ов)",
            "Итоги расчета:", "Масса:  " + mass + "  килограмм (ов)" }));

    preview.close();
    f.chooseMode("RadioGroup2", 1);
    report::showReport(preview, f.page);
    EXPECT_EQ(preview.Memo1->lines().mid(3, 3),
        QStringList({ "Масса:  " + f.text("Edit3") + "  килограмм (ов)", "Итоги расчета:", "Длина:    метр (ов)" }));
}

TEST_F(ReportView, PagesWithoutABlockGiveTheFooterAlone)
{
    testing_support::PageFixture start(10);
    auto screws = standInPage(58, { { "Label1", "Саморезы" } });
    for (const QWidget* page : { static_cast<const QWidget*>(nullptr), static_cast<const QWidget*>(start.page),
             static_cast<const QWidget*>(screws.get()) }) {
        report::showReport(preview, page);
        EXPECT_EQ(preview.Memo1->lines(), footer());
        EXPECT_TRUE(preview.isVisible());
        preview.close();
    }
}

TEST_F(ReportView, ASecondReportIsAppendedBelowTheFirstAndTheUsersText)
{
    testing_support::PageFixture f(1);
    preview.Memo1->appendLines({"мои заметки"});
    report::showReport(preview, f.page);
    const QStringList once = preview.Memo1->lines();
    f.pick("ComboBox2", 2);
    report::showReport(preview, f.page);
    const QStringList twice = preview.Memo1->lines();
    ASSERT_EQ(twice.size(), 2 * once.size() - 1);
    EXPECT_EQ(twice.first(), "мои заметки");
    EXPECT_EQ(twice.mid(0, once.size()), once);
    EXPECT_EQ(twice.mid(once.size()).mid(1, 2), QStringList({ kHover, "Марка:  " + f.text("ComboBox2") }));
    EXPECT_EQ(twice.mid(twice.size() - 4), footer());
}

// Joins as the table writes them, no trimming, texts read whatever their
// visibility. A stand-in page has no hover text: its status part reads empty.
TEST_F(ReportView, SeparatorsFixedTextsAndHiddenLabelsOnStandInPages)
{
    struct Case {
        int page;
        std::unique_ptr<ui::TabcPage> controls;
        int line; // index into the report's lines
        QString expected;
    };
    Case cases[] = {
        // a caption ending in a blank, then one space: two spaces between captions
        { 7, standInPage(7, { { "Label32", "Размер " }, { "Label51", "S, мм" }, { "ComboBox7", "12" } }), 2,
            "Размер  S, мм  12" },
        // "+" joins with nothing between
        { 42, standInPage(42, { { "Label248", "Размер: " }, { "ComboBox55", "40x40" } }), 3, "Размер: 40x40" },
        // fixed texts in place of labels
        { 45, standInPage(45, { { "Edit89", "3" }, { "ComboBox61", "Выбор" } }), 3, "Диаметр D: Выбор мм" },
        { 45, standInPage(45, { { "Label275", "Масса, кг" }, { "Edit89", "3" } }), 5, "Масса, кг: 3" },
        { 44, standInPage(44, { { "ComboBox60", "0,5" } }), 3, "Толщина полосы: 0,5 мм." },
        // page 27's status line ends with its hidden standard label
        { 27, standInPage(27, { { "Label255", "ГОСТ 13345-85" } }), 1, " ГОСТ 13345-85" },
        // page 39: descriptions, empty line, then the status line
        { 39, standInPage(39, { { "Label235", "Лента" }, { "Label236", "стальная" } }), 4, "" },
    };
    for (Case& c : cases) {
        if (auto* hidden = c.controls->findChild<QLabel*>("Label255"))
            hidden->setVisible(false);
        const QStringList lines = report::reportLines(c.controls.get());
        ASSERT_GT(lines.size(), c.line) << "page " << c.page;
        EXPECT_EQ(lines[c.line], c.expected) << "page " << c.page;
    }
}

// A page not built yet has none of the named controls: they read as empty texts.
TEST_F(ReportView, MissingControlsReadAsEmptyText)
{
    std::unique_ptr<ui::TabcPage> empty(calc::createEmptyPage(52, nullptr));
    report::showReport(preview, empty.get());
    const QStringList lines = preview.Memo1->lines();
    EXPECT_EQ(lines.mid(0, 5), QStringList({ "", "", "", "  ", "  " }));
    EXPECT_EQ(lines.mid(5, 4), QStringList({ "Итоги расчета:", "   ", "   ", "" }));
    EXPECT_EQ(lines.mid(9), footer());
}

} // namespace
