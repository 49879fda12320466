/*
 * Finds cashed-up shifts and turns them into grid rows. FillShiftGrid has BuildShiftSearchSql
 * assemble the query text and its parameter values together, runs it, and for each shift asks
 * DeletedPaymentsTotal for the amount to take off the shift's total. The range check stands apart:
 * FillShiftGrid doesn't call ShiftRangeIsValid, so a caller that wants it must ask before
 * searching.
 */
#include "pos/ShiftHistorySearch.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString textOf(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }

// The name is joined into the SQL text, where a ? can't stand for a column, so it comes only from
// this fixed set. ShiftSort::None sorts by shift number.
QString sortColumn(ShiftSort sort)
{
    switch (sort) {
    case ShiftSort::Location: return u"Users.Permission"_s;
    case ShiftSort::Invoice: return u"TransactionShift.InvoiceNum"_s;
    case ShiftSort::Waitron: return u"Users.UserName"_s;
    case ShiftSort::Supervisor: return u"TransactionShift.SupervisorShiftNumber"_s;
    case ShiftSort::None: break;
    }
    return u"TransactionShift.ShiftNumber"_s;
}

} // namespace

QString ShiftHistorySearch::InvalidShiftSelectionText() { return u"Invalid shift selection."_s; }

bool ShiftHistorySearch::ShiftRangeIsValid(const ShiftSearchCriteria& criteria)
{
    // Equal dates pass, and so do two dates left at zero; the shift numbers themselves are not
    // compared.
    return !criteria.startShift.isEmpty() && !criteria.endShift.isEmpty() &&
           !(criteria.endShiftDate < criteria.startShiftDate);
}

QString ShiftHistorySearch::BuildShiftSearchSql(const ShiftSearchCriteria& criteria, QList<Variant>& params)
{
    QString sql = u"SELECT TransactionShift.*, Users.UserName, Users.Permission FROM TransactionShift "_s
                  u"LEFT JOIN Users ON TransactionShift.UserId = Users.UserId "_s
                  u"WHERE TransactionShift.CashUpStatus = True"_s;
    if (criteria.byDate) {
        // The end bound is the next midnight, so a shift ending during the end day counts.
        sql += u" AND TransactionShift.ShiftStart >= ? AND TransactionShift.ShiftEnd < ?"_s;
        // Values go in the order of the ? marks, dates before shift numbers. An end date of 31
        // March binds midnight of 1 April.
        params.append(Variant(DateTime::fromDate(criteria.startDate)));
        params.append(Variant(DateTime::fromDate(criteria.endDate.addDays(1))));
    }
    if (criteria.byShifts) {
        sql += u" AND TransactionShift.ShiftNumber >= ? AND TransactionShift.ShiftNumber <= ?"_s;
        params.append(Variant(criteria.startShift));
        params.append(Variant(criteria.endShift));
    }
    return sql + u" ORDER BY "_s + sortColumn(criteria.sort) + u" DESC"_s;
}

Currency ShiftHistorySearch::DeletedPaymentsTotal(const QString& shiftNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SUM(Amount) FROM TransactionDeletedPayments WHERE ShiftNum = ?"_s,
                             {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency sum;
    // SUM over no rows still yields one row, holding null, so the null test is what leaves the sum
    // at zero for a shift without deletions.
    if (!rs->eof() && !rs->field(0).value().isNull())
        sum = rs->field(0).value().toCurrency();
    rs->close();
    return sum;
}

std::vector<ShiftGridRow> ShiftHistorySearch::FillShiftGrid(const ShiftSearchCriteria& criteria)
{
    QList<Variant> params;
    const QString sql = BuildShiftSearchSql(criteria, params);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<ShiftGridRow> rows;
    while (!rs->eof()) {
        ShiftGridRow row;
        row.ShiftNumber = rs->value(u"ShiftNumber"_s).toString();
        // Needs row.ShiftNumber to be set already. A ShiftTotal of 500 with 50 deleted shows
        // 450.00.
        const Currency total = rs->value(u"ShiftTotal"_s).toCurrency() - DeletedPaymentsTotal(row.ShiftNumber);
        row.UserName = textOf(rs->value(u"UserName"_s));
        row.ShiftTotal = vbFormat(Variant(total), u"#0.00"_s);
        row.InvoiceNum = textOf(rs->value(u"InvoiceNum"_s));
        row.ShiftStart = rs->value(u"ShiftStart"_s).toString();
        row.ShiftEnd = textOf(rs->value(u"ShiftEnd"_s));
        row.Supervisor = textOf(rs->value(u"SupervisorShiftNumber"_s));
        rows.push_back(std::move(row));
        rs->moveNext();
    }
    rs->close();
    return rows;
}

} // namespace qb
