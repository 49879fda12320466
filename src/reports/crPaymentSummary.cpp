/*
 * Builds the payment summaries for landlords, municipalities and maintenance in one recordset of
 * six text columns. SupplierType picks the query, the meaning of Field1 to Field4 and the
 * headings; the keys are item codes or supplier codes. For each key BuildByKey runs a query and
 * passes its records to a row writer, which adds the rows and then a closing row. The writers
 * share m_summary, the recordset being filled, and m_totals, the column totals of the current key,
 * so the fields must be created before any key is built. Amounts are written as formatted text,
 * and the totals are kept beside them.
 */
#include "reports/crPaymentSummary.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "statements/collSuppliers.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The widths the layout was designed for; a longer value is kept whole rather than refused.
constexpr const char* kFields[] = {"Item", "Supplier", "Field1", "Field2", "Field3", "Field4"};

// Takes the getter as a member pointer, so the test for missing captions stands in one place;
// without captions the word is empty.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString text(db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? QString() : v.toString();
}

// A null number becomes 0, which is what LoadFromId then receives for a booking without a subhire
// number.
std::int32_t number(db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? 0 : v.toInt32();
}

// SUM over no records still returns one record, holding null, so null has to count as zero here.
Currency sum(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant() : rs->field(0).value();
    rs->close();
    return v.isNull() ? Currency() : v.toCurrency();
}

// A line without a rate counts as not municipal.
bool municipal(const clsAddCost& line) { return line.Rate() && line.Rate()->MunicipalItem(); }

// For 1 to 31 March the condition is from 1 March on and before 1 April, so a time of 17:00 on 31
// March is still inside. A comparison with <= on 31 March would lose it.
QString periodCondition(const QString& column, const DateTime& from, const DateTime& to)
{
    // The last day is taken whole.
    return column + u" >= #"_s + DateToText(from, false) + u"# AND "_s + column + u" < #"_s +
           DateToText(DateTime::fromDate(to.date().addDays(1)), false) + u"#"_s;
}

QString dayText(const Variant& date) { return date.isNull() ? QString() : vbFormat(date, u"dd/mm/yyyy"_s); }

} // namespace

crPaymentSummary::crPaymentSummary()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crPaymentSummary.json"_s))
{
}

QStringList crPaymentSummary::FieldNames()
{
    QStringList names;
    for (const char* f : kFields)
        names << QString::fromLatin1(f);
    return names;
}

void crPaymentSummary::GetItems(const QStringList& itemCodes) { BuildReport(&itemCodes, nullptr); }

void crPaymentSummary::GetSuppliers(const collSuppliers& suppliers) { BuildReport(nullptr, &suppliers); }

// Exactly one of the two pointers is set by the callers above. An unknown SupplierType builds no
// rows, but the layout still gets an empty recordset and the general headings.
void crPaymentSummary::BuildReport(const QStringList* items, const collSuppliers* suppliers)
{
    CreateSummaryFields();
    if (SupplierType >= 0 && SupplierType <= 2) {
        // The keys are built in the order given, each with its own closing row, so a code given
        // twice appears twice.
        if (items)
            for (const QString& code : *items)
                BuildByKey(code, true);
        else if (suppliers)
            for (std::int32_t i = 1; i <= suppliers->Count(); ++i)
                if (const auto s = suppliers->Item(Variant(i)))
                    BuildByKey(s->Id(), false);
    }
    SetReportHeadings();
    // An empty recordset has no first record to move to.
    if (m_summary->recordCount() > 0)
        m_summary->moveFirst();
    Database().SetDataSource(m_summary);
    // The layout now holds the recordset; the next report creates a new one.
    m_summary.reset();
}

void crPaymentSummary::CreateSummaryFields()
{
    m_summary = std::make_shared<db::Recordset>();
    for (const char* f : kFields)
        m_summary->appendField(QString::fromLatin1(f), db::DataType::VarChar);
    m_summary->open();
}

// With byItem the key is an item code and the rows are ordered by the other party; otherwise it is
// a landlord, municipality or service provider and the rows are ordered by item. The period is
// tested on the invoice date for maintenance and on the departure date for the other two.
void crPaymentSummary::BuildByKey(const QString& key, bool byItem)
{
    // Codes are compared with "=": a code holding "%" or "_" matches only itself.
    const QString period = periodCondition(SupplierType == 2 ? u"InvDate"_s : u"DepartureDate"_s, dateFrom, dateTo);
    QString sql;
    switch (SupplierType) {
    case 0:
        sql = u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Item.Description, Bookings.SubhireNum, Item.SupplierCode "_s
              u"FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s +
              period + u" AND Bookings.Invoiced = True AND "_s +
              (byItem ? u"Bookings.ItemCode = "_s + SqlString(key) + u" ORDER BY Item.SupplierCode"_s
                      : u"Item.SupplierCode = "_s + SqlString(key) + u" ORDER BY Bookings.ItemCode"_s);
        break;
    // The inner join drops items without a property record. By item, an empty municipality has to
    // be excluded as well; by municipality, the key already narrows the rows.
    case 1:
        sql = u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Item.Description, Bookings.SubhireNum, "_s
              u"ItemDetailsProperty.Municipality FROM (Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code) "_s
              u"INNER JOIN ItemDetailsProperty ON Item.Code = ItemDetailsProperty.Code WHERE "_s +
              period + u" AND Bookings.Invoiced = True AND "_s +
              (byItem ? u"Bookings.ItemCode = "_s + SqlString(key) +
                            u" AND ItemDetailsProperty.Municipality <> '' ORDER BY Item.SupplierCode"_s
                      : u"ItemDetailsProperty.Municipality = "_s + SqlString(key) + u" ORDER BY Bookings.ItemCode"_s);
        break;
    // BuildReport lets just 0 to 2 through, so this is type 2. NOT LIKE '' also drops work orders
    // whose invoice number is null.
    default:
        sql = u"SELECT WorkOrderHeader.Number, WorkOrderHeader.ItemID, Item.Description, WorkOrderHeader.SupplierID, "_s
              u"WorkOrderHeader.InvNum, WorkOrderHeader.InvDate, WorkOrderHeader.PNNum FROM WorkOrderHeader INNER JOIN "_s
              u"Item ON WorkOrderHeader.ItemID = Item.Code WHERE "_s +
              period + u" AND WorkOrderHeader.InvNum NOT LIKE '' AND "_s +
              (byItem ? u"WorkOrderHeader.ItemID = "_s + SqlString(key) + u" ORDER BY WorkOrderHeader.SupplierID"_s
                      : u"WorkOrderHeader.SupplierID = "_s + SqlString(key) + u" ORDER BY WorkOrderHeader.ItemID"_s);
        break;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A key without records gets no closing row. The totals are cleared per key, so a closing row
    // covers its own key and not the ones before it.
    if (!rs->eof()) {
        for (Currency& t : m_totals)
            t = Currency();
        switch (SupplierType) {
        case 0: WriteLandlordRows(*rs); break;
        case 1: WriteMunicipalityRows(*rs); break;
        default: WriteMaintenanceRows(*rs); break;
        }
    }
    rs->close();
}

void crPaymentSummary::setText(const char* field, const QString& value) { m_summary->setValue(QString::fromLatin1(field), value); }

// Total is an index into m_totals, or -1 for an amount that must not be added up. Rounding comes
// before adding: two amounts of 10.005 show as 10.01 each and total 20.02, where the unrounded sum
// would give 20.01.
void crPaymentSummary::setAmount(const char* field, Currency amount, int total)
{
    // The total adds what the row shows, so that a column adds up on paper.
    const Currency shown = amount.roundedAwayFromZero(2);
    setText(field, vbFormat(Variant(shown), u"Currency"_s));
    if (total >= 0)
        m_totals[total] += shown;
}

// The flags leave out columns that hold no amounts: in the maintenance summary Field1 and Field2
// are the invoice number and date. Item, Supplier and Field4 stay unset. The -1 keeps the totals
// from being added to themselves.
void crPaymentSummary::WriteClosingRow(bool field1, bool field2)
{
    m_summary->addNew();
    if (field1)
        setAmount("Field1", m_totals[0], -1);
    if (field2)
        setAmount("Field2", m_totals[1], -1);
    setAmount("Field3", m_totals[2], -1);
    m_summary->update();
}

Currency crPaymentSummary::BookingReceipts(std::int32_t bookingNumber)
{
    return sum(u"SELECT SUM(Amount) FROM BookingReceiptMatch WHERE ResNum = "_s + SqlNumber(bookingNumber));
}

// Adds the additional cost lines to the item price and the hour total. Municipal lines are left
// out; BookingMunicipalCharges adds those up for the municipality summary.
Currency crPaymentSummary::BookingRent(clsReservation& booking)
{
    Currency rent = booking.ItemPrice() + booking.HourTotalAmount();
    for (const auto& line : booking.AddCosts())
        if (line->Amount() != Currency() && !municipal(*line))
            rent += line->Amount();
    return rent;
}

// The sign of a subhire line decides its side: positive amounts count here, negative ones in
// LandlordDeductions, and zero in neither. Unlike in BookingRent, municipal lines are included.
Currency crPaymentSummary::LandlordAdditions(const clsSubhire& subhire)
{
    Currency total;
    for (const auto& line : subhire.AddCosts())
        if (line->Amount() > Currency())
            total += line->Amount() + line->Tax();
    return total;
}

// Returns a positive figure for the caller to subtract: a line of -100 with tax of -15 adds 115.
// Maintenance costs booked on the subhire are added when their damage record exists, because of
// the inner join.
Currency crPaymentSummary::LandlordDeductions(const clsSubhire& subhire)
{
    Currency total;
    for (const auto& line : subhire.AddCosts())
        if (line->Amount() < Currency())
            total -= line->Amount() + line->Tax();
    return total + sum(u"SELECT SUM(MaintenanceCosts.Amount) FROM MaintenanceCosts INNER JOIN Damages ON "_s
                       u"MaintenanceCosts.DamageID = Damages.Number WHERE MaintenanceCosts.SubhireNum = "_s +
                       SqlNumber(subhire.Number()));
}

// CalculateMarginCommission hands back its result through the last two arguments; the commission
// used here includes the tax.
Currency crPaymentSummary::BookingCommission(clsReservation& booking, const clsSubhire& subhire)
{
    Currency excl;
    Currency tax;
    CalculateMarginCommission(booking, subhire, excl, tax);
    return excl + tax;
}

// Negative municipal lines reduce the sum, since the sign is not tested here as it is for the
// subhire lines.
Currency crPaymentSummary::BookingMunicipalCharges(clsReservation& booking)
{
    Currency total;
    for (const auto& line : booking.AddCosts())
        if (municipal(*line))
            total += line->Amount();
    return total;
}

Currency crPaymentSummary::MunicipalToLandlord(const clsSubhire& subhire)
{
    Currency total;
    for (const auto& line : subhire.AddCosts())
        if (municipal(*line) && line->Amount() > Currency())
            total += line->Amount();
    return total;
}

// Turns the negative lines into a positive figure, so a line of -80 counts as 80;
// MunicipalToLandlord takes the positive ones.
Currency crPaymentSummary::MunicipalFromLandlord(const clsSubhire& subhire)
{
    Currency total;
    for (const auto& line : subhire.AddCosts())
        if (municipal(*line) && line->Amount() < Currency())
            total -= line->Amount();
    return total;
}

Currency crPaymentSummary::WorkOrderTotal(std::int32_t workOrderNumber)
{
    return sum(u"SELECT SUM(Cost) FROM WorkOrderLines WHERE WorkOrderCode = "_s + SqlNumber(workOrderNumber));
}

// Field1 is what the customer was charged, Field2 what goes to the landlord, Field3 what comes
// from the landlord and Field4 the remainder for the municipality.
void crPaymentSummary::WriteMunicipalityRows(db::Recordset& rows)
{
    for (; !rows.eof(); rows.moveNext()) {
        clsReservation booking;
        booking.LoadFromId(number(rows, u"BookingNumber"_s));
        clsSubhire subhire;
        subhire.LoadFromId(number(rows, u"SubhireNum"_s));
        const QString municipality = text(rows, u"Municipality"_s);
        // The three amounts are rounded before Field4 is worked out, so that the printed row
        // agrees with itself: 500.00 charged, 120.00 to and 80.00 from the landlord leave 500 + 80
        // - 120 = 460.00.
        const Currency a = BookingMunicipalCharges(booking).roundedAwayFromZero(2);
        const Currency b = MunicipalToLandlord(subhire).roundedAwayFromZero(2);
        const Currency c = MunicipalFromLandlord(subhire).roundedAwayFromZero(2);
        m_summary->addNew();
        setText("Item", text(rows, u"ItemCode"_s) + u" - "_s + text(rows, u"Description"_s).trimmed());
        setText("Supplier", municipality + u" - "_s + GetSupplierDescription(municipality));
        setAmount("Field1", a, 0);
        setAmount("Field2", b, 1);
        setAmount("Field3", c, 2);
        setAmount("Field4", a + c - b, -1);
        m_summary->update();
    }
    WriteClosingRow(true, true);
}

// Each booking starts a record here that WriteSupplierPayments completes, so nothing may call
// update in between.
void crPaymentSummary::WriteLandlordRows(db::Recordset& rows)
{
    for (; !rows.eof(); rows.moveNext()) {
        clsReservation booking;
        booking.LoadFromId(number(rows, u"BookingNumber"_s));
        clsSubhire subhire;
        subhire.LoadFromId(number(rows, u"SubhireNum"_s));
        const QString landlord = text(rows, u"SupplierCode"_s);
        m_summary->addNew();
        setText("Item", text(rows, u"ItemCode"_s) + u" - "_s + text(rows, u"Description"_s).trimmed());
        setText("Supplier", landlord + u" - "_s + GetSupplierDescription(landlord));
        setAmount("Field1", BookingReceipts(booking.BookingNumber()), 0);
        // The amount due is rent plus additions less deductions and commission: 1000 + 100 - 115 -
        // 150 gives 835. The deductions are already positive, hence the minus sign.
        setAmount("Field2",
                  BookingRent(booking) + LandlordAdditions(subhire) - LandlordDeductions(subhire) -
                      BookingCommission(booking, subhire),
                  1);
        WriteSupplierPayments(subhire.Number());
    }
    WriteClosingRow(true, true);
}

// Expects an open record with the booking's columns filled. The first payment goes into that
// record, and each further one gets a record with just Field3 and Field4, so income and amount due
// are not repeated. Payments of 300 and 200 give two records and add 500 to the third total.
void crPaymentSummary::WriteSupplierPayments(std::int32_t subhireNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Amount, PaymentDate FROM SupplierPayments WHERE SubhireNum = "_s + SqlNumber(subhireNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without payments the open record still has to be stored; it shows a zero payment and no
    // date. The loop below then does not run.
    if (rs->eof()) {
        setAmount("Field3", Currency(), -1);
        m_summary->update();
    }
    for (bool first = true; !rs->eof(); rs->moveNext(), first = false) {
        if (!first)
            m_summary->addNew();
        const Variant amount = rs->value(u"Amount"_s);
        setAmount("Field3", amount.isNull() ? Currency() : amount.toCurrency(), 2);
        setText("Field4", dayText(rs->value(u"PaymentDate"_s)));
        m_summary->update();
    }
    rs->close();
}

// Here just Field3, the sum of the work order's lines, is an amount; the other columns are plain
// text, which is why the closing row shows the third total alone.
void crPaymentSummary::WriteMaintenanceRows(db::Recordset& rows)
{
    for (; !rows.eof(); rows.moveNext()) {
        const QString provider = text(rows, u"SupplierID"_s);
        m_summary->addNew();
        setText("Item", text(rows, u"ItemID"_s) + u" - "_s + text(rows, u"Description"_s).trimmed());
        setText("Supplier", provider + u" - "_s + GetSupplierDescription(provider));
        setText("Field1", text(rows, u"InvNum"_s));
        setText("Field2", dayText(rows.value(u"InvDate"_s)));
        setAmount("Field3", WorkOrderTotal(number(rows, u"Number"_s)), 2);
        setText("Field4", text(rows, u"PNNum"_s));
        m_summary->update();
    }
    WriteClosingRow(false, false);
}

void crPaymentSummary::SetReportHeadings()
{
    static const char* const headings[] = {"LANDLORD PAYMENT SUMMARY", "MUNICIPALITY PAYMENT SUMMARY",
                                           "MAINTENANCE PAYMENT SUMMARY"};
    // Guards the two arrays indexed by SupplierType below. For an unknown type the main heading
    // and the column captions stay as the layout has them.
    const bool known = SupplierType >= 0 && SupplierType <= 2;
    if (known)
        object(u"txtMainHeading"_s).SetText(QString::fromLatin1(headings[SupplierType]));
    const auto shortDate = [](const DateTime& d) { return vbFormat(Variant(d), u"Short Date"_s); };
    object(u"txtTimeFrame"_s).SetText(u"Report for the period from "_s + shortDate(dateFrom) + u" to "_s + shortDate(dateTo));
    object(u"txtTimeCreated"_s).SetText(u"Date Report Created "_s + shortDate(DateTime::fromDate(clock::today())));
    object(u"txtItem"_s).SetText(word(&clsCaptions::ItemCaption));
    if (!known)
        return;
    const QString customer = word(&clsCaptions::CustomerCaption);
    const QString supplier = word(&clsCaptions::SupplierCaption);
    // One line per SupplierType, in the order of the object names below. The captions must match
    // what the row writers put into Supplier and Field1 to Field4, so a column changed there has
    // to be changed here too.
    const QString columns[3][5] = {
        {supplier, customer + u" Income"_s, u"Amount Due"_s, u"Payment Made"_s, u"Payment Date"_s},
        {u"Municipaity"_s, u"From "_s + customer, u"To "_s + supplier, u"From "_s + supplier, u"Municipality"_s},
        {u"Service Provider"_s, u"Invoice Num"_s, u"Invoice Date"_s, u"WO Total"_s, u"PN Num"_s},
    };
    static const char* const names[] = {"txtSupplier", "txtField1", "txtField2", "txtField3", "txtField4"};
    for (int i = 0; i < 5; ++i)
        object(QString::fromLatin1(names[i])).SetText(columns[SupplierType][i]);
}

} // namespace qb
