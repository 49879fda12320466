/*
 * Turns the digits of a tariff code back into readable descriptions. RebuildTariffDescriptions
 * walks the Categories table and, for each numeric code, lets TariffDescriptionFromCode cut out
 * three numbers and look up their names. Each row is updated before the next is read.
 */
#include "items/TariffRebuild.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Past the end of the code mid gives an empty part, which is not numeric and so raises the error.
// Leading zeros vanish: "012" becomes 12.
std::int32_t field(const QString& code, qsizetype from, qsizetype length)
{
    const Variant part(code.mid(from, length));
    if (!part.isNumeric())
        throw Error::typeMismatch(u"TariffDescriptionFromCode"_s);
    return part.toInt32();
}

// The Description of the first row, or nothing when there is none.
std::optional<QString> lookUp(const QString& sql)
{
    // Nothing found and an empty description are different results: a row whose Description is
    // Null gives an empty string.
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<QString> found;
    if (!rs->eof()) {
        const Variant v = rs->field(u"Description"_s).value();
        found = v.isNull() ? QString() : v.toString();
    }
    rs->close();
    return found;
}

} // namespace

// "0101203" is read as customer category 1, item category 12 and sub-category 3. A missing
// customer category is replaced by a fixed text, while a missing item category or sub-category is
// left out together with its comma.
QString TariffDescriptionFromCode(const QString& code)
{
    const std::int32_t customerCategory = field(code, 0, 2);
    const std::int32_t itemCategory = field(code, 2, 3);
    const std::int32_t subCategory = field(code, 5, 2);
    QString description =
        lookUp(u"SELECT * FROM CustomerCategories WHERE Code LIKE '"_s + QString::number(customerCategory) + u"'"_s)
            .value_or(u"No Category"_s);
    if (const auto item = lookUp(u"SELECT * FROM ItemCategory WHERE ItemCategoryCode = "_s + SqlNumber(itemCategory)))
        description += u", "_s + *item;
    if (const auto sub = lookUp(u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(itemCategory) +
                                u" AND ItemSubCategoryCode = "_s + SqlNumber(subCategory)))
        description += u", "_s + *sub;
    return description;
}

void RebuildTariffDescriptions(const std::function<void(std::int32_t done, std::int32_t total)>& progress)
{
    // Counted beforehand because the progress needs a total and the forward-only set is read just
    // once.
    const db::RecordsetPtr count = OpenCompanyRecordset(u"SELECT COUNT(*) FROM Categories"_s,
                                                        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t total = count->eof() ? 0 : count->field(0).value().toInt32();
    count->close();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Categories"_s, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    std::int32_t done = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->field(u"CategoryName"_s).value();
        if (!code.isNull() && code.isNumeric()) {
            rs->field(u"Description"_s).setValue(Variant(TariffDescriptionFromCode(code.toString())));
            rs->update();
        }
        // Skipped rows count too. The cap covers rows added after the count: with a total of 3, a
        // fourth row is still reported as 3 of 3.
        if (progress)
            progress(std::min(++done, total), total);
    }
    rs->close();
}

} // namespace qb
