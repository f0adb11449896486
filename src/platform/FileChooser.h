#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Open and save dialogs go through this seam.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString filter;   // Qt filter text, e.g. "HEX-Files (*.hex);;All Files (*.*)"
    QString folder;   // initial folder; empty = current directory
    QString fileName; // proposed file name
    QString defaultSuffix;
};

// Filter pairs as the dialogs are described, "*.hex (Data-Files)|*.hex|*.* (all Files)|*.*", in
// Qt's form with each pattern shown once: "Data-Files (*.hex);;all Files (*.*)".
inline QString fileDialogFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1].trimmed();
        QString description = parts[i].trimmed();
        if (description.startsWith(pattern)) {
            description = description.mid(pattern.size()).trimmed();
            if (description.startsWith(QLatin1Char('(')) && description.endsWith(QLatin1Char(')')))
                description = description.mid(1, description.size() - 2).trimmed();
        }
        entries << (description.isEmpty() ? pattern : description) + QStringLiteral(" (") + pattern +
                       QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> choose(const FileDialogRequest& request) = 0;
};
