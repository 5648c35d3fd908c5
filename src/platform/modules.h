#pragma once
// Printing and the connection state live in modules that the services load
// the first time they are needed, so the program itself links neither Qt
// PrintSupport nor Qt Network. Their entry points are resolved by name.
#include "platform/program_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QFont;
class QPrinter;
class QWidget;

extern "C" {
// Printing module "vmr_print".
// A printer at high resolution with Qt's defaults, freed by VmrDeletePrinter.
using VmrNewPrinter = QPrinter* (*)();
using VmrDeletePrinter = void (*)(QPrinter* printer);
// Runs the print dialog for `printer` over `parent`; true when accepted.
using VmrPrintDialog = bool (*)(QPrinter* printer, QWidget* parent);
// What a print that failed could not do: write the file `target` (a PDF
// file, with the system's error where one is known, else 0), have the
// printer `target` take the job, have the memory the pages needed, or have
// the thread Qt's drawing needs.
struct VmrPrintFailure {
    enum Kind { Unknown, File, Printer, Memory, Thread };
    int kind = Unknown;
    QString target;
    int error = 0;

    static VmrPrintFailure ofKind(Kind kind) noexcept
    {
        VmrPrintFailure failure;
        failure.kind = kind;
        return failure;
    }
    static VmrPrintFailure memoryShort() noexcept { return ofKind(Memory); }
    static VmrPrintFailure threadRefused() noexcept { return ofKind(Thread); }
};
// Draws the lines in the font, a new page when one is full; false on a
// printer failure, described in `failure`.
using VmrPrintLines = bool (*)(QPrinter* printer, const QString& title, const QStringList& lines, const QFont& font,
                               VmrPrintFailure* failure);

// Connection-state module "vmr_network".
// The connection as the system reports it: 0 none or unknown, 1 online over a
// cellular link, 2 online over any other link.
using VmrConnectionMedium = int (*)();
}

namespace platform {

// The message for a print that failed: that the report was not printed, and
// why where that is known.
QString printFailureText(const VmrPrintFailure& failure);

inline constexpr char kPrintModule[] = "vmr_print";
inline constexpr char kNetworkModule[] = "vmr_network";

// The folder the modules are loaded from, as the system names it: the
// program's own folder unless a test set another. Empty where it is unknown or
// the folder set is not absolute: no module is loaded then.
QByteArray moduleFolderPath();
// The same as text, for messages and tests.
QString moduleFolder();
// Sets the folder (empty: the program's folder again); returns the previous setting.
QString setModuleFolder(const QString& folder);

// Loads the module `name` (the file lib<name>.so in the module folder) and
// resolves the named entry points in order; empty when the folder is unknown,
// the file is missing, is not the one built with the program, or an entry is
// missing, with "(file):\nreason" in `error`. The file is read whole and
// compared with the digest recorded at build time; the bytes compared are
// what is loaded, from memory. A module loaded once stays loaded: later calls
// for the same file resolve from it.
QList<QFunctionPointer> resolveModule(const char* name, std::initializer_list<const char*> names, QString& error);
// The same for the module named by `path`: an absolute folder and the name
// without "lib" and the ending.
QList<QFunctionPointer> resolveEntries(const QString& path, std::initializer_list<const char*> names, QString& error);

// A module file the loader accepts: its name (libvmr_print.so), length and
// SHA-256 digest.
struct ModuleDigest {
    QByteArray fileName;
    qint64 size = 0;
    QByteArray sha256;
};
// The module files built with the program.
QList<ModuleDigest> builtModuleDigests();
// The entry that accepts `bytes` as the module file `fileName`.
ModuleDigest moduleDigestOf(const QByteArray& fileName, const QByteArray& bytes);
// Files accepted besides those built with the program: the stand-in modules
// of tests. Returns the previous list.
QList<ModuleDigest> setAcceptedModulesForTesting(const QList<ModuleDigest>& modules);
// Called with the module file's path after its bytes were read and compared
// and before they are loaded (tests that change the file then); none by default.
using ModuleReadHook = void (*)(const QByteArray& file);
ModuleReadHook setModuleReadHookForTesting(ModuleReadHook hook);

}  // namespace platform
