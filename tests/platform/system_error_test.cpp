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
        { EISDIR, "на месте файла папка" },
        { ENOSPC, "на диске нет места" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
    EXPECT_EQ(platform::systemErrorSentence(ENOENT), QStringLiteral("Файл или папка не найдены."));
    // A rarer error keeps the system's text, never an empty one.
    EXPECT_FALSE(platform::systemErrorText(EXDEV).isEmpty());
}
