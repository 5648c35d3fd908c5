#include "tools/shell_commands.h"

#include "app/glyphs.h"
#include "platform/addresses.h"
#include "platform/services.h"
#include "platform/system_error.h"
#include "ui/dispatch.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tools {

namespace {

const char kDescription[] = "ВМР-Торвенк 5";

void reportFailure(const QString& text)
{
    platform::services().errorBox(ui::applicationTitle(), text);
}

// One argument of the Exec key: always quoted; inside the quotes ", `, $ and
// \ are escaped, and % is doubled as a field-code escape.
QString quoteExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

// A string value of the entry file: backslashes, line breaks, tabs and a
// leading space escaped; none when the value holds another control
// character, which an entry cannot carry.
std::optional<QString> escapeValue(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u' ':
            escaped += escaped.isEmpty() ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
            escaped += c;
        }
    }
    return escaped;
}

// The real location of the existing `path` (links and ".." resolved), as
// the system names it; empty when it cannot be found.
QByteArray realLocation(const QString& path)
{
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return QByteArray();
    const QByteArray location(resolved);
    std::free(resolved);
    return location;
}

// Whether the real location `path` is the real location `folder` or lies below it.
bool isWithin(const QByteArray& path, const QByteArray& folder)
{
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

// The folders one shortcut made, each with a handle on the folder it was
// made in, so that a shortcut that is not written leaves none of them.
class MadeFolders {
public:
    MadeFolders() = default;
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;
    ~MadeFolders()
    {
        for (const Made& made : m_made)
            ::close(made.parent);
    }

    // Records the folder `name` made in the open folder `parent` (owned from now on).
    void add(int parent, const QByteArray& name) { m_made.push_back({ parent, name }); }

    // Removes the folders made, the last first, through the same handles;
    // one that is no longer empty stays.
    void remove()
    {
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
            ::unlinkat(made->parent, made->name.constData(), AT_REMOVEDIR);
    }

private:
    struct Made {
        int parent;
        QByteArray name;
    };
    std::vector<Made> m_made;
};

// Makes the missing folder `path` and its missing parents with permissions
// 0700, only where the real location of its nearest existing parent lies
// within the real location of `home`. Each folder is made inside the one
// before it through an open handle, so a link put in the way is not followed.
// Returns the reason on failure, having removed what it made, else an empty
// text; `made` holds what it made.
QString makeFolderInside(const QString& path, const QString& home, MadeFolders& made)
{
    QStringList missing;
    QString existing = path;
    for (struct stat status; ::stat(QFile::encodeName(existing).constData(), &status) != 0;) {
        if (errno != ENOENT)
            return platform::systemErrorText(errno);
        if (::lstat(QFile::encodeName(existing).constData(), &status) == 0)
            return QStringLiteral("на месте папки ссылка, которая никуда не ведёт");
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return platform::systemErrorText(ENOENT);
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    if (missing.isEmpty())
        return platform::systemErrorText(ENOTDIR);
    const QByteArray realHome = realLocation(home);
    const QByteArray realParent = realLocation(existing);
    if (realHome.isEmpty() || realParent.isEmpty())
        return platform::systemErrorText(errno);
    if (!isWithin(realParent, realHome))
        return QStringLiteral("это место вне домашней папки");
    int folder = ::open(QFile::encodeName(existing).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return platform::systemErrorText(errno);
    for (const QString& name : std::as_const(missing)) {
        const QByteArray entry = QFile::encodeName(name);
        if (::mkdirat(folder, entry.constData(), 0700) != 0) {
            const int error = errno;
            ::close(folder);
            made.remove();
            return platform::systemErrorText(error);
        }
        made.add(folder, entry);
        folder = ::openat(folder, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) {
            const int error = errno;
            made.remove();
            // The link is not followed: one put in place of the folder just made.
            if (error == ELOOP)
                return QStringLiteral("на месте только что созданной папки оказалась ссылка");
            return platform::systemErrorText(error);
        }
    }
    ::close(folder);
    return QString();
}

// Syncs the folder `path`, so that an entry just renamed into it lasts a
// crash. The entry already stands in place, so a folder that cannot be
// synced (some file systems refuse it) is no failure.
void syncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    (void)::fsync(folder);
    ::close(folder);
}

// Writes `data` to a new file beside `path` and renames it over `path`, so
// whatever stood there, a link included, is replaced and never written
// through. The file gets the default mode plus execute permission for all.
// Returns the system's reason on failure, else an empty text.
QString replaceFile(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName() + u'.'
            + QString::number(QRandomGenerator::global()->generate(), 36));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return platform::systemErrorText(errno);
    }
    if (fd < 0)
        return platform::systemErrorText(EEXIST);
    const auto fail = [&] {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return platform::systemErrorText(error);
    };
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n == 0)
            errno = EIO;
        if (errno != EINTR)
            return fail();
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || ::fchmod(fd, (status.st_mode & 07777) | 0111) != 0 || ::fsync(fd) != 0)
        return fail();
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return fail();
    syncFolder(info.path());
    return QString();
}

// Reports that the entry `linkPath` was not written, and why: the reason, a
// short text without a full stop, ends the sentence.
void reportLinkFailure(const QString& linkPath, const QString& reason)
{
    reportFailure(
        QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": %3.")
            .arg(QFileInfo(linkPath).fileName(), QDir::toNativeSeparators(QFileInfo(linkPath).absolutePath()), reason));
}

// The text of the entry starting the program `targetPath`; none, with the
// reason, when the path holds what an entry cannot carry or names no program
// file (an empty path included).
std::optional<QString> checkedEntryText(const QString& targetPath, const QString& description,
    const QString& arguments, const QString& iconPath, QString& reason)
{
    // The description is the program's own text and the icon lies beside the
    // program: only the program's path can hold what an entry cannot carry.
    std::optional<QString> text = desktopEntryText(targetPath, description, arguments, iconPath);
    if (!text)
        reason = QStringLiteral("путь к программе содержит управляющие символы");
    else if (targetPath.isEmpty() || !QFileInfo(targetPath).isFile())
        reason = QStringLiteral("файл программы не найден");
    else
        return text;
    return std::nullopt;
}

// Target := the program's full path; the link goes into the named folder,
// which may be made only inside the user's home folder. Nothing is made for
// an entry that is refused, and nothing is left of one that is not written.
void createShortcut(platform::ShellFolder folder, const QString& folderTitle, const QString& fileName)
{
    const QByteArray programFile = platform::services().programFile();
    const QString programPath = QFile::decodeName(programFile);
    const QString target
        = programPath.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(programPath).absoluteFilePath());
    const QString home = platform::services().homeFolder();
    const QString folderPath = QDir::cleanPath(platform::services().shellFolder(folder));
    // The shell folders are named after the home folder: without one they
    // are unknown.
    if (home.isEmpty() || !QDir::isAbsolutePath(folderPath)) {
        reportFailure(QStringLiteral("Ярлык не создан: не найдена папка \"%1\".").arg(folderTitle));
        return;
    }
    // A refused entry makes no folder.
    const QString linkPath = QDir(folderPath).filePath(fileName);
    const QString description = QString::fromUtf8(kDescription);
    // The program's own icon, built with it, where it lies beside it.
    const QString icon = QFileInfo(target).dir().filePath(QString::fromUtf8(app::kProgramIconFile));
    const QString iconPath = !target.isEmpty() && QFileInfo(icon).isFile() ? icon : QString();
    QString reason;
    // An entry is text: a program whose path is not UTF-8 cannot be named in it.
    if (QFile::encodeName(programPath) != programFile) {
        reportLinkFailure(linkPath, QStringLiteral("путь к программе не записывается в UTF-8"));
        return;
    }
    if (!checkedEntryText(target, description, QString(), iconPath, reason)) {
        reportLinkFailure(linkPath, reason);
        return;
    }
    // A new account has no applications folder yet: it is made, as the
    // freedesktop rules ask, readable by its owner only.
    MadeFolders made;
    if (!QFileInfo(folderPath).isDir()) {
        reason = makeFolderInside(folderPath, home, made);
        if (!reason.isEmpty()) {
            reportFailure(QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2): %3.")
                              .arg(folderTitle, QDir::toNativeSeparators(folderPath), reason));
            return;
        }
    }
    if (!CreateShellLink(target, linkPath, description, QString(), iconPath))
        made.remove();
}

QByteArray encoded(const QString& piece)
{
    return QUrl::toPercentEncoding(piece);
}

} // namespace

std::optional<QString> desktopEntryText(
    const QString& targetPath, const QString& description, const QString& arguments, const QString& iconPath)
{
    QString exec = quoteExecArgument(targetPath);
    if (!arguments.isEmpty())
        exec += u' ' + arguments;
    const std::optional<QString> name = escapeValue(description);
    const std::optional<QString> command = escapeValue(exec);
    const std::optional<QString> icon = escapeValue(iconPath);
    if (!name || !command || !icon)
        return std::nullopt;
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    text += QStringLiteral("Name=") + *name + u'\n';
    text += QStringLiteral("Comment=") + *name + u'\n';
    text += QStringLiteral("Exec=") + *command + u'\n';
    if (!icon->isEmpty())
        text += QStringLiteral("Icon=") + *icon + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool CreateShellLink(const QString& targetPath, const QString& linkPath, const QString& description,
    const QString& arguments, const QString& iconPath)
{
    QString reason;
    const std::optional<QString> text = checkedEntryText(targetPath, description, arguments, iconPath, reason);
    if (!text) {
        reportLinkFailure(linkPath, reason);
        return false;
    }
    reason = replaceFile(linkPath, text->toUtf8());
    if (!reason.isEmpty()) {
        reportLinkFailure(linkPath, reason);
        return false;
    }
    return true;
}

void createDesktopShortcut(QWidget*)
{
    createShortcut(platform::ShellFolder::Desktop, QStringLiteral("Рабочий стол"), QStringLiteral("Vmr_tk.desktop"));
}

void createMenuShortcut(QWidget*)
{
    createShortcut(
        platform::ShellFolder::StartMenu, QStringLiteral("Меню приложений"), QStringLiteral("ВМР-Торвенк 5.desktop"));
}

QByteArray recommendationMailAddress()
{
    const QString subject = QStringLiteral("Программа Торвенк");
    const QString nl = QStringLiteral("\r\n");
    QByteArray body;
    body += encoded(QStringLiteral("Уважаемый коллега!") + nl + nl + QStringLiteral("Рекомендую Вам посетить сайт "));
    body += encoded(QString::fromUtf8(app::addresses::moscowSiteHost));
    body += encoded(QStringLiteral(" Велмарской компании - Москва и БЕСПЛАТНО скачать") + nl
        + QStringLiteral("программу - торвенк,"));
    body += encoded(QStringLiteral(" позволяющую рассчитывать массы по длине или длины по массе") + nl
        + QStringLiteral("для широкого спектра продукции.") + nl
        + QStringLiteral("Программа будет полезна для Вашей повседневной работы.") + nl + nl);
    body += encoded(QStringLiteral("Программу можно скачать по ссылкам:") + nl);
    body += encoded(QString::fromUtf8(app::addresses::rarDownloadAddress));
    body += encoded(QStringLiteral(" Rar архив [678Kb]") + nl);
    body += encoded(QString::fromUtf8(app::addresses::sfxDownloadAddress));
    body += encoded(QStringLiteral(" Rar архив (самораспаковывающийся) [730Kb]"));
    body += encoded(nl + nl + QStringLiteral("Всего доброго!"));
    return QByteArrayLiteral("mailto:?subject=") + encoded(subject) + QByteArrayLiteral("&body=") + body;
}

void sendRecommendationMail()
{
    platform::services().openUrl(QUrl::fromEncoded(recommendationMailAddress(), QUrl::TolerantMode));
}

void openProductPage()
{
    platform::services().openUrl(QUrl(QString(app::addresses::productWebAddress)));
}

} // namespace tools
