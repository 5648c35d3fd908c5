#pragma once
// The running program's file and folder as the system names them: bytes, read
// from the link /proc/self/exe, so a folder whose name is not UTF-8 still works.
#include <QByteArray>

namespace platform {

// The program's file; empty where it cannot be known.
QByteArray programFile();
// The program's own folder; empty where it cannot be known.
QByteArray programFolder();

}  // namespace platform
