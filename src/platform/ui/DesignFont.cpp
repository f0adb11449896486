#include "platform/ui/DesignFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

QFont designFont(const QString& family, double pointSize, bool bold)
{
    QFont font = QGuiApplication::font();
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    else if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
