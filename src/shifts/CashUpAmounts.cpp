/*
 * Works out a shift's money figures by summing Price1 in TransactionHeader, each figure set apart
 * by the TransactionType and PaymentType values its filter leaves out. The cash-up totals run
 * through documentSum and then lessVoided, while the reading of open shifts takes a live or stored
 * total and subtracts the voided payments itself. The money count walks the shift's documents one
 * by one and sorts their prices into separate amounts.
 */
#include "shifts/CashUpAmounts.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "pos/ShiftHistorySearch.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// SUM(Price1) of the shift's documents that pass the filter; 0 when none.
Currency documentSum(const QString& shiftNumber, const QString& filter)
{
    // The filter is appended after AND as it stands, so one with an OR at its top level needs its
    // own parentheses, or it would reach documents of other shifts.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SUM(Price1) FROM TransactionHeader WHERE ShiftNumber = "_s +
                                 SqlString(shiftNumber) + u" AND "_s + filter,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // SUM over no rows still gives one row, holding Null, so the 0 for an empty shift comes from
    // readMoney and not from the eof test.
    const Currency sum = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return sum;
}

// A total of exactly 0 stays 0 even when payments of the shift were voided.
Currency lessVoided(const QString& shiftNumber, Currency total)
{
    if (shiftNumber.isEmpty())
        return Currency();
    // With 30 voided, a total of 100 becomes 70, but a total of 0 is returned as 0 and not as -30.
    return total == Currency() ? total : total - ShiftHistorySearch::DeletedPaymentsTotal(shiftNumber);
}

Currency toCents(Currency amount) { return amount.roundedAwayFromZero(2); }

} // namespace

Currency CashUpAmounts::GetShiftTotal(const QString& shiftNumber)
{
    if (shiftNumber.isEmpty())
        return Currency();
    return lessVoided(shiftNumber,
                      documentSum(shiftNumber, u"TransactionType <> 4 AND TransactionType <> 5 AND PaymentType <> 8"_s));
}

Currency CashUpAmounts::GetShiftCashTotal(const QString& shiftNumber)
{
    if (shiftNumber.isEmpty())
        return Currency();
    // Of payment types -1 to 8 only 0 gets through. A document whose PaymentType is Null drops out
    // too, as <> is not true for Null in SQL.
    return lessVoided(shiftNumber,
                      documentSum(shiftNumber, u"TransactionType <> 4 AND TransactionType <> 5 AND "_s
                                               u"TransactionType <> 16 AND TransactionType <> 17 AND "_s
                                               u"TransactionType <> 19 AND PaymentType <> 2 AND PaymentType <> 1 AND "_s
                                               u"PaymentType <> 4 AND PaymentType <> 5 AND PaymentType <> -1 AND "_s
                                               u"PaymentType <> 7 AND PaymentType <> 6 AND PaymentType <> 3 AND "_s
                                               u"PaymentType <> 8"_s));
}

MoneyCountAmounts CashUpAmounts::CalculateMoneyCountAmounts(const QString& shiftNumber, const QString& shiftTotalText)
{
    MoneyCountAmounts amounts;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency price = fields::readMoney(rs->value(u"Price1"_s));
        const std::int32_t paymentType = fields::readInt32(rs->value(u"PaymentType"_s));
        // A document priced 0 is skipped whole, so its AccountAmount is not counted either.
        if (price == Currency() || paymentType < 0)
            continue;
        amounts.AccountAmount += fields::readMoney(rs->value(u"AccountAmount"_s));
        // Types 12 to 17 and 19 count whatever their payment type, while a type 1 document of 50
        // adds its 50 only with payment type 6.
        switch (fields::readInt32(rs->value(u"TransactionType"_s))) {
        case 12: case 13: case 14: case 15: case 16: case 17: case 19:
            amounts.InvCNAmount += price;
            break;
        case 0: case 1: case 3: case 6: case 7:
            if (paymentType == 6)   // by bank
                amounts.InvCNAmount += price;
            break;
        case 21: amounts.GroupAmount += price; break;
        case 22: amounts.InternalPayment += price; break;
        default: break;
        }
    }
    rs->close();
    amounts.ShiftTotalCash = toCents(GetShiftCashTotal(shiftNumber));
    amounts.ShiftTotal = toCents(Variant(shiftTotalText).toCurrency());
    return amounts;
}

Currency CashUpAmounts::GetOpenShiftTotal(const QString& shiftNumber)
{
    if (shiftNumber.isEmpty())
        return Currency();
    // Type 0 is left out with payment types 1, 2 and 3, but type 7 only with 2 and 3, so type 7
    // with payment type 1 counts. Unlike in GetShiftTotal, payment type 8 is not excluded.
    return documentSum(shiftNumber, u"(TransactionType <> 0 OR (PaymentType <> 2 AND PaymentType <> 3 AND "_s
                                    u"PaymentType <> 1)) AND (TransactionType <> 7 OR (PaymentType <> 3 AND "_s
                                    u"PaymentType <> 2)) AND TransactionType <> 4 AND TransactionType <> 5 AND "_s
                                    u"TransactionType <> 6"_s);
}

OpenShiftReading CashUpAmounts::FillOpenShifts()
{
    OpenShiftReading reading;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Status, ShiftTotal, ShiftNumber, UserName FROM TransactionShift, Users WHERE CashupStatus = FALSE "_s
        u"AND TransactionShift.UserId = Users.UserId"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        OpenShiftRow row;
        row.ShiftNumber = fields::readText(rs->value(u"ShiftNumber"_s));
        row.UserName = fields::readText(rs->value(u"UserName"_s));
        row.Active = fields::readBool(rs->value(u"Status"_s));
        row.Total = row.Active ? GetOpenShiftTotal(row.ShiftNumber) : toCents(fields::readMoney(rs->value(u"ShiftTotal"_s)));
        // Voided payments come off whatever the total, 0 included.
        row.Total -= ShiftHistorySearch::DeletedPaymentsTotal(row.ShiftNumber);
        // Must come before the push_back, which moves the row away.
        reading.GrandTotal += row.Total;
        reading.Rows.push_back(std::move(row));
    }
    rs->close();
    return reading;
}

} // namespace qb
