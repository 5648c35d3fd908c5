#include "platform/system_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <string>

namespace {

// Every error a file or folder operation can give.
const int kFileErrors[] = { ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENXIO, ENODEV, ENOSPC, EDQUOT, EEXIST,
    ENOTEMPTY, EROFS, ELOOP, ENAMETOOLONG, EIO, EBUSY, ETXTBSY, EFBIG, EOVERFLOW, EMLINK, EXDEV, EMFILE, ENFILE,
    ENOMEM, EAGAIN, EWOULDBLOCK, EINTR, EINVAL, EFAULT, EBADF, ENOTSUP, EOPNOTSUPP, ENOSYS, ESPIPE, EPIPE,
    ENOEXEC, EDESTADDRREQ, EMSGSIZE, ESTALE, ENOTCONN, ETIMEDOUT, ENOLCK, EDEADLK, EDEADLOCK, EUCLEAN, EBADMSG,
    ENOMEDIUM, ENOKEY };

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
    EXPECT_EQ(platform::systemErrorText(ENOENT), QStringLiteral("файл или папка не найдены"));
    EXPECT_EQ(platform::systemErrorSentence(ENOENT), QStringLiteral("Файл или папка не найдены."));
    EXPECT_EQ(
        platform::systemErrorSentence(ENXIO), QStringLiteral("На месте файла сокет или отсутствующее устройство."));
}

// Any other error is named by its number, never in the system's text.
TEST(SystemError, OtherErrorsAreNamedByNumber)
{
    EXPECT_EQ(platform::systemErrorText(ESRCH), QStringLiteral("системная ошибка %1").arg(ESRCH));
    EXPECT_EQ(platform::systemErrorText(ECONNREFUSED), QStringLiteral("системная ошибка %1").arg(ECONNREFUSED));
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
