// The printing module: the print dialog, the printer and the page drawing, on
// Qt PrintSupport.
#include "platform/modules.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <climits>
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

// Draws the lines on `device` at `resolution` in the font, a new page when one
// is full; false where the device refused to start or to turn a page.
bool drawLines(QPagedPaintDevice* device, int resolution, const QStringList& lines, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setFont(QFont(font, device));
    const QFontMetrics metrics(painter.font(), device);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = device->pageLayout().paintRectPixels(resolution).height();
    int y = 0;
    for (const QString& line : lines) {
        if (y + lineHeight > pageHeight) {
            if (!device->newPage()) {
                painter.end();
                return false;
            }
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    return painter.end();
}

// The PDF file `printer` would write, made in memory with its page layout,
// resolution and names; empty where it could not be made.
QByteArray pdfOf(const QPrinter* printer, const QStringList& lines, const QFont& font)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer->pdfVersion());
    writer.setResolution(printer->resolution());
    writer.setPageLayout(printer->pageLayout());
    writer.setTitle(printer->docName());
    writer.setCreator(printer->creator());
    if (!drawLines(&writer, printer->resolution(), lines, font))
        return {};
    return pdf;
}

// A descriptor, closed when it goes unless taken.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes it; 0 or the error, which some file systems give for the last
    // writes only here.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes all of `bytes` to `fd` at its offset; 0 or the error.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t part = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0)
            return errno;
        if (part == 0)
            return ENOSPC;
        written += part;
    }
    return 0;
}

// Follows the links that `path` ends in to the name of the file they lead
// to, which need not exist; 0 or the error.
int followLinks(QByteArray& path)
{
    for (int links = 0; links < 40; ++links) {
        struct stat status { };
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return 0;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return errno;
        if (size_t(length) == sizeof target)
            return ENAMETOOLONG;
        const QByteArray next(target, length);
        path = next.startsWith('/') ? next : path.left(path.lastIndexOf('/') + 1) + next;
    }
    return ELOOP;
}

// Creates a new file of the program's own in `folder`, never through a link;
// its name in `name`. -1 with errno set where the folder takes none.
int createIn(const QByteArray& folder, mode_t mode, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.vmr_print-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes `bytes` over the plain file open as `file`, where no file can be
// made beside it. Room for the whole is taken first where the file system
// can, so a full disk or a size limit leaves the file as it was.
int writeOver(Descriptor& file, const QByteArray& bytes)
{
    if (::fallocate(file.get(), 0, 0, off_t(bytes.size())) != 0
        && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return errno;
    int error = writeAll(file.get(), bytes);
    if (!error && ::ftruncate(file.get(), off_t(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(file.get()) != 0)
        error = errno;
    const int closed = file.close();
    return error ? error : closed;
}

// Writes the PDF file `bytes` to `chosen`; 0 or the error. A plain file is
// written beside the one the path leads to and renamed onto it once whole,
// keeping an earlier file's permissions; a device or a pipe is written in
// place, as is a plain file whose folder takes no new file.
int putFile(const QString& chosen, const QByteArray& bytes)
{
    QByteArray path = QFile::encodeName(chosen);
    if (const int error = followLinks(path))
        return error;
    struct stat status { };
    const bool exists = ::lstat(path.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    // Not blocking on a pipe that no program reads, which the system refuses.
    Descriptor existing(exists ? ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC) : -1);
    if (exists && existing.get() < 0)
        return errno;
    if (exists && !S_ISREG(status.st_mode)) {
        const int flags = ::fcntl(existing.get(), F_GETFL);
        if (flags < 0 || ::fcntl(existing.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            return errno;
        const int error = writeAll(existing.get(), bytes);
        const int closed = existing.close();
        return error ? error : closed;
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    QByteArray temporary;
    Descriptor file(createIn(folder, exists ? 0600 : 0666, temporary));
    if (file.get() < 0)
        return exists ? writeOver(existing, bytes) : errno;
    if (exists) {
        // The owner may stay only where the system allows it.
        (void)::fchown(file.get(), status.st_uid, status.st_gid);
        ::fchmod(file.get(), status.st_mode & 0777);
    }
    int error = writeAll(file.get(), bytes);
    if (!error && ::fsync(file.get()) != 0)
        error = errno;
    const int closed = file.close();
    if (!error)
        error = closed;
    if (!error && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.constData());
    return error;
}

}  // namespace

extern "C" Q_DECL_EXPORT bool vmr_print_lines(QPrinter* printer, const QString& title, const QStringList& lines,
                                              const QFont& font, VmrPrintFailure* failure)
{
    printer->setDocName(title);
    VmrPrintFailure failed;
    const QString file = printer->outputFileName();
    if (!file.isEmpty()) {
        failed.kind = VmrPrintFailure::File;
        failed.target = file;
        const QByteArray pdf = pdfOf(printer, lines, font);
        failed.error = pdf.isEmpty() ? 0 : putFile(file, pdf);
        if (!pdf.isEmpty() && failed.error == 0)
            return true;
    } else {
        if (drawLines(printer, printer->resolution(), lines, font))
            return true;
        if (!printer->printerName().isEmpty()) {
            failed.kind = VmrPrintFailure::Printer;
            failed.target = printer->printerName();
        }
    }
    if (failure)
        *failure = failed;
    return false;
}
