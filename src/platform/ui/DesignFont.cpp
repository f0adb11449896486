#include "platform/ui/DesignFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>

namespace
{

// Whether `family` is installed: one list of the installed families, read once, answers every
// question. Asking the database family by family resolves each name through the font configuration's
// substitution rules, which cost as much as the rest of the window's start together.
bool hasFamily(const QString& family)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

} // namespace

QString installedFamily(const QString& family)
{
    if (hasFamily(family))
        return family;
    // "Liberation Mono" is the metric twin of "Courier New".
    const QString twin = QStringLiteral("Liberation Mono");
    if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive) && hasFamily(twin))
        return twin;
    return QString();
}

QFont designFont(const QString& family, double pointSize, bool bold)
{
    QFont font = QGuiApplication::font();
    const QString installed = installedFamily(family);
    if (installed == family)
        font.setFamily(family);
    else if (!installed.isEmpty())
        font = QFont(installed);
    else if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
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
