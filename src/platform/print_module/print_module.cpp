// The printing module: the print dialog, the printer and the page drawing, on
// Qt PrintSupport.
#include "platform/modules.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

extern "C" Q_DECL_EXPORT QPrinter* vmr_new_printer()
{
    return new QPrinter(QPrinter::HighResolution);
}

extern "C" Q_DECL_EXPORT void vmr_delete_printer(QPrinter* printer)
{
    delete printer;
}

extern "C" Q_DECL_EXPORT bool vmr_print_dialog(QPrinter* printer, QWidget* parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

extern "C" Q_DECL_EXPORT bool vmr_print_lines(QPrinter* printer, const QString& title, const QStringList& lines,
                                              const QFont& font)
{
    printer->setDocName(title);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setFont(QFont(font, printer));
    const QFontMetrics metrics(painter.font(), printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    int y = 0;
    for (const QString& line : lines) {
        if (y + lineHeight > pageHeight) {
            if (!printer->newPage())
                return false;
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    return painter.end();
}
