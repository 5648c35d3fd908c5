#pragma once
// Everything that reaches outside the program goes through one services object:
// the program installs the real one, tests install recording fakes.
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QWidget;

namespace platform {

enum class MessageIcon { Stop, Warning, Information, Question };

// A modal message box. Buttons are given by their captions; the answer is the
// index of the pressed button (-1 when closed otherwise).
struct MessageBoxRequest {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Warning;
    QStringList buttons{QStringLiteral("OK")};
    int defaultButton = 0;
    QWidget* parent = nullptr;
};

// A printer chosen in the print dialog. print() draws the lines in the given
// font, a new page when one is full; it throws ui::Error on a printer failure.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(const QString& title, const QStringList& lines, const QFont& font) = 0;
};

// Connection state as the Internet-state query reports it.
struct ConnectionState {
    bool connected = false;
    quint32 flags = 0;
};

// Folders the shell knows by name: "Desktop", "Start Menu".
enum class ShellFolder { Desktop, StartMenu };

// Follows the desktop's system tray while it lives, without asking the
// desktop in turn: gone() comes once the tray has gone away.
class TrayWatch : public QObject {
    Q_OBJECT
signals:
    void gone();
};

class Services {
public:
    virtual ~Services() = default;

    // The default error box: stop icon, one OK button.
    virtual void errorBox(const QString& caption, const QString& text) = 0;
    virtual int messageBox(const MessageBoxRequest& request) = 0;

    // Shows the print dialog; nullptr when cancelled. Throws ui::Error when
    // printing cannot be loaded.
    virtual std::unique_ptr<Printer> choosePrinter(QWidget* parent) = 0;

    virtual bool openUrl(const QUrl& url) = 0;
    // Empty when the folder is unknown.
    virtual QString shellFolder(ShellFolder folder) = 0;
    // The user's home folder, in which missing shell folders may be made;
    // empty when there is none (see homeFolderFrom).
    virtual QString homeFolder() = 0;
    virtual ConnectionState connectionState() = 0;
    // Whether the desktop shows a system tray now. On some desktops this is
    // a call to the panel that blocks until it answers.
    virtual bool systemTrayAvailable() = 0;
    // A watch on the tray, which answered yes just now; it ends with the object.
    virtual std::unique_ptr<TrayWatch> watchSystemTray() = 0;
    virtual QDateTime now() = 0;
    // Full path of the running program file, read as text: its file name is
    // right even where a folder's name is not UTF-8.
    virtual QString programPath() = 0;
    // The program file as the system names it (bytes); by default the bytes
    // of programPath(). Where they differ from those, the path cannot be
    // written as text.
    virtual QByteArray programFile();
};

// The home folder the bytes of HOME name: empty when they are empty, not an
// absolute path, not UTF-8 or name no existing folder.
QString homeFolderFrom(const QByteArray& variable);

// The folder an XDG base-folder variable names: empty (unset, as the XDG
// rules read it) when it is empty, relative or not UTF-8.
QString xdgFolderFrom(const QByteArray& variable);

// The tray of the desktop the program runs on, followed by events: the owner
// of the X11 tray selection and the status-notifier watcher on the session
// bus, asked without waiting.
std::unique_ptr<TrayWatch> watchDesktopTray();

// The installed services; real ones unless a test installed others.
Services& services();
// Installs `s` (not owned) and returns the previous one; nullptr restores the real ones.
Services* setServices(Services* s);

// The real implementations, on Qt.
class RealServices : public Services {
public:
    void errorBox(const QString& caption, const QString& text) override;
    int messageBox(const MessageBoxRequest& request) override;
    std::unique_ptr<Printer> choosePrinter(QWidget* parent) override;
    bool openUrl(const QUrl& url) override;
    QString shellFolder(ShellFolder folder) override;
    QString homeFolder() override;
    ConnectionState connectionState() override;
    bool systemTrayAvailable() override;
    std::unique_ptr<TrayWatch> watchSystemTray() override;
    QDateTime now() override;
    QString programPath() override;
    QByteArray programFile() override;
};

}  // namespace platform
