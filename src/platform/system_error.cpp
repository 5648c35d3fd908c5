#include "platform/system_error.h"

#include <cerrno>

namespace platform {

QString systemErrorText(int error)
{
    // Linux names some errors twice (EAGAIN and EWOULDBLOCK, ENOTSUP and
    // EOPNOTSUPP, EDEADLK and EDEADLOCK): the second name is listed only
    // where it is a number of its own.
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
    case ENXIO:
        // Also a pipe opened for writing that no program reads.
        return QStringLiteral("на месте файла сокет, канал, который никто не читает, или отсутствующее устройство");
    case ENODEV:
        return QStringLiteral("устройство не найдено или не поддерживает эту операцию");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена квота на диске");
    case EEXIST:
        return QStringLiteral("файл с таким именем уже есть");
    case ENOTEMPTY:
        return QStringLiteral("папка не пуста");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ELOOP:
        return QStringLiteral("ссылки в пути замкнуты в петлю или их слишком много");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла или путь к нему");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBUSY:
        return QStringLiteral("файл или папка заняты");
    case ETXTBSY:
        return QStringLiteral("файл выполняется как программа или открыт для записи");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EOVERFLOW:
        return QStringLiteral("размер файла или позиция в нём слишком велики");
    case EMLINK:
        return QStringLiteral("слишком много ссылок на файл или вложенных папок");
    case EXDEV:
        return QStringLiteral("перенос на другой диск невозможен");
    case EMFILE:
        return QStringLiteral("программа открыла слишком много файлов");
    case ENFILE:
        return QStringLiteral("в системе открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return QStringLiteral("ресурс временно недоступен");
    case EINTR:
        return QStringLiteral("операция прервана");
    case EINVAL:
        // What open and mkdir give for a name the file system refuses.
        return QStringLiteral("файловая система не допускает такое имя");
    case EFAULT:
        return QStringLiteral("неверный адрес в памяти");
    case EBADF:
        return QStringLiteral("неверный дескриптор файла");
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
        return QStringLiteral("операция не поддерживается");
    case ENOSYS:
        return QStringLiteral("функция не поддерживается системой");
    case ESPIPE:
        return QStringLiteral("в канале или сокете нельзя перейти к другому месту");
    case EPIPE:
        return QStringLiteral("канал закрыт с другой стороны");
    case ENOEXEC:
        return QStringLiteral("неверный формат исполняемого файла");
    case EDESTADDRREQ:
        return QStringLiteral("у сокета нет адреса получателя");
    case EMSGSIZE:
        return QStringLiteral("слишком длинное сообщение");
    case ESTALE:
        return QStringLiteral("файл на сетевом диске больше недоступен");
    case ENOTCONN:
        return QStringLiteral("нет связи с файловой системой");
    case ETIMEDOUT:
        return QStringLiteral("время ожидания истекло");
    case ETIME:
        return QStringLiteral("сервер сетевой папки не ответил вовремя");
    // A network folder (NFS, SMB) whose server cannot be reached.
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ECONNREFUSED:
    case ENOLINK:
    case ESHUTDOWN:
        return QStringLiteral("сетевая папка недоступна: нет связи с сервером");
    case ECONNABORTED:
    case ECONNRESET:
        return QStringLiteral("связь с сервером сетевой папки прервалась");
    case ENETRESET:
        return QStringLiteral("сеть сбросила связь с сервером сетевой папки");
    case EREMOTEIO:
        return QStringLiteral("ошибка ввода-вывода на сервере сетевой папки");
    case EPROTO:
        return QStringLiteral("сбой обмена данными с сервером сетевой папки");
    case ECOMM:
        return QStringLiteral("данные не удалось отправить на сервер сетевой папки");
    case EMULTIHOP:
        // A path that would lead on through a further server.
        return QStringLiteral("путь ведёт через несколько серверов сетевых папок");
    case ENOBUFS:
        return QStringLiteral("не хватает памяти для обмена данными по сети");
    case EILSEQ:
        return QStringLiteral("в имени есть знаки, которые файловая система не может сохранить");
    case ENODATA:
        return QStringLiteral("данные файла недоступны");
    case ECANCELED:
        return QStringLiteral("операция отменена");
    case ENOLCK:
        return QStringLiteral("нет свободных блокировок файлов");
    case EDEADLK:
#if defined(EDEADLOCK) && EDEADLOCK != EDEADLK
    case EDEADLOCK:
#endif
        return QStringLiteral("блокировка файла привела бы к взаимной блокировке");
#ifdef EUCLEAN
    case EUCLEAN:
        return QStringLiteral("файловая система повреждена");
#endif
    case EBADMSG:
        return QStringLiteral("данные на диске повреждены");
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return QStringLiteral("в устройстве нет носителя");
#endif
#ifdef ENOKEY
    case ENOKEY:
        return QStringLiteral("нет ключа к зашифрованной папке");
#endif
#ifdef EKEYEXPIRED
    case EKEYEXPIRED:
        return QStringLiteral("срок действия ключа доступа истёк");
#endif
#ifdef EKEYREVOKED
    case EKEYREVOKED:
        return QStringLiteral("ключ доступа отозван");
#endif
#ifdef EKEYREJECTED
    case EKEYREJECTED:
        return QStringLiteral("ключ доступа отклонён");
#endif
#ifdef EMEDIUMTYPE
    case EMEDIUMTYPE:
        return QStringLiteral("в устройстве носитель не того типа");
#endif
    default:
        break;
    }
    // The system's text would be in the system's language.
    return QStringLiteral("системная ошибка %1").arg(error);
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
