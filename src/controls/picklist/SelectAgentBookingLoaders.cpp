// Lists over bookings: deposits raised and not yet paid in full (of the hire contracts, of one
// contract's bookings or bookings outside contracts, and of the long-term contracts, overdue ones in
// red), the bookings awaiting payment, and the property waiting list.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "accounting/PastelRecordset.h"
#include "bookings/collReservations.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QHash>

#include <optional>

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

// The layout of both deposit lists but for the number column and the due date's width.
void depositColumns(SelectAgentList& list, const QString& number, double numberWidth, double dueWidth)
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption);
    list.fixedColumn(number, numberWidth);
    list.fixedColumn(customer + u" Code"_s, 1400);
    list.fixedColumn(customer + u" Description"_s, 2100);
    list.fixedColumn(CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s, 1400);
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

CustomerNames::CustomerNames()
{
    m_list.setPastelInterface(UsePastelInterface());
    m_list.OpenRS(u"SELECT "_s + fields().CustCode() + u", "_s + fields().CustDesc() + u" FROM CustomerMaster"_s);
}

CustomerNames::~CustomerNames() { m_list.CloseRS(); }

std::optional<QString> CustomerNames::find(const QString& code)
{
    m_list.Find(fields().CustCode() + u" = "_s + SqlString(code));
    if (m_list.Eof())
        return std::nullopt;
    const Variant name = m_list.GetFields(fields().CustDesc());
    return name.isNull() ? QString() : name.toString();
}

QHash<QString, QString> PaymentReferences()
{
    QHash<QString, QString> references;
    const db::RecordsetPtr rs = snapshot(u"SELECT CustCode, PaymentReferenceNumber FROM CustomerDetails ORDER BY CustCode"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString key = stored(rs, u"CustCode"_s).toCaseFolded();
        if (!references.contains(key))
            references.insert(key, trimmed(rs, u"PaymentReferenceNumber"_s));
    }
    rs->close();
    return references;
}

void LoadGroupDepositList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    setUp(list, u"Select Contract"_s);
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption).left(4);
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
        // A contract saved without a description or customer is still listed.
        const QString code = NzTyped(rs->value(u"ClientCode"_s), u"TEXT"_s).toString();
        list.addRow(rs->value(u"Number"_s).toString(),
                    {NzTyped(rs->value(u"Description"_s), u"TEXT"_s).toString(), code, GetCustomerDescription(code)});
    }
    rs->close();
}

void LoadDepositList(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    setUp(list, u"Select Hire Item"_s);
    depositColumns(list, u"Hire #"_s, 1000, 2100);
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
    depositColumns(list, u"Contract Number"_s, 1300, 1200);
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT ContractDeposits.ContractId, ContractDeposits.Amount, ContractDeposits.AmountPaid, "
        u"ContractDeposits.DateDue, Contracts.CustomerCode, ContractItems.ItemCode FROM (ContractDeposits INNER "
        u"JOIN Contracts ON Contracts.Id = ContractDeposits.ContractId) INNER JOIN ContractItems ON Contracts.Id = "
        u"ContractItems.ContractId WHERE ContractDeposits.Raised = True AND ContractDeposits.Amount <> "
        u"ContractDeposits.AmountPaid ORDER BY ContractDeposits.ContractId"_s);
    CustomerNames names;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"CustomerCode"_s);
        SelectAgentRow& row = list.addRow(rs->value(u"ContractId"_s).toString(), {code, QString(), trimmed(rs, u"ItemCode"_s)});
        addAmounts(row, rs);
        row.subItems[1] = names.find(code).value_or(customer + u" Not Found"_s);
    }
    rs->close();
}

void LoadUnpaidBookingList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption);
    const bool property = BusinessType() == business::PropertyManagement;
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::ReservationCaption);
    list.setFormWidth(8500);
    list.fixedColumn(CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s, 1500);
    list.fixedColumn(CaptionWord(&clsCaptions::ReservationCaption), 1500);
    if (!property)
        list.fixedColumn(u"Departure Date"_s, 1700);
    list.fixedColumn(customer + u" Code"_s, 1500);
    list.fixedColumn(customer + u" Description"_s, 4000);
    if (property) {
        list.fixedColumn(u"Occupant Id Number"_s, 2000);
        list.fixedColumn(u"Occupant First Name"_s, 2000);
        list.fixedColumn(u"Occupant Last Name"_s, 2000);
    }
    list.fixedColumn(u"Payment Ref No"_s, 2000);
    list.searchVisible = true;
    list.sorted = true;

    auto status = [](int entry) { return SqlString(StatusTable()[std::size_t(entry)].Code); };
    const QString where =
        u"(ContractId = 0 OR ContractId IS NULL) AND "_s +
        (property ? u"Status IN ("_s + status(4) + u", "_s + status(8) + u")"_s
                  : u"(Status = "_s + status(4) + u" OR (Status = "_s + status(2) + u" AND Changeover = False))"_s);
    collReservations bookings;
    bookings.Find(where, QString());

    // The occupant of a booking is its customer's default person; the codes are matched as values.
    QHash<std::int32_t, QStringList> occupants;
    if (property) {
        const db::RecordsetPtr rs = snapshot(
            u"SELECT Persons.IdNumber, Persons.FirstName, Persons.LastName, Bookings.BookingNumber FROM Persons "
            u"INNER JOIN (Bookings INNER JOIN CustomerDetails ON Bookings.ClientCode = CustomerDetails.CustCode) "
            u"ON CustomerDetails.DefaultPersonId = Persons.Id WHERE "_s +
            where);
        for (; !rs->eof(); rs->moveNext()) {
            const std::int32_t number = rs->value(u"BookingNumber"_s).toInt32();
            if (!occupants.contains(number))
                occupants.insert(number, {trimmed(rs, u"IdNumber"_s), trimmed(rs, u"FirstName"_s), trimmed(rs, u"LastName"_s)});
        }
        rs->close();
    }
    const QHash<QString, QString> references = PaymentReferences();

    CustomerNames names;
    for (const auto& booking : bookings) {
        const QString code = booking->ClientCode();
        const QString name = names.find(code).value_or(customer + u" Not Found"_s);
        QStringList cells{QString::number(booking->BookingNumber())};
        if (property) {
            cells << code << name << occupants.value(booking->BookingNumber(), {QString(), QString(), QString()});
        } else {
            cells << Variant(booking->DepartureDate()).toString() << code << name;
        }
        cells << references.value(code.toCaseFolded());
        list.addRow(booking->ItemCode(), cells);
    }
}

void LoadWaitingList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::CustomerCaption);
    list.fixedColumn(u"Code"_s, 1000);
    list.fixedColumn(u"Description"_s, 1300);
    list.fixedColumn(u"Date Added"_s, 2200);
    list.fixedColumn(u"Id"_s, 0);
    list.searchVisible = true;
    list.sorted = false;
    const db::RecordsetPtr rs = readOnly(u"SELECT Id, CustCode, CreationTimeStamp FROM WaitingList ORDER BY CustCode, "
                                         u"CreationTimeStamp"_s);
    CustomerNames names;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"CustCode"_s);
        list.addRow(code, {names.find(code).value_or(QString()), stored(rs, u"CreationTimeStamp"_s), stored(rs, u"Id"_s)});
    }
    rs->close();
}

} // namespace qb::picklist
