#include "platform/ui/DesignFont.h"

#include <QFontDatabase>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>

namespace
{

// Looking a family up in the font database is slow and the window asks for the same few families
// many times: each answer is kept.
bool hasFamily(const QString& family)
{
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    const bool has = QFontDatabase::hasFamily(family);
    known.insert(family, has);
    return has;
}

} // namespace

QFont designFont(const QString& family, double pointSize, bool bold)
{
    QFont font = QGuiApplication::font();
    if (hasFamily(family)) {
        font.setFamily(family);
    } else if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) {
        // "Liberation Mono" is the metric twin of "Courier New".
        const QString twin = QStringLiteral("Liberation Mono");
        font = hasFamily(twin) ? QFont(twin) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont programFont()
{
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    QFont font = QGuiApplication::font();
    if (hasFamily(narrow)) {
        font.setFamily(narrow);
        font.setPointSizeF(9);
    } else {
        font.setPointSizeF(8);
    }
    return font;
}

void useProgramFont()
{
    static bool used = false;
    if (used)
        return;
    used = true;
    QApplication::setFont(programFont());
}
