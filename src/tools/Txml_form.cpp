#include "tools/Txml_form.h"

#include "platform/addresses.h"
#include "platform/modules.h"
#include "platform/scroll_keys.h"
#include "platform/services.h"
#include "platform/wrapped_text.h"
#include "tools/browser_plugin/browser_api.h"
#include "ui/controls.h"
#include "ui/windows.h"
#include "ui/faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

namespace {

// Flag bits of the connected-state query and their kind texts, in test order.
struct ConnectionFlag {
    quint32 bit;
    const char* kind;
};
constexpr ConnectionFlag kConnectionFlags[] = {
    { 0x01, "Modem" },
    { 0x02, "LAN" },
    { 0x04, "Proxy" },
    { 0x08, "Modem Busy" },
};

// Shows `text` in `window` in place of the page, inside the window's usual
// margins; a note taller than the area inside them (a long path) scrolls, by
// the wheel and, once it has the focus, by the keys of a long box.
QLabel* showNote(QWidget& window, const QString& text)
{
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("BrowserFailureScroll"));
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStyle* style = window.style();
    const QMargins margins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &window),
                           style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &window),
                           style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &window),
                           style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &window));
    area->setGeometry(window.rect().marginsRemoved(margins));
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("BrowserFailure"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    area->setWidget(note);
    // The library's path may hold a folder name too long for a line.
    platform::showWrapped(*note, text, area->width());
    if (note->heightForWidth(area->width()) > area->height()) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::showWrapped(*note, text, area->width() - area->verticalScrollBar()->sizeHint().width());
        area->setFocusPolicy(Qt::StrongFocus);
        area->installEventFilter(new platform::ScrollKeys(*area, *note));
    }
    area->show();
    return note;
}

} // namespace

Txml_form::Txml_form(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("xml_form"));
    setWindowTitle(QStringLiteral("Адреса филиалов Велмарской компании"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(741, 444);
    setWindowModality(Qt::ApplicationModal);
    QFont font = ui::faceFont(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
}

void Txml_form::setVisible(bool visible)
{
    if (visible && !Urls) {
        Urls = new ui::TEdit(this);
        Urls->setObjectName(QStringLiteral("Urls"));
        Urls->setText(QStringLiteral("Urls"));
        Urls->setGeometry(16, 464, 377, 22);
        Urls->setFocusPolicy(Qt::NoFocus);
    }
    QDialog::setVisible(visible);
}

void Txml_form::showModal(QWidget* owner)
{
    if (ui::bringForwardIfOpen(this))
        return;
    // The browser goes in before the window shows: added to a shown window it
    // makes Qt re-create the window, which then leaves the other windows
    // open to the user while exec() still waits.
    ensureBrowser();
    ui::ownWindow(this, owner);
    exec();
}

void Txml_form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Txml_form::FormShow()
{
    OpenBranchesPage();
}

bool Txml_form::GetConnectionKind(QString& kind)
{
    kind.clear();
    const platform::ConnectionState state = platform::services().connectionState();
    if (!state.connected)
        return false;
    for (const ConnectionFlag& flag : kConnectionFlags)
        if (state.flags & flag.bit)
            kind = QString::fromUtf8(flag.kind);
    return true;
}

QUrl Txml_form::localPageAddress(const QByteArray& programFile)
{
    QByteArray folder = programFile.left(programFile.lastIndexOf('/') + 1);
    // Always a path of the local machine, never a host's name.
    if (!folder.startsWith('/'))
        folder.prepend('/');
    return QUrl::fromEncoded("file://" + (folder + "news/data.xml").toPercentEncoding("/"), QUrl::StrictMode);
}

QUrl Txml_form::branchesAddress()
{
    QString kind;
    if (GetConnectionKind(kind) && kind == QStringLiteral("Modem"))
        return QUrl(QString::fromUtf8(app::addresses::branchesPageAddress));
    return localPageAddress(platform::services().programFile());
}

void Txml_form::OpenBranchesPage()
{
    m_lastAddress = branchesAddress();
    if (ensureBrowser())
        m_load(m_browser, m_lastAddress);
}

// Loads the browser library on the first showing; a note in place of the
// page when it cannot be loaded.
bool Txml_form::ensureBrowser()
{
    if (m_browser)
        return true;
    if (m_failure)
        return false;

    auto create = m_create;
    auto load = m_load;
    QString error;
    if (!create || !load) {
        const QList<QFunctionPointer> entries
            = m_libraryPath.isEmpty()
                  ? platform::resolveModule(kVmrBrowserLibrary, { kVmrCreateBrowser, kVmrBrowserLoad }, error)
                  : platform::resolveEntries(m_libraryPath, { kVmrCreateBrowser, kVmrBrowserLoad }, error);
        create = entries.isEmpty() ? nullptr : reinterpret_cast<VmrCreateBrowser>(entries[0]);
        load = entries.isEmpty() ? nullptr : reinterpret_cast<VmrBrowserLoad>(entries[1]);
    }
    if (!create || !load) {
        m_failure = showNote(*this, QStringLiteral("Не удалось загрузить встроенный браузер ") + error);
        return false;
    }
    m_load = load;
    m_browser = create(this);
    m_browser->setGeometry(0, 0, width(), height());
    m_browser->show();
    m_browser->setFocus();
    return true;
}
