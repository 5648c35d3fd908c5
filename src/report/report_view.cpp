#include "report/report_view.h"

#include "platform/addresses.h"
#include "report/TForm2.h"
#include "report/report_blocks.h"
#include "ui/dispatch.h"

namespace report {


QStringList footerLines()
{
    return { QStringLiteral("Отчет составлен программой Торвенк 5.0"),
        QStringLiteral("Спасибо за пользование программой!"), QString::fromUtf8(app::addresses::reportAuthorLine),
        QString::fromUtf8(app::addresses::reportWebLine) };
}

QStringList reportLines(const QWidget* activePage)
{
    QStringList lines;
    if (const Block* block = blockOfPage(pageNumber(activePage)))
        lines = blockLines(*block, activePage);
    return lines + footerLines();
}

void showReport(TForm2& preview, const QWidget* activePage)
{
    preview.Memo1->appendLines(reportLines(activePage));
    preview.showPreview();
}

void printReport(TForm2& preview, const std::function<void()>& runReport)
{
    // A printing error ends the command here: the preview stays hidden and keeps its text.
    ui::runHandler([&] {
        if (runReport)
            runReport();
        preview.hide();
        preview.ToolButton1Click();
        preview.close();
    });
}

} // namespace report
