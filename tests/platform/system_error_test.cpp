#include "platform/system_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <initializer_list>
#include <string>

namespace {

// Every error a file or folder operation can give.
const int kFileErrors[] = { ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENXIO, ENODEV, ENOSPC, EDQUOT, EEXIST,
    ENOTEMPTY, EROFS, ELOOP, ENAMETOOLONG, EIO, EBUSY, ETXTBSY, EFBIG, EOVERFLOW, EMLINK, EXDEV, EMFILE, ENFILE,
    ENOMEM, EAGAIN, EWOULDBLOCK, EINTR, EINVAL, EFAULT, EBADF, ENOTSUP, EOPNOTSUPP, ENOSYS, ESPIPE, EPIPE,
    ENOEXEC, EDESTADDRREQ, EMSGSIZE, ESTALE, ENOTCONN, ETIMEDOUT, ENOLCK, EDEADLK, EDEADLOCK, EUCLEAN, EBADMSG,
    ENOMEDIUM, ENOKEY,
    // Network, FUSE, removable and encrypted file systems.
    EILSEQ, ENETDOWN, ENETUNREACH, ECONNABORTED, ECONNRESET, ECONNREFUSED, EHOSTDOWN, EHOSTUNREACH, EREMOTEIO,
    EKEYEXPIRED, EKEYREVOKED, EKEYREJECTED, ENODATA, EPROTO, ECANCELED, EMEDIUMTYPE, ENOLINK, ESHUTDOWN, ETIME,
    ECOMM, EMULTIHOP, ENETRESET, ENOBUFS };

struct Reason {
    int error;
    const char* text;
};

// Each error's reason word for word.
void expectReasons(std::initializer_list<Reason> cases)
{
    for (const Reason& c : cases)
        EXPECT_EQ(platform::systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
}

} // namespace

// Each has a reason of its own, a short text: lower case, no full stop.
TEST(SystemError, FileErrorsHaveReasonsInTheProgramsLanguage)
{
    const QString numbered = QStringLiteral("системная ошибка");
    for (const int error : kFileErrors) {
        SCOPED_TRACE(error);
        const QString text = platform::systemErrorText(error);
        EXPECT_FALSE(text.startsWith(numbered)) << text.toStdString();
        EXPECT_TRUE(text.at(0).isLower());
        EXPECT_FALSE(text.endsWith(u'.'));
    }
    EXPECT_EQ(platform::systemErrorSentence(ENOENT), QStringLiteral("Файл или папка не найдены."));
}

// The reasons users meet most, word for word: two of them swapped or
// shared would tell the user the wrong thing.
TEST(SystemError, CommonReasonsSayWhatHappened)
{
    expectReasons({
        { ENOENT, "файл или папка не найдены" },
        { EACCES, "нет доступа" },
        { ENOSPC, "на диске нет места" },
        { EDQUOT, "превышена квота на диске" },
        { EROFS, "диск доступен только для чтения" },
        { ENAMETOOLONG, "слишком длинное имя файла или путь к нему" },
        { EISDIR, "на месте файла папка" },
        { ENXIO, "на месте файла сокет, канал, который никто не читает, или отсутствующее устройство" },
        { EINVAL, "файловая система не допускает такое имя" },
        { EILSEQ, "в имени есть знаки, которые файловая система не может сохранить" },
        { EOVERFLOW, "размер файла или позиция в нём слишком велики" },
    });
}

// What a network folder's errors tell the user: a server out of reach is not
// a connection that broke, nor a fault on the server's side.
TEST(SystemError, NetworkFolderReasonsSayWhatHappened)
{
    const char* const unreachable = "сетевая папка недоступна: нет связи с сервером";
    const char* const broken = "связь с сервером сетевой папки прервалась";
    expectReasons({
        { ENETDOWN, unreachable },
        { ENETUNREACH, unreachable },
        { EHOSTDOWN, unreachable },
        { EHOSTUNREACH, unreachable },
        { ECONNREFUSED, unreachable },
        { ENOLINK, unreachable },
        { ESHUTDOWN, unreachable },
        { ECONNABORTED, broken },
        { ECONNRESET, broken },
        { ENETRESET, "сеть сбросила связь с сервером сетевой папки" },
        { EREMOTEIO, "ошибка ввода-вывода на сервере сетевой папки" },
        { EPROTO, "сбой обмена данными с сервером сетевой папки" },
        { ECOMM, "данные не удалось отправить на сервер сетевой папки" },
        { ETIME, "сервер сетевой папки не ответил вовремя" },
        { EMULTIHOP, "путь ведёт через несколько серверов сетевых папок" },
        { ENOBUFS, "не хватает памяти для обмена данными по сети" },
        { ESTALE, "файл на сетевом диске больше недоступен" },
        { ENOTCONN, "нет связи с файловой системой" },
    });
}

// Any other error is named by its number, never in the system's text.
TEST(SystemError, OtherErrorsAreNamedByNumber)
{
    EXPECT_EQ(platform::systemErrorText(ESRCH), QStringLiteral("системная ошибка %1").arg(ESRCH));
    EXPECT_EQ(platform::systemErrorText(ECHILD), QStringLiteral("системная ошибка %1").arg(ECHILD));
    EXPECT_EQ(platform::systemErrorText(123456), QStringLiteral("системная ошибка 123456"));
    EXPECT_EQ(platform::systemErrorText(0), QStringLiteral("системная ошибка 0"));
    EXPECT_EQ(platform::systemErrorText(-1), QStringLiteral("системная ошибка -1"));
    EXPECT_EQ(platform::systemErrorSentence(123456), QStringLiteral("Системная ошибка 123456."));
}

// Whatever the locale, no reason holds a Latin letter: none is the
// system's text.
TEST(SystemError, NoReasonIsTheSystemsText)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, previous.c_str()); });
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const char* locale : { "C", "POSIX", "C.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8" }) {
        if (!std::setlocale(LC_ALL, locale))
            continue;
        QStringList wrong;
        for (int error = -1; error <= 200; ++error) {
            const QString text = platform::systemErrorText(error);
            if (text.isEmpty() || text.contains(latin))
                wrong += QStringLiteral("%1: \"%2\"").arg(error).arg(text);
        }
        EXPECT_TRUE(wrong.isEmpty()) << locale << "\n" << wrong.join(u'\n').toStdString();
    }
}
