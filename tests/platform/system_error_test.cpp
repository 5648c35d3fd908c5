#include "platform/system_error.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(SystemError, CommonReasonsInTheProgramsLanguage)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        { ENOENT, "файл или папка не найдены" },
        { EACCES, "нет доступа" },
        { EPERM, "нет доступа" },
        { EISDIR, "на месте файла папка" },
        { ENOTDIR, "на месте папки файл" },
        { ENOSPC, "на диске нет места" },
        { EDQUOT, "превышена квота на диске" },
        { EEXIST, "файл с таким именем уже есть" },
        { EROFS, "диск доступен только для чтения" },
        { ELOOP, "ссылки в пути замкнуты в петлю или их слишком много" },
        { ENAMETOOLONG, "слишком длинное имя" },
        { EIO, "ошибка ввода-вывода" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
    EXPECT_EQ(platform::systemErrorSentence(ENOENT), QStringLiteral("Файл или папка не найдены."));
    // A rarer error keeps the system's own text (the tests run in the C locale).
    EXPECT_EQ(platform::systemErrorText(EXDEV), QStringLiteral("Invalid cross-device link"));
    EXPECT_EQ(platform::systemErrorSentence(EXDEV), QStringLiteral("Invalid cross-device link."));
}
