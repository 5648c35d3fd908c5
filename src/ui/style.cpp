#include "ui/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>
#include <optional>

namespace ui {

namespace {

// An icon engine that asks the style for its standard icon on first use.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : m_style(style), m_which(which), m_widget(widget)
    {
        if (option)
            m_option = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(m_style, m_which, m_option ? &*m_option : nullptr, m_widget);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    const QIcon& icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QStyleOption> m_option;
    QPointer<const QWidget> m_widget;
    std::optional<QIcon> m_icon; // once asked for
};

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which, option, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Group boxes as the forms place their controls: the caption at the top
    // left, the frame line through the caption's middle, so that controls a
    // caption's height below the top lie inside the frame.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (const auto* group = formGroup(control, option)) {
            switch (part) {
            case SC_GroupBoxLabel:
                return groupCaption(*group);
            case SC_GroupBoxFrame:
                return groupFrame(*group);
            case SC_GroupBoxContents:
                return group->rect.adjusted(kGroupLine, qMax(groupCaptionHeight(*group), kGroupLine), -kGroupLine,
                                            -kGroupLine);
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    // Qt's raster engine hands every fill of more than 95 spans to the thread
    // pool and waits for it: a tall picture and the side edges of a tall
    // tab-widget frame make such fills, each costing thread wake-ups. Drawn
    // in bands of fewer lines, clipped to each, they come out the same
    // without them.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameTabWidget) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        inBands(painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }

    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override
    {
        inBands(painter, rect, [&] { QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap); });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* group = formGroup(control, option);
        if (!group) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = groupCaption(*group);
        if (group->subControls & SC_GroupBoxFrame) {
            // An etched line, broken where the caption stands.
            painter->save();
            QRegion around(group->rect);
            if (!caption.isEmpty())
                around -= caption.adjusted(-2, 0, 2, 0);
            painter->setClipRegion(around);
            const QRect frame = groupFrame(*group);
            if (group->features & QStyleOptionFrame::Flat)
                qDrawShadeLine(painter, frame.left(), frame.top(), frame.right(), frame.top(), group->palette, true,
                               1, 0);
            else
                qDrawShadeRect(painter, frame, group->palette, true, 1, 0);
            painter->restore();
        }
        if ((group->subControls & SC_GroupBoxLabel) && !caption.isEmpty()) {
            int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
                alignment |= Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, caption, alignment, group->palette, group->state & State_Enabled,
                                  group->text, QPalette::WindowText);
        }
    }

private:
    // Draws within area in bands of at most kBand lines (a frame's two edges
    // give two spans a line); only where the painter merely moves, so that
    // the bands meet exactly.
    template <typename Draw>
    static void inBands(QPainter* painter, const QRect& area, const Draw& draw)
    {
        constexpr int kBand = 40;
        if (area.height() <= kBand || painter->transform().type() > QTransform::TxTranslate) {
            draw();
            return;
        }
        for (int top = area.top(); top <= area.bottom(); top += kBand) {
            painter->save();
            painter->setClipRect(QRect(area.left(), top, area.width(), kBand), Qt::IntersectClip);
            draw();
            painter->restore();
        }
    }

    static constexpr int kGroupLine = 2;     // the etched frame line's width
    static constexpr int kCaptionLeft = 8;  // where the caption starts

    // A group box without a check box; others are left to the base style.
    static const QStyleOptionGroupBox* formGroup(ComplexControl control, const QStyleOptionComplex* option)
    {
        if (control != CC_GroupBox)
            return nullptr;
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (!group || (group->subControls & SC_GroupBoxCheckBox))
            return nullptr;
        return group;
    }
    static int groupCaptionHeight(const QStyleOptionGroupBox& group)
    {
        return group.text.isEmpty() ? 0 : group.fontMetrics.height();
    }
    static QRect groupCaption(const QStyleOptionGroupBox& group)
    {
        if (group.text.isEmpty())
            return {};
        const int width = group.fontMetrics.size(Qt::TextShowMnemonic, group.text).width() + 1;
        return QRect(group.rect.left() + kCaptionLeft, group.rect.top(),
                     qBound(0, group.rect.width() - 2 * kCaptionLeft, width), groupCaptionHeight(group));
    }
    static QRect groupFrame(const QStyleOptionGroupBox& group)
    {
        return group.rect.adjusted(0, groupCaptionHeight(group) / 2, 0, 0);
    }
};

}  // namespace

void installStyle()
{
    if (dynamic_cast<ApplicationStyle*>(QApplication::style()))
        return;
    // The proxy takes the application's style over as its base.
    QApplication::setStyle(new ApplicationStyle(QApplication::style()));
}

}  // namespace ui
