#include "platform/services.h"

#include "platform/modules.h"
#include "ui/errors.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <initializer_list>
#include <memory>
#include <utility>

namespace platform {

namespace {

Services* g_installed = nullptr;

RealServices& realServices()
{
    static RealServices real;
    return real;
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Esc dismisses a message box without pressing any of its buttons (Qt would
// press a lone button).
class EscapeDismisses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            box->reject();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A printer of the printing module, chosen in its dialog.
class ModulePrinter : public Printer {
public:
    using Handle = std::unique_ptr<QPrinter, VmrDeletePrinter>;
    ModulePrinter(Handle printer, VmrPrintLines printLines)
        : m_printer(std::move(printer)), m_printLines(printLines)
    {
    }

    void print(const QString& title, const QStringList& lines, const QFont& font) override
    {
        if (!m_printLines(m_printer.get(), title, lines, font))
            throw ui::Error(QStringLiteral("Printer is not currently printing"));
    }

private:
    Handle m_printer;
    VmrPrintLines m_printLines;
};

}  // namespace

Services& services() { return g_installed ? *g_installed : realServices(); }

Services* setServices(Services* s)
{
    Services* previous = g_installed;
    g_installed = s;
    return previous;
}

void RealServices::errorBox(const QString& caption, const QString& text)
{
    MessageBoxRequest request;
    request.caption = caption;
    request.text = text;
    request.icon = MessageIcon::Stop;
    messageBox(request);
}

int RealServices::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(toQt(request.icon), request.caption, request.text, QMessageBox::NoButton, request.parent);
    // The text may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    // The button pressed; closing the box otherwise answers -1, although Qt
    // reports a lone button as clicked when its box is closed.
    int pressed = -1;
    for (const QString& caption : request.buttons) {
        QAbstractButton* button = box.addButton(caption, QMessageBox::AcceptRole);
        const int index = int(buttons.size());
        QObject::connect(button, &QAbstractButton::clicked, &box, [&pressed, index] { pressed = index; });
        buttons << button;
    }
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[request.defaultButton]));
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    EscapeDismisses escape;
    box.installEventFilter(&escape);
    box.exec();
    return pressed;
}

std::unique_ptr<Printer> RealServices::choosePrinter(QWidget* parent)
{
    QString error;
    const QList<QFunctionPointer> entries = resolveModule(
        kPrintModule, { "vmr_new_printer", "vmr_delete_printer", "vmr_print_dialog", "vmr_print_lines" }, error);
    if (entries.isEmpty())
        throw ui::Error(QStringLiteral("Не удалось загрузить модуль печати ") + error);
    ModulePrinter::Handle printer(reinterpret_cast<VmrNewPrinter>(entries[0])(),
                                  reinterpret_cast<VmrDeletePrinter>(entries[1]));
    if (!reinterpret_cast<VmrPrintDialog>(entries[2])(printer.get(), parent))
        return nullptr;
    return std::make_unique<ModulePrinter>(std::move(printer), reinterpret_cast<VmrPrintLines>(entries[3]));
}

bool RealServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString homeFolderFrom(const QByteArray& variable)
{
    // Bytes that are not UTF-8 would be read as another folder's name.
    const QString home = QFile::decodeName(variable);
    if (!variable.startsWith('/') || QFile::encodeName(home) != variable || !QFileInfo(home).isDir())
        return QString();
    return QDir::cleanPath(home);
}

QString RealServices::shellFolder(ShellFolder folder)
{
    const auto location = folder == ShellFolder::Desktop ? QStandardPaths::DesktopLocation
                                                         : QStandardPaths::ApplicationsLocation;
    return QStandardPaths::writableLocation(location);
}

QString RealServices::homeFolder() { return homeFolderFrom(qgetenv("HOME")); }

ConnectionState RealServices::connectionState()
{
    // Flag bits of the connected-state query.
    constexpr quint32 kModem = 0x01, kLan = 0x02;
    ConnectionState state;
    QString error;
    const QList<QFunctionPointer> entries = resolveModule(kNetworkModule, { "vmr_connection_medium" }, error);
    // Without the module the state is unknown: not connected.
    if (entries.isEmpty())
        return state;
    const int kind = reinterpret_cast<VmrConnectionMedium>(entries[0])();
    if (kind == 0)
        return state;
    state.connected = true;
    state.flags = kind == 1 ? kModem : kLan;
    return state;
}

bool RealServices::systemTrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

std::unique_ptr<TrayWatch> RealServices::watchSystemTray() { return watchDesktopTray(); }

QDateTime RealServices::now() { return QDateTime::currentDateTime(); }

QString RealServices::programPath() { return QCoreApplication::applicationFilePath(); }

}  // namespace platform
