// Loading the modules: only by an absolute path in the program's own folder,
// and only a file whose bytes are those of the module built with the program.
// The bytes compared are copied into sealed memory and loaded from there, so
// what runs is what was compared, whatever happens to the file meanwhile.
#include "platform/modules.h"

#include "platform/descriptor.h"
#include "platform/module_digests.h"
#include "platform/system_error.h"
#include "ui/number_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The folder a test set, as bytes; empty: the program's own folder.
QByteArray g_moduleFolder;
// Files accepted besides the built ones, and the test's hook after the read.
QList<ModuleDigest> g_accepted;
ModuleReadHook g_readHook = nullptr;

// Loads one module at a time; the loaded modules by file.
std::mutex g_loading;
std::map<QByteArray, void*>& loadedModules()
{
    static std::map<QByteArray, void*> loaded;
    return loaded;
}

QString folderUnknown()
{
    return QStringLiteral("Папка программы не найдена.");
}

QString notBuilt()
{
    return QStringLiteral("Файл модуля не совпадает с собранным вместе с программой.");
}

// The files accepted under the name `fileName`.
QList<ModuleDigest> acceptedAs(const QByteArray& fileName)
{
    QList<ModuleDigest> found;
    for (const QList<ModuleDigest>& list : { builtModuleDigests(), g_accepted })
        for (const ModuleDigest& digest : list)
            if (digest.fileName == fileName)
                found << digest;
    return found;
}

// Reads the open file `fd` whole into `bytes`, at most `limit` bytes; the
// reason when it cannot be read.
QString readWhole(int fd, qint64 limit, QByteArray& bytes)
{
    bytes.resize(limit);
    qint64 got = 0;
    while (got < limit) {
        const ssize_t part = ::read(fd, bytes.data() + got, size_t(limit - got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0)
            return systemErrorSentence(errno);
        if (part == 0)
            break;
        got += part;
    }
    bytes.truncate(got);
    return {};
}

// Why the file `fd` is not a module built with the program; empty when
// `bytes` now hold it as built.
QString readBuiltModule(int fd, const QByteArray& fileName, QByteArray& bytes)
{
    // Nothing but a plain file is read: a pipe or device could block or never end.
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return systemErrorSentence(errno);
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("Файл поврежден: на его месте папка.");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("Файл поврежден: это не обычный файл.");
    const QList<ModuleDigest> accepted = acceptedAs(fileName);
    if (accepted.isEmpty())
        return QStringLiteral("Этот модуль не собран вместе с программой.");
    // A file of another length is not read; one that grows while read is
    // read one byte past the longest accepted, and refused.
    qint64 longest = 0;
    bool sized = false;
    for (const ModuleDigest& digest : accepted) {
        longest = std::max(longest, digest.size);
        sized = sized || digest.size == qint64(status.st_size);
    }
    if (!sized)
        return notBuilt();
    if (const QString reason = readWhole(fd, longest + 1, bytes); !reason.isEmpty())
        return reason;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    for (const ModuleDigest& built : accepted)
        if (built.size == bytes.size() && built.sha256 == digest)
            return {};
    return notBuilt();
}

// A sealed in-memory copy of `bytes`, named `fileName`: it can be neither
// changed nor resized. -1 with errno set when it cannot be made.
int sealedCopy(const QByteArray& fileName, const QByteArray& bytes)
{
    Descriptor fd(::memfd_create(fileName.left(200).constData(), MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (fd.get() < 0)
        return -1;
    if (const int error = writeAll(fd.get(), bytes.constData(), size_t(bytes.size()))) {
        errno = error;
        return -1;
    }
    if (::fcntl(fd.get(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0)
        return -1;
    return fd.release();
}

// The text from outside quoted for a message: short, on one line.
QString quoted(const QByteArray& text)
{
    return QLatin1Char('"') + ui::quotedText(QString::fromLocal8Bit(text)) + QLatin1Char('"');
}

// The system loader's reason, `text`, in the program's language: the common
// cases of a module built with the program on a system that lacks what it
// needs, and a plain sentence for any other.
QString loaderReason(QByteArray text, const QByteArray& loaded)
{
    if (text.startsWith(loaded + ": "))
        text.remove(0, loaded.size() + 2);
    // "libX.so.6: cannot open shared object file: No such file or directory"
    if (const qsizetype at = text.indexOf(": cannot open shared object file"); at > 0)
        return QStringLiteral("Не найдена системная библиотека %1.").arg(quoted(text.left(at)));
    // "/usr/lib/libX.so.6: version `Qt_6.5' not found (required by ...)"
    if (const qsizetype at = text.indexOf(": version `"); at > 0) {
        const QByteArray library = text.left(at);
        return QStringLiteral("Системная библиотека %1 старее, чем нужна модулю.")
            .arg(quoted(library.mid(library.lastIndexOf('/') + 1)));
    }
    // "undefined symbol: name, version Qt_6"
    if (text.startsWith("undefined symbol: ")) {
        QByteArray name = text.mid(18);
        name.truncate(name.indexOf(", version"));
        return QStringLiteral("В системных библиотеках нет имени %1, нужного модулю.").arg(quoted(name));
    }
    return QStringLiteral("Системный загрузчик не загрузил модуль.");
}

// Loads the module file `file` (bytes as the system names it), or finds it
// loaded; its handle, or null with the reason in `reason`.
void* loadModule(const QByteArray& file, QString& reason)
{
    const std::lock_guard lock(g_loading);
    if (const auto found = loadedModules().find(file); found != loadedModules().end())
        return found->second;
    // No blocking on a pipe or device in place of the file.
    const Descriptor fd(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        reason = systemErrorSentence(errno);
        return nullptr;
    }
    const QByteArray fileName = file.mid(file.lastIndexOf('/') + 1);
    QByteArray bytes;
    reason = readBuiltModule(fd.get(), fileName, bytes);
    if (!reason.isEmpty())
        return nullptr;
    if (g_readHook)
        g_readHook(file);

    Descriptor copy(sealedCopy(fileName, bytes));
    if (copy.get() < 0) {
        // Invalid here means a system without sealed copies in memory.
        const int error = errno == EINVAL ? ENOTSUP : errno;
        reason = QStringLiteral("Модуль не скопирован в память: %1.").arg(systemErrorText(error));
        return nullptr;
    }
    // Every symbol the module needs is bound now, so a missing one fails here
    // rather than ending the process at its first call. The copy stays open
    // while the module is loaded: its name stays unique among loaded objects,
    // which the system loader tells apart by name first.
    const QByteArray loaded = "/proc/self/fd/" + QByteArray::number(copy.get());
    void* module = ::dlopen(loaded.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        reason = loaderReason(::dlerror(), loaded);
        return nullptr;
    }
    copy.release();
    loadedModules().emplace(file, module);
    return module;
}

// Loads the module file `file` and resolves `names`.
QList<QFunctionPointer> loadFile(const QByteArray& file, std::initializer_list<const char*> names, QString& error)
{
    const auto fail = [&](const QString& reason) {
        error = QStringLiteral("(%1):\n%2").arg(QDir::toNativeSeparators(QFile::decodeName(file)), reason);
        return QList<QFunctionPointer>();
    };
    if (!file.startsWith('/'))
        return fail(folderUnknown());
    QString reason;
    void* module = loadModule(file, reason);
    if (!module)
        return fail(reason);
    QList<QFunctionPointer> entries;
    for (const char* name : names) {
        entries << reinterpret_cast<QFunctionPointer>(::dlsym(module, name));
        if (!entries.last())
            return fail(QStringLiteral("В модуле нет точки входа \"%1\".").arg(QString::fromUtf8(name)));
    }
    return entries;
}

QByteArray moduleFile(const QByteArray& folder, const QByteArray& name)
{
    const QByteArray file = "lib" + name + ".so";
    return folder.isEmpty() ? file : folder + (folder.endsWith('/') ? "" : "/") + file;
}

}  // namespace

QByteArray moduleFolderPath()
{
    if (g_moduleFolder.isEmpty())
        return programFolder();
    return g_moduleFolder.startsWith('/') ? g_moduleFolder : QByteArray();
}

QString moduleFolder()
{
    return QFile::decodeName(moduleFolderPath());
}

QString setModuleFolder(const QString& folder)
{
    return QFile::decodeName(std::exchange(g_moduleFolder, QFile::encodeName(folder)));
}

QList<QFunctionPointer> resolveModule(const char* name, std::initializer_list<const char*> names, QString& error)
{
    return loadFile(moduleFile(moduleFolderPath(), name), names, error);
}

QList<QFunctionPointer> resolveEntries(const QString& path, std::initializer_list<const char*> names, QString& error)
{
    const QFileInfo named(path);
    const QByteArray folder = named.isAbsolute() ? QFile::encodeName(named.path()) : QByteArray();
    return loadFile(moduleFile(folder, QFile::encodeName(named.fileName())), names, error);
}

QList<ModuleDigest> builtModuleDigests()
{
    static const QList<ModuleDigest> built = [] {
        QList<ModuleDigest> list;
        for (const BuiltModule* module = kBuiltModules; module->file; ++module)
            list << ModuleDigest { module->file, module->size, QByteArray::fromHex(module->sha256) };
        return list;
    }();
    return built;
}

ModuleDigest moduleDigestOf(const QByteArray& fileName, const QByteArray& bytes)
{
    return { fileName, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) };
}

QList<ModuleDigest> setAcceptedModulesForTesting(const QList<ModuleDigest>& modules)
{
    const std::lock_guard lock(g_loading);
    return std::exchange(g_accepted, modules);
}

ModuleReadHook setModuleReadHookForTesting(ModuleReadHook hook)
{
    const std::lock_guard lock(g_loading);
    return std::exchange(g_readHook, hook);
}

}  // namespace platform
