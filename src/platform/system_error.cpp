#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("файл или папка не найдены");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа");
    case EISDIR:
        return QStringLiteral("на месте файла папка");
    case ENOTDIR:
        return QStringLiteral("на месте папки файл");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена квота на диске");
    case EEXIST:
        return QStringLiteral("файл с таким именем уже есть");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ELOOP:
        return QStringLiteral("ссылки в пути замкнуты в петлю или их слишком много");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        break;
    }
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which may not be the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}

QString systemErrorSentence(int error)
{
    QString text = systemErrorText(error);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

}  // namespace platform
