#pragma once
// Printing and the connection state live in modules that the services load
// the first time they are needed, so the program itself links neither Qt
// PrintSupport nor Qt Network. Their entry points are resolved by name.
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

// The folder the modules are loaded from: the program's own folder unless a
// test set another.
QString moduleFolder();
// Sets the folder (empty: the program's folder again); returns the previous setting.
QString setModuleFolder(const QString& folder);

// Loads the module named by `path` (folder and name without "lib" and the
// ending: the file lib<name>.so) when first asked and resolves the named entry
// points in order; empty when the file is missing or damaged or an entry is
// missing, with "(file):\nreason" in `error`.
QList<QFunctionPointer> resolveEntries(const QString& path, std::initializer_list<const char*> names, QString& error);

// Why the system loader must not be given `file`: a folder or other
// non-file, not a library for this machine, or shorter than its headers say.
// Empty when it looks sound or cannot be opened (the loader then says why).
QString damagedModuleReason(const QString& file);

}  // namespace platform
