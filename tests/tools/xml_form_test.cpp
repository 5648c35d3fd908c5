// The branch-offices window: connection kinds, the address each one opens and
// the note in place of the page when the browser library cannot be loaded.
#include "platform/addresses.h"
#include "common/fake_services.h"
#include "common/text_lines.h"
#include "platform/modules.h"
#include "platform/wrapped_text.h"
#include "tools/Txml_form.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::fakes;

namespace {

struct ConnectionCase {
    bool connected;
    quint32 flags;
    const char* kind;
    bool webPage;
};

const ConnectionCase kConnections[] = {
    { false, 0x00, "", false },
    { false, 0x01, "", false }, // flags are not read when not connected
    { true, 0x00, "", false },
    { true, 0x01, "Modem", true },
    { true, 0x02, "LAN", false },
    { true, 0x03, "LAN", false },
    { true, 0x04, "Proxy", false },
    { true, 0x05, "Proxy", false },
    { true, 0x08, "Modem Busy", false },
    { true, 0x09, "Modem Busy", false },
    { true, 0x0F, "Modem Busy", false },
    { true, 0x11, "Modem", true }, // other bits are not looked at
    { true, 0xF0, "", false },
};

} // namespace

TEST(BranchesBrowser, LastMatchingFlagGivesTheKindAndOnlyAModemOpensTheWebPage)
{
    fakes().program = QStringLiteral("/opt/vmr/Vmr_tk5");
    for (const ConnectionCase& c : kConnections) {
        SCOPED_TRACE(testing::Message() << c.connected << " flags " << c.flags);
        fakes().connection = { c.connected, c.flags };
        QString kind = QStringLiteral("stale");
        EXPECT_EQ(Txml_form::GetConnectionKind(kind), c.connected);
        EXPECT_EQ(kind, QString::fromUtf8(c.kind));
        const QUrl expected = c.webPage ? QUrl(QString::fromUtf8(app::addresses::branchesPageAddress))
                                        : QUrl::fromLocalFile(QStringLiteral("/opt/vmr/news/data.xml"));
        EXPECT_EQ(Txml_form::branchesAddress(), expected);
    }
}

TEST(BranchesBrowser, LocalFileLiesInTheProgramsFolder)
{
    const struct {
        QByteArray program;
        QByteArray address;
    } cases[] = {
        {"/Vmr_tk5", "file:///news/data.xml"},
        {"/opt/vmr/Vmr_tk5", "file:///opt/vmr/news/data.xml"},
        {"/opt/Торвенк 5/Vmr_tk5", "file:///opt/%D0%A2%D0%BE%D1%80%D0%B2%D0%B5%D0%BD%D0%BA%205/news/data.xml"},
        // A folder whose name is not UTF-8 is named by its own bytes.
        {"/opt/vmr\xff/Vmr_tk5", "file:///opt/vmr%FF/news/data.xml"},
        {"Vmr_tk5", "file:///news/data.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.constData());
        const QUrl address = Txml_form::localPageAddress(c.program);
        EXPECT_EQ(address.toEncoded(), c.address);
        EXPECT_TRUE(address.isLocalFile());
    }
    EXPECT_EQ(Txml_form::localPageAddress("/opt/Торвенк 5/Vmr_tk5").toLocalFile(), "/opt/Торвенк 5/news/data.xml");

    fakes().program = QStringLiteral("/Vmr_tk5");
    EXPECT_EQ(Txml_form::branchesAddress().toLocalFile(), "/news/data.xml");
}

TEST(BranchesBrowser, EachShowingDecidesAnewAndAMissingBrowserIsReported)
{
    Txml_form form;
    EXPECT_EQ(form.objectName(), "xml_form");
    EXPECT_EQ(form.windowTitle(), "Адреса филиалов Велмарской компании");
    EXPECT_EQ(form.size(), QSize(741, 444));
    EXPECT_EQ(form.browser(), nullptr); // nothing loaded before the first showing
    form.setBrowserLibraryPath(QStringLiteral("/nonexistent/vmr_browser"));

    fakes().connection = { true, 0x01 };
    form.show();
    EXPECT_EQ(form.lastAddress(), QUrl(QString::fromUtf8(app::addresses::branchesPageAddress)));
    ASSERT_NE(form.failureLabel(), nullptr);
    EXPECT_TRUE(form.failureLabel()->isVisible());
    EXPECT_EQ(form.failureLabel()->text(),
              "Не удалось загрузить встроенный браузер (/nonexistent/libvmr_browser.so):\n"
              "Файл или папка не найдены.");
    EXPECT_EQ(form.browser(), nullptr);
    form.hide();

    fakes().connection = { true, 0x03 };
    form.show();
    EXPECT_EQ(form.lastAddress(), QUrl::fromLocalFile(QStringLiteral("/opt/vmr/news/data.xml")));
    EXPECT_TRUE(fakes().boxes.isEmpty());
    form.hide();
}

// A library in a folder with a name too long for a line, or with a path
// too long for the window: the note keeps the window's margins, wraps every
// line inside them, names the whole path and can be read to its end.
TEST(BranchesBrowser, ALongPathInTheNoteStaysInsideTheWindowsMargins)
{
    const struct {
        const char* what;
        QString folder;
        bool scrolls;
    } cases[] = {
        { "a long folder name", QStringLiteral("/nonexistent/") + QString(300, QChar(0x0434)), false },
        { "a path of some 4,000 letters",
          QStringLiteral("/nonexistent") + (QStringLiteral("/") + QString(250, u'a')).repeated(16), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Txml_form form;
        form.setBrowserLibraryPath(c.folder + QStringLiteral("/vmr_browser"));
        form.show();
        QLabel* note = form.failureLabel();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().remove(QChar(0x200B))
                        .startsWith(QStringLiteral("Не удалось загрузить встроенный браузер (%1/libvmr_browser.so):\n")
                                        .arg(c.folder)))
            << note->text().right(200).toStdString();
        QWidget* view = note->parentWidget();
        auto* area = qobject_cast<QScrollArea*>(view ? view->parentWidget() : nullptr);
        ASSERT_TRUE(area && area->viewport() == view);
        // Where the lines can be seen lies inside the window less the
        // margins a layout keeps.
        const QStyle* style = form.style();
        const QRect inside = form.rect().adjusted(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &form),
                                                  style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &form),
                                                  -style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &form),
                                                  -style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &form));
        EXPECT_GT(inside.left(), 0);
        EXPECT_TRUE(inside.contains(QRect(view->mapTo(&form, QPoint(0, 0)), view->size())));
        EXPECT_LE(note->width(), view->width());
        const int width = note->contentsRect().width();
        EXPECT_LE(testing_support::layOutText(note->text(), note->font(), width).widest, width);
        EXPECT_LE(note->heightForWidth(width), note->height());
        // Scrolled from top to bottom, the view shows every line.
        QScrollBar* bar = area->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), c.scrolls);
        bar->setValue(0);
        EXPECT_EQ(note->y(), 0);
        bar->setValue(bar->maximum());
        EXPECT_EQ(note->geometry().bottom(), view->rect().bottom());
        form.hide();
    }
}

namespace {

// The note of a window shown with the browser library at `folder`, and the
// area it lies in.
struct ShownNote {
    QLabel* note = nullptr;
    QScrollArea* area = nullptr;
};

ShownNote showNoteFor(Txml_form& form, const QString& folder)
{
    form.setBrowserLibraryPath(folder + QStringLiteral("/vmr_browser"));
    form.show();
    ShownNote shown;
    shown.note = form.failureLabel();
    QWidget* view = shown.note ? shown.note->parentWidget() : nullptr;
    shown.area = qobject_cast<QScrollArea*>(view ? view->parentWidget() : nullptr);
    return shown;
}

// A path of some 4,000 letters: its note scrolls.
QString longPath()
{
    return QStringLiteral("/nonexistent") + (QStringLiteral("/") + QString(250, u'a')).repeated(16);
}

// The height of `text` in a label `width` wide, wrapped for that width.
int noteHeight(const QString& text, const QFont& font, int width)
{
    QLabel label;
    label.setFont(font);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    platform::showWrapped(label, text, width);
    return label.heightForWidth(width);
}

} // namespace

// Paths of folders each a little wider than the view beside a scroll bar,
// from a note that just fits its area, through the band between the area's
// and the window's heights, to one taller than the window: the note scrolls
// exactly when it is taller than the area and, scrolling, keeps every line
// beside its bar.
TEST(BranchesBrowser, TheNoteScrollsExactlyWhenTallerThanItsAreaAndWrapsBesideTheBar)
{
    // The sizes, from a note that scrolls.
    Txml_form measured;
    const ShownNote first = showNoteFor(measured, longPath());
    ASSERT_TRUE(first.area);
    ASSERT_TRUE(first.area->verticalScrollBar()->isVisible());
    const int full = first.area->width();
    const int inner = first.area->height();
    const int beside = first.area->viewport()->width();
    const QFont font = first.note->font();
    const QFontMetrics metrics(font);
    ASSERT_LT(beside, full);
    measured.hide();

    // A folder name that, with its slash, is wider than the view beside the
    // bar and no wider than the area.
    QString name;
    while (metrics.horizontalAdvance(name + QStringLiteral("m/")) <= beside)
        name += u'm';
    while (metrics.horizontalAdvance(name + u'/') <= beside)
        name += u'i';
    ASSERT_LE(metrics.horizontalAdvance(name + u'/'), full);

    bool fitsWithinALine = false, inTheBand = false, tallerThanTheWindow = false;
    // A line of the note, and a count of folders that surely fits.
    const int line = noteHeight(name + u'\n' + name, font, full) - noteHeight(name, font, full);
    ASSERT_GT(line, 0);
    for (int folders = std::max(inner / line - 4, 1); !tallerThanTheWindow; ++folders) {
        ASSERT_LT(folders, inner / line + 8);
        SCOPED_TRACE(testing::Message() << folders << " folders");
        Txml_form form;
        const ShownNote shown = showNoteFor(form, QStringLiteral("/nonexistent") + (u'/' + name).repeated(folders));
        ASSERT_TRUE(shown.area);
        const QString text = shown.note->text().remove(QChar(0x200B));
        const int height = noteHeight(text, font, full);
        const bool scrolls = shown.area->verticalScrollBar()->isVisible();
        EXPECT_EQ(scrolls, height > inner) << height << " px in " << inner;
        fitsWithinALine |= !scrolls && height > inner - line;
        inTheBand |= scrolls && height <= form.height();
        tallerThanTheWindow = height > form.height();
        const int view = shown.area->viewport()->width();
        EXPECT_EQ(view, scrolls ? beside : full);
        EXPECT_LE(shown.note->width(), view);
        EXPECT_LE(testing_support::layOutText(shown.note->text(), font, view).widest, view);
        EXPECT_LE(shown.note->heightForWidth(shown.note->width()), shown.note->height());
        if (!scrolls) {
            EXPECT_LE(shown.note->height(), shown.area->viewport()->height());
        }
    }
    EXPECT_TRUE(fitsWithinALine);
    EXPECT_TRUE(inTheBand);
}

// A note that scrolls takes the focus, a click and a Tab stop, and scrolls by
// the keys of a long box; one that does not scroll takes none of them.
TEST(BranchesBrowser, OnlyANoteThatScrollsTakesTheFocusAndScrollsByTheKeys)
{
    const struct {
        const char* what;
        QString folder;
        bool scrolls;
    } notes[] = {
        { "short", QStringLiteral("/nonexistent"), false },
        { "long", longPath(), true },
    };
    enum Place { Top, Middle, Bottom };
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Place from;
        Place to;
    } keys[] = {
        { "End", Qt::Key_End, Qt::NoModifier, Middle, Bottom },
        { "Home", Qt::Key_Home, Qt::NoModifier, Middle, Top },
        { "Ctrl+End", Qt::Key_End, Qt::ControlModifier, Top, Bottom },
        { "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, Bottom, Top },
        { "keypad End", Qt::Key_End, Qt::KeypadModifier, Top, Bottom },
        { "keypad Home", Qt::Key_Home, Qt::KeypadModifier, Bottom, Top },
    };
    for (const auto& n : notes) {
        SCOPED_TRACE(n.what);
        Txml_form form;
        const ShownNote shown = showNoteFor(form, n.folder);
        ASSERT_TRUE(shown.area);
        ASSERT_EQ(shown.area->verticalScrollBar()->isVisible(), n.scrolls);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 120000));
        QWidget* const focus = n.scrolls ? shown.area : nullptr;
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(shown.area->focusPolicy(), n.scrolls ? Qt::StrongFocus : Qt::NoFocus);
        shown.area->clearFocus();
        QTest::mouseClick(shown.note, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(QApplication::focusWidget(), focus);
        if (!n.scrolls)
            continue;
        QScrollBar* bar = shown.area->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        const auto at = [&](Place place) {
            return place == Top ? 0 : place == Middle ? bar->maximum() / 2 : bar->maximum();
        };
        for (const auto& k : keys) {
            SCOPED_TRACE(k.what);
            bar->setValue(at(k.from));
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            EXPECT_EQ(bar->value(), at(k.to));
        }
        // Tab keeps the focus on the only stop and the note where it is.
        bar->setValue(at(Middle));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(bar->value(), at(Middle));
    }
}

TEST(BranchesBrowser, ADamagedLibraryOrOneWithoutTheEntryPointIsReportedInPlaceOfThePage)
{
    QFile printModule(QDir(platform::moduleFolder()).filePath(QStringLiteral("libvmr_print.so")));
    ASSERT_TRUE(printModule.open(QIODevice::ReadOnly));
    const QByteArray sound = printModule.readAll();
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    // The print module, accepted as the browser library for the test: a sound
    // library without the browser's entry points.
    const QList<platform::ModuleDigest> previous
        = platform::setAcceptedModulesForTesting({ platform::moduleDigestOf("libvmr_browser.so", sound) });
    const auto restore = qScopeGuard([&] { platform::setAcceptedModulesForTesting(previous); });
    const Case cases[] = {
        { "cut", sound.left(4096), QStringLiteral("Файл модуля не совпадает с собранным вместе с программой.") },
        { "no entry point", sound, QStringLiteral("В модуле нет точки входа \"vmr_create_browser\".") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QFile library(folder.filePath(QStringLiteral("libvmr_browser.so")));
        ASSERT_TRUE(library.open(QIODevice::WriteOnly));
        library.write(c.bytes);
        library.close();

        Txml_form form;
        form.setBrowserLibraryPath(folder.filePath(QStringLiteral("vmr_browser")));
        form.show();
        ASSERT_NE(form.failureLabel(), nullptr);
        EXPECT_TRUE(form.failureLabel()->isVisible());
        const QString text = QStringLiteral("Не удалось загрузить встроенный браузер (%1):\n%2");
        EXPECT_EQ(form.failureLabel()->text(), text.arg(library.fileName(), c.reason));
        EXPECT_EQ(form.browser(), nullptr);
        EXPECT_TRUE(fakes().boxes.isEmpty());
    }
}
