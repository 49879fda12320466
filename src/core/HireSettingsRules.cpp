#include "core/HireSettingsRules.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Validation.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

QString SiteItemDiscountTitle() { return u"Item Discount Matrices"_s; }

std::optional<QString> SiteItemDiscountRefusal(bool useItemCodes)
{
    const qsizetype length = useItemCodes ? 8 : 5;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT RateCode FROM SiteItemPrices"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<QString> refusal;
    while (!rs->eof()) {
        const Variant code = rs->value(u"RateCode"_s);
        if ((code.isNull() ? QString() : code.toString()).size() != length) {
            refusal = useItemCodes ? u"Item Category/Sub-Category Used at Site Discount. Remove Before Changing to "
                                     u"Use the Item Code"_s
                                   : u"Item Code Used at Site Discount. Remove Before Changing to Use the Item "
                                     u"Category/Sub-Category"_s;
            break;
        }
        rs->moveNext();
    }
    rs->close();
    return refusal;
}

std::optional<std::int16_t> WholeNumberText(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return std::int16_t{0};
    const Variant value(text);
    if (!value.isNumeric())
        return std::nullopt;
    try {
        return value.toInt16();
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<Currency> MoneyText(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return Currency();
    const Variant value(text);
    if (!value.isNumeric())
        return std::nullopt;
    try {
        return value.toCurrency();
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<QString> RangeRefusal(const QString& text, std::int16_t upper)
{
    const std::optional<std::int16_t> value = WholeNumberText(text);
    if (value && *value >= 0 && *value <= upper)
        return std::nullopt;
    return u"Only numeric values between 0 and %1 can be entered into this field"_s.arg(upper);
}

} // namespace qb
