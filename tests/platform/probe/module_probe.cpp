// A small program for the module tests, run in a process of its own so that a
// module file that ends a process fails one case and not the test run. It
// loads the modules through the program's loader and writes what came of it
// to files in the folder RESULTS:
//
//   vmr_module_probe [--file-size-limit=BYTES] [--accept=SIZE:SHA256] RESULTS [MODULES [REPLACEMENT]]
//
// With --file-size-limit, the probe limits the size of files it writes and
// then starts as the program does; pipe.txt then holds the error of a write
// to a pipe whose reader has gone, and started.txt the SigIgn line of a
// program it started detached. With --accept, a connection module file
// of SIZE bytes and that SHA-256 digest (hexadecimal) is accepted besides the
// built ones.
// folder.txt the module folder (MODULES, or the program's own folder);
// sigchld.txt "ignored" where the probe was started with SIGCHLD ignored;
// print.txt the printing module's error or "loaded", where MODULES holds one;
// network.txt the connection module's error, or "loaded from FILE", FILE the
// loaded object's file as the system names it. With REPLACEMENT, that file is
// renamed onto the connection module after the loader read it.
// copy.txt, where the connection module loaded: how the in-memory file it
// runs from is guarded, "seals: write grow shrink seal; close-on-exec" when
// fully (a missing seal or flag is left out, or "inherited" for the flag), or
// "no open in-memory file" where no descriptor names the module's mapping.
#include "app/early_start.h"
#include "platform/modules.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fontconfig/fontconfig.h>
#include <fcntl.h>
#include <link.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

bool writeFile(const QByteArray& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

// The file of the loaded object whose segments hold `address`, read from the
// segment tables alone: dladdr would read a damaged symbol table.
QByteArray objectHolding(const void* address)
{
    struct Search {
        quintptr address;
        QByteArray file;
    } search { quintptr(address), {} };
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const Elf64_Phdr& segment = info->dlpi_phdr[i];
                const quintptr start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && search->address >= start
                    && search->address - start < segment.p_memsz) {
                    search->file = info->dlpi_name;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    // A module loaded from a descriptor: the file the descriptor names.
    char target[PATH_MAX];
    const ssize_t length = ::readlink(search.file.constData(), target, sizeof target - 1);
    return length > 0 && search.file.startsWith("/proc/self/fd/") ? QByteArray(target, length) : search.file;
}

// How the in-memory file that maps `address` is guarded: the seals against
// change and whether its descriptor is closed when a program is started.
QByteArray copyGuards(const void* address)
{
    // The mapping holding the address: "start-end perms offset major:minor inode path".
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return "maps not read";
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    bool found = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        unsigned long long start = 0, end = 0;
        char path[PATH_MAX] = {};
        if (std::sscanf(line.constData(), "%llx-%llx %*s %*s %x:%x %llu %4095[^\n]", &start, &end, &major, &minor,
                &inode, path) == 6
            && quintptr(address) >= start && quintptr(address) < end) {
            if (std::strncmp(path, "/memfd:", 7) != 0)
                return "mapped from " + QByteArray(path);
            found = true;
            break;
        }
    }
    if (!found)
        return "no mapping";
    // The open descriptor of that file.
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : descriptors) {
        const int fd = name.toInt();
        struct stat status {};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(("/proc/self/fd/" + name.toLatin1()).constData(), target, sizeof target);
        if (::fstat(fd, &status) != 0 || status.st_ino != inode || ::major(status.st_dev) != major
            || ::minor(status.st_dev) != minor || length < 7 || std::strncmp(target, "/memfd:", 7) != 0)
            continue;
        const int seals = ::fcntl(fd, F_GET_SEALS), flags = ::fcntl(fd, F_GETFD);
        if (seals < 0 || flags < 0)
            return "not read";
        QByteArray text = "seals:";
        for (const auto& [seal, word] : { std::pair { F_SEAL_WRITE, "write" }, std::pair { F_SEAL_GROW, "grow" },
                 std::pair { F_SEAL_SHRINK, "shrink" }, std::pair { F_SEAL_SEAL, "seal" } })
            if (seals & seal)
                text += QByteArray(" ") + word;
        if (text == "seals:")
            text += " none";
        return text + ((flags & FD_CLOEXEC) ? "; close-on-exec" : "; inherited");
    }
    return "no open in-memory file";
}

QByteArray g_replacement;

void replaceModule(const QByteArray& file)
{
    if (file.endsWith("/libvmr_network.so") && std::rename(g_replacement.constData(), file.constData()) != 0)
        std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    bool started = false;
    if (argc >= 2 && std::strncmp(argv[1], "--file-size-limit=", 18) == 0) {
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        limit.rlim_cur = rlim_t(std::strtoull(argv[1] + 18, nullptr, 10));
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        app::startEarlyWork();
        started = true;
        --argc;
        ++argv;
    }
    if (argc >= 2 && std::strncmp(argv[1], "--accept=", 9) == 0) {
        const QList<QByteArray> accepted = QByteArray(argv[1] + 9).split(':');
        if (accepted.size() != 2)
            return 2;
        platform::setAcceptedModulesForTesting(
            { { "libvmr_network.so", accepted[0].toLongLong(), QByteArray::fromHex(accepted[1]) } });
        --argc;
        ++argv;
    }
    if (argc < 2)
        return 2;
    const QByteArray results = argv[1];
    const QByteArray modules = argc >= 3 ? QByteArray(argv[2]) : QByteArray();
    if (!modules.isEmpty())
        platform::setModuleFolder(QFile::decodeName(modules));
    bool written = writeFile(results + "/folder.txt", platform::moduleFolderPath());
    struct sigaction child {};
    if (::sigaction(SIGCHLD, nullptr, &child) == 0 && child.sa_handler == SIG_IGN)
        written = writeFile(results + "/sigchld.txt", "ignored") && written;
    if (argc >= 4) {
        g_replacement = argv[3];
        platform::setModuleReadHookForTesting(replaceModule);
    }

    QString error;
    struct stat status {};
    if (!modules.isEmpty() && ::lstat((modules + "/libvmr_print.so").constData(), &status) == 0) {
        const auto entries = platform::resolveModule(
            platform::kPrintModule, { "vmr_new_printer", "vmr_delete_printer", "vmr_print_dialog", "vmr_print_lines" },
            error);
        written = writeFile(results + "/print.txt", entries.isEmpty() ? error.toUtf8() : "loaded") && written;
    }
    const auto entries = platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error);
    written = writeFile(results + "/network.txt",
                        entries.isEmpty() ? error.toUtf8()
                                          : "loaded from " + objectHolding(reinterpret_cast<void*>(entries[0])))
        && written;
    if (!entries.isEmpty())
        written = writeFile(results + "/copy.txt", copyGuards(reinterpret_cast<void*>(entries[0]))) && written;
    if (started) {
        int ends[2];
        if (::pipe(ends) == 0) {
            ::close(ends[0]);
            const bool failed = ::write(ends[1], "x", 1) < 0;
            const QByteArray error = failed ? QByteArray::number(errno) : QByteArray("written");
            ::close(ends[1]);
            written = writeFile(results + "/pipe.txt", error) && written;
        }
        // A program started detached, as a link or a mail address starts one:
        // the signals it starts with ignored.
        const QString started = QFile::decodeName(results + "/started.txt");
        if (QProcess::startDetached(QStringLiteral("/bin/sh"),
                { QStringLiteral("-c"), QStringLiteral("grep '^SigIgn:' /proc/self/status > \"$0.part\" && mv \"$0.part\" \"$0\""),
                    started })) {
            for (int waited = 0; waited < 10000 && !QFile::exists(started); waited += 10)
                ::usleep(10000);
        }
        // The font configuration the early work read, which a program keeps.
        app::awaitFontConfiguration();
        FcFini();
    }
    return written ? 0 : 1;
}
