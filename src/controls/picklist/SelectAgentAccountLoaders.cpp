// Lists over bookings and contracts with money to settle or lines to act on: departure accounts of
// bookings and of contract groups, bookings that take point-of-sale charges, the booking list, a
// contract's lines, unpaid sub-hires, invoiced long-term contract lines and contracts in arrears.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

// The argument is a position in StatusTable(), not a status code, and it is not range-checked
// here. The code found there comes back as an SQL literal, ready to be joined into a WHERE clause.
QString status(int entry) { return SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code); }
QString today() { return SqlDate(DateTime::fromDate(clock::today())); }
// Both sides of a balance test go through money() before they are compared, so a difference that
// money() removes does not put a row in the list.
Currency cents(Currency v) { return Variant(money(v)).toCurrency(); }
QString customerWord() { return CaptionWord(&clsCaptions::CustomerCaption); }

// The first day of the month three months back.
QString threeMonthsBack()
{
    // From January to March the month passed is -2 to 0 while the year stays the current one, so
    // this relies on MonthStartDate counting back into the previous year. In February the month is
    // -1, which has to mean 1 November of the year before; in May it is simply 2, for 1 February.
    const QDate now = clock::today();
    return SqlDate(MonthStartDate(static_cast<std::int16_t>(now.month() - 3), static_cast<std::int16_t>(now.year())));
}

// Layout for lists without a search box. Sorting is off, so the rows stay in the order they are
// added, and the query's ORDER BY decides what the user sees.
void noSearch(SelectAgentList& list)
{
    list.setFormWidth(8500);
    list.listHeight = 6300;
    list.searchVisible = false;
    list.sorted = false;
}

// Layout for lists with a search box. The list does the sorting here, so a loader that uses this
// may add its rows in whatever order they arrive. The height is left as the list has it.
void searchable(SelectAgentList& list, int width)
{
    list.setFormWidth(width);
    list.searchVisible = true;
    list.sorted = true;
}

// Falls back to a default-built set of names when PastelFields() gives null, so callers can use
// the result without a test. The fallback is static because a reference to it is returned.
const clsPastelFields& pastelFields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

QString shortDate(const Variant& v) { return vbFormat(v, u"Short Date"_s); }

} // namespace

// Lists the bookings whose charge differs from what was paid. The time frame picks the bookings,
// the query adds up their additional costs, and the loop works out for each one which amounts it
// carries itself and which go to its group.
void LoadDepartureAccountList(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    list.caption = u"Select Contract"_s;
    noSearch(list);
    list.fixedColumn(u"Contract Vol #"_s, 1300);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 4000);
    // Time frame 0 takes bookings that are running today, both end dates included. Frame 1 takes
    // arrivals since the start of the month three months back and also admits the status at entry
    // 4. Other values drop the date limits.
    QString where;
    if (filters.TimeFrame == 0)
        where = u"ArrivalDate <= "_s + today() + u" AND DepartureDate >= "_s + today() + u" AND Status = "_s + status(3);
    else if (filters.TimeFrame == 1)
        where = u"ArrivalDate >= "_s + threeMonthsBack() + u" AND Status IN ("_s + status(3) + u", "_s + status(4) + u")"_s;
    else
        where = u"Status IN ("_s + status(3) + u", "_s + status(4) + u")"_s;
    // The same text serves the SELECT and the GROUP BY. Each selected column that is not summed
    // has to be grouped, so a column added here is covered in both places.
    const QString columns = u"BookingNumber, ClientCode, ItemPrice, GroupNumber, TariffToReservation, "
                            u"CostToReservation, ClientDescription, ReceiptTotal, ForfeitTotal, RefundTotal"_s;
    // The join repeats a booking for each of its cost lines, and the grouping folds them into one
    // row, so the price and the receipts are not counted several times. The LEFT JOIN keeps
    // bookings without additional costs; their sum is Null.
    const db::RecordsetPtr rs = readOnly(u"SELECT "_s + columns +
                                         u", SUM(InclCharge) AS InclCharge FROM Bookings LEFT JOIN "
                                         u"ReservationAdditionalCosts ON Bookings.BookingNumber = "
                                         u"ReservationAdditionalCosts.ReservationNum WHERE "_s +
                                         where + u" GROUP BY "_s + columns + u" ORDER BY BookingNumber"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const bool inGroup = rs->value(u"GroupNumber"_s).toInt32() != 0;
        const bool tariff = NzTyped(rs->value(u"TariffToReservation"_s), u"BOOLEAN"_s).toBool();
        const bool costsToBooking = NzTyped(rs->value(u"CostToReservation"_s), u"BOOLEAN"_s).toBool();
        const Currency price = amount(rs, u"ItemPrice"_s);
        const Currency costs = amount(rs, u"InclCharge"_s);
        // A group booking that carries neither its tariff nor its costs keeps a paid amount of
        // zero. Its charge is also zero below, so it is not listed whatever receipts it has.
        Currency paid;
        if (!inGroup || tariff || costsToBooking)
            paid = amount(rs, u"ReceiptTotal"_s) - amount(rs, u"ForfeitTotal"_s) - amount(rs, u"RefundTotal"_s);
        // A booking outside a group owes price and costs; one in a group owes just the parts
        // flagged as its own. With price 500, costs 80 and only CostToReservation set, the charge
        // is 80. Receipts of 100 less a refund of 20 also make 80, so that booking is left out.
        Currency charge;
        if (!inGroup)
            charge = price + costs;
        else
            charge = (tariff ? price : Currency()) + (costsToBooking ? costs : Currency());
        // The test is for inequality, so overpaid bookings are listed as well as underpaid ones.
        if (cents(charge) != cents(paid))
            list.addRow(stored(rs, u"BookingNumber"_s), {stored(rs, u"ClientCode"_s), stored(rs, u"ClientDescription"_s)});
    }
    rs->close();
}

// Lists the groups that still owe money. The query only narrows the candidates; the balance comes
// from a clsGroupReservation loaded for each of them, so the time this takes grows with the number
// of groups the time frame lets through.
void LoadDepartureGroupAccountList(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    list.caption = u"Select Customer Volume"_s;
    list.setFormWidth(9700);
    list.listHeight = 5600;
    list.fixedColumn(u"Customer Vol #"_s, 1300);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 4000);
    list.fixedColumn(u"Invoice Num"_s, 1200);
    // This status test is used for time frames other than 0. Frame 0 goes by the dates alone.
    const QString open = u"(Status = "_s + status(2) + u" OR Status = "_s + status(3) + u" OR Status = "_s + status(4) + u")"_s;
    QString where;
    if (filters.TimeFrame == 0)
        where = u"DateStart <= "_s + today() + u" AND DateEnd >= "_s + today();
    else if (filters.TimeFrame == 1)
        where = open + u" AND DateStart >= "_s + threeMonthsBack();
    else
        where = open;
    const db::RecordsetPtr rs = readOnly(u"SELECT Number, ClientCode, InvoiceNum, ClientDescription, Description FROM "
                                         u"Groups WHERE "_s +
                                         where + u" ORDER BY Number"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t number = rs->value(u"Number"_s).toInt32();
        Currency balance;
        {
            // A fresh object for each group means no totals carry over from the one before, and
            // the inner block ends its life as soon as the balance is known.
            clsGroupReservation group;
            group.LoadFromId(number);
            // Refunds and forfeits are added back because that part of the receipts no longer
            // counts towards the invoice. An invoice of 1000 with receipts of 1200, a refund of
            // 150 and a forfeit of 50 gives 0.
            balance = cents(group.GetInvoiceInclTotal() - group.GetReceiptTotal() + group.GetDepositRefundTotal() +
                            group.GetForfeitTotal());
        }
        // Only a positive balance is listed. A group that is settled or in credit is passed over,
        // unlike in LoadDepartureAccountList, where a credit also shows.
        if (balance <= Currency())
            continue;
        // The group's own description stands in when the customer description is blank after
        // trimming.
        const QString description = trimmed(rs, u"ClientDescription"_s);
        // The number is padded to six digits, so 42 appears as 000042.
        list.addRow(vbFormat(Variant(number), u"000000"_s),
                    {trimmed(rs, u"ClientCode"_s), description.isEmpty() ? trimmed(rs, u"Description"_s) : description,
                     trimmed(rs, u"InvoiceNum"_s)});
    }
    rs->close();
}

// Lists the bookings running today, with the status at entry 3, that can carry extra charges
// themselves. The dates and the status are settled in the query, the group rule in the loop.
void LoadPOSAccountList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::ReservationCaption);
    searchable(list, 8500);
    // The heading uses the first four letters of the configured word: a caption of "Booking" gives
    // "Book Num".
    list.fixedColumn(CaptionWord(&clsCaptions::ReservationCaption).left(4) + u" Num"_s, 1000);
    list.fixedColumn(CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 3000);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT BookingNumber, ItemCode, ClientCode, ClientDescription, GroupNumber, CostToReservation, "
        u"TariffToReservation FROM Bookings WHERE ArrivalDate <= "_s +
        today() + u" AND DepartureDate >= "_s + today() + u" AND Status = "_s + status(3) + u" ORDER BY BookingNumber"_s);
    for (; !rs->eof(); rs->moveNext()) {
        // A booking outside a group is kept. One inside a group is kept only when its costs are
        // charged to the booking, the same flag LoadDepartureAccountList uses to decide who bears
        // the costs.
        if (rs->value(u"GroupNumber"_s).toInt32() != 0 &&
            !NzTyped(rs->value(u"CostToReservation"_s), u"BOOLEAN"_s).toBool())
            continue;
        list.addRow(stored(rs, u"BookingNumber"_s),
                    {stored(rs, u"ItemCode"_s), stored(rs, u"ClientCode"_s), trimmed(rs, u"ClientDescription"_s)});
    }
    rs->close();
}

// Takes bookings by status alone, from table entries 3, 4 and 11, with no test of dates or
// balance. Because noSearch turns sorting off, the ORDER BY fixes the order shown.
void LoadReservationList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Account"_s;
    noSearch(list);
    list.fixedColumn(CaptionWord(&clsCaptions::ReservationCaption).left(3) + u" Num"_s, 1000);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 4000);
    const db::RecordsetPtr rs = readOnly(u"SELECT BookingNumber, ClientCode, ClientDescription FROM Bookings WHERE "
                                         u"Status IN ("_s +
                                         status(3) + u", "_s + status(4) + u", "_s + status(11) +
                                         u") ORDER BY BookingNumber"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"BookingNumber"_s), {stored(rs, u"ClientCode"_s), stored(rs, u"ClientDescription"_s)});
    rs->close();
}

// Lists the bookings of one group whose costs are not charged to the booking itself. The departing
// kind also admits the status at entry 4, and keeps only the lines of the contract's own customer.
void LoadGroupBookings(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    const bool departing = kind == u"GroupBookingsResDepart"_s;
    list.caption = departing ? u"Select Hire Number"_s : u"Select "_s + CaptionWord(&clsCaptions::ReservationCaption);
    searchable(list, 8500);
    list.fixedColumn(departing ? u"Hire #"_s : CaptionWord(&clsCaptions::ReservationCaption), 1500);
    list.fixedColumn(CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 4000);
    list.fixedColumn(u"Departure Date"_s, 1700);
    collReservations lines;
    const QString statuses = departing ? u"(Status = "_s + status(3) + u" OR Status = "_s + status(4) + u")"_s
                                       : u"Status = "_s + status(3);
    lines.Find(u"GroupNumber = "_s + SqlNumber(filters.GroupNumber) + u" AND "_s + statuses +
                   u" AND CostToReservation = False"_s,
               QString());
    QString contractCustomer;
    // The contract is loaded only for the departing kind, since its customer code is compared
    // nowhere else.
    if (departing) {
        clsGroupReservation contract;
        contract.LoadFromId(filters.GroupNumber);
        contractCustomer = contract.ClientCode();
    }
    for (const auto& line : lines) {
        // The codes are compared exactly, so a difference in case is enough to drop a line.
        if (departing && line->ClientCode() != contractCustomer)
            continue;
        list.addRow(QString::number(line->BookingNumber()), {line->ItemCode(), line->ClientCode(),
                                                             line->ClientDescription(),
                                                             shortDate(Variant(line->DepartureDate()))});
    }
}

// Lists the sub-hires not yet paid in full. The sub-hires come from the program's query and the
// supplier names from the accounting package, matched by supplier code.
void LoadUnpaidSubhires(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::SubhireCaption);
    searchable(list, 10000);
    const QString supplier = CaptionWord(&clsCaptions::SupplierCaption);
    list.fixedColumn(CaptionWord(&clsCaptions::SubhireAbbrv) + u" Number"_s, 1000);
    list.fixedColumn(supplier + u" Code"_s, 1500);
    list.fixedColumn(supplier + u" Description"_s, 3120);
    list.fixedColumn(u"Date Start"_s, 1200);
    list.fixedColumn(u"Date End"_s, 1200);
    const db::RecordsetPtr rs = readOnly(u"SELECT Number, SupplierCode, DateStart, DateEnd FROM Subhires WHERE "
                                         u"PaidInFull = False ORDER BY Number"_s);
    // The supplier list is opened once, before the loop, and searched again for each sub-hire. The
    // interface is chosen before OpenRS, which is where the query is run.
    PastelRecordset suppliers;
    suppliers.setPastelInterface(UsePastelInterface());
    suppliers.OpenRS(u"SELECT * FROM SupplierMaster"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"SupplierCode"_s);
        suppliers.Find(pastelFields().SuppCode() + u" = "_s + SqlString(code));
        QString name;
        // Being at the end after Find means there was no match. The sub-hire is still listed, with
        // an empty name, so a missing supplier does not hide an unpaid one.
        if (!suppliers.Eof()) {
            const Variant v = suppliers.GetFields(pastelFields().SuppDesc());
            name = v.isNull() ? QString() : v.toString();
        }
        list.addRow(stored(rs, u"Number"_s), {code, name, shortDate(rs->value(u"DateStart"_s)),
                                              shortDate(rs->value(u"DateEnd"_s))});
    }
    suppliers.CloseRS();
    rs->close();
}

// Lists contract items that have been invoiced. DISTINCT folds repeated bookings together: three
// invoiced bookings of one item and one of another under the same contract give two rows. The
// comparison with an empty InvoiceNum also drops bookings where it is Null.
void LoadUnpaidContracts(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    // This flag selects the column widths, the occupant columns, the query and the extra cells,
    // which have to agree. The property query also accepts the status at entry 8, and its LEFT
    // JOINs keep a booking whose customer has no default person.
    const bool property = BusinessType() == business::PropertyManagement;
    list.caption = u"Select Contract Item"_s;
    searchable(list, 8500);
    list.fixedColumn(CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s, property ? 1500 : 1000);
    list.fixedColumn(u"Contract"_s, 1000);
    list.fixedColumn(customerWord() + u" Code"_s, property ? 1500 : 1000);
    list.fixedColumn(customerWord() + u" Description"_s, 4000);
    if (property) {
        list.fixedColumn(u"Occupant Id Number"_s, 2000);
        list.fixedColumn(u"Occupant First Name"_s, 2000);
        list.fixedColumn(u"Occupant Last Name"_s, 2000);
    }
    list.fixedColumn(u"Payment Ref No"_s, 2000);
    // Customer codes and person ids are matched as values.
    const db::RecordsetPtr rs = readOnly(
        property ? u"SELECT DISTINCT Contracts.Id, Contracts.CustomerCode, Bookings.ItemCode, Persons.IdNumber, "
                   u"Persons.FirstName, Persons.LastName FROM (Contracts INNER JOIN Bookings ON Contracts.Id = "
                   u"Bookings.ContractId) LEFT JOIN (CustomerDetails LEFT JOIN Persons ON "
                   u"CustomerDetails.DefaultPersonId = Persons.Id) ON Bookings.ClientCode = CustomerDetails.CustCode "
                   u"WHERE Bookings.Status IN ("_s +
                       status(4) + u", "_s + status(8) + u") AND Bookings.InvoiceNum <> ''"_s
                 : u"SELECT DISTINCT Contracts.Id, Contracts.CustomerCode, Bookings.ItemCode FROM Contracts INNER JOIN "
                   u"Bookings ON Contracts.Id = Bookings.ContractId WHERE Bookings.Status = "_s +
                       status(4) + u" AND Bookings.InvoiceNum <> ''"_s);
    // Names and payment references are prepared once for the whole list rather than for each
    // contract.
    CustomerNames names;
    const QHash<QString, QString> references = PaymentReferences();
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = trimmed(rs, u"CustomerCode"_s);
        // The item code is the row's own text, so these cells start at the second column. Their
        // order has to follow the columns declared above, with the occupant cells before the
        // payment reference.
        QStringList cells{stored(rs, u"Id"_s), code, names.find(code).value_or(customerWord() + u" Not Found"_s)};
        if (property)
            cells << trimmed(rs, u"IdNumber"_s) << trimmed(rs, u"FirstName"_s) << trimmed(rs, u"LastName"_s);
        // The code is case-folded for the lookup, so the keys from PaymentReferences() must be
        // folded too. A customer without an entry gets an empty cell.
        cells << references.value(code.toCaseFolded());
        list.addRow(trimmed(rs, u"ItemCode"_s), cells);
    }
    rs->close();
}

// The inner join with Arrears is the whole test: one arrears entry on one booking is enough, and
// no amount is looked at. Bookings with a Null or zero ContractId are dropped. The customer code
// is the booking's, so a contract whose bookings name two customers gives two rows.
void LoadArrearsContracts(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Contract Item"_s;
    searchable(list, 8000);
    list.fixedColumn(u"Contract Id"_s, 1500);
    list.fixedColumn(customerWord() + u" Code"_s, 1500);
    list.fixedColumn(customerWord() + u" Description"_s, 3000);
    CustomerNames names;
    const db::RecordsetPtr rs = readOnly(u"SELECT DISTINCT Bookings.ClientCode, Bookings.ContractId FROM Bookings "
                                         u"INNER JOIN Arrears ON Bookings.BookingNumber = Arrears.ResNum WHERE "
                                         u"Bookings.ContractId IS NOT NULL AND Bookings.ContractId <> 0 AND "
                                         u"Bookings.Status = "_s +
                                         status(4));
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"ClientCode"_s);
        list.addRow(stored(rs, u"ContractId"_s),
                    {code, names.find(code).value_or(customerWord() + u" Not Found"_s)});
    }
    rs->close();
}

} // namespace qb::picklist
