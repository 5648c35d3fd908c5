/*
 * Picks the family to request: the face where it is installed, else Liberation Sans where that is
 * installed, else the face itself.
 */
#include "ui/faces.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

QString faceFamily(const QString& face)
{
    static const QStringList installed = QFontDatabase::families();
    static const QString twin = QStringLiteral("Liberation Sans");
    if (!installed.contains(face, Qt::CaseInsensitive) && installed.contains(twin, Qt::CaseInsensitive))
        return twin;
    return face;
}

}  // namespace ui
