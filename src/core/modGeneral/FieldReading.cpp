/*
 * Replaces Null field values by a default that depends on a type name, and strips blanks from text
 * fields. The name is either resolved once with NzTypeOf and the result reused, or passed as text
 * each time. Both forms take their defaults from the same switch, so they agree on the result.
 */
#include "core/modGeneral/FieldReading.h"

#include "platform/system/Regional.h"

#include <cstdint>
#include <utility>

namespace qb {

namespace {
// Only the blank (code 32) is trimmed, not tabs or line breaks.
QString trimBlanks(const QString& text)
{
    // The two indexes close in and stop where they meet, so a text of blanks only gives an empty
    // one.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}
} // namespace

NzType NzTypeOf(const QString& typeName)
{
    static constexpr std::pair<const char*, NzType> names[] = {
        {"INTEGER", NzType::Integer}, {"LONG", NzType::Integer},   {"BOOLEAN", NzType::Boolean},
        {"DATE", NzType::Date},       {"TIME", NzType::Time},      {"CURRENCY", NzType::Currency},
        {"COLOUR", NzType::Colour},   {"STRING", NzType::String},
    };
    for (const auto& [name, type] : names)
        if (typeName.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return type;
    // An unknown or misspelt name raises no error; its Null becomes an empty text.
    return NzType::Other;
}

Variant NzTyped(const Variant& value, NzType type)
{
    if (value.isNull()) {
        // The default's kind is not always the one the name suggests: Time and Currency give
        // texts, and LONG gives a 16-bit zero, so a caller that needs a fixed type converts the
        // result.
        switch (type) {
        case NzType::Integer: return Variant(std::int16_t(0));
        case NzType::Boolean: return Variant(false);
        case NzType::Date: return Variant(DateTime::fromDate(clock::today()));
        case NzType::Time: return Variant(QStringLiteral("00:00:00"));
        case NzType::Currency: return Variant(QStringLiteral("0.00"));
        case NzType::Colour: return Variant(std::int32_t(12632256));
        case NzType::String:
        case NzType::Other: break;
        }
        return Variant(QString());
    }
    if (type == NzType::String)
        return Variant(trimBlanks(value.toString()));
    return value;
}

Variant NzTyped(const Variant& value, const QString& typeName)
{
    // Compared without making an upper-case copy: every column of every row loaded comes here,
    // and a value that is not null changes only for "STRING".
    if (!value.isNull())
        return typeName.compare(QLatin1StringView("STRING"), Qt::CaseInsensitive) == 0 ? Variant(trimBlanks(value.toString()))
                                                                                       : value;
    return NzTyped(value, NzTypeOf(typeName));
}

} // namespace qb
