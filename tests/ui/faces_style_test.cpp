// The forms' faces on Linux, and the style's deferred tool-bar arrows.
#include "ui/faces.h"
#include "ui/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Faces, MissingWindowsFaceIsAskedForAsItsLiberationTwin)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "Liberation Sans is not installed";
    for (const char* face : {"Tahoma", "Arial", "MS Sans Serif"}) {
        const QString family = ui::faceFamily(QString::fromLatin1(face));
        if (QFontDatabase::families().contains(QString::fromLatin1(face), Qt::CaseInsensitive))
            EXPECT_EQ(family, QString::fromLatin1(face));
        else
            EXPECT_EQ(family, QStringLiteral("Liberation Sans")) << face;
        // The font shown is the one Qt's own matching chose before.
        EXPECT_EQ(QFontInfo(ui::faceFont(QString::fromLatin1(face))).family(),
                  QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family());
    }
    EXPECT_EQ(ui::faceFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
}

// The arrows come from the platform's style when first asked for, and match it.
TEST(Style, ToolBarArrowsAreTheBaseStylesOnFirstUse)
{
    ui::installStyle();
    QStyle* style = QApplication::style();
    ui::installStyle(); // a second call keeps the style
    EXPECT_EQ(QApplication::style(), style);

    auto* proxy = qobject_cast<QProxyStyle*>(style);
    ASSERT_TRUE(proxy);
    std::unique_ptr<QStyle> base(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_TRUE(base);
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style->standardIcon(which);
        const QIcon own = base->standardIcon(which);
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        EXPECT_EQ(deferred.pixmap(QSize(16, 16)).toImage(), own.pixmap(QSize(16, 16)).toImage());
        // A copy of the icon (as widgets keep) still draws.
        const QIcon copy = deferred;
        EXPECT_FALSE(copy.pixmap(QSize(16, 16)).isNull());
    }

    // A tool bar too narrow for its buttons still shows the arrow.
    QMainWindow window;
    auto* bar = window.addToolBar(QStringLiteral("bar"));
    for (int i = 0; i < 10; ++i)
        bar->addAction(QStringLiteral("Действие %1").arg(i));
    window.resize(120, 80);
    window.show();
    QApplication::processEvents();
    auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(arrow->icon().pixmap(QSize(16, 16)).isNull());
}

// Tall frames and pictures are drawn in bands; no band edge may show: the
// pixels equal the base style's, in a window and off its origin.
TEST(Style, TallFramesAndPicturesDrawAsTheBaseStyleDoes)
{
    ui::installStyle();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(proxy);
    std::unique_ptr<QStyle> base(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_TRUE(base);

    QImage picture(57, 301, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 3) % 360, 200, 100 + y % 150));
    const QPixmap pixmap = QPixmap::fromImage(picture);

    for (const auto shape : {QTabBar::RoundedWest, QTabBar::RoundedEast, QTabBar::RoundedNorth}) {
        for (const int height : {40, 41, 97, 523}) {
            const auto draw = [&](const QStyle& style) {
                QImage image(140, 560, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.translate(3, 5);
                QStyleOptionTabWidgetFrame frame;
                frame.rect = QRect(2, 1, 120, height);
                frame.shape = shape;
                frame.palette = QApplication::palette();
                style.drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
                style.drawItemPixmap(&painter, QRect(10, 7, 80, height), Qt::AlignCenter, pixmap);
                return image;
            };
            EXPECT_EQ(draw(*proxy), draw(*base)) << "shape " << shape << ", height " << height;
        }
    }
}

}  // namespace
