#include "tools/TAboutBox.h"

#include "ui/controls.h"
#include "ui/windows.h"
#include "ui/faces.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

namespace tools {

namespace {
QFont arial(int pixels, bool bold = false)
{
    QFont font = ui::faceFont(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

TRotatedLabel::TRotatedLabel(QWidget* parent)
    : QWidget(parent)
{
    QFont font = ui::faceFont(QStringLiteral("Tahoma"));
    font.setPixelSize(24);
    font.setBold(true);
    setFont(font);
}

void TRotatedLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TRotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(-angle);
    const QRectF box(-height() / 2.0, -width() / 2.0, height(), width());
    // Embossed lowered: a light edge below and to the right, the face on top.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, m_caption);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(box, Qt::AlignCenter, m_caption);
}

TScrollText::TScrollText(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(arial(11));
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &TScrollText::step);
}

void TScrollText::setLines(const QStringList& lines)
{
    m_lines = lines;
    update();
}

int TScrollText::textHeight() const
{
    return int(m_lines.size()) * fontMetrics().lineSpacing();
}

void TScrollText::setActive(bool active)
{
    if (active) {
        m_offset = height();
        m_timer.start();
        update();
    } else {
        m_timer.stop();
    }
}

void TScrollText::step()
{
    --m_offset;
    if (m_offset + textHeight() <= 0)
        m_offset = height();
    update();
}

void TScrollText::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void TScrollText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int line = fontMetrics().lineSpacing();
    for (int i = 0; i < m_lines.size(); ++i) {
        const int top = m_offset + i * line;
        if (top + line < 0 || top > height())
            continue;
        painter.drawText(QRect(0, top, width(), line), Qt::AlignHCenter | Qt::AlignTop, m_lines[i]);
    }
}

} // namespace tools

const QStringList& TAboutBox::descriptionLines()
{
    static const QStringList lines = {
        QStringLiteral("Данная программа осуществляет расчёт массы "),
        QStringLiteral("металлоизделий по заданной длине или "),
        QStringLiteral("расчёт длины по массе. "),
        QString(),
        QStringLiteral("Для расчёта искомых величин "),
        QStringLiteral("используются следующие ГОСТы:"),
        QString(),
        QStringLiteral("ГОСТы черных металлов:"),
        QStringLiteral("ГОСТ 5781-82, ГОСТ 8239-89, "),
        QStringLiteral("ГОСТ 26020-83, ГОСТ 19425-74,"),
        QStringLiteral("ГОСТ 8568-77, ГОСТ 103-76, "),
        QStringLiteral("ГОСТ 2591-88, ГОСТ 2590-88, "),
        QStringLiteral("ГОСТ 8240-89, ГОСТ 19425-74, "),
        QStringLiteral("ГОСТ 5267.1-90, ГОСТ 3262-75, "),
        QStringLiteral("ГОСТ 8696-74, ГОСТ 10704-91, "),
        QStringLiteral("ГОСТ 8509-86, ГОСТ 19771-93, "),
        QStringLiteral("ГОСТ 8732-78, ГОСТ 7524, "),
        QStringLiteral("ГОСТ 2879-88, ГОСТ 4121-76,"),
        QStringLiteral("ГОСТ 24182-80, ГОСТ 2590-88 "),
        QStringLiteral("ТУ 14-3-1247-83, ГОСТ 6009-74,"),
        QStringLiteral("ГОСТ 19903-90, ГОСТ 19904-90."),
        QStringLiteral(" "),
        QStringLiteral("ГОСТы цветных металлов:"),
        QStringLiteral("ГОСТ 493-79, ГОСТ 5017-74"),
        QStringLiteral("(СТ СЭВ 376-76), ГОСТ 1018-77, "),
        QStringLiteral("ГОСТ 4442-72, ГОСТ 2208-91, "),
        QStringLiteral("ГОСТ 1173-93, ГОСТ 931-90,"),
        QStringLiteral("ГОСТ 495-92, ГОСТ 15834-77,"),
        QStringLiteral("ГОСТ 5222-72, ГОСТ 22666-77,"),
        QStringLiteral("ГОСТ 5221-77, ГОСТ 5221-77,"),
        QStringLiteral("ГОСТ 5307-77, ГОСТ 1066-90, "),
        QStringLiteral("ГОСТ 12920-67, ГОСТ 5529-75, "),
        QStringLiteral("ГОСТ 5220-78, ГОСТ 13073-77"),
        QStringLiteral("(СТ СЭВ 4821-84), ГОСТ 2060-90,  "),
        QStringLiteral("ГОСТ 1535-91, ГОСТ 1761-92."),
    };
    return lines;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(363, 438);
    QFont font = ui::faceFont(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    abcRotLabel1 = new tools::TRotatedLabel(this);
    abcRotLabel1->setObjectName(QStringLiteral("abcRotLabel1"));
    abcRotLabel1->setCaption(QStringLiteral("Торвенк 5.5"));
    abcRotLabel1->setGeometry(318, 5, 35, 417);

    BUScrollText1 = new tools::TScrollText(this);
    BUScrollText1->setObjectName(QStringLiteral("BUScrollText1"));
    BUScrollText1->setGeometry(8, 8, 305, 345);
    BUScrollText1->setLines(descriptionLines());

    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);

    Comments = new ui::TLabel(this);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignHCenter);
    Comments->setPalette(blue);
    Comments->setGeometry(8, 360, 305, 14);
    Comments->setCaption(QStringLiteral("Автор: отдел информационных технологий ВМР"));

    Rights = new ui::TLabel(this);
    Rights->setObjectName(QStringLiteral("Rights"));
    Rights->setAlignment(Qt::AlignHCenter);
    Rights->setPalette(blue);
    Rights->setGeometry(8, 380, 305, 14);
    Rights->setCaption(QStringLiteral("© 2004–2026 Велмарская компания. Все права защищены"));

    OKButton = new ui::TButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setCaption(QStringLiteral("OK"));
    OKButton->setGeometry(151, 404, 75, 25);
    OKButton->setDefault(true);
    OKButton->OnClick = [this] { OKButtonClick(); };
    OKButton->setFocus();
}

void TAboutBox::showModal(QWidget* owner)
{
    ui::ownWindow(this, owner);
    if (ui::bringForwardIfOpen(this))
        return;
    ui::centreOnScreen(this);
    exec();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::FormShow()
{
    BUScrollText1->setActive(true);
}

void TAboutBox::OKButtonClick()
{
    accept();
}
