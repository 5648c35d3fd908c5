// Message boxes of the real services keep their text inside them: a run with
// no break opportunity (a long folder or file name) wraps, after '/' first,
// and nothing of the text is cut off or lost, also in what the user copies.
#include "common/fake_services.h"
#include "common/text_lines.h"
#include "platform/services.h"
#include "platform/wrapped_text.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QChar kBreak(0x200B);

const QString kLongName = QString(300, QChar(0x0434));  // "дддд…", 300 letters

QString withoutBreaks(QString text) { return text.remove(kBreak); }

using testing_support::layOutText;

// What a message box of the real services showed, and what the user copied
// from its text.
struct ShownBox {
    bool shown = false;
    QRect frame;
    QString text;
    QFont font;
    QRect inside;  // the box without its frame, in the box
    QRect label;  // in the box
    // Where the label's lines can be seen, in the box: the label itself, or
    // the scroll area's view it scrolls in; and the label there scrolled as
    // far down as it goes.
    QRect view;
    QRect scrolledDown;
    int textWidth = 0;  // the width the label lays its lines out in
    int neededHeight = 0;  // the label's height for its width
    QStringList copied;  // for each selection asked
};

// Shows `text` in an error box of the real services, and once it is shown
// reads it, copies each of `selections` (from, length in the label's text)
// with Ctrl+C and closes it.
ShownBox showErrorBox(const QString& text, const QList<QPair<int, int>>& selections = {})
{
    ShownBox shown;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (waited.hasExpired(5000)) {
                poll.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            }
            return;
        }
        poll.stop();
        shown.shown = true;
        shown.frame = box->frameGeometry();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.text = label->text();
            shown.font = label->font();
            shown.inside = box->rect();
            shown.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            shown.view = shown.scrolledDown = shown.label;
            QWidget* view = label->parentWidget();
            if (auto* area = qobject_cast<QScrollArea*>(view ? view->parentWidget() : nullptr);
                area && area->viewport() == view) {
                shown.view = QRect(view->mapTo(box, QPoint(0, 0)), view->size());
                if (area->verticalScrollBar()->isVisible())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                shown.scrolledDown = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            }
            shown.textWidth = label->contentsRect().width() - 2 * label->margin();
            shown.neededHeight = label->heightForWidth(label->width());
            for (const auto& [from, length] : selections) {
                QGuiApplication::clipboard()->clear();
                label->setSelection(from, length);
                label->setFocus();
                QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
                shown.copied << QGuiApplication::clipboard()->text();
            }
        }
        box->reject();
    });
    poll.start();
    platform::RealServices().errorBox(QStringLiteral("Vmr_tk5"), text);
    return shown;
}

void expectTheTextInsideTheBox(const ShownBox& box, const QString& text)
{
    ASSERT_TRUE(box.shown);
    // The box, framed, fits an 800 x 600 screen and the screen it is on.
    EXPECT_LE(box.frame.width(), 800);
    EXPECT_LE(box.frame.height(), 600);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box.frame)) << box.frame.x() << ","
                                                                                         << box.frame.y();
    // Every laid-out line is no wider than the label, all lines as tall.
    const testing_support::TextLines layout = layOutText(box.text, box.font, box.textWidth);
    EXPECT_LE(layout.widest, box.textWidth) << layout.lines << " lines";
    EXPECT_LE(box.neededHeight, box.label.height());
    EXPECT_LE(layout.height, box.label.height() + 1);
    EXPECT_LE(box.label.right(), box.frame.width());
    // Every line can be read: the view is inside the box, as wide as the
    // label, and shows the label's top and, scrolled down, its bottom.
    EXPECT_TRUE(box.inside.contains(box.view)) << box.view.y() << "+" << box.view.height();
    EXPECT_LE(box.view.left(), box.label.left());
    EXPECT_GE(box.view.right(), box.label.right());
    EXPECT_EQ(box.label.top(), box.view.top());
    EXPECT_EQ(box.scrolledDown.bottom(), box.view.bottom());
    // The whole text is there: no line cut off, nothing elided or shortened.
    EXPECT_EQ(withoutBreaks(box.text), text);
}

// Whether the test runs on an 800 x 600 screen; if not, runs it again in a
// child on an offscreen screen of that size, which must pass.
bool onASmallScreen()
{
    const QSize small(800, 600);
    if (QGuiApplication::primaryScreen()->geometry().size() == small)
        return true;
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({ "screens": [ { "name": "small", "x": 0, "y": 0, "width": 800, "height": 600,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    config.close();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()) });
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished(2000);
        ADD_FAILURE() << "the run on an 800 x 600 screen did not end within 20 s";
        return false;
    }
    const QByteArray output = child.readAll();
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test"))
        << output.toStdString();
    return false;
}

}  // namespace

TEST(MessageBoxText, ALongFolderOrFileNameWrapsInsideTheBox)
{
    if (!onASmallScreen())
        return;
    const QString folder = QStringLiteral("/tmp/home/new/") + kLongName;
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        { "desktop folder",
          QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): слишком длинное имя.")
              .arg(folder) },
        { "menu folder",
          QStringLiteral("Ярлык не создан: не удалось создать папку \"Главное меню\" (%1/applications): слишком "
                         "длинное имя.")
              .arg(folder) },
        { "a name without '/'", QStringLiteral("Файл %1.txt не найден.").arg(kLongName) },
        { "a run of digits", QStringLiteral("Число %1 слишком велико.").arg(QString(400, u'7')) },
        // Too tall for a box half the screen wide: the box takes the screen's width.
        { "a Cyrillic path of 2,000 letters",
          QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): слишком длинное имя.")
              .arg((u'/' + QString(127, QChar(0x0434))).repeated(16)) },
        // Too tall even as wide as the screen: the text scrolls.
        { "a Latin path of 4,000 letters",
          QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): слишком длинное имя.")
              .arg((QStringLiteral("/") + QString(124, u'a')).repeated(32)) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectTheTextInsideTheBox(showErrorBox(c.text), c.text));
    }
}

TEST(MessageBoxText, AShortTextIsShownUnchanged)
{
    const QString texts[] = {
        QStringLiteral("Нет данных для расчета."),
        QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (/home/user/Рабочий стол): нет "
                       "доступа."),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const ShownBox box = showErrorBox(text);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, text);
        EXPECT_LE(layOutText(box.text, box.font, box.textWidth).widest, box.textWidth);
    }
}

// What the user selects in the box's text and copies is the original text,
// with none of the breaks the box added.
TEST(MessageBoxText, CopiedTextIsTheOriginal)
{
    const QString text = QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (/tmp/%1/%2): "
                                        "слишком длинное имя.")
                             .arg(kLongName, QStringLiteral("Рабочий стол"));
    // The box's text is read after it is shown, so the selections are given
    // by their ends in the original and found through a first showing.
    const ShownBox first = showErrorBox(text);
    ASSERT_TRUE(first.shown);
    ASSERT_NE(first.text, text);
    const QString& shown = first.text;
    const qsizetype nameStart = shown.indexOf(QStringLiteral("/tmp/")) + 5;
    const qsizetype nameEnd = shown.indexOf(QStringLiteral("/Рабочий"));
    ASSERT_EQ(shown.mid(nameStart, 3), QStringLiteral("д\u200Bд"));
    const QList<QPair<int, int>> selections = {
        { 0, int(shown.size()) },  // all of it
        { int(nameStart), int(nameEnd - nameStart) },  // the long name
        { int(nameStart) + 5, 40 },  // a piece of it
        { int(nameStart) - 6, int(shown.size() - nameStart + 6) },  // from the folder on
    };
    const ShownBox box = showErrorBox(text, selections);
    ASSERT_TRUE(box.shown);
    ASSERT_EQ(box.text, shown);
    ASSERT_EQ(box.copied.size(), selections.size());
    EXPECT_EQ(box.copied[0], text);
    for (qsizetype i = 0; i < selections.size(); ++i)
        EXPECT_EQ(box.copied[i], withoutBreaks(shown.mid(selections[i].first, selections[i].second))) << i;
}

TEST(WrappedText, BreaksAfterSlashesFirstAndAnywhereOnlyWhereStillTooWide)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int width = 300;
    const QString fitting = QStringLiteral("папка");
    const struct {
        const char* what;
        QString text;
        bool changed;
        bool onlyAfterSlashes;  // every piece between slashes fits whole
    } cases[] = {
        { "short", QStringLiteral("Нет данных для расчета."), false, false },
        { "words that fit", QStringLiteral("слово ").repeated(60), false, false },
        // Qt breaks a line after a slash before a letter already.
        { "a path of short folders", QStringLiteral("/home/") + (fitting + u'/').repeated(40) + QStringLiteral("x"),
          false, false },
        // Not before a digit: the breaks go after the slashes.
        { "a path of numbered folders", QStringLiteral("/home/") + QStringLiteral("2024/").repeated(80) + u'7',
          true, true },
        { "a long folder in a path", QStringLiteral("(/home/new/%1/Рабочий стол).").arg(kLongName), true, false },
        { "no slash at all", QStringLiteral("Файл ") + kLongName, true, false },
        { "line breaks kept", QStringLiteral("Первая строка\r\n/home/%1\nтретья").arg(kLongName), true, false },
        { "accents kept on their letters", QString(200, u'е').replace(u'е', QStringLiteral("е\u0301")), true,
          false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::WrappedText wrapped = platform::wrapLongRuns(c.text, metrics, width);
        EXPECT_EQ(wrapped.original, c.text);
        EXPECT_EQ(wrapped.changed(), c.changed);
        if (!c.changed) {
            EXPECT_EQ(wrapped.shown, c.text);
        }
        // Nothing is lost: the shown text is the original with breaks added
        // (a CR LF shown as the one line break it makes).
        EXPECT_EQ(withoutBreaks(wrapped.shown), c.changed ? QString(c.text).replace("\r\n", "\n") : c.text);
        EXPECT_EQ(wrapped.originalOf(0, wrapped.shown.size()), c.text);
        EXPECT_LE(layOutText(wrapped.shown, font, width).widest, width);
        if (c.onlyAfterSlashes) {
            for (qsizetype i = wrapped.shown.indexOf(kBreak); i >= 0; i = wrapped.shown.indexOf(kBreak, i + 1))
                EXPECT_EQ(wrapped.shown[i - 1], u'/') << i;
        }
        // No break splits a letter from its accent.
        EXPECT_FALSE(wrapped.shown.contains(QString(kBreak) + QChar(0x0301)));
    }
}

TEST(WrappedText, AnyPartOfTheShownTextNamesItsOriginal)
{
    const QFontMetrics metrics(QApplication::font());
    // The original may hold a zero-width space of its own, and a CR LF.
    const QString text = QStringLiteral("a\u200Bb\r\n/x/") + kLongName + QStringLiteral("/y");
    const platform::WrappedText wrapped = platform::wrapLongRuns(text, metrics, 200);
    ASSERT_TRUE(wrapped.changed());
    ASSERT_EQ(wrapped.origins.size(), wrapped.shown.size() + 1);
    EXPECT_EQ(wrapped.shown.left(5), QStringLiteral("a\u200Bb\n/"));
    EXPECT_EQ(wrapped.originalOf(0, 3), QStringLiteral("a\u200Bb"));
    EXPECT_EQ(wrapped.originalOf(2, 2), QStringLiteral("b\r\n"));
    // Around and between added breaks: the letters alone.
    const qsizetype name = wrapped.shown.indexOf(QChar(0x0434));
    EXPECT_EQ(wrapped.originalOf(name, 9), QString(5, QChar(0x0434)));
    EXPECT_EQ(wrapped.originalOf(name + 1, 2), QString(1, QChar(0x0434)));
    EXPECT_EQ(wrapped.originalOf(wrapped.shown.size() - 2, 2), QStringLiteral("/y"));
    EXPECT_EQ(wrapped.originalOf(wrapped.shown.size(), 5), QString());
}
