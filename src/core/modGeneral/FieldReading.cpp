#include "core/modGeneral/FieldReading.h"

#include "platform/system/Regional.h"

#include <cstdint>

namespace qb {

namespace {
// Only the blank (code 32) is trimmed, not tabs or line breaks.
QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}
} // namespace

Variant NzTyped(const Variant& value, const QString& typeName)
{
    // Compared without making an upper-case copy: every column of every row loaded comes here.
    const auto is = [&](QLatin1StringView type) { return typeName.compare(type, Qt::CaseInsensitive) == 0; };
    if (value.isNull()) {
        if (is(QLatin1StringView("INTEGER")) || is(QLatin1StringView("LONG")))
            return Variant(std::int16_t(0));
        if (is(QLatin1StringView("BOOLEAN")))
            return Variant(false);
        if (is(QLatin1StringView("DATE")))
            return Variant(DateTime::fromDate(clock::today()));
        if (is(QLatin1StringView("TIME")))
            return Variant(QStringLiteral("00:00:00"));
        if (is(QLatin1StringView("CURRENCY")))
            return Variant(QStringLiteral("0.00"));
        if (is(QLatin1StringView("COLOUR")))
            return Variant(std::int32_t(12632256));
        return Variant(QString());
    }
    if (is(QLatin1StringView("STRING")))
        return Variant(trimBlanks(value.toString()));
    return value;
}

} // namespace qb
