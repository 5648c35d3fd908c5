// The printing module: the print dialog, the printer and the page drawing, on
// Qt PrintSupport.
#include "platform/modules.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Why the file `path` cannot be written, as far as the system tells without
// creating or changing it; 0 where it could be written now.
int fileError(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // Not blocking on a pipe that no program reads, which the system refuses.
    const int fd = ::open(file.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    if (errno != ENOENT)
        return errno;
    // No such file: whether its folder takes new ones.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(folder.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

// Whether the PDF file `path` was written whole. Qt reports no write that
// failed (a full disk, a quota), but the file then lacks its end. A file
// that cannot be read back, or is no plain file, is taken as written.
bool writtenWhole(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return true;
    bool whole = true;
    struct stat status { };
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char tail[16] = {};
        const off_t from = std::max<off_t>(0, status.st_size - off_t(sizeof tail));
        const ssize_t got = ::pread(fd, tail, sizeof tail, from);
        whole = got > 0 && QByteArray(tail, int(got)).contains("%%EOF");
    }
    ::close(fd);
    return whole;
}

// What `printer` could not do.
void describe(QPrinter* printer, VmrPrintFailure* failure)
{
    if (!failure)
        return;
    *failure = VmrPrintFailure();
    if (!printer->outputFileName().isEmpty()) {
        failure->kind = VmrPrintFailure::File;
        failure->target = printer->outputFileName();
        failure->error = fileError(failure->target);
    } else if (!printer->printerName().isEmpty()) {
        failure->kind = VmrPrintFailure::Printer;
        failure->target = printer->printerName();
    }
}

}  // namespace

extern "C" Q_DECL_EXPORT bool vmr_print_lines(QPrinter* printer, const QString& title, const QStringList& lines,
                                              const QFont& font, VmrPrintFailure* failure)
{
    printer->setDocName(title);
    QPainter painter;
    if (!painter.begin(printer)) {
        describe(printer, failure);
        return false;
    }
    painter.setFont(QFont(font, printer));
    const QFontMetrics metrics(painter.font(), printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    int y = 0;
    for (const QString& line : lines) {
        if (y + lineHeight > pageHeight) {
            if (!printer->newPage()) {
                painter.end();
                describe(printer, failure);
                return false;
            }
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    if (!painter.end()
        || (printer->outputFormat() == QPrinter::PdfFormat && !writtenWhole(printer->outputFileName()))) {
        describe(printer, failure);
        return false;
    }
    return true;
}
