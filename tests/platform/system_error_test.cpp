#include "platform/system_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <string>

namespace {

// Every error a file or folder operation can give, with its reason.
const struct {
    int error;
    const char* text;
} kReasons[] = {
    { ENOENT, "файл или папка не найдены" },
    { EACCES, "нет доступа" },
    { EPERM, "нет доступа" },
    { EISDIR, "на месте файла папка" },
    { ENOTDIR, "на месте папки файл" },
    { ENXIO, "на месте файла сокет или отсутствующее устройство" },
    { ENODEV, "устройство не найдено или не поддерживает эту операцию" },
    { ENOSPC, "на диске нет места" },
    { EDQUOT, "превышена квота на диске" },
    { EEXIST, "файл с таким именем уже есть" },
    { ENOTEMPTY, "папка не пуста" },
    { EROFS, "диск доступен только для чтения" },
    { ELOOP, "ссылки в пути замкнуты в петлю или их слишком много" },
    { ENAMETOOLONG, "слишком длинное имя" },
    { EIO, "ошибка ввода-вывода" },
    { EBUSY, "файл или папка заняты" },
    { ETXTBSY, "файл выполняется как программа или открыт для записи" },
    { EFBIG, "файл слишком велик" },
    { EOVERFLOW, "размер файла или место в нём слишком велики" },
    { EMLINK, "слишком много ссылок на файл или вложенных папок" },
    { EXDEV, "перенос на другой диск невозможен" },
    { EMFILE, "программа открыла слишком много файлов" },
    { ENFILE, "в системе открыто слишком много файлов" },
    { ENOMEM, "не хватает памяти" },
    { EAGAIN, "ресурс временно недоступен" },
    { EWOULDBLOCK, "ресурс временно недоступен" },
    { EINTR, "операция прервана" },
    { EINVAL, "недопустимый аргумент" },
    { EFAULT, "неверный адрес в памяти" },
    { EBADF, "неверный дескриптор файла" },
    { ENOTSUP, "операция не поддерживается" },
    { EOPNOTSUPP, "операция не поддерживается" },
    { ENOSYS, "функция не поддерживается системой" },
    { ESPIPE, "в канале или сокете нельзя перейти к другому месту" },
    { EPIPE, "канал закрыт с другой стороны" },
    { ENOEXEC, "неверный формат исполняемого файла" },
    { EDESTADDRREQ, "у сокета нет адреса получателя" },
    { EMSGSIZE, "слишком длинное сообщение" },
    { ESTALE, "файл на сетевом диске больше недоступен" },
    { ENOTCONN, "нет связи с файловой системой" },
    { ETIMEDOUT, "время ожидания истекло" },
    { ENOLCK, "нет свободных блокировок файлов" },
    { EDEADLK, "блокировка файла привела бы к взаимной блокировке" },
    { EDEADLOCK, "блокировка файла привела бы к взаимной блокировке" },
    { EUCLEAN, "файловая система повреждена" },
    { EBADMSG, "данные на диске повреждены" },
    { ENOMEDIUM, "в устройстве нет носителя" },
    { ENOKEY, "нет ключа к зашифрованной папке" },
};

} // namespace

// Each reason is the program's own short text: lower case, no full stop.
TEST(SystemError, FileErrorsHaveReasonsInTheProgramsLanguage)
{
    for (const auto& c : kReasons) {
        SCOPED_TRACE(c.error);
        const QString text = platform::systemErrorText(c.error);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_TRUE(text.at(0).isLower());
        EXPECT_FALSE(text.endsWith(u'.'));
    }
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
