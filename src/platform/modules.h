#pragma once
// Printing and the connection state live in modules that the services load
// the first time they are needed, so the program itself links neither Qt
// PrintSupport nor Qt Network. Their entry points are resolved by name.
#include "platform/program_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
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
// Draws the lines in the font, a new page when one is full; false on a
// printer failure.
using VmrPrintLines = bool (*)(QPrinter* printer, const QString& title, const QStringList& lines, const QFont& font);

// Connection-state module "vmr_network".
// The connection as the system reports it: 0 none or unknown, 1 online over a
// cellular link, 2 online over any other link.
using VmrConnectionMedium = int (*)();
}

namespace platform {

inline constexpr char kPrintModule[] = "vmr_print";
inline constexpr char kNetworkModule[] = "vmr_network";
// The program beside the executable that tries a module file in a process of
// its own before the program loads it.
inline constexpr char kModuleChecker[] = "vmr_module_check";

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
// the file is missing or damaged or an entry is missing, with
// "(file):\nreason" in `error`. Each file is tried by the module checker the
// first time in the session before the program loads it.
QList<QFunctionPointer> resolveModule(const char* name, std::initializer_list<const char*> names, QString& error);
// The same for the module named by `path`: an absolute folder and the name
// without "lib" and the ending.
QList<QFunctionPointer> resolveEntries(const QString& path, std::initializer_list<const char*> names, QString& error);

// Why the system loader must not be given the open file `fd`: a folder or
// other non-file, not a library for this machine, or shorter than its
// headers say. Empty when it looks sound.
QString damagedModuleReason(int fd);

// Runs the module checker on `file` for the entry points `names`, every time:
// empty when it loaded the file and found them, else why not.
QString checkModule(const QByteArray& file, std::initializer_list<const char*> names);
// Sets how long the checker may take before it is stopped and the file
// refused (5 s unless a test set another); returns the previous setting.
std::chrono::milliseconds setModuleCheckTimeout(std::chrono::milliseconds timeout);

}  // namespace platform
