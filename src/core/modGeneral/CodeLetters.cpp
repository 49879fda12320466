#include "core/modGeneral/CodeLetters.h"

namespace qb {

QString NextCodeLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    QChar next(first.unicode() + 1);
    if (next == u'Z' || first == u'Z')
        next = u'A';
    QString out = text;
    out.replace(first, next, Qt::CaseSensitive);
    return out;
}

}  // namespace qb
