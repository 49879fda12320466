/*
 * Copies a sub-hire under a new number for the contract that continues its line, and tests whether
 * a line's dates collide with another booking. CopySubhireForNextPeriod only picks the dates and
 * the charged day from the run's state; CopySubhireRow does the copying for it. No transaction is
 * opened here, so a caller that wants the copy undone with its other work has to hold one.
 */
#include "contracts/MonthEnd/MonthEndSubhires.h"

#include "bookings/clsResOverlapChecker.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

std::int32_t HighestSubhireNumber()
{
    return fields::firstNumber(u"SELECT MAX([Number]) FROM Subhires"_s);
}

std::int32_t CopySubhireRow(std::int32_t subhireNumber, std::int32_t newContract, const DateTime& dateStart,
                            const DateTime& dateEnd, Currency durationCharged)
{
    const db::RecordsetPtr old = OpenCompanyRecordset(
        u"SELECT * FROM Subhires WHERE [Number] = "_s + SqlNumber(subhireNumber), db::CursorType::Static,
        db::LockType::ReadOnly);
    if (old->eof()) {
        old->close();
        return 0;
    }
    // The highest number is read once, when the lambda is made, and each call counts on from
    // there: with 41 in the table the candidates are 42, 43 and so on, each tested against the
    // table.
    const std::int32_t number = DrawFreeNumber(
        [next = HighestSubhireNumber()]() mutable { return ++next; },
        [](std::int32_t n) {
            return fields::hasRow(u"SELECT [Number] FROM Subhires WHERE [Number] = "_s + SqlNumber(n));
        },
        u"sub-hire"_s);
    // The condition matches no row, so this recordset serves only to add the copy.
    const db::RecordsetPtr copy = OpenCompanyRecordset(u"SELECT * FROM Subhires WHERE True = False"_s,
                                                       db::CursorType::Static, db::LockType::Optimistic);
    copy->addNew();
    copy->setValue(u"Number"_s, Variant(number));
    // By position after the key, as the table's columns stand.
    for (int i = 1; i < old->fieldCount(); ++i) {
        const Variant value = old->field(i).value();
        if (!value.isNull())
            copy->field(i).setValue(value);
    }
    // These must follow the loop, which has just filled the same columns with the old row's
    // values.
    copy->setValue(u"DateStart"_s, Variant(dateStart));
    copy->setValue(u"DateEnd"_s, Variant(dateEnd));
    copy->setValue(u"Invoiced"_s, Variant(false));
    copy->setValue(u"InvoiceNum"_s, Variant(QString()));
    copy->setValue(u"GroupNum"_s, Variant(newContract));
    copy->setValue(u"DurationCharged"_s, Variant(durationCharged));
    copy->update();
    copy->close();
    old->close();
    return number;
}

std::int32_t CopySubhireForNextPeriod(const MonthEndState& state, std::int32_t subhireNumber,
                                      std::int32_t newContract)
{
    // With PeriodEndDate on 31 March the copy runs from 31 March to 1 April. The date must already
    // stand on the contract's own billing date.
    return CopySubhireRow(subhireNumber, newContract, state.PeriodEndDate, state.PeriodEndDate.addDays(1),
                          Currency::fromInt(1));
}

bool OverlapsOtherBooking(std::int32_t bookingNumber, const DateTime& startDate, const DateTime& endDate,
                          const QString& itemCode)
{
    // Codes beginning with ZGR are exempt: they count as free without asking the checker.
    if (itemCode.startsWith(u"ZGR"_s))
        return false;
    return clsResOverlapChecker().IsOverlappingExistingReservation(bookingNumber, startDate, endDate, itemCode);
}

} // namespace qb
