#include "platform/system/ProfileStrings.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace qb {

namespace {

QStringList readLines(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLocal8Bit(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null text for any other line.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool keyIs(const QString& line, const QString& key)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName)
{
    QStringList lines = readLines(fileName);
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionOf(lines[i]);
        if (!name.isNull() && name.compare(section, Qt::CaseInsensitive) == 0) {
            sectionLine = i;
            break;
        }
    }
    if (sectionLine < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(entry);
    } else {
        qsizetype end = sectionLine + 1;
        bool replaced = false;
        for (; end < lines.size() && sectionOf(lines[end]).isNull(); ++end) {
            if (keyIs(lines[end], key)) {
                // The key keeps the name it was written with.
                lines[end] = lines[end].left(lines[end].indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // After the section's last non-blank line.
            qsizetype at = end;
            while (at > sectionLine + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, entry);
        }
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toLocal8Bit());
    return f.commit();
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName)
{
    bool inSection = false;
    for (const QString& line : readLines(fileName)) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && keyIs(line, key))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return defaultValue;
}

} // namespace qb
