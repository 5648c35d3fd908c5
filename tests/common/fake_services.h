#pragma once
// Recording stand-ins for everything outside the program.
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

struct RecordedBox {
    QString caption;
    QString text;
    platform::MessageIcon icon;
    QStringList buttons;
    int defaultButton;
};

struct PrintedJob {
    QString title;
    QStringList lines;
    QFont font;
};

class FakeServices : public platform::Services {
public:
    // Message boxes shown, in order (the error box included).
    QList<RecordedBox> boxes;
    // Answer returned by messageBox(); -1 would be "closed".
    int boxAnswer = 0;
    std::function<void()> onBox;  // runs inside messageBox(), while the box is open

    // Print dialog: accepted or cancelled; the chosen printer records or fails.
    bool printDialogAccepts = true;
    int printDialogShown = 0;
    QWidget* printDialogParent = nullptr;  // the window the last print dialog was opened over
    QString printerFailure;  // non-empty: print() throws this message
    QList<PrintedJob> printed;
    std::function<void()> onPrint;  // runs inside print(), before recording

    QList<QUrl> openedUrls;
    bool openUrlResult = true;
    QString desktopFolder;
    QString startMenuFolder;
    // The bytes of HOME; the temporary folder, where tests make their folders.
    QByteArray homeVariable = QFile::encodeName(QDir::tempPath());
    platform::ConnectionState connection;
    QDateTime clock = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15));
    QString program = QStringLiteral("/opt/vmr/Vmr_tk5");

    void errorBox(const QString& caption, const QString& text) override;
    int messageBox(const platform::MessageBoxRequest& request) override;
    std::unique_ptr<platform::Printer> choosePrinter(QWidget* parent) override;
    bool openUrl(const QUrl& url) override;
    QString shellFolder(platform::ShellFolder folder) override;
    QString homeFolder() override { return platform::homeFolderFrom(homeVariable); }
    platform::ConnectionState connectionState() override { return connection; }
    // The tray: what the press of standby hears, and how often it asked.
    bool trayAvailable = true;
    int trayQuestions = 0;
    bool systemTrayAvailable() override
    {
        ++trayQuestions;
        return trayAvailable;
    }
    // The tray panel quits: no tray from now, and every live watch says so.
    void takeTrayAway();
    // A watch that takeTrayAway() ends.
    std::unique_ptr<platform::TrayWatch> watchSystemTray() override;
    QDateTime now() override { return clock; }
    QString programPath() override { return program; }

    // The last box's text, or empty.
    QString lastBoxText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    QStringList errorTexts() const;

private:
    QList<QPointer<platform::TrayWatch>> m_trayWatches;
};

// The fake installed for every test; reset before each test.
FakeServices& fakes();

// Before every test: fresh services made by `make` (plain recording fakes by
// default) installed, and the comma locale of the program's users.
void freshServicesForEachTest(std::function<std::unique_ptr<FakeServices>()> make = {});

}  // namespace testing_support
