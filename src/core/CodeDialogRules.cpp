#include "core/CodeDialogRules.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString NumberRequired = u"Numerical value required!"_s;
const QString CodeRange = u"Tax Code range from 1 to 99"_s;

std::optional<double> numberOf(const QString& text)
{
    const Variant value(text);
    if (text.trimmed().isEmpty() || !value.isNumeric())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

QString CodeInUseText() { return u"Code already in use."_s; }

std::optional<EntryRefusal> CheckCodeEntry(const CodeEntryTexts& texts, const QString& code, const QString& second,
                                           bool isAdd, const std::function<bool(const QString&)>& codeExists)
{
    if (code.isEmpty())
        return EntryRefusal{EntryField::Code, texts.codeEmpty};
    if (isAdd && codeExists(code))
        return EntryRefusal{EntryField::Code, CodeInUseText()};
    if (second.isEmpty())
        return EntryRefusal{EntryField::Second, texts.secondEmpty};
    return std::nullopt;
}

bool SaveIfKeyFree(bool isAdd, const std::function<bool()>& keyTaken, const std::function<void()>& save)
{
    db::TransactionGuard guard(CompanyConnection());
    if (isAdd && keyTaken())
        return false;
    save();
    guard.commit();
    return true;
}

std::optional<QString> TaxCodeTypingRefusal(const QString& text)
{
    const std::optional<double> value = numberOf(text);
    if (!value)
        return NumberRequired;
    if (*value < 0 || *value > 99)
        return CodeRange;
    return std::nullopt;
}

std::variant<std::int16_t, QString> AcceptedTaxCode(const QString& text)
{
    const std::optional<double> value = numberOf(text);
    if (!value)
        return NumberRequired;
    if (*value < 0.5 || *value >= 99.5)
        return CodeRange;
    const std::int16_t code = Variant(*value).toInt16();
    if (code < 1 || code > 99)
        return CodeRange;
    return code;
}

} // namespace qb

namespace qb {

std::optional<QString> ColumnTooSmall(const QString& text, qsizetype columnLength)
{
    if (text.size() <= columnLength)
        return std::nullopt;
    return u"The field is too small to accept the amount of data you attempted to add. Try inserting or pasting "
           u"less data."_s;
}

} // namespace qb
