#include "tools/shell_commands.h"

#include "platform/addresses.h"
#include "platform/services.h"
#include "ui/dispatch.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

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

// A string value of the entry file: backslashes and control characters escaped.
QString escapeValue(const QString& value)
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
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Makes `path` and its missing parents with permissions 0700.
bool makeFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    for (QString p = absolute; !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& p : missing)
        if (!QDir().mkdir(p, ownerOnly))
            return false;
    return QFileInfo(absolute).isDir();
}

// Target := the program's full path; the link goes into the named folder.
void createShortcut(platform::ShellFolder folder, const QString& folderTitle, const QString& fileName)
{
    const QString programPath = platform::services().programPath();
    const QString target = QDir::cleanPath(QFileInfo(programPath).absoluteFilePath());
    const QString folderPath = platform::services().shellFolder(folder);
    if (folderPath.isEmpty()) {
        reportFailure(QStringLiteral("Ярлык не создан: не найдена папка \"%1\".").arg(folderTitle));
        return;
    }
    // A new account has no applications folder yet: it is made, as the
    // freedesktop rules ask, readable by its owner only.
    if (!QFileInfo(folderPath).isDir() && !makeFolder(folderPath)) {
        reportFailure(QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2).")
                          .arg(folderTitle, QDir::toNativeSeparators(folderPath)));
        return;
    }
    CreateShellLink(target, QDir(folderPath).filePath(fileName), QString::fromUtf8(kDescription), QString());
}

QByteArray encoded(const QString& piece)
{
    return QUrl::toPercentEncoding(piece);
}

} // namespace

QString desktopEntryText(const QString& targetPath, const QString& description, const QString& arguments)
{
    QString exec = quoteExecArgument(targetPath);
    if (!arguments.isEmpty())
        exec += u' ' + arguments;
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    text += QStringLiteral("Name=") + escapeValue(description) + u'\n';
    text += QStringLiteral("Comment=") + escapeValue(description) + u'\n';
    text += QStringLiteral("Exec=") + escapeValue(exec) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool CreateShellLink(
    const QString& targetPath, const QString& linkPath, const QString& description, const QString& arguments)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(linkPath).absolutePath());
    const auto fail = [&](const QString& reason) {
        reportFailure(QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": %3")
                          .arg(QFileInfo(linkPath).fileName(), folder, reason));
        return false;
    };

    // Written beside the old entry and renamed over it, so a failed write
    // leaves the old one intact.
    QSaveFile file(linkPath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(desktopEntryText(targetPath, description, arguments).toUtf8());
    if (!file.commit())
        return fail(file.errorString());

    const auto executable
        = QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QFile::setPermissions(linkPath, QFile::permissions(linkPath) | executable))
        return fail(QStringLiteral("не удалось сделать файл исполняемым"));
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
