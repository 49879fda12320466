/*
 * Registers with Qt a replacement family for each typeface name in a fixed table, which is built
 * on first use.
 */
#include "platform/report/FontSubstitutes.h"

#include <QFont>
#include <QGuiApplication>

namespace qb::report {

using namespace Qt::StringLiterals;

const std::vector<std::pair<QString, QString>>& fontSubstituteTable()
{
    static const std::vector<std::pair<QString, QString>> table{
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"Helvetica"_s, u"Liberation Sans"_s},
        {u"Times New Roman"_s, u"Liberation Serif"_s},
        {u"Times"_s, u"Liberation Serif"_s},
        {u"Courier New"_s, u"Liberation Mono"_s},
        {u"Courier"_s, u"Liberation Mono"_s},
        // No font of its widths is free; the nearest serif face keeps the splash title steady.
        {u"Book Antiqua"_s, u"Liberation Serif"_s},
        {u"MS Sans Serif"_s, QString()},
        {u"Microsoft Sans Serif"_s, QString()},
    };
    return table;
}

void installFontSubstitutes()
{
    // Needs the QGuiApplication to exist already; stands in for the names whose family is empty.
    const QString windowsDefault = QGuiApplication::font().family();
    for (const auto& [name, family] : fontSubstituteTable()) {
        // insertSubstitution adds to the name's list, so old entries go first; calling this again
        // still leaves one family per name.
        QFont::removeSubstitutions(name);
        QFont::insertSubstitution(name, family.isEmpty() ? windowsDefault : family);
    }
}

} // namespace qb::report
