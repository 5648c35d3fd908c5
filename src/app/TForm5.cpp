#include "app/TForm5.h"

#include "app/glyphs.h"
#include "app/navigation.h"
#include "app/page_host.h"
#include "app/start_page.h"
#include "platform/services.h"
#include "report/TForm2.h"
#include "report/report_view.h"
#include "tools/TAboutBox.h"
#include "tools/Txml_form.h"
#include "tools/shell_commands.h"
#include "ui/faces.h"
#include "ui/windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace app {

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] { ui::dispatch(OnClick); });
}

}  // namespace app

namespace {

const char kGreeting[] = "Вас преветствует Велмарская компания. Приятной Вам работы!";
const char kClockPrefix[] = "Текущее время: ";
const char kOnTopHint[] = "Снять приоритет";
const char kNormalHint[] = "По верх всех окон";

struct ToolDef {
    const char* name;
    int left;
    int width;
    const char* caption;
    const char* hint;
    app::Glyph glyph;
};

const ToolDef kTools[] = {
    {"BtnFax", 42, 60, "Свернуть", "Дежурный режим", app::Glyph::Standby},
    {"BtnExit", 102, 60, "Выход", "Выход из программы", app::Glyph::Exit},
    {"BtnPrint", 162, 60, "Печать", "Печать итогов расчета", app::Glyph::Print},
    {"BtnView", 222, 60, "Просмотр", "Просмотр", app::Glyph::View},
    {"BtnProperties", 282, 60, "Приоритет", "Приоритетность окон", app::Glyph::Priority},
    {"BtnCalendar", 342, 57, "Кал.", "Простой калькулятор", app::Glyph::Calculator},
    {"BtnPlaySound", 399, 60, "Раб. стол", "Ярлык на рабочий стол", app::Glyph::Desktop},
    {"BtnExecute", 459, 60, "Меню", "Ярлык в стартовое меню", app::Glyph::Menu},
    {"BtnNote", 519, 60, "Описание", "О программе", app::Glyph::About},
    {"BtnMail", 579, 95, "Отправить другу", "Отослать партнеру", app::Glyph::Mail},
    {"BtnDelete", 674, 84, "Филиалы ВМР", "Филиалы компании", app::Glyph::Offices},
};

QFrame* groove(QWidget* parent, const char* name, int left)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, 5, 4, 34);
    return line;
}

// The user's long time format, without a time-zone part.
QString longTime(const QTime& time)
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale().toString(time, format.trimmed());
}

}  // namespace

TForm5::TForm5(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Велмарская компания - Торвенк 5.5"));
    setWindowIcon(app::windowIcon());
    QFont tahoma = ui::faceFont(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("ClientArea"));
    frame->setFixedSize(799, 461);
    setCentralWidget(frame);

    buildToolbar(frame);

    PageControl1 = new app::ProductPanel(app::ProductPanel::Left, frame);
    PageControl1->setGeometry(8, 56, 201, 377);
    PageControl1->OnClickItem = [this](int page) { abcButtonList10ClickItem(page); };
    PageControl1->OnMouseMove = [this] { PageControl1MouseMove(); };

    abcAnimationFrame1 = new app::TabcAnimationFrame(
        [this](int number, QWidget* parent) { return makePage(number, parent); }, frame);
    abcAnimationFrame1->setGeometry(216, 56, 369, 377);
    abcAnimationFrame1->setFocusPolicy(Qt::NoFocus);

    PageControl2 = new app::ProductPanel(app::ProductPanel::Right, frame);
    PageControl2->setGeometry(592, 56, 201, 377);
    PageControl2->OnClickItem = [this](int page) { abcButtonList10ClickItem(page); };
    PageControl2->OnMouseMove = [this] { PageControl1MouseMove(); };

    buildStatusBar(frame);

    Button115 = new ui::TButton(frame);
    Button115->setObjectName(QStringLiteral("Button115"));
    Button115->setCaption(QStringLiteral("&Печать"));
    Button115->setGeometry(600, 488, 75, 25);
    Button115->setVisible(false);
    Button115->setEnabled(false);
    Button115->OnClick = [this] { Button115Click(); };

    Button116 = new ui::TButton(frame);
    Button116->setObjectName(QStringLiteral("Button116"));
    Button116->setCaption(QStringLiteral("&Выход"));
    Button116->setGeometry(688, 488, 75, 25);
    Button116->setVisible(false);
    Button116->OnClick = [this] { Button116Click(); };

    buildMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { ui::dispatch([this] { Timer1Timer(); }); });
    Timer1->start();

    RxTrayIcon1 = new QSystemTrayIcon(this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));
    RxTrayIcon1->setToolTip(QStringLiteral("Торвенк"));
    RxTrayIcon1->setIcon(app::trayFrame(0));
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (m_standby && (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context))
            ui::dispatch([this] { RxTrayIcon1Click(); });
        else if (!m_standby && m_trayIconRemoval->isActive())
            ui::bringForwardIfOpen(this);  // the second click of a double click
    });
    // The icon goes once the click on it has been delivered (removed while Qt
    // was still delivering a right click to it, it took the program down), and
    // not before the double-click time has passed, so that the second click
    // of a double click lands on it rather than on whatever lies below.
    m_trayIconRemoval = new QTimer(this);
    m_trayIconRemoval->setSingleShot(true);
    connect(m_trayIconRemoval, &QTimer::timeout, RxTrayIcon1, &QSystemTrayIcon::hide);
    RxTrayIcon1Animation = new QTimer(this);
    RxTrayIcon1Animation->setObjectName(QStringLiteral("RxTrayIcon1Animation"));
    RxTrayIcon1Animation->setInterval(1000);
    connect(RxTrayIcon1Animation, &QTimer::timeout, this, [this] {
        m_trayFrame = 1 - m_trayFrame;
        RxTrayIcon1->setIcon(app::trayFrame(m_trayFrame));
    });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

TForm5::~TForm5()
{
    if (m_standby)
        QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TForm5::setCompanions(TAboutBox* aboutBox, TForm2* form2, Txml_form* xmlForm)
{
    AboutBox = aboutBox;
    Form2 = form2;
    xml_form = xmlForm;
    if (Form2)
        Form2->setOwner(this);
}

void TForm5::buildToolbar(QWidget* frame)
{
    RzToolbar1 = new QFrame(frame);
    RzToolbar1->setObjectName(QStringLiteral("RzToolbar1"));
    RzToolbar1->setGeometry(0, 0, 799, 42);
    RzToolbar1->setCursor(Qt::PointingHandCursor);
    auto* top = new QFrame(RzToolbar1);
    top->setFrameShape(QFrame::HLine);
    top->setFrameShadow(QFrame::Sunken);
    top->setGeometry(0, 0, 799, 2);

    auto* spacer = new QWidget(RzToolbar1);
    spacer->setObjectName(QStringLiteral("RzSpacer2"));
    spacer->setGeometry(4, 4, 30, 34);
    groove(RzToolbar1, "RzSpacer1", 36);
    groove(RzToolbar1, "RzSpacer", 760);

    app::ToolButton** targets[] = {&BtnFax,      &BtnExit,      &BtnPrint,    &BtnView, &BtnProperties, &BtnCalendar,
                                 &BtnPlaySound, &BtnExecute, &BtnNote, &BtnMail,       &BtnDelete};
    for (int i = 0; i < int(std::size(kTools)); ++i) {
        const ToolDef& d = kTools[i];
        auto* b = new app::ToolButton(RzToolbar1);
        b->setObjectName(QString::fromUtf8(d.name));
        b->setText(QString::fromUtf8(d.caption));
        b->setIcon(app::toolbarGlyph(d.glyph));
        b->setGeometry(d.left, 2, d.width, 40);
        b->setStatusTip(QString::fromUtf8(d.hint));
        *targets[i] = b;
    }
    // Every hint but BtnView's also shows as a tooltip.
    for (app::ToolButton* b : {BtnFax, BtnExit, BtnPrint, BtnProperties, BtnCalendar, BtnPlaySound, BtnExecute,
                               BtnNote, BtnMail, BtnDelete})
        b->setToolTip(b->statusTip());

    BtnFax->OnClick = [this] { BtnFaxClick(); };
    BtnExit->OnClick = [this] { Button116Click(); };
    BtnPrint->OnClick = [this] { N12Click(); };
    BtnView->OnClick = [this] { Button115Click(); };
    BtnProperties->OnClick = [this] { BtnPropertiesClick(); };
    BtnCalendar->OnClick = [this] { BtnCalendarClick(); };
    BtnPlaySound->OnClick = [this] { N1Click(); };
    BtnExecute->OnClick = [this] { N4Click(); };
    BtnNote->OnClick = [this] { N2Click(); };
    BtnMail->OnClick = [this] { BtnMailClick(); };
    BtnDelete->OnClick = [this] { BtnDeleteClick(); };
}

void TForm5::buildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    auto item = [this](QMenu* menu, const char* name, const char* caption, const char* hint,
                       void (TForm5::*handler)()) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setStatusTip(QString::fromUtf8(hint));
        connect(a, &QAction::triggered, this, [this, handler] { ui::dispatch([this, handler] { (this->*handler)(); }); });
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };

    N15 = MainMenu1->addMenu(QStringLiteral("Действия"));
    N15->setObjectName(QStringLiteral("N15"));
    N15->menuAction()->setObjectName(QStringLiteral("N15"));
    N1 = item(N15, "N1", "Ярлык на рабочий стол", "Установка иконки программы на рабочий стол", &TForm5::N1Click);
    N4 = item(N15, "N4", "Ярлык в стартовое меню", "Сделать ссылку в стартовом меню...", &TForm5::N4Click);
    N5 = item(N15, "N5", "Установить приоритет", "Установить приоритет программы относительно других окон...",
              &TForm5::N5Click);
    N7 = item(N15, "N7", "Снять приоритет", "Снятие установки приоритета перед другими окнами...", &TForm5::N7Click);
    N10 = separator(N15, "N10");
    N11 = item(N15, "N11", "Просмотр", "", &TForm5::Button115Click);
    N12 = item(N15, "N12", "Печать", "", &TForm5::N12Click);
    N3 = separator(N15, "N3");
    N16 = item(N15, "N16", "Выход", "Выход из программы...", &TForm5::N16Click);

    N2 = MainMenu1->addMenu(QStringLiteral("?"));
    N2->setObjectName(QStringLiteral("N2"));
    N2->menuAction()->setObjectName(QStringLiteral("N2"));
    N9 = item(N2, "N9", "Начальная страница программы", "", &TForm5::N9Click);
    Dexhalt1 = item(N2, "Dexhalt1", "Посетить интернет-страницу программы", "", &TForm5::Dexhalt1Click);
    N6 = item(N2, "N6", "О программе", "О программе...", &TForm5::N2Click);

    // The hint of the highlighted item is the application's current hint.
    for (QMenu* menu : {N15, N2})
        connect(menu, &QMenu::hovered, this, [this](QAction* a) { setStatusText(a->statusTip()); });

    // Any change of an item of the menu (its enabled state included).
    for (QMenu* menu : {N15, N2}) {
        QList<QAction*> actions = menu->actions();
        actions.append(menu->menuAction());
        for (QAction* a : actions)
            connect(a, &QAction::changed, this, [this] { ui::dispatch([this] { MainMenu1Change(); }); });
    }
}

void TForm5::buildStatusBar(QWidget* frame)
{
    StatusBar1 = new QStatusBar(frame);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 442, 799, 19);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusBar1Panel0"));
    StatusPanel0->setFixedWidth(650);
    StatusPanel0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusPanel0->setTextFormat(Qt::PlainText);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    StatusPanel1->setFixedWidth(140);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel1->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1);
}

ui::TabcPage* TForm5::makePage(int number, QWidget* parent)
{
    if (number == 10) {
        auto* start = new app::StartPage(parent);
        start->RzBmpButton1->OnClick = [this] { BtnDeleteClick(); };
        if (!start->abcURLLabel2->OnClick)
            start->abcURLLabel2->OnClick = [] { tools::openProductPage(); };
        return start;
    }
    return calc::createPage(number, *this, parent);
}

// calc::Shell

QString TForm5::statusText() const { return StatusPanel0->text(); }

void TForm5::setStatusText(const QString& text) { StatusPanel0->setText(text); }

void TForm5::setReportButtonEnabled(bool enabled) { Button115->setEnabled(enabled); }

void TForm5::setReportMenuEnabled(bool enabled)
{
    N11->setEnabled(enabled);
    N12->setEnabled(enabled);
}

void TForm5::showNoDataWarning()
{
    platform::MessageBoxRequest box;
    box.caption = QStringLiteral("Внимание");
    box.text = QStringLiteral("Нет данных для расчета.");
    box.icon = platform::MessageIcon::Warning;
    box.buttons = {QStringLiteral("OK")};
    box.parent = this;
    platform::services().messageBox(box);
}

QString TForm5::clockText() const { return StatusPanel1->text(); }

bool TForm5::stayOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TForm5::centre()
{
    // The window crept down by its title bar after each re-creation or return
    // from standby while it was placed by its frame.
    ui::centreOnScreen(this);
}

// Window events

bool TForm5::event(QEvent* e)
{
    // The current hint of the application always reaches panel 0.
    if (e->type() == QEvent::StatusTip) {
        setStatusText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TForm5::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous())
        ui::dispatch([this] { FormShow(); });
}

void TForm5::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program: the other windows go with it.
    for (QWidget* w : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(AboutBox),
                       static_cast<QWidget*>(xml_form)})
        if (w)
            w->close();
    RxTrayIcon1Animation->stop();
    RxTrayIcon1->hide();
    e->accept();
    QCoreApplication::quit();
}

void TForm5::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        m_minimisedOnce = true;
    // Standby without a tray: restoring the minimised window returns from it.
    if (e->type() == QEvent::WindowStateChange && m_standby && !standbyUsesTray && !isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (m_standby)
                ui::dispatch([this] { RxTrayIcon1Click(); });
        });
}

// Handlers

void TForm5::FormCreate()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    N7->setEnabled(false);
}

void TForm5::FormShow()
{
    Button115->setEnabled(false);
    setStatusText(QString::fromUtf8(kGreeting));
}

void TForm5::Timer1Timer()
{
    StatusPanel1->setText(QString::fromUtf8(kClockPrefix) + longTime(platform::services().now().time()));
}

void TForm5::N16Click() { close(); }

void TForm5::Button116Click() { close(); }

void TForm5::setStayOnTop(bool on)
{
    if (stayOnTop() == on)
        return;
    // Changing the style re-creates the window: it comes back centred and
    // FormShow runs again as it is shown.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) {
        const bool rehidden = !isVisible();
        centre();
        show();
        if (!rehidden)
            FormShow();
        keepActive();
        ui::ownWindowsAfresh(this);
    }
}

void TForm5::keepActive()
{
    // Re-creating the native window clears the widgets' active window while
    // the window system keeps it focused, so no activation follows; and Qt
    // shows tooltips only over an active window.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QApplication::setActiveWindow(this);
#else
        activateWindow();
#endif
}

void TForm5::N5Click()
{
    setStayOnTop(true);
    N5->setEnabled(false);
    N7->setEnabled(true);
}

void TForm5::N7Click()
{
    setStayOnTop(false);
    N5->setEnabled(true);
    N7->setEnabled(false);
}

void TForm5::BtnPropertiesClick()
{
    setStayOnTop(!stayOnTop());
    const char* hint = stayOnTop() ? kOnTopHint : kNormalHint;
    BtnProperties->setStatusTip(QString::fromUtf8(hint));
    BtnProperties->setToolTip(QString::fromUtf8(hint));
}

void TForm5::BtnFaxClick()
{
    m_standby = true;
    // Closing the preview while the main window waits hidden must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The tray can come and go while the program runs: without one, a hidden
    // window could not be brought back, so it is minimised instead.
    standbyUsesTray = platform::services().systemTrayAvailable();
    m_trayIconRemoval->stop();
    if (standbyUsesTray) {
        hide();
        m_trayFrame = 0;
        RxTrayIcon1->setIcon(app::trayFrame(0));
        RxTrayIcon1->show();
        RxTrayIcon1Animation->start();
        // The tray host can go away during standby (a panel that quits): the
        // window is then minimised as in standby without a tray, so that the
        // user can still bring it back. The watch follows the desktop's
        // events; it never asks the panel and waits.
        m_trayWatch = platform::services().watchSystemTray();
        connect(m_trayWatch.get(), &platform::TrayWatch::gone, this, [this] {
            ui::dispatch([this] {
                if (m_standby && standbyUsesTray)
                    standbyWithoutTray();
            });
        });
    } else {
        standbyWithoutTray();
    }
}

void TForm5::standbyWithoutTray()
{
    standbyUsesTray = false;
    stopTrayWatch();
    RxTrayIcon1Animation->stop();
    RxTrayIcon1->hide();  // an icon from the last return may still wait for its removal
    showMinimized();
}

void TForm5::stopTrayWatch()
{
    // It may be telling its news right now: it goes once that is done.
    if (m_trayWatch) {
        m_trayWatch->disconnect(this);
        m_trayWatch.release()->deleteLater();
    }
}

void TForm5::RxTrayIcon1Click() { leaveStandby(); }

void TForm5::leaveStandby()
{
    if (!m_standby)
        return;
    m_standby = false;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    stopTrayWatch();
    RxTrayIcon1Animation->stop();
    if (RxTrayIcon1->isVisible())
        m_trayIconRemoval->start(QApplication::doubleClickInterval());
    // A hidden window runs FormShow as it is shown; a minimised one is still
    // visible, so its return runs FormShow here.
    const bool hidden = !isVisible();
    if (hidden && m_minimisedOnce)
        renewNativeWindow();
    // Back normal, whatever state an earlier standby left behind: the widget's
    // and the native window's alike.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (QWindow* handle = windowHandle(); handle && handle->windowStates().testFlag(Qt::WindowMinimized))
        handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    centre();
    show();
    if (!hidden)
        FormShow();
    raise();
    activateWindow();
    keepActive();
    // The window manager forgot the owned windows' owner while the window was
    // away, whether or not it came back with a new native window.
    ui::ownWindowsAfresh(this);
}

void TForm5::renewNativeWindow()
{
    // Works around Qt's X11 (xcb) platform: it minimises a window by also
    // asking the window manager to map it minimised (the initial state of its
    // WM_HINTS), and leaves that request behind when the window manager
    // restores the window: shown again after being hidden, the window would
    // come back minimised. That platform makes the native window afresh,
    // without the request, at the first showing after a change of the
    // stay-on-top hint. Other platforms keep their native window.
    QWindow* handle = windowHandle();
    if (!handle || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags ^ Qt::WindowStaysOnTopHint);
    handle->setFlags(flags);
    m_minimisedOnce = false;
}

void TForm5::PageControl1MouseMove()
{
    N11->setEnabled(false);
    N12->setEnabled(false);
    Button115->setEnabled(false);
}

void TForm5::MainMenu1Change() { Button115->setEnabled(false); }

void TForm5::abcButtonList10ClickItem(int page)
{
    abcAnimationFrame1->ShowPage(page);
    setStatusText(QString());
}

void TForm5::abcButtonList14ClickItem(int page) { abcButtonList10ClickItem(page); }

void TForm5::N9Click() { abcAnimationFrame1->ShowPage(10); }

void TForm5::BtnCalendarClick() { abcAnimationFrame1->ShowPage(60); }

void TForm5::Button115Click()
{
    if (Form2)
        report::showReport(*Form2, abcAnimationFrame1->activePage());
}

void TForm5::N12Click()
{
    if (Form2)
        report::printReport(*Form2, [this] { Button115->click(); });
}

void TForm5::N1Click() { tools::createDesktopShortcut(this); }

void TForm5::N4Click() { tools::createMenuShortcut(this); }

void TForm5::N2Click()
{
    if (AboutBox)
        AboutBox->showModal(this);
}

void TForm5::BtnMailClick() { tools::sendRecommendationMail(); }

void TForm5::Dexhalt1Click()
{
    auto* start = static_cast<app::StartPage*>(abcAnimationFrame1->page(10));
    if (start)
        ui::runHandler(start->abcURLLabel2->OnClick);
}

void TForm5::BtnDeleteClick()
{
    if (xml_form)
        xml_form->showModal(this);
}
