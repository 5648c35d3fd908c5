#include "platform/services.h"

#include "ui/errors.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QNetworkInformation>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>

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

// Draws text lines on a QPrinter, a new page when one is full.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

    void print(const QString& title, const QStringList& lines, const QFont& font) override
    {
        m_printer->setDocName(title);
        QPainter painter;
        if (!painter.begin(m_printer.get()))
            throw ui::Error(QStringLiteral("Printer is not currently printing"));
        painter.setFont(QFont(font, m_printer.get()));
        const QFontMetrics metrics(painter.font(), m_printer.get());
        const int lineHeight = metrics.lineSpacing();
        const int pageHeight = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
        int y = 0;
        for (const QString& line : lines) {
            if (y + lineHeight > pageHeight) {
                if (!m_printer->newPage())
                    throw ui::Error(QStringLiteral("Printer is not currently printing"));
                y = 0;
            }
            painter.drawText(0, y + metrics.ascent(), line);
            y += lineHeight;
        }
        if (!painter.end())
            throw ui::Error(QStringLiteral("Printer is not currently printing"));
    }

private:
    std::unique_ptr<QPrinter> m_printer;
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
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrinter>(std::move(printer));
}

bool RealServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString RealServices::shellFolder(ShellFolder folder)
{
    const auto location = folder == ShellFolder::Desktop ? QStandardPaths::DesktopLocation
                                                         : QStandardPaths::ApplicationsLocation;
    return QStandardPaths::writableLocation(location);
}

ConnectionState RealServices::connectionState()
{
    // Flag bits of the connected-state query.
    constexpr quint32 kModem = 0x01, kLan = 0x02;
    ConnectionState state;
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || info->reachability() == QNetworkInformation::Reachability::Disconnected
        || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return state;
    state.connected = true;
    state.flags = info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? kModem : kLan;
    return state;
}

bool RealServices::systemTrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QDateTime RealServices::now() { return QDateTime::currentDateTime(); }

QString RealServices::programPath() { return QCoreApplication::applicationFilePath(); }

}  // namespace platform
