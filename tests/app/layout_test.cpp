// Layout of every page and window: each shown control lies inside its
// parent, nothing inside a group box crosses the group's frame line or its
// caption, and no label's text runs under another control.
#include "common/app_fixture.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using testing_support::AppFixture;

namespace {

// What a control paints on a clear ground, with or without the controls
// inside it: every pixel it paints is opaque in part.
QImage paintOf(const QWidget* w, QWidget::RenderFlags flags)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget*>(w)->render(&image, QPoint(), QRegion(), flags);
    return image;
}

// What a group box paints of its own: frame line and caption.
QImage groupPaint(const QGroupBox* group) { return paintOf(group, QWidget::RenderFlags()); }

// The smallest rectangle round every painted pixel within `area`.
QRect paintedBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(line[x]))
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}
QRect paintedBounds(const QImage& image) { return paintedBounds(image, image.rect()); }

bool paintsWithin(const QImage& image, const QRect& area) { return !paintedBounds(image, area).isEmpty(); }

QString describe(const QWidget* w, const QWidget* root)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    const QRect r = w->geometry();
    return QStringLiteral("%1 [%2, %3, %4 x %5]").arg(path).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control of a form or page: named, and not a part Qt makes inside its own
// composite widgets (a list's field, a memo's viewport and scroll bars).
bool isFormControl(const QWidget* w)
{
    if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p))
            return false;
    return true;
}

// Where a label draws its caption, in its parent: the text's rectangle by the
// label's font, margins and alignment, as far as the label shows it. Empty for
// a label without text (a picture).
QRect captionExtent(const QLabel* label)
{
    if (label->text().isEmpty())
        return {};
    const int align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    const int flags = align | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = label->style()->itemTextRect(label->fontMetrics(), area, flags, label->isEnabled(), label->text());
    return text.intersected(label->rect()).translated(label->pos());
}

QString describe(const QRect& r)
{
    return QStringLiteral("[%1, %2, %3 x %4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every fault of the shown controls under `root`, one line each.
QStringList layoutFaults(const QWidget* root, const QStringList& exempt = {})
{
    QStringList faults;
    QHash<const QGroupBox*, std::pair<QImage, QRect>> paints;
    auto shown = [&](const QWidget* w) {
        return isFormControl(w) && w->isVisibleTo(root) && !exempt.contains(w->objectName());
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!shown(w))
            continue;
        // A caption's text meets nothing another control beside it paints (a
        // frame round it is no fault, its line is), nor another caption's text.
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !captionExtent(label).isEmpty()) {
            const QRect text = captionExtent(label);
            for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == w || !shown(other) || !text.intersects(other->geometry()))
                    continue;
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                if (otherLabel ? text.intersects(captionExtent(otherLabel))
                               : paintsWithin(paintOf(other, QWidget::DrawChildren), text.translated(-other->pos())))
                    faults << describe(w, root) + QStringLiteral(": its text %1 runs under %2")
                                                      .arg(describe(text), describe(other, root));
            }
        }
        const QWidget* parent = w->parentWidget();
        const QRect at = w->geometry();
        if (!parent->rect().contains(at))
            faults << describe(w, root) + QStringLiteral(" leaves its parent's %1 x %2")
                                        .arg(parent->width())
                                        .arg(parent->height());
        const auto* group = qobject_cast<const QGroupBox*>(parent);
        if (!group)
            continue;
        auto painted = paints.find(group);
        if (painted == paints.end()) {
            const QImage paint = groupPaint(group);
            painted = paints.insert(group, {paint, paintedBounds(paint)});
        }
        if (!painted->second.contains(at) || paintsWithin(painted->first, at))
            faults << describe(w, root) + QStringLiteral(" crosses the frame line or caption of %1")
                                              .arg(group->objectName());
    }
    return faults;
}

std::string lines(QStringList faults)
{
    faults.removeDuplicates();
    return faults.join(QLatin1Char('\n')).toStdString();
}

// Runs `check` while the modal window that `open` shows waits, then closes it.
void whileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& check)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal != nullptr;
        if (modal) {
            check(modal);
            modal->close();
        }
    });
    open();
    EXPECT_TRUE(seen);
}

// The start page's picture is as large as the picture it shows.
const QStringList kStartPicture = {QStringLiteral("Image1")};

class LayoutTest : public ::testing::Test {
protected:
    AppFixture app;
};

// Each page is built and shown in the host, as its side-panel item shows it,
// and checked in every mode of its radio groups (mode captions change labels'
// texts and so their widths).
TEST_F(LayoutTest, EveryPageKeepsItsControlsInsideTheirParents)
{
    app::TabcAnimationFrame& host = app.host();
    for (int n = 1; n <= 63; ++n) {
        if (!app::TabcAnimationFrame::isHostPage(n))
            continue;
        SCOPED_TRACE(n);
        host.ShowPage(n);
        host.finishAnimation();
        ui::TabcPage* page = app.activePage();
        ASSERT_EQ(app.activePageNumber(), n);
        EXPECT_TRUE(host.rect().contains(page->geometry()));
        const QStringList exempt = n == app::TabcAnimationFrame::kStartPage ? kStartPicture : QStringList{};
        QStringList faults = layoutFaults(page, exempt);
        for (ui::TRadioGroup* group : page->findChildren<ui::TRadioGroup*>()) {
            for (int i = group->items().size() - 1; i >= 0; --i) {
                QRadioButton* b = group->button(i);
                if (!b->isVisibleTo(page) || !b->isEnabledTo(page))
                    continue;
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                faults << layoutFaults(page, exempt);
            }
        }
        EXPECT_EQ(lines(faults), "");
    }
}

TEST_F(LayoutTest, WindowsKeepTheirControlsInsideTheirParents)
{
    TForm5& w = app.main();
    EXPECT_EQ(lines(layoutFaults(w.centralWidget(), kStartPicture)), "");

    whileOpen([&] { AppFixture::choose(w.N6); }, [](QWidget* about) {
        EXPECT_EQ(about->objectName(), QStringLiteral("AboutBox"));
        EXPECT_EQ(lines(layoutFaults(about)), "");
    });
    // The branches window keeps its address field below its client area.
    whileOpen([&] { QTest::mouseClick(w.BtnDelete, Qt::LeftButton); }, [](QWidget* branches) {
        EXPECT_EQ(branches->objectName(), QStringLiteral("xml_form"));
        EXPECT_EQ(lines(layoutFaults(branches, {QStringLiteral("Urls")})), "");
    });

    app.host().ShowPage(1);
    app.host().finishAnimation();
    QTest::mouseClick(w.BtnView, Qt::LeftButton);
    ASSERT_TRUE(app.preview().isVisible());
    EXPECT_EQ(lines(layoutFaults(&app.preview())), "");
    app.preview().close();
}

// A group draws its frame line through the middle of its caption, so the
// forms' controls a caption's height below the group's top lie inside it.
TEST_F(LayoutTest, GroupFrameRunsThroughTheCaptionsMiddle)
{
    auto* group = app.control<ui::TGroupBox>(39, "GroupBox39");
    const QImage paint = groupPaint(group);
    // The frame's top line, right of the caption; the caption's letters.
    const int line = paintedBounds(paint, QRect(group->width() - 20, 0, 10, group->height())).top();
    const QRect letters = paintedBounds(paint, QRect(12, 0, 20, 20));
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_GT(line, letters.top());
    EXPECT_LT(line, letters.bottom());
    const QRect bounds = paintedBounds(paint);
    EXPECT_EQ(bounds.left(), 0);
    EXPECT_EQ(bounds.right(), group->width() - 1);
    EXPECT_EQ(bounds.bottom(), group->height() - 1);
    EXPECT_FALSE(paintsWithin(paint, app.control<ui::TLabel>(39, "Label241")->geometry()));
}

// A caption longer than the room before the field on its right ends 4 px
// before the field; a caption that fits again is drawn from the form's place.
TEST_F(LayoutTest, CaptionTooLongForItsPlaceEndsBeforeTheFieldBesideIt)
{
    app.host().ShowPage(29);
    app.host().finishAnimation();
    auto* caption = app.control<ui::TLabel>(29, "Label162");
    const auto* field = app.control<ui::TEdit>(29, "Edit57");
    const QRect place = caption->geometry();
    auto* modes = app.control<ui::TRadioGroup>(29, "RadioGroup28");
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        QTest::mouseClick(modes->button(mode), Qt::LeftButton, {}, QPoint(6, modes->button(mode)->height() / 2));
        const QRect text = captionExtent(caption);
        EXPECT_EQ(text.width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_GE(field->x() - text.right() - 1, 4);
        EXPECT_EQ(text.left() == place.left(), mode == 0);
        if (mode == 1) {
            EXPECT_EQ(field->x() - caption->geometry().right() - 1, 4);
        }
    }
    EXPECT_EQ(caption->text(), QStringLiteral("Масса:"));
    EXPECT_EQ(caption->geometry().topLeft(), place.topLeft());
}

// A widened caption that would end less than 4 px before the next control,
// without running under it, also ends 4 px before it.
TEST_F(LayoutTest, WidenedCaptionKeepsFourPixelsBeforeTheNextControl)
{
    app.host().ShowPage(39);
    app.host().finishAnimation();
    const auto* caption = app.control<ui::TLabel>(39, "Label243");
    const auto* example = app.control<ui::TLabel>(39, "Label244");
    ASSERT_GT(caption->width(), 110);  // wider than its form place with these faces
    EXPECT_GE(example->x() - captionExtent(caption).right() - 1, 4);
    EXPECT_EQ(example->x() - caption->geometry().right() - 1, 4);
}

}  // namespace
