// Deposits raised and not yet paid in full: of the hire contracts, of one contract's bookings or
// bookings outside contracts, and of the long-term contracts, with overdue deposits in red.

#include "controls/picklist/SelectAgentLoaders.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

constexpr std::int32_t kRed = 255;

QString cancelledCode() { return StatusTable()[0].Code; }

void setUp(SelectAgentList& list, const QString& title)
{
    list.caption = title;
    list.setFormWidth(8500);
    list.searchVisible = true;
    list.sorted = true;
}

void amountColumns(SelectAgentList& list, double dueWidth)
{
    list.fixedColumn(u"Date Due"_s, dueWidth);
    list.fixedColumn(u"Total Amount"_s, 1200, SelectAgentColumn::Right);
    list.fixedColumn(u"Paid Amount"_s, 1200, SelectAgentColumn::Right);
    list.fixedColumn(u"Due Amount"_s, 1200, SelectAgentColumn::Right);
}

// The due date (today when it has none), the three amounts, and red for a deposit overdue.
void addAmounts(SelectAgentRow& row, const db::RecordsetPtr& rs)
{
    const Variant due = rs->value(u"DateDue"_s);
    const Currency total = rs->value(u"Amount"_s).toCurrency();
    const Currency paid = rs->value(u"AmountPaid"_s).toCurrency();
    row.subItems << NzTyped(due, u"DATE"_s).toString() << money(total) << money(paid) << money(total - paid);
    if (!due.isNull() && due.toDate().date() < clock::today()) {
        for (int k = 0; k <= 7; ++k)
            row.cellColours.emplace_back(k, kRed);
    }
}

const clsPastelFields& fields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

} // namespace

void LoadGroupDepositList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    setUp(list, u"Select Contract"_s);
    const QString customer = caption(&clsCaptions::CustomerCaption).left(4);
    list.fixedColumn(u"Contract #"_s, 1000);
    list.fixedColumn(u"Contract Description"_s, 2300);
    list.fixedColumn(customer + u" Code"_s, 1000);
    list.fixedColumn(customer + u" Description"_s, 2200);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT Number, Description, ClientCode FROM Groups WHERE Number IN (SELECT Bookings.GroupNumber FROM "
        u"Deposits INNER JOIN Bookings ON Deposits.ResNum = Bookings.BookingNumber WHERE Deposits.Raised = True "
        u"AND Deposits.Amount <> Deposits.AmountPaid AND Bookings.GroupNumber <> 0 GROUP BY Bookings.GroupNumber) "
        u"AND Status <> "_s +
        SqlString(cancelledCode()));
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = rs->value(u"ClientCode"_s).toString();
        list.addRow(rs->value(u"Number"_s).toString(),
                    {rs->value(u"Description"_s).toString(), code, GetCustomerDescription(code)});
    }
    rs->close();
}

void LoadDepositList(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    setUp(list, u"Select Hire Item"_s);
    const QString customer = caption(&clsCaptions::CustomerCaption);
    list.fixedColumn(u"Hire #"_s, 1000);
    list.fixedColumn(customer + u" Code"_s, 1400);
    list.fixedColumn(customer + u" Description"_s, 2100);
    list.fixedColumn(caption(&clsCaptions::ItemCaption) + u" Code"_s, 1400);
    amountColumns(list, 2100);
    const QString group = filters.GroupNumber != 0
                              ? u"Bookings.GroupNumber = "_s + SqlNumber(filters.GroupNumber)
                              : u"(Bookings.GroupNumber = 0 OR Bookings.GroupNumber IS NULL)"_s;
    // The booking's description and item come with the deposit rather than by a load per row.
    const db::RecordsetPtr rs = readOnly(
        u"SELECT Deposits.ResNum, Deposits.Amount, Deposits.AmountPaid, Deposits.DateDue, Bookings.ClientCode, "
        u"Bookings.GroupNumber, Bookings.ClientDescription, Bookings.ItemCode FROM Deposits INNER JOIN Bookings "
        u"ON Deposits.ResNum = Bookings.BookingNumber WHERE Deposits.Raised = True AND Deposits.Amount <> "
        u"Deposits.AmountPaid AND Bookings.Status <> "_s +
        SqlString(cancelledCode()) + u" AND "_s + group + u" ORDER BY Deposits.ResNum"_s);
    for (; !rs->eof(); rs->moveNext()) {
        SelectAgentRow& row = list.addRow(rs->value(u"ResNum"_s).toString(),
                                          {stored(rs, u"ClientCode"_s), trimmed(rs, u"ClientDescription"_s),
                                           trimmed(rs, u"ItemCode"_s)});
        addAmounts(row, rs);
    }
    rs->close();
}

void LoadContractDepositList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    setUp(list, u"Select Contract"_s);
    const QString customer = caption(&clsCaptions::CustomerCaption);
    list.fixedColumn(u"Contract Number"_s, 1300);
    list.fixedColumn(customer + u" Code"_s, 1400);
    list.fixedColumn(customer + u" Description"_s, 2100);
    list.fixedColumn(caption(&clsCaptions::ItemCaption) + u" Code"_s, 1400);
    amountColumns(list, 1200);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT ContractDeposits.ContractId, ContractDeposits.Amount, ContractDeposits.AmountPaid, "
        u"ContractDeposits.DateDue, Contracts.CustomerCode, ContractItems.ItemCode FROM (ContractDeposits INNER "
        u"JOIN Contracts ON Contracts.Id = ContractDeposits.ContractId) INNER JOIN ContractItems ON Contracts.Id = "
        u"ContractItems.ContractId WHERE ContractDeposits.Raised = True AND ContractDeposits.Amount <> "
        u"ContractDeposits.AmountPaid ORDER BY ContractDeposits.ContractId"_s);
    const clsPastelFields& f = fields();
    PastelRecordset customers;
    customers.setPastelInterface(UsePastelInterface());
    customers.OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"CustomerCode"_s);
        SelectAgentRow& row = list.addRow(rs->value(u"ContractId"_s).toString(), {code, QString(), trimmed(rs, u"ItemCode"_s)});
        addAmounts(row, rs);
        // Compared as a value: a code holding a wildcard names only its own customer.
        customers.Find(f.CustCode() + u" = "_s + SqlString(code));
        const Variant name = customers.Eof() ? Variant() : customers.GetFields(f.CustDesc());
        row.subItems[1] = customers.Eof() ? customer + u" Not Found"_s : (name.isNull() ? QString() : name.toString());
    }
    customers.CloseRS();
    rs->close();
}

} // namespace qb::picklist
