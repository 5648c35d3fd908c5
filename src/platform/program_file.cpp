#include "platform/program_file.h"

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace platform {

namespace {

QByteArray readProgramFile()
{
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path || path[0] != '/')
        return {};
    return QByteArray(path, length);
}

}  // namespace

QByteArray programFile()
{
    static const QByteArray file = readProgramFile();
    return file;
}

QByteArray programFolder()
{
    static const QByteArray folder = [] {
        const QByteArray file = programFile();
        return file.isEmpty() ? file : file.left(std::max<qsizetype>(file.lastIndexOf('/'), 1));
    }();
    return folder;
}

}  // namespace platform
