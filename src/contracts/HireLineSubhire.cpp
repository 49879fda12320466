/*
 * Turns the texts of the hire line window into a sub-hire request, a supplier text, a delete and a
 * yes/no answer. Number texts are read through WholeNumberIn, so an empty, fractional or oversized
 * one counts as no number and never becomes a query parameter. Each function works only from its
 * arguments and the company database and keeps nothing between calls.
 */
#include "contracts/HireLineSubhire.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

std::optional<std::int32_t> WholeNumberIn(const QString& text)
{
    const Variant v(text);
    if (text.trimmed().isEmpty() || !v.isNumeric())
        return std::nullopt;
    // Read as a double so that both tests come before the cast: "12.5" fails the floor test and
    // "3000000000" the range test. Casting a double outside the 32-bit range would be undefined.
    const double d = v.toDouble();
    if (std::floor(d) != d || d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

HireLineSubhireRequest SubhireRequestFor(const QString& bookingNumberText, const QString& subhireNumText,
                                         const QString& custCode, const QString& itemCode,
                                         const DateTime& dateArrival, const DateTime& dateDeparture)
{
    HireLineSubhireRequest r;
    r.reservationNumber = WholeNumberIn(bookingNumberText).value_or(-1);
    // A number in the box wins over everything else: the request leaves here with the customer,
    // item and date fields still empty.
    if (const std::optional<std::int32_t> number = WholeNumberIn(subhireNumText)) {
        r.subhireNumber = QString::number(*number);
        return r;
    }
    r.subhireNumber = u"New"_s;
    r.customerCode = custCode;
    r.itemCode = itemCode;
    r.dateStart = vbFormat(Variant(dateArrival), u"Short Date"_s);
    r.dateEnd = vbFormat(Variant(dateDeparture), u"Short Date"_s);
    return r;
}

QString SubhireSupplierText(const QString& subhireNumText, const QString& notFound)
{
    const std::optional<std::int32_t> number = WholeNumberIn(subhireNumText);
    if (!number)
        return {};
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SupplierCode FROM Subhires WHERE Number = ?"_s,
                                                     {Variant(*number)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // No row leaves the code empty, so a missing sub-hire and a supplier without a description
    // both end in the not-found text below.
    const QString code = rs->eof() ? QString() : NzTyped(rs->value(u"SupplierCode"_s), u"STRING"_s).toString();
    rs->close();
    const QString description = GetSupplierDescription(code);
    if (!description.isEmpty())
        return description;
    return (Captions() ? Captions()->SupplierCaption() : QString()) + notFound;
}

bool DeleteUnsavedSubhire(const QString& bookingNumberText, const QString& subhireNumText, bool subhireFrameVisible)
{
    const std::optional<std::int32_t> number = WholeNumberIn(subhireNumText);
    // A readable booking number marks a stored booking, whose sub-hire must survive, so the delete
    // is refused before any transaction opens.
    if (WholeNumberIn(bookingNumberText) || !number || !subhireFrameVisible)
        return false;
    // The sub-hire's cost lines would otherwise stay behind, owned by nothing.
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM SubhireAdditionalCosts WHERE SubhireNum = ?"_s, {Variant(*number)});
    // Only this count decides the result: cost lines removed without a sub-hire row still give
    // false.
    const std::int32_t removed = ExecuteCompanySql(u"DELETE FROM Subhires WHERE [Number] = ?"_s, {Variant(*number)});
    guard.commit();
    return removed > 0;
}

bool HasNonSerialSubhire(const QString& bookingNumberText)
{
    const std::optional<std::int32_t> number = WholeNumberIn(bookingNumberText);
    if (!number)
        return false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT subhireItem FROM NonSerialSubhires WHERE BookingNum = ?"_s,
                                                     {Variant(*number)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // Only the first row is looked at, and eof is tested first so that no value is read from an
    // empty result.
    const bool flag = !rs->eof() && NzTyped(rs->value(u"subhireItem"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    return flag;
}

} // namespace qb
