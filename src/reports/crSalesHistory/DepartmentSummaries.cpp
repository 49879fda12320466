/*
 * Sums point-of-sale transactions per cashier department, by day or by month. A transaction's user
 * id leads through GetCashierDepartment to an index from 0 to 4, found from the user's rights and
 * kept in m_departments so that each user is looked up once. That index selects the slot in
 * DepartmentTotals and later the name shown. Both builds skip departments with a zero inclusive
 * total and finish with HandOver.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString dateLiteral(const QDate& day) { return u"#"_s + DateToText(DateTime::fromDate(day), false) + u"#"_s; }

Currency money(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }

// One slot per department, in the index order of CashierDepartmentName; the braces start all
// amounts at zero.
struct DepartmentTotals {
    std::array<Currency, 5> incl{};
    std::array<Currency, 5> tax{};
};

} // namespace

// Returns the place of the first right held in the list below, not the place in PermissionTable. A
// user with entries 9 and 13 gets 2, because 9 stands third in the list and is tested before 13.
std::int32_t CashierDepartmentOfRights(const clsUser& user)
{
    // Tested in this order: Profile R, Profile B, Item Grid, Shop, Supervisor Cashup.
    static constexpr std::size_t rights[] = {10, 11, 9, 13, 12};
    for (std::int32_t i = 0; i < 5; ++i)
        if (user.CheckPermission(PermissionTable()[rights[i]].Bit))
            return i;
    return -1;
}

// The names must stay in the order in which CashierDepartmentOfRights tests the rights, as both
// share the index. An index outside 0 to 4 gives an empty text.
QString CashierDepartmentName(std::int32_t index)
{
    static const QString names[] = {u"Restaurant"_s, u"Bar"_s, u"Front Desk"_s, u"Shop"_s, u"Supervisor"_s};
    return index >= 0 && index < 5 ? names[index] : QString();
}

std::int32_t crSalesHistory::GetCashierDepartment(std::int32_t userId)
{
    // The builds ask once per transaction, so a known user is answered without a query. Changed
    // rights do not show while the entry is held.
    if (const auto it = m_departments.find(userId); it != m_departments.end())
        return it->second;
    // A record of its own: the signed-in user is never loaded with another user.
    clsUser user;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(userId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    // Loading needs the current record, so it comes before the close.
    if (found)
        user.LoadFromRS(*rs);
    rs->close();
    if (!found)
        user.setPermission(CurrentUser() ? CurrentUser()->Permission() : 0);
    // Turns the -1 of a user without any of the five rights into 0, Restaurant. The callers use
    // the result as an array index, so it must not be negative.
    const std::int32_t index = std::max<std::int32_t>(0, CashierDepartmentOfRights(user));
    m_departments[userId] = index;
    return index;
}

void crSalesHistory::BuildPOSDailySummary()
{
    setHeading(u"POS Sales History Report - Daily Summary"_s);
    const qint64 days = dateFrom.date().daysTo(dateTo.date());
    for (qint64 k = 0; k <= days; ++k) {
        const QDate day = dateFrom.date().addDays(k);
        // The fields are read by position below (0 Price1, 1 TaxAmount, 2 UserId), so the order of
        // the SELECT list matters.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Price1, TaxAmount, UserId FROM TransactionHeader INNER JOIN TransactionShift ON "_s
            u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE PaymentDate >= "_s +
                dateLiteral(day) + u" AND PaymentDate < "_s + dateLiteral(day.addDays(1)) + u" AND SuppCode = '' AND "_s +
                posTypeFilter() + u" ORDER BY PaymentDate"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        DepartmentTotals totals;
        for (; !rs->eof(); rs->moveNext()) {
            const Variant user = rs->field(2).value();
            const auto d = static_cast<std::size_t>(GetCashierDepartment(user.isNull() ? 0 : user.toInt32()));
            totals.incl[d] += money(rs->field(0).value());
            totals.tax[d] += money(rs->field(1).value());
        }
        rs->close();
        const QString dayText = vbFormat(Variant(DateTime::fromDate(day)), u"dd mmmm"_s);
        for (std::size_t d = 0; d < 5; ++d) {
            // Also drops a department whose sales and refunds of the day cancel out.
            if (totals.incl[d] == Currency())
                continue;
            addRow();
            // All departments of a day share its id: Restaurant and Bar sales on the second day
            // give two rows with 2.
            setValue(fParentId, static_cast<std::int32_t>(k + 1));
            setText(fDate, dayText);
            // Price1 is taken as the amount including tax, and the tax is the stored TaxAmount,
            // not one worked out from a percentage.
            setAmount(fExclTotal, totals.incl[d] - totals.tax[d]);
            setAmount(fTaxTotal, totals.tax[d]);
            setAmount(fInclTotal, totals.incl[d]);
            setText(fDepartment, CashierDepartmentName(static_cast<std::int32_t>(d)));
            m_rows->update();
        }
    }
    HandOver();
}

// Makes one pass over the whole period, sorted by PaymentDate, and writes a block of up to five
// department rows each time the month changes.
void crSalesHistory::BuildPOSMonthly()
{
    setHeading(u"POS Sales History Report - Monthly"_s);
    widenToMonths();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Price1, TaxAmount, UserId, PaymentDate FROM TransactionHeader INNER JOIN TransactionShift ON "_s
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE PaymentDate >= "_s +
            dateLiteral(dateFrom.date()) + u" AND PaymentDate < "_s + dateLiteral(dateTo.date().addDays(1)) +
            u" AND SuppCode = '' AND "_s + posTypeFilter() + u" ORDER BY PaymentDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    DepartmentTotals totals;
    QString current;
    std::int32_t month = 1;
    const auto writeBlock = [&] {
        // Only the first row written for a month shows its name. With Restaurant at zero, Bar at
        // 200 and Shop at 50, the Bar row carries the month and the Shop row is blank; the skipped
        // Restaurant does not use up the flag.
        bool first = true;
        for (std::size_t d = 0; d < 5; ++d) {
            if (totals.incl[d] == Currency())
                continue;
            addRow();
            setValue(fParentId, month);
            setText(fDate, first ? current : QString());
            setAmount(fExclTotal, totals.incl[d] - totals.tax[d]);
            setAmount(fTaxTotal, totals.tax[d]);
            setAmount(fInclTotal, totals.incl[d]);
            setText(fDepartment, CashierDepartmentName(static_cast<std::int32_t>(d)));
            m_rows->update();
            first = false;
        }
    };
    for (; !rs->eof(); rs->moveNext()) {
        const QString key = vbFormat(rs->field(3).value(), u"mmmm yyyy"_s);
        if (key != current) {
            if (!current.isEmpty()) {
                writeBlock();
                // Cleared only after the block is written, and before the current transaction is
                // added, which already belongs to the new month.
                totals = DepartmentTotals();
                ++month;
            }
            current = key;
        }
        const Variant user = rs->field(2).value();
        const auto d = static_cast<std::size_t>(GetCashierDepartment(user.isNull() ? 0 : user.toInt32()));
        totals.incl[d] += money(rs->field(0).value());
        totals.tax[d] += money(rs->field(1).value());
    }
    rs->close();
    // Writes the last month, which no later change of month closes; with no transactions every
    // total is zero and no row appears.
    writeBlock();
    HandOver();
}

} // namespace qb
