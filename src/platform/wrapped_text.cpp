#include "platform/wrapped_text.h"

#include "platform/scroll_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

// A break opportunity that shows nothing.
constexpr QChar kBreak(0x200B);

const QString kOriginalOnCopy = QStringLiteral("vmr_original_on_copy");
const QString kScrollArea = QStringLiteral("vmr_msgbox_scroll");

// Builds a WrappedText from pieces of its original.
class Builder {
public:
    Builder(const QString& text, const QFontMetrics& metrics, int width)
        : m_metrics(metrics), m_width(width)
    {
        m_out.original = text;
    }

    bool fits(qsizetype from, qsizetype to) const
    {
        return m_metrics.horizontalAdvance(m_out.original.mid(from, to - from)) <= m_width;
    }

    // Original characters, a CR LF as the one line break the label makes of
    // it, so that each shown character is one place in the label's text.
    void keep(qsizetype from, qsizetype to)
    {
        const QString& text = m_out.original;
        for (qsizetype i = from; i < to; ++i) {
            m_out.origins << i;
            if (text[i] == u'\r' && i + 1 < to && text[i + 1] == u'\n')
                ++i;
            m_out.shown += text[i];
        }
    }

    void addBreak(qsizetype before)
    {
        m_out.origins << before;
        m_out.shown += kBreak;
    }

    // A run too wide for a line: breaks after its slashes, and between the
    // characters of a piece still too wide.
    void wrapRun(qsizetype from, qsizetype to)
    {
        qsizetype piece = from;
        for (qsizetype i = from; i + 1 < to; ++i) {
            if (m_out.original[i] == u'/') {
                wrapPiece(piece, i + 1);
                addBreak(i + 1);
                piece = i + 1;
            }
        }
        wrapPiece(piece, to);
    }

    void wrapPiece(qsizetype from, qsizetype to)
    {
        if (fits(from, to)) {
            keep(from, to);
            return;
        }
        // Between whole characters: a letter keeps its accents.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, m_out.original.mid(from, to - from));
        qsizetype at = 0;
        for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
            if (at > 0)
                addBreak(from + at);
            keep(from + at, from + next);
            at = next;
        }
    }

    WrappedText finish()
    {
        m_out.origins << m_out.original.size();
        return std::move(m_out);
    }

private:
    const QFontMetrics& m_metrics;
    const int m_width;
    WrappedText m_out;
};

// The plain text Qt copies from a label's text: line breaks as LF, no-break
// spaces as spaces.
QString asCopied(QString text)
{
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2028:
        case 0x2029:
        case 0xfdd0:
        case 0xfdd1:
            c = u'\n';
            break;
        case 0xa0:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

// Puts what the user copies from a wrapped label (Ctrl+C, the label's menu,
// the mouse selection) back in the original text, without the added breaks.
class OriginalOnCopy : public QObject {
public:
    OriginalOnCopy(QLabel& label, WrappedText text)
        : QObject(&label), m_label(label), m_text(std::move(text))
    {
        setObjectName(kOriginalOnCopy);
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &OriginalOnCopy::restore);
    }

private:
    void restore(QClipboard::Mode mode)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Only data made in this program is read: another program's text
        // would be fetched from it, waiting on it. The platform's stand-in
        // for that is a class of its own.
        const QMimeData* data = clipboard->mimeData(mode);
        if (!data || data->metaObject() != &QMimeData::staticMetaObject || !m_label.hasSelectedText())
            return;
        const qsizetype from = m_label.selectionStart();
        const qsizetype length = m_label.selectedText().size();
        if (from < 0 || from + length > m_text.shown.size())
            return;
        const QString copied = clipboard->text(mode);
        if (copied != asCopied(m_text.shown.mid(from, length)))
            return;
        const QString original = m_text.originalOf(from, length);
        if (original != copied)
            clipboard->setText(original, mode);
    }

    QLabel& m_label;
    const WrappedText m_text;
};

// The window the box is shown over, if any.
const QWidget* ownerOf(const QWidget& box)
{
    const QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : QApplication::activeWindow();
    return owner && owner->isVisible() ? owner : nullptr;
}

// The size a window's frame adds: that of the box's owner where it is shown,
// and at least a border of a few pixels each side and a title bar.
QSize frameSize(const QWidget& box)
{
    QSize size(16, 48);
    if (const QWidget* owner = ownerOf(box))
        size = size.expandedTo(owner->frameGeometry().size() - owner->size());
    return size;
}

// The screen a box opens on: that of the window it is shown over, else the
// mouse's.
QScreen* screenFor(const QWidget& box)
{
    if (const QWidget* owner = ownerOf(box); owner && owner->screen())
        return owner->screen();
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return box.screen();
}

// The height of a box whose grid lays out `width` pixels wide, as
// QMessageBox works it out.
int boxHeight(QGridLayout& grid, int width)
{
    grid.invalidate();
    return grid.hasHeightForWidth() ? grid.totalHeightForWidth(width) : grid.totalMinimumSize().height();
}

// Whether `text` is sure to take more than twice `height` pixels in lines
// `width` wide however it wraps: each line break starts a line, and a line
// holds at most its width of what is not blank.
bool surelyTallerThan(const QString& text, const QFontMetrics& metrics, int width, int height)
{
    const qint64 line = std::max(std::min(metrics.height(), metrics.lineSpacing()), 1);
    qint64 lines = 0;
    for (const QStringView paragraph : QStringView(text).tokenize(u'\n')) {
        QString ink;
        for (const QChar c : paragraph) {
            if (!c.isSpace())
                ink += c;
        }
        lines += std::max<qint64>(metrics.horizontalAdvance(ink) / std::max(width, 1), 1);
        if (lines * line > 2 * qint64(height))
            return true;
    }
    return false;
}

// The text of a box that scrolls. Its sizes come from its height for the
// width it is shown in, laid out once for each width: a long text is laid
// out in a few passes instead of at each of Qt's size questions.
class ScrolledText : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    int heightForWidth(int width) const override
    {
        if (width != m_width || text() != m_text || font() != m_font) {
            m_height = QLabel::heightForWidth(width);
            m_width = width;
            m_text = text();
            m_font = font();
        }
        return m_height;
    }

private:
    mutable int m_width = -1;
    mutable int m_height = 0;
    mutable QString m_text;
    mutable QFont m_font;
};

// The area a box's text scrolls in. Tab from the text leaves it scrolled
// where it is (QScrollArea would show the middle of a text taller than it).
class TextScrollArea : public QScrollArea {
protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Shows the text of `label` (QMessageBox's, in `grid`) in a scroll area in
// its place, `width` wide and as tall as makes a box `boxWidth` wide
// `height` tall, scrolled upwards and downwards; returns the text's label,
// empty, and the width left for its lines.
std::pair<QLabel*, int> scrollText(QGridLayout& grid, QLabel& label, int width, int boxWidth, int height)
{
    int row = 0, column = 0, rows = 1, columns = 1;
    grid.getItemPosition(grid.indexOf(&label), &row, &column, &rows, &columns);
    // QMessageBox's label stays out of sight: it lays out its text again
    // each time the box is sized.
    grid.removeWidget(&label);
    label.hide();
    auto* text = new ScrolledText;
    text->setObjectName(QStringLiteral("vmr_msgbox_text"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(label.alignment());
    text->setTextInteractionFlags(label.textInteractionFlags());
    text->setContentsMargins(label.contentsMargins());
    text->setMargin(label.margin());
    text->setIndent(label.indent());
    text->setFont(label.font());
    auto* area = new TextScrollArea;
    area->setObjectName(kScrollArea);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidget(text);
    grid.addWidget(area, row, column, rows, columns);
    area->show();
    // What the box takes above and below the area, measured with the area
    // as tall as the box (taller than the icon beside it).
    area->setFixedSize(width, std::max(height, 1));
    const int rest = boxHeight(grid, boxWidth) - area->height();
    area->setMaximumHeight(QWIDGETSIZE_MAX);
    area->setMinimumHeight(std::max(height - rest, 0));
    auto* keys = new ScrollKeys(*area, *text);
    area->installEventFilter(keys);
    text->installEventFilter(keys);
    area->ensurePolished();
    return { text, width - area->verticalScrollBar()->sizeHint().width() };
}

// Where `box` lies framed as QDialog places a dialog: centred over its
// parent's window where it has one on `screen`, else centred on `screen`;
// then moved inside the screen, its start before its end.
QPoint dialogPlace(const QWidget& box, const QScreen& screen)
{
    const QRect available = screen.availableGeometry();
    QRect framed(QPoint(), box.size() + frameSize(box));
    const QWidget* parent = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    if (parent && parent->isVisible() && parent->screen() == &screen)
        framed.moveCenter(parent->frameGeometry().center());
    else
        framed.moveCenter(available.center());
    const auto inside = [](int start, int length, int from, int to) {
        return std::max(std::min(start, to - length), from);
    };
    return { inside(framed.x(), framed.width(), available.x(), available.x() + available.width()),
             inside(framed.y(), framed.height(), available.y(), available.y() + available.height()) };
}

// The text of a plain-text message box, fitted to a screen: wrapped for the
// label the box can have there, or scrolling in what the screen leaves.
class BoxText {
public:
    BoxText(QMessageBox& box, QLabel& label, QGridLayout& grid)
        : m_box(box), m_label(label), m_grid(grid), m_text(box.text()), m_minimum(label.minimumWidth())
    {
    }

    // Fits the text to `screen`, as for a box that opens there.
    void fit(const QScreen& screen)
    {
        restore();
        m_box.ensurePolished();
        const Room room = measure(screen);
        if (!surelyTallerThan(m_text, m_label.fontMetrics(), room.lineWidth(), room.tallest) && wrap(room))
            return;
        scroll(room);
    }

private:
    // What a screen leaves the box, and what the box takes beside its text.
    struct Room {
        int softLimit; // the width QMessageBox gives a box at least once its text wraps
        int widest; // the box's widest
        int tallest; // the box's tallest
        int beside; // beside its label: margins, icon, spacing
        int besideText; // beside the text in its label
        int lineWidth() const { return widest - beside - besideText; }
    };

    Room measure(const QScreen& screen)
    {
        const QRect available = screen.availableGeometry();
        const QSize frame = frameSize(m_box);
        // QMessageBox is at least half the screen wide (up to 500 px) once
        // its text wraps, and never wider than its hard limit.
        const int hardLimit =
            available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000);
        Room room;
        room.softLimit = std::min(available.width() / 2, 500);
        room.widest = std::min(available.width() - frame.width(), hardLimit);
        room.tallest = available.height() - frame.height();
        // Measured with the label as wide as the screen, wider than any row
        // of buttons, and without its text, which a long text would lay out
        // in vain.
        m_label.clear();
        m_label.setMinimumWidth(available.width());
        m_grid.invalidate();
        room.beside = m_grid.totalMinimumSize().width() - available.width();
        m_label.setMinimumWidth(m_minimum);
        m_grid.invalidate();
        const QMargins margins = m_label.contentsMargins();
        room.besideText = margins.left() + margins.right() + 2 * m_label.margin() + std::max(m_label.indent(), 0);
        return room;
    }

    // Shows the text wrapped in QMessageBox's label, at the width QMessageBox
    // picks or, for a text that would make the box taller than the screen
    // there, the widest: true if the box fits the screen so.
    bool wrap(const Room& room)
    {
        showWrapped(m_label, m_text, room.lineWidth());
        m_label.setWordWrap(true);
        m_grid.invalidate();
        // As QMessageBox picks it: its soft limit at least, the widest at most.
        const int picked = std::min(std::max(m_grid.totalMinimumSize().width(), room.softLimit), room.widest);
        if (boxHeight(m_grid, picked) <= room.tallest)
            return true;
        m_label.setMinimumWidth(room.widest - room.beside);
        if (boxHeight(m_grid, room.widest) <= room.tallest)
            return true;
        m_label.setMinimumWidth(m_minimum);
        return false;
    }

    // Shows the text scrolling in what is left of the screen.
    void scroll(const Room& room)
    {
        const auto [scrolled, scrolledWidth]
            = scrollText(m_grid, m_label, room.widest - room.beside, room.widest, room.tallest);
        showWrapped(*scrolled, m_text, scrolledWidth - room.besideText);
        // QMessageBox's label, out of sight, keeps the text the box reports.
        delete m_label.findChild<QObject*>(kOriginalOnCopy, Qt::FindDirectChildrenOnly);
        m_label.setText(m_text);
    }

    // QMessageBox's label as it was before any fitting, in its place.
    void restore()
    {
        if (auto* area = m_box.findChild<QScrollArea*>(kScrollArea, Qt::FindDirectChildrenOnly)) {
            int row = 0, column = 0, rows = 1, columns = 1;
            m_grid.getItemPosition(m_grid.indexOf(area), &row, &column, &rows, &columns);
            m_grid.removeWidget(area);
            delete area;
            m_grid.addWidget(&m_label, row, column, rows, columns);
            m_label.show();
        }
        delete m_label.findChild<QObject*>(kOriginalOnCopy, Qt::FindDirectChildrenOnly);
        m_label.setMinimumWidth(m_minimum);
        m_label.setWordWrap(false);
        m_label.setText(m_text);
    }

    QMessageBox& m_box;
    QLabel& m_label;
    QGridLayout& m_grid;
    const QString m_text;
    const int m_minimum;
};

// The screen that holds a window's centre. Qt may still name the one it lay
// on before its latest move (it learns of the two apart), or already the one
// the window system framed it on for a moment.
QScreen* screenOf(const QWindow& window)
{
    QScreen* named = window.screen();
    if (!named)
        return nullptr;
    const QPoint centre = window.geometry().center();
    for (QScreen* screen : named->virtualSiblings()) {
        if (screen->geometry().contains(centre))
            return screen;
    }
    return named;
}

// What a box's fitting knows of the box: its window, once shown; the
// screen its text is fitted for; whether the window system has placed it
// (activated it), and whether a layout request waits for that; whether a
// move waits to be handled, and where its last move was handled.
struct BoxState {
    QPointer<QWindow> window;
    QPointer<QScreen> screen;
    bool placed = false;
    bool layoutHeld = false;
    bool movePending = false;
    std::optional<QPoint> place;

    static BoxState fittedFor(QScreen& screen)
    {
        BoxState state;
        state.screen = &screen;
        return state;
    }
    // Shown, and not yet placed by the window system.
    bool awaitsPlacing() const { return window && !placed; }
};

// Places a box on the screen it opens on and keeps it no larger than the
// screen it is moved to. The box opens on the screen its text was fitted for, and is
// placed there as QDialog places a dialog once QMessageBox has sized it.
// Until the window system has placed it (it is activated), Qt may hold a
// place it had for a moment (the window manager framing it at 0,0):
// QMessageBox sizing itself again then would move it there, since Qt sends
// the place with the size, so its layout requests wait until then. From then
// on, each time it is moved (its place changes), it keeps its size, and the
// screen it is fitted for, while it fits the available area of the screen
// that holds its centre; only a box larger than that is fitted for that
// screen as it would open there, and QMessageBox sizes it again. It is not
// moved. Its size so depends on the screen, never on its place there, and a
// move never makes it grow. A new size may put its centre on another
// screen: that is no move, and changes nothing.
class PlacesAndFitsBox : public QObject {
public:
    PlacesAndFitsBox(QMessageBox& box, QScreen& screen, std::unique_ptr<BoxText> text)
        : QObject(&box)
        , m_box(box)
        , m_text(std::move(text))
        , m_state(BoxState::fittedFor(screen))
    {
        if (m_text)
            m_text->fit(screen);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_box)
            return false;
        switch (event->type()) {
        case QEvent::LayoutRequest:
            if (m_state.awaitsPlacing()) {
                m_state.layoutHeld = true;
                return true;
            }
            putOnFittedScreen();
            return false;
        case QEvent::WindowActivate:
            if (m_state.awaitsPlacing()) {
                m_state.placed = true;
                handleMoveLater();
            }
            return false;
        case QEvent::Move:
            if (m_state.placed)
                handleMoveLater();
            return false;
        case QEvent::Show:
            if (event->spontaneous())
                return false;
            show(event);
            return true;
        default:
            return false;
        }
    }

private:
    // QMessageBox sizes itself for the screen Qt names for its window: that
    // is the one its text is fitted for, also while the box lies on another
    // it fits on, so that it keeps its size there.
    void putOnFittedScreen()
    {
        QWindow* window = m_state.window;
        if (window && m_state.screen && window->screen() != m_state.screen)
            window->setScreen(m_state.screen);
    }

    void show(QEvent* event)
    {
        m_state.window = m_box.windowHandle();
        putOnFittedScreen();
        // The box sizes itself first, then is placed. The event goes to the
        // box again without this filter, so a filter installed after this
        // one sees the first Show event twice.
        m_box.removeEventFilter(this);
        QCoreApplication::sendEvent(&m_box, event);
        m_box.installEventFilter(this);
        if (m_state.screen)
            m_box.move(dialogPlace(m_box, *m_state.screen));
    }

    // Once Qt has all of the move (it learns of the new screen after the new
    // place), and once for moves that come together.
    void handleMoveLater()
    {
        if (m_state.movePending)
            return;
        m_state.movePending = true;
        QMetaObject::invokeMethod(this, &PlacesAndFitsBox::moved, Qt::QueuedConnection);
    }

    void moved()
    {
        m_state.movePending = false;
        if (!m_state.window || !m_box.isVisible() || !m_state.placed)
            return;
        const bool held = std::exchange(m_state.layoutHeld, false);
        if (fitWhereMoved() || held) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(&m_box, &request);
        }
    }

    // Fits the text for the screen the box was moved to where the box,
    // framed, is larger than that screen's available area: true if so. A
    // change of size alone is no move.
    bool fitWhereMoved()
    {
        QWindow& window = *m_state.window;
        const QPoint place = window.position();
        if (m_state.place == place)
            return false;
        m_state.place = place;
        QScreen* screen = screenOf(window);
        if (!screen || keepsItsSizeOn(*screen))
            return false;
        m_state.screen = screen;
        if (m_text)
            m_text->fit(*screen);
        return true;
    }

    // Whether the box keeps its size on `screen`: it is fitted for it, or,
    // framed, it fits within its available area.
    bool keepsItsSizeOn(const QScreen& screen) const
    {
        if (!m_state.screen)
            return false;
        if (&screen == m_state.screen)
            return true;
        const QSize framed = m_box.size() + frameSize(m_box);
        const QSize available = screen.availableGeometry().size();
        return framed.width() <= available.width() && framed.height() <= available.height();
    }

    QMessageBox& m_box;
    const std::unique_ptr<BoxText> m_text;
    BoxState m_state;
};

}  // namespace

QString WrappedText::originalOf(qsizetype from, qsizetype length) const
{
    from = std::clamp<qsizetype>(from, 0, shown.size());
    length = std::clamp<qsizetype>(length, 0, shown.size() - from);
    if (origins.isEmpty())
        return shown.mid(from, length);
    const qsizetype begin = origins[from];
    return original.mid(begin, origins[from + length] - begin);
}

WrappedText wrapLongRuns(const QString& text, const QFontMetrics& metrics, int width)
{
    Builder builder(text, metrics, std::max(width, 1));
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    bool wrapped = false;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = lines.toNextBoundary();
        if (end <= start)
            end = text.size();
        qsizetype runEnd = end;
        while (runEnd > start && text[runEnd - 1].isSpace())
            --runEnd;
        if (builder.fits(start, runEnd)) {
            builder.keep(start, end);
        } else {
            builder.wrapRun(start, runEnd);
            builder.keep(runEnd, end);
            wrapped = true;
        }
        start = end;
    }
    return wrapped ? builder.finish() : WrappedText{text, text, {}};
}

void showWrapped(QLabel& label, const QString& text, int width)
{
    delete label.findChild<QObject*>(kOriginalOnCopy, Qt::FindDirectChildrenOnly);
    WrappedText wrapped = wrapLongRuns(text, label.fontMetrics(), width);
    label.setText(wrapped.shown);
    if (wrapped.changed())
        new OriginalOnCopy(label, std::move(wrapped));
}

void wrapMessageBoxText(QMessageBox& box)
{
    QScreen* screen = screenFor(box);
    if (!screen)
        return;
    if (!box.isVisible()) {
        // Qt makes the box's window on the screen its place lies on (a box
        // never placed: the screen of the point 0,0), and QMessageBox sizes
        // itself for that screen. Placed by hand, the box is not placed
        // again by QDialog: it is placed once sized.
        box.setScreen(screen);
        QRect place(QPoint(), box.size());
        place.moveCenter(screen->availableGeometry().center());
        box.move(place.topLeft());
    }
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    std::unique_ptr<BoxText> text;
    if (label && grid && grid->indexOf(label) >= 0)
        text = std::make_unique<BoxText>(box, *label, *grid);
    box.installEventFilter(new PlacesAndFitsBox(box, *screen, std::move(text)));
}

}  // namespace platform
