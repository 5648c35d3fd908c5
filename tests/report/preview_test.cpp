// The print preview window, printing from it, copy and cut, and the print command.
#include "common/fake_services.h"
#include "common/page_fixture.h"
#include "report/TForm2.h"
#include "report/report_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using testing_support::fakes;

class Preview : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    void fill(const QStringList& lines) { preview.Memo1->setPlainText(lines.join('\n')); }
    void press(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    TForm2 preview;
};

TEST_F(Preview, WindowAndItsParts)
{
    EXPECT_EQ(preview.objectName(), "Form2");
    EXPECT_EQ(preview.windowTitle(), "Предварительный просмотр");
    EXPECT_TRUE(preview.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(preview.size(), QSize(394, 412));
    EXPECT_EQ(preview.minimumSize(), preview.maximumSize());
    EXPECT_EQ(preview.RzStatusPane->text(), " Чтобы получить справку, нажмите F1");
    EXPECT_EQ(preview.RzClockStatus->text(), TForm2::clockText(fakes().clock));
    EXPECT_TRUE(preview.RzClockStatus->text().contains("10:30:15"));
    EXPECT_FALSE(preview.Memo1->isReadOnly());
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());
    const std::pair<QToolButton*, const char*> hints[]
        = { { preview.ToolButton1, "Печать" }, { preview.ToolButton3, "Скопировать в буфер обмена" },
              { preview.ToolButton4, "Вырезать в буфер обмена" }, { preview.ToolButton5, "Закрыть окно печати" } };
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_TRUE(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    }
}

TEST_F(Preview, PrintsEveryLineInTheMemosFont)
{
    fill({ "", "Марка:  24ДБ1", "", "Итоги расчета:" });
    preview.show();
    press(preview.ToolButton1);
    ASSERT_EQ(fakes().printed.size(), 1);
    EXPECT_EQ(fakes().printed[0].lines, QStringList({ "", "Марка:  24ДБ1", "", "Итоги расчета:" }));
    EXPECT_EQ(fakes().printed[0].font, preview.Memo1->font());
    EXPECT_EQ(preview.Memo1->lines().size(), 4);

    // every line deleted: a job with no lines
    preview.Memo1->clear();
    press(preview.ToolButton1);
    ASSERT_EQ(fakes().printed.size(), 2);
    EXPECT_TRUE(fakes().printed[1].lines.isEmpty());
}

TEST_F(Preview, ALongLinePrintsAsTheMemoWrapsIt)
{
    const QString longLine = QString("Масса: 123456789 килограмм (ов) ").repeated(6).trimmed();
    fill({ "a", longLine });
    preview.show();
    press(preview.ToolButton1);
    ASSERT_EQ(fakes().printed.size(), 1);
    const QStringList printed = fakes().printed[0].lines;
    ASSERT_GT(printed.size(), 2);
    EXPECT_EQ(printed, preview.Memo1->visualLines());
    EXPECT_EQ(printed.first(), "a");
    EXPECT_EQ(printed.mid(1).join(' '), longLine);
}

TEST_F(Preview, CancelledDialogOrPrinterErrorLeavesTheMemo)
{
    fill({ "x" });
    fakes().printDialogAccepts = false;
    press(preview.ToolButton1);
    EXPECT_EQ(fakes().printDialogShown, 1);
    EXPECT_TRUE(fakes().printed.isEmpty());
    EXPECT_TRUE(fakes().boxes.isEmpty());

    fakes().printDialogAccepts = true;
    fakes().printerFailure = "Отчет не напечатан: принтер \"Office\" не принял задание.";
    press(preview.ToolButton1);
    EXPECT_TRUE(fakes().printed.isEmpty());
    EXPECT_EQ(fakes().errorTexts(), QStringList { "Отчет не напечатан: принтер \"Office\" не принял задание." });
    EXPECT_EQ(preview.Memo1->lines(), QStringList { "x" });
}

TEST_F(Preview, CopyAllThenCutMovesTheWholeText)
{
    fill({ "один", "два" });
    press(preview.ToolButton4); // nothing selected: nothing happens
    EXPECT_EQ(preview.Memo1->lines(), QStringList({ "один", "два" }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    press(preview.ToolButton3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "один\nдва");
    EXPECT_EQ(preview.Memo1->lines(), QStringList({ "один", "два" }));
    EXPECT_TRUE(preview.Memo1->textCursor().hasSelection());

    press(preview.ToolButton4);
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "один\nдва");
}

TEST_F(Preview, EveryWayOfClosingEmptiesTheMemo)
{
    fill({ "a" });
    preview.showPreview();
    press(preview.ToolButton5);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());

    fill({ "b" });
    preview.showPreview();
    ASSERT_NE(preview.windowHandle(), nullptr);
    preview.windowHandle()->close(); // the title bar's close button
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());

    // the window survives and shows again
    fill({ "c" });
    preview.showPreview();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.Memo1->lines(), QStringList { "c" });
}

// Where the window opens: its client area at the centre of the screen's work
// area, each time it is shown; a shown window stays where the user put it.
TEST_F(Preview, OpensCentredOnTheScreenEveryTime)
{
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    auto centred = [&] {
        return QTest::qWaitFor(
            [&] {
                const QPoint off = preview.geometry().center() - centre;
                return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
            },
            500);
    };
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        preview.showPreview();
        EXPECT_TRUE(centred());
        preview.move(preview.pos() + QPoint(30, 40));
        const QRect moved = preview.geometry();
        preview.showPreview();  // a new report into the open window
        EXPECT_EQ(preview.geometry(), moved);
        preview.close();
    }
}

// Alt with a key is a command, never text; Ctrl+Alt (AltGr on some systems)
// and plain keys type.
TEST_F(Preview, AltWithALetterTypesNothingIntoTheMemo)
{
    preview.showPreview();
    struct Case {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
    };
    const Case cases[] = {
        { Qt::Key_H, "р", Qt::AltModifier, "" },
        { Qt::Key_P, "p", Qt::AltModifier, "" },
        { Qt::Key_H, "Р", Qt::AltModifier | Qt::ShiftModifier, "" },
        { Qt::Key_5, "5", Qt::AltModifier, "" },
        { Qt::Key_H, "р", Qt::NoModifier, "р" },
        { Qt::Key_H, "Р", Qt::ShiftModifier, "Р" },
        { Qt::Key_E, "€", Qt::AltModifier | Qt::ControlModifier, "€" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        preview.Memo1->clear();
        QTest::sendKeyEvent(QTest::Click, preview.Memo1, c.key, QString::fromUtf8(c.text), c.modifiers);
        EXPECT_EQ(preview.Memo1->toPlainText(), QString::fromUtf8(c.typed));
    }
}

// The print command as the main window runs it: inside its own handler.
class PrintCommand : public Preview {
protected:
    void runPrintCommand()
    {
        ui::dispatch([this] {
            report::printReport(preview, [this] {
                ++reports;
                report::showReport(preview, page.page);
            });
        });
    }
    testing_support::PageFixture page { 1 };
    int reports = 0;
};

TEST_F(PrintCommand, PrintsEarlierTextThenTheNewReportAndClosesThePreview)
{
    report::showReport(preview, page.page);
    preview.Memo1->appendLines({"правка"});
    const QStringList before = preview.Memo1->lines();
    bool visibleWhilePrinting = true;
    fakes().onPrint = [&] { visibleWhilePrinting = preview.isVisible(); };

    runPrintCommand();
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(fakes().printed.size(), 1);
    const QStringList printed = fakes().printed[0].lines;
    EXPECT_EQ(printed.mid(0, before.size()), before);
    EXPECT_EQ(printed.mid(before.size()), report::reportLines(page.page));
    EXPECT_FALSE(visibleWhilePrinting);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());
}

TEST_F(PrintCommand, CancelPrintsNothingAndStillEmptiesTheMemo)
{
    fakes().printDialogAccepts = false;
    runPrintCommand();
    EXPECT_EQ(fakes().printDialogShown, 1);
    EXPECT_TRUE(fakes().printed.isEmpty());
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(preview.Memo1->lines().isEmpty());
}

TEST_F(PrintCommand, PrinterErrorKeepsTheTextHiddenForTheNextReport)
{
    fakes().printerFailure = "Отчет не напечатан: принтер \"Office\" не принял задание.";
    runPrintCommand();
    EXPECT_EQ(fakes().errorTexts(), QStringList { "Отчет не напечатан: принтер \"Office\" не принял задание." });
    EXPECT_FALSE(preview.isVisible());
    const QStringList kept = preview.Memo1->lines();
    EXPECT_EQ(kept, report::reportLines(page.page));

    report::showReport(preview, page.page);
    EXPECT_EQ(preview.Memo1->lines().mid(0, kept.size()), kept);
    EXPECT_EQ(preview.Memo1->lines().size(), 2 * kept.size());
}

TEST_F(PrintCommand, WithTheStartPagePrintsTheFooterAlone)
{
    testing_support::PageFixture start(10);
    ui::dispatch([&] { report::printReport(preview, [&] { report::showReport(preview, start.page); }); });
    ASSERT_EQ(fakes().printed.size(), 1);
    EXPECT_EQ(fakes().printed[0].lines, report::footerLines());
}

} // namespace
