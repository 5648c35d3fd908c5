#include "app/start_page.h"

#include "platform/addresses.h"
#include "app/early_start.h"
#include "platform/services.h"
#include "ui/faces.h"

#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace app {

namespace {

// Darkens the picture within `area`, so that white text over it reads.
void darkenBehind(QImage& picture, const QRect& area)
{
    QPainter painter(&picture);
    painter.fillRect(area.intersected(picture.rect()), QColor(0, 0, 0, 166));
}

} // namespace

StartPage::StartPage(QWidget* parent)
    : ui::TabcPage(parent)
{
    setObjectName(QStringLiteral("abcPage10"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(0, 0, 377, 377);
    const QRect buttonArea(24, 64, 177, 25);
    QImage picture = startPicture();
    if (!picture.isNull()) {
        const QSize size = picture.size();
        darkenBehind(picture, buttonArea);
        // Kept in its decoded format: no second, converted copy is made; it
        // is converted as it is drawn.
        Image1->setPixmap(QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion));
        Image1->resize(size);
    }

    // A caption over the picture: the button draws no face of its own.
    RzBmpButton1 = new ui::TButton(this);
    RzBmpButton1->setObjectName(QStringLiteral("RzBmpButton1"));
    RzBmpButton1->setCaption(QStringLiteral("Филиалы ВМР"));
    RzBmpButton1->setGeometry(buttonArea);
    RzBmpButton1->setFlat(true);
    RzBmpButton1->setFont(QFont(ui::faceFamily(QStringLiteral("Arial")), 8));
    RzBmpButton1->setCursor(Qt::PointingHandCursor);
    QPalette palette = RzBmpButton1->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    RzBmpButton1->setPalette(palette);

    abcURLLabel2 = new ui::TLabel(this);
    abcURLLabel2->setObjectName(QStringLiteral("abcURLLabel2"));
    abcURLLabel2->setCaption(QString::fromUtf8(addresses::productWebAddress));
    abcURLLabel2->setGeometry(8, 352, 115, 13);
    abcURLLabel2->setCursor(Qt::PointingHandCursor);
    abcURLLabel2->hide();
    abcURLLabel2->OnClick = [] { platform::services().openUrl(QUrl(QString::fromUtf8(addresses::productWebAddress))); };
}

} // namespace app
