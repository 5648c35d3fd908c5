#pragma once
// The system's reason for a failed file operation, in the program's language.
#include <QString>

namespace platform {

// A short reason for the error number `error`, lower case and without a full
// stop ("файл не найден"), for the common cases of files and folders; the
// system's own text for the rarer ones.
QString systemErrorText(int error);

// The same as a sentence: first letter capitalised, ending with a full stop.
QString systemErrorSentence(int error);

}  // namespace platform
