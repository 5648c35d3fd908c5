#pragma once
// The branch-offices browser window: the firm's branches page over a modem
// connection, else the local file news/data.xml beside the program.
#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;

namespace ui {
class TEdit;
}

class Txml_form : public QDialog {
    Q_OBJECT
public:
    explicit Txml_form(QWidget* parent = nullptr);

    // Shows the window modally (BtnDeleteClick), above `owner`'s window.
    void showModal(QWidget* owner = nullptr);

    // Picks the address and makes the browser navigate to it.
    void OpenBranchesPage();
    // True when the computer is connected; `kind` is the text of the last
    // matching connection flag ("Modem", "LAN", "Proxy", "Modem Busy") or empty.
    static bool GetConnectionKind(QString& kind);
    // The address to show now: the branches page only over a modem and nothing else.
    static QUrl branchesAddress();
    // The local file news/data.xml in the folder of the program file
    // `programFile` (bytes as the system names it, so a folder whose name is
    // not UTF-8 is still named exactly).
    static QUrl localPageAddress(const QByteArray& programFile);

    // The browser library (folder and name); the module in the program's
    // folder unless set otherwise.
    void setBrowserLibraryPath(const QString& path) { m_libraryPath = path; }
    // A browser from these entry points instead of the library (tests).
    void setBrowserEntryPoints(QWidget* (*create)(QWidget*), void (*load)(QWidget*, const QUrl&))
    {
        m_create = create;
        m_load = load;
    }
    // The address of the last navigation.
    QUrl lastAddress() const { return m_lastAddress; }
    // The embedded browser, or nullptr while it is not loaded.
    QWidget* browser() const { return m_browser; }
    // The note shown in place of the page when the browser cannot be loaded.
    QLabel* failureLabel() const { return m_failure; }

    // Kept below the client area, as on the form: never visible. Built when
    // the window is first shown, so the hidden window lays out no text.
    ui::TEdit* Urls = nullptr;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    bool ensureBrowser();

    QString m_libraryPath;
    QWidget* m_browser = nullptr;
    QLabel* m_failure = nullptr;
    QWidget* (*m_create)(QWidget*) = nullptr;
    void (*m_load)(QWidget*, const QUrl&) = nullptr;
    QUrl m_lastAddress;
};
