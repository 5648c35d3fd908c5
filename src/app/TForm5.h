#pragma once
// The main window: toolbar, side panels, page host, menu, status bar, clock,
// stay-on-top and standby.
#include "calculators/shell.h"
#include "ui/controls.h"

#include <QMainWindow>
#include <QToolButton>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QSystemTrayIcon;
class QTimer;
class TAboutBox;
class TForm2;
class Txml_form;

namespace platform {
class TrayWatch;
}

namespace app {
class TabcAnimationFrame;
class ProductPanel;

// A toolbar button whose click runs its handler through the dispatcher.
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);
    ui::Handler OnClick;
};
}  // namespace app

class TForm5 : public QMainWindow, public calc::Shell {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // The other windows of the program, set once they exist.
    void setCompanions(TAboutBox* aboutBox, TForm2* form2, Txml_form* xmlForm);

    // calc::Shell
    QString statusText() const override;
    void setStatusText(const QString& text) override;
    void setReportButtonEnabled(bool enabled) override;
    void setReportMenuEnabled(bool enabled) override;
    void showNoDataWarning() override;

    // Panel 1 of the status bar (the clock).
    QString clockText() const;
    bool stayOnTop() const;
    // True while the window waits behind the tray icon (or minimised).
    bool inStandby() const { return m_standby; }
    // Standby hides the window behind the tray icon where a tray exists and
    // minimises it elsewhere.
    bool standbyUsesTray = false;
    // Places the window at the centre of its screen.
    void centre();

    // Handlers.
    void FormCreate();
    void FormShow();
    void Timer1Timer();
    void N16Click();
    void Button116Click();
    void N5Click();
    void N7Click();
    void BtnPropertiesClick();
    void BtnFaxClick();
    void RxTrayIcon1Click();
    void PageControl1MouseMove();
    void MainMenu1Change();
    void abcButtonList10ClickItem(int page);
    void abcButtonList14ClickItem(int page);
    void N9Click();
    void BtnCalendarClick();
    void Button115Click();
    void N12Click();
    void N1Click();
    void N4Click();
    void N2Click();
    void BtnMailClick();
    void Dexhalt1Click();
    void BtnDeleteClick();

    // Frame controls.
    QWidget* RzToolbar1 = nullptr;
    app::ToolButton* BtnFax = nullptr;
    app::ToolButton* BtnExit = nullptr;
    app::ToolButton* BtnPrint = nullptr;
    app::ToolButton* BtnView = nullptr;
    app::ToolButton* BtnProperties = nullptr;
    app::ToolButton* BtnCalendar = nullptr;
    app::ToolButton* BtnPlaySound = nullptr;
    app::ToolButton* BtnExecute = nullptr;
    app::ToolButton* BtnNote = nullptr;
    app::ToolButton* BtnMail = nullptr;
    app::ToolButton* BtnDelete = nullptr;
    app::ProductPanel* PageControl1 = nullptr;
    app::TabcAnimationFrame* abcAnimationFrame1 = nullptr;
    app::ProductPanel* PageControl2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;  // objectName "StatusBar1Panel0"
    QLabel* StatusPanel1 = nullptr;  // objectName "StatusBar1Panel1"
    ui::TButton* Button115 = nullptr;
    ui::TButton* Button116 = nullptr;
    QTimer* Timer1 = nullptr;
    QSystemTrayIcon* RxTrayIcon1 = nullptr;
    QTimer* RxTrayIcon1Animation = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* N15 = nullptr;
    QAction* N1 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N7 = nullptr;
    QAction* N10 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N3 = nullptr;
    QAction* N16 = nullptr;
    QMenu* N2 = nullptr;
    QAction* N9 = nullptr;
    QAction* Dexhalt1 = nullptr;
    QAction* N6 = nullptr;

    TAboutBox* AboutBox = nullptr;
    TForm2* Form2 = nullptr;
    Txml_form* xml_form = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar(QWidget* frame);
    void buildMenu();
    void buildStatusBar(QWidget* frame);
    void setStayOnTop(bool on);
    void keepActive();
    void leaveStandby();
    void standbyWithoutTray();
    void stopTrayWatch();
    void renewNativeWindow();
    ui::TabcPage* makePage(int number, QWidget* parent);

    bool m_standby = false;
    int m_trayFrame = 0;
    // Removes the tray icon a double-click time after the return from standby.
    QTimer* m_trayIconRemoval = nullptr;
    // Follows the tray during standby behind it.
    std::unique_ptr<platform::TrayWatch> m_trayWatch;
    // Minimised at some time since its native window was made.
    bool m_minimisedOnce = false;
};
