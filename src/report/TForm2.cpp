/*
 * Builds and runs the print preview: a fixed-size, always-on-top dialog-style window with a tool
 * bar of four self-painted buttons, a status bar holding a help pane and a once-a-second clock,
 * and the report memo as its central widget, which PreviewMemo creates on first use. The
 * constructor fills ImageList1 before it adds the buttons, because each button copies its icon
 * from that list by index. setVisible builds the memo before any showing, and closing only clears
 * it. Printing, copying and cutting all act on the memo.
 */
#include "report/TForm2.h"

#include "platform/services.h"
#include "ui/windows.h"
#include "ui/faces.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The tool-bar pictures, 16 x 16, drawn once.
QPixmap blankPicture()
{
    // Each picture starts as a transparent 16 x 16 pixmap, the tool bar's icon size, so unpainted
    // pixels show the bar behind.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    return pm;
}

QIcon closePicture()
{
    QPixmap pm = blankPicture();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A red cross: two antialiased, round-capped diagonals between (3.5, 3.5) and (12.5, 12.5).
    p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return QIcon(pm);
}

QIcon printPicture()
{
    QPixmap pm = blankPicture();
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 6); // paper
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(1, 7, 14, 6); // body
    p.setBrush(Qt::white);
    p.drawRect(4, 11, 8, 4); // printed sheet
    p.setPen(QColor(0x20, 0xA0, 0x20));
    // A single green pixel on the printer body.
    p.drawPoint(13, 9);
    return QIcon(pm);
}

QIcon copyPicture()
{
    QPixmap pm = blankPicture();
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // Two overlapping white sheets; the second is drawn later and covers the first, and the blue
    // lines at y 8, 10 and 12 lie on it.
    p.drawRect(1, 1, 8, 10);
    p.drawRect(6, 5, 8, 10);
    p.setPen(QColor(0x30, 0x30, 0xC0));
    for (int y = 8; y <= 12; y += 2)
        p.drawLine(8, y, 12, y);
    return QIcon(pm);
}

QIcon cutPicture()
{
    QPixmap pm = blankPicture();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.drawLine(QPointF(5, 1), QPointF(10.5, 10)); // blades
    p.drawLine(QPointF(11, 1), QPointF(5.5, 10));
    p.setPen(QPen(QColor(0x20, 0x20, 0xA0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5); // handles
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
    return QIcon(pm);
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // CustomizeWindowHint keeps only the listed title-bar hints, so the window has a title, a
    // system menu and a close button but no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Closing the preview hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    // This 8-point font is set on the window, so the tool bar and status bar children inherit it.
    QFont f = ui::faceFont(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);

    // This list must be filled before the buttons below are added, because each button copies its
    // icon from it when it is created.
    ImageList1 = { closePicture(), printPicture(), copyPicture(), cutPicture() };

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(29);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    // Left to right, the bar holds gap, print, gap, copy, gap, cut, gap, close; each gap is an
    // empty 8-px widget rather than a QToolBar separator.
    ToolButton2 = addSeparator("ToolButton2");
    ToolButton1 = addToolButton("ToolButton1", 1, "Печать", &TForm2::ToolButton1Click);
    ToolButton6 = addSeparator("ToolButton6");
    ToolButton3 = addToolButton("ToolButton3", 2, "Скопировать в буфер обмена", &TForm2::ToolButton3Click);
    ToolButton7 = addSeparator("ToolButton7");
    ToolButton4 = addToolButton("ToolButton4", 3, "Вырезать в буфер обмена", &TForm2::ToolButton4Click);
    ToolButton8 = addSeparator("ToolButton8");
    ToolButton5 = addToolButton("ToolButton5", 0, "Закрыть окно печати", &TForm2::ToolButton5Click);

    // The status bar has a fixed height and no size grip, matching the fixed window size; the help
    // pane is 258 px wide and the clock label follows it.
    RzStatusBar1 = new QStatusBar(this);
    RzStatusBar1->setObjectName(QStringLiteral("RzStatusBar1"));
    RzStatusBar1->setFixedHeight(19);
    RzStatusBar1->setSizeGripEnabled(false);
    setStatusBar(RzStatusBar1);
    RzStatusPane = new QLabel(QStringLiteral(" Чтобы получить справку, нажмите F1"), RzStatusBar1);
    RzStatusPane->setObjectName(QStringLiteral("RzStatusPane"));
    RzStatusPane->setFixedWidth(258);
    RzClockStatus = new QLabel(RzStatusBar1);
    RzClockStatus->setObjectName(QStringLiteral("RzClockStatus"));
    RzStatusBar1->addWidget(RzStatusPane);
    RzStatusBar1->addWidget(RzClockStatus);

    // The clock ticks every 1000 ms; the direct call fills it at once instead of leaving it empty
    // for the first second.
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &TForm2::updateClock);
    m_clock->start();
    updateClock();

    setFixedSize(394, 412);
}

QToolButton* TForm2::addToolButton(const char* name, int picture, const char* hint, void (TForm2::*handler)())
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromUtf8(name));
    // QList::value returns a null icon for an index outside 0 to 3, so a wrong index gives an
    // empty button instead of failing.
    b->setIcon(ImageList1.value(picture));
    b->setToolTip(QString::fromUtf8(hint));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    // With no focus policy, clicking a button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    // The click does not call the handler itself; it passes ui::dispatch a call of the member
    // pointer on this window.
    connect(b, &QToolButton::clicked, this, [this, handler] { ui::dispatch([this, handler] { (this->*handler)(); }); });
    ToolBar1->addWidget(b);
    return b;
}

QWidget* TForm2::addSeparator(const char* name)
{
    auto* gap = new QWidget(ToolBar1);
    gap->setObjectName(QString::fromUtf8(name));
    gap->setFixedWidth(8);
    ToolBar1->addWidget(gap);
    return gap;
}

QString TForm2::clockText(const QDateTime& moment)
{
    // Uses the default locale. Example: a long format "HH:mm:ss t" loses every 't' and becomes
    // "HH:mm:ss ", and trimmed() then drops the blank left behind.
    const QLocale locale;
    // The long time format without a time-zone name.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(moment.time(), timeFormat.trimmed());
}

void TForm2::updateClock()
{
    RzClockStatus->setText(clockText(platform::services().now()));
}

void TForm2::showPreview()
{
    // Brings the clock to the current second before showing, without waiting for the next tick.
    updateClock();
    ui::ownWindow(this, m_owner);
    // Each showing opens at the centre of the screen; a shown window stays where it is.
    if (!isVisible())
        ui::centreOnScreen(this);
    show();
    // raise and activateWindow bring an already shown preview to the front and give it the
    // keyboard.
    raise();
    activateWindow();
}

ui::TMemo* PreviewMemo::get() const
{
    // The memo is built on the first call only; m_memo is mutable so that const accessors such as
    // operator-> can build it. The window takes it over as its central widget.
    if (!m_memo) {
        auto* memo = new ui::TMemo(m_window);
        memo->setObjectName(QStringLiteral("Memo1"));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_window->setCentralWidget(memo);
        m_memo = memo;
    }
    return m_memo;
}

void TForm2::setVisible(bool visible)
{
    // The memo is built before any showing, so the window never appears without its central
    // widget; hiding builds nothing.
    if (visible)
        Memo1.get();
    QMainWindow::setVisible(visible);
}

void TForm2::FormClose()
{
    // Only a memo that already exists is cleared; a preview that was never shown or used does not
    // build one just to empty it.
    if (Memo1.isBuilt())
        Memo1->clear();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    FormClose();
    // The close is always accepted, and since no WA_DeleteOnClose is set here, the window is
    // hidden, not deleted.
    event->accept();
}

void TForm2::ToolButton1Click()
{
    // Printing from the main window runs with the preview hidden.
    const auto printer = platform::services().choosePrinter(isVisible() || !m_owner ? this : m_owner);
    if (!printer)
        return;
    // Sends the window title, the memo's visualLines() and the memo's font; Memo1-> builds the
    // memo if it does not exist yet.
    printer->print(windowTitle(), Memo1->visualLines(), Memo1->font());
}

void TForm2::ToolButton3Click()
{
    // Selecting all first makes copy take the whole text; the selection remains afterwards.
    Memo1->selectAll();
    Memo1->copy();
}

void TForm2::ToolButton4Click()
{
    // Without a selection nothing is cut.
    if (Memo1->textCursor().hasSelection())
        Memo1->cut();
}

void TForm2::ToolButton5Click()
{
    // This goes through closeEvent, which clears the memo.
    close();
}
