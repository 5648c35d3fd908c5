#include "app/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {

namespace {

QPixmap blank(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

void draw(QPainter& p, Glyph glyph)
{
    const QPen ink(QColor(0, 0, 128), 1.2);
    p.setPen(ink);
    switch (glyph) {
    case Glyph::Standby:  // a window going down
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(2, 2, 11, 7);
        p.setBrush(QColor(0, 128, 0));
        p.drawPolygon(QPolygon({{4, 10}, {11, 10}, {7, 15}}));
        break;
    case Glyph::Exit:  // a door with an arrow
        p.setBrush(QColor(128, 64, 0));
        p.drawRect(2, 1, 7, 14);
        p.setPen(QPen(QColor(192, 0, 0), 2));
        p.drawLine(9, 8, 15, 8);
        p.drawLine(12, 5, 15, 8);
        p.drawLine(12, 11, 15, 8);
        break;
    case Glyph::Print:  // a printer
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 6);
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    case Glyph::View:  // a magnifier
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(1, 1, 9, 9);
        p.setPen(QPen(QColor(96, 64, 0), 2.5));
        p.drawLine(9, 9, 14, 14);
        break;
    case Glyph::Priority:  // stacked windows
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 1, 9, 8);
        p.setBrush(QColor(255, 255, 160));
        p.drawRect(5, 6, 10, 9);
        break;
    case Glyph::Calculator:  // keys and a display
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(2, 0, 12, 15);
        p.setBrush(QColor(160, 200, 160));
        p.drawRect(4, 2, 8, 3);
        p.setBrush(QColor(0, 0, 128));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(4 + c * 3, 7 + r * 3, 1, 1);
        break;
    case Glyph::Desktop:  // a screen
        p.setBrush(QColor(0, 128, 128));
        p.drawRect(1, 2, 14, 9);
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(5, 12, 6, 2);
        break;
    case Glyph::Menu:  // a list of lines
        p.setBrush(Qt::white);
        p.drawRect(2, 1, 12, 14);
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(4, y, 12, y);
        break;
    case Glyph::About:  // "i" in a circle
        p.setBrush(QColor(0, 0, 160));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(QPen(Qt::white, 2));
        p.drawPoint(8, 4);
        p.drawLine(8, 7, 8, 12);
        break;
    case Glyph::Mail:  // an envelope
        p.setBrush(QColor(255, 255, 220));
        p.drawRect(1, 3, 14, 10);
        p.drawLine(1, 3, 8, 9);
        p.drawLine(15, 3, 8, 9);
        break;
    case Glyph::Offices:  // a house
        p.setBrush(QColor(192, 0, 0));
        p.drawPolygon(QPolygon({{1, 7}, {8, 1}, {15, 7}}));
        p.setBrush(QColor(230, 200, 150));
        p.drawRect(3, 7, 10, 8);
        break;
    }
}

}  // namespace

QIcon toolbarGlyph(Glyph glyph)
{
    QPixmap pm = blank(16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, glyph);
    p.end();
    return QIcon(pm);
}

QIcon windowIcon()
{
    QPixmap pm = blank(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // An I-beam section.
    p.setPen(QPen(QColor(0, 0, 96), 1));
    p.setBrush(QColor(90, 110, 140));
    p.drawPolygon(QPolygon({{4, 3}, {28, 3}, {28, 8}, {19, 8}, {19, 24}, {28, 24}, {28, 29}, {4, 29}, {4, 24},
                            {13, 24}, {13, 8}, {4, 8}}));
    p.end();
    return QIcon(pm);
}

QIcon trayFrame(int frame)
{
    QPixmap pm = blank(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 96), 1));
    p.setBrush(frame == 0 ? QColor(90, 110, 140) : QColor(200, 120, 40));
    p.drawPolygon(QPolygon({{4, 3}, {28, 3}, {28, 8}, {19, 8}, {19, 24}, {28, 24}, {28, 29}, {4, 29}, {4, 24},
                            {13, 24}, {13, 8}, {4, 8}}));
    p.end();
    return QIcon(pm);
}

}  // namespace app
