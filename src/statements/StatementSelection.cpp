/*
 * Works out which customers and which period a statement run covers. StatementCustomersSql() is
 * where the selection is put together: StatementCustomers() runs it as it stands, and the print
 * run reuses its condition and order in queries of its own.
 */
#include "statements/StatementSelection.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "statements/CustomerAccountReports.h"
#include "statements/MonthlyReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

QString StatementCustomersSql(const QString& from, const QString& to, const QString& billingIntervalText)
{
    // The table name stays on the column because the print run places this condition in joins
    // where other tables have a Number column too.
    QString sql = u"SELECT CustomerMaster.[Number] FROM CustomerMaster WHERE "_s +
                  CustomerRangeCondition(u"CustomerMaster.[Number]"_s, from, to);
    const QString interval = BillingIntervalCondition(billingIntervalText);
    if (!interval.isEmpty())
        sql += u" AND "_s + interval;
    return sql + u" ORDER BY CustomerMaster.[Number]"_s;
}

QStringList StatementCustomers(const StatementOptions& options)
{
    QStringList codes;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(StatementCustomersSql(options.From, options.To, options.BillingIntervalText),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes << NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return codes;
}

StatementCodeCheck CheckStatementCodes(QString& from, QString& to)
{
    // A start code alone selects one customer: "A10" with an empty end code makes both "A10",
    // written back to the caller's string.
    if (to.isEmpty())
        to = from;
    if (!from.trimmed().isEmpty() && !to.trimmed().isEmpty())
        return StatementCodeCheck::Ok;
    return from.isEmpty() ? StatementCodeCheck::FocusFrom : StatementCodeCheck::FocusTo;
}

bool IncludeInvoicesAllowed(std::int16_t monthFrom, std::int16_t yearFrom, std::int16_t monthTo, std::int16_t yearTo)
{
    // Month and year both have to match; March of two different years does not count.
    return monthFrom == monthTo && yearFrom == yearTo;
}

DateTime StatementDateFrom(const StatementOptions& options)
{
    return MonthStartDate(options.MonthFrom, options.YearFrom);
}

DateTime StatementDateTo(const StatementOptions& options) { return MonthEndDate(options.MonthTo, options.YearTo); }

QList<int> StatementYears(int currentYear)
{
    QList<int> years;
    // Both ends are included, giving eight years: 2024 yields 2019 to 2026.
    for (int y = currentYear - 5; y <= currentYear + 2; ++y)
        years << y;
    return years;
}

} // namespace qb
