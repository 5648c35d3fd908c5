// A small program for the module tests, run in a process of its own so that a
// module file that ends a process fails one case and not the test run. It
// loads the modules through the program's loader and writes what came of it
// to files in the folder RESULTS:
//
//   vmr_module_probe RESULTS [MODULES [REPLACEMENT]]
//
// folder.txt the module folder (MODULES, or the program's own folder);
// sigchld.txt "ignored" where the probe was started with SIGCHLD ignored;
// print.txt the printing module's error or "loaded", where MODULES holds one;
// network.txt the connection module's error, or "loaded from FILE", FILE the
// loaded object's file as the system names it. With REPLACEMENT, that file is
// renamed onto the connection module after the loader read it.
#include "platform/modules.h"

#include <QFile>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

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

QByteArray g_replacement;

void replaceModule(const QByteArray& file)
{
    if (file.endsWith("/libvmr_network.so") && std::rename(g_replacement.constData(), file.constData()) != 0)
        std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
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
    return written ? 0 : 1;
}
