/*
 * Moves the statement layout between the settings file and the set-up boxes, and checks what is
 * typed there. Numbers from either side pass through boxNumber, so a text gives the same value
 * when typed and when read back. Reading replaces unusable numbers by defaults, whereas writing
 * stores the box texts unchecked, which leaves checking to the Validate functions beforehand.
 */
#include "pos/BankStatementSettings.h"

#include "core/clsINIFiler.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Section = u"ProcessBankStatements"_s;

// The text as a 16-bit whole number, fractions rounded half to even as CInt does.
std::optional<std::int16_t> boxNumber(const QString& text)
{
    const Variant v(text);
    // A number outside the 16-bit range passes this test and is caught below, so it counts as no
    // number too.
    if (text.trimmed().isEmpty() || !v.isNumeric())
        return std::nullopt;
    try {
        return v.toInt16();
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::int16_t readKey(const clsINIFiler& ini, const QString& key, std::int16_t fallback)
{
    return boxNumber(ini.ReadValue(Section, key)).value_or(fallback);
}

// Keeps an accepted text as typed beside its rounded value: "2.5" stays "2.5" with value 2. The
// fallback must itself be a 16-bit number, as its value is taken without a check. The limit is a
// separate argument because valid is a plain function pointer, which a capturing lambda cannot
// become.
SetupBoxEntry entry(const QString& text, bool valid(std::int16_t, std::int16_t), std::int16_t limit,
                    const QString& fallback)
{
    const std::optional<std::int16_t> n = boxNumber(text);
    if (n && valid(*n, limit))
        return {text, *n};
    return {fallback, *boxNumber(fallback)};
}

} // namespace

const QStringList& StatementDateFormats()
{
    // The order matters: the position is used as DateFormatIndex, and FirstFormatWithoutSeparators
    // marks where the formats without separators begin. The settings file holds the text, not the
    // position.
    static const QStringList formats{u"dd/MM/yyyy"_s, u"dd/MM/yy"_s, u"yyyy/MM/dd"_s, u"yy/MM/dd"_s,
                                     u"dd-MM-yyyy"_s, u"dd-MM-yy"_s, u"yyyy-MM-dd"_s, u"yy-MM-dd"_s,
                                     u"ddMMyyyy"_s,   u"ddMMyy"_s,   u"yyyyMMdd"_s,   u"yyMMdd"_s};
    return formats;
}

BankStatementSettings ReadBankStatementSettings(const clsINIFiler& ini)
{
    BankStatementSettings s;
    s.TransactionLines = readKey(ini, u"TransactionLines"_s, 1);
    // The match is exact, including case; a text not in the list gives -1, which max turns into 0.
    s.DateFormatIndex = std::max<int>(0, static_cast<int>(StatementDateFormats().indexOf(ini.ReadValue(Section, u"DateFormat"_s))));
    s.ColPosDate = readKey(ini, u"ColPosDate"_s, 1);
    s.ColPosDesc = readKey(ini, u"ColPosDesc"_s, 1);
    s.ColPosAmount = readKey(ini, u"ColPosAmount"_s, 1);
    s.TotalAmountColumns = readKey(ini, u"TotalAmountColumns"_s, 4);
    return s;
}

void WriteBankStatementSettings(clsINIFiler& ini, const BankStatementBoxes& boxes)
{
    ini.WriteValue(Section, u"TransactionLines"_s, boxes.TransactionLines);
    ini.WriteValue(Section, u"DateFormat"_s, boxes.DateFormat);
    ini.WriteValue(Section, u"ColPosDate"_s, boxes.ColPosDate);
    ini.WriteValue(Section, u"ColPosDesc"_s, boxes.ColPosDesc);
    ini.WriteValue(Section, u"ColPosAmount"_s, boxes.ColPosAmount);
    ini.WriteValue(Section, u"TotalAmountColumns"_s, boxes.TotalAmountColumns);
}

SetupBoxEntry ValidateColumnPosition(const QString& text, std::int16_t totalColumns)
{
    return entry(text, [](std::int16_t n, std::int16_t limit) { return n <= limit; }, totalColumns, u"1"_s);
}

SetupBoxEntry ValidateTotalColumns(const QString& text)
{
    // With the limit of 10, "12" comes back as "4" with value 4, while "10" is kept.
    return entry(text, [](std::int16_t n, std::int16_t limit) { return n <= limit; }, 10, u"4"_s);
}

SetupBoxEntry ValidateTransactionLines(const QString& text)
{
    // No limit applies, so the 0 passed is unused; ReadStatementTransactions raises values below 1
    // to 1.
    return entry(text, [](std::int16_t, std::int16_t) { return true; }, 0, u"1"_s);
}

} // namespace qb
