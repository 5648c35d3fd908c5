#pragma once
// The system's reason for a failed file operation, in the program's language.
#include <QString>

namespace platform {

// A short reason for the error number `error`, lower case and without a full
// stop ("файл не найден"), in Russian whatever the system's language: one
// text for each error a file or folder operation can give, and for any other
// number a reason that names it ("системная ошибка 123"). The system's own
// text is never used.
QString systemErrorText(int error);

// The same as a sentence: first letter capitalised, ending with a full stop.
QString systemErrorSentence(int error);

}  // namespace platform
