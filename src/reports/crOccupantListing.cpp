/*
 * Lists persons with their tags, either under bookings or under customers. Both fillings set the
 * texts, create an empty recordset with CreateOccupantRecordset, call addPersons once per booking
 * or customer, and end with finish, which hands the records to the layout or reports that there
 * are none. They share m_rs, which exists just between creation and finish, and m_count, from
 * which the ParentId values come. The database conditions, the dates and the chosen items or
 * customers come from the public properties, so these must be set first.
 */
#include "reports/crOccupantListing.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/collCustomers.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString nzText(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

// A null date becomes empty text, so the column stays blank.
QString shortDate(const Variant& v) { return v.isNull() ? QString() : vbFormat(v, u"Short Date"_s); }

} // namespace

crOccupantListing::crOccupantListing()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crOccupantListing.json"_s))
{
}

// The comparison is exact, including upper and lower case. An empty list matches nothing, so
// GenerateReport without Items finds no rows.
bool crOccupantListing::IsInCollection(const QString& text, const QStringList& values)
{
    for (const QString& v : values)
        if (v == text)
            return true;
    return false;
}

void crOccupantListing::CreateOccupantRecordset()
{
    // Text fields carry no width: a value longer than the layout's column is kept whole.
    m_rs = std::make_shared<db::Recordset>();
    m_rs->appendField(u"ParentId"_s, db::DataType::Integer);
    m_rs->appendField(u"Item"_s, db::DataType::VarChar);
    m_rs->appendField(u"Customer"_s, db::DataType::VarChar);
    m_rs->appendField(u"BookingNum"_s, db::DataType::Integer);
    for (const QString& name : {u"ArrivalDate"_s, u"DepartureDate"_s, u"IDNumber"_s, u"FirstName"_s, u"LastName"_s,
                                u"TagNumber"_s, u"Default"_s})
        m_rs->appendField(name, db::DataType::VarChar);
    m_rs->open();
    // Each filling numbers its ParentId values afresh; both raise the counter before using it, so
    // the first is 1.
    m_count = 0;
}

void crOccupantListing::setCommonTexts()
{
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
}

// The filter is appended to the WHERE clause as it stands, so it must be empty or begin with " AND
// ". The callback runs between addNew and update and may therefore set fields of the current
// record. It is not called for a customer without matching persons, so such a customer uses up no
// ParentId.
void crOccupantListing::addPersons(const QString& customerCode, const QString& filter,
                                   const std::function<void()>& fillRecord)
{
    // Codes are compared with "=": a code holding "%" or "_" matches only itself.
    QString defaultPerson;
    // Keeps a null default apart from an empty one; with a null default no person is marked.
    bool hasDefault = false;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT DefaultPersonId FROM CustomerDetails WHERE CustCode = "_s + SqlString(customerCode),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            const Variant v = rs->value(u"DefaultPersonId"_s);
            hasDefault = !v.isNull();
            defaultPerson = hasDefault ? v.toString().trimmed() : QString();
        }
        rs->close();
    }
    // The left join keeps persons without a tag, whose TagNum is then null. A person with two tags
    // comes back twice and gives two records.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Persons.ID AS PersonKey, Persons.IdNumber, Persons.FirstName, Persons.LastName, "_s
        u"TagAllocationOccupant.TagNum FROM Persons LEFT JOIN TagAllocationOccupant ON "_s
        u"Persons.ID = TagAllocationOccupant.PersonId WHERE CustCode = "_s +
            SqlString(customerCode) + filter + u" ORDER BY CustCode, Persons.ID, TagAllocationOccupant.TagNum"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        m_rs->addNew();
        fillRecord();
        m_rs->setValue(u"IDNumber"_s, nzText(rs->value(u"IdNumber"_s)));
        m_rs->setValue(u"FirstName"_s, nzText(rs->value(u"FirstName"_s)));
        m_rs->setValue(u"LastName"_s, nzText(rs->value(u"LastName"_s)));
        m_rs->setValue(u"TagNumber"_s, nzText(rs->value(u"TagNum"_s)));
        // The key is compared as text, regardless of case, with the trimmed default person of the
        // customer.
        const QString person = nzText(rs->value(u"PersonKey"_s));
        m_rs->setValue(u"Default"_s, hasDefault && person.compare(defaultPerson, Qt::CaseInsensitive) == 0 ? u"True"_s
                                                                                                            : QString());
        m_rs->update();
    }
    rs->close();
}

// An empty filling leaves the data source as it was, so callers must go by DisplayReport.
// Otherwise the layout takes over the recordset, placed on its first record. Either way m_rs is
// released, and the next filling has to create its own.
void crOccupantListing::finish()
{
    m_display = m_rs->recordCount() > 0;
    if (!m_display) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
    } else {
        m_rs->moveFirst();
        Database().SetDataSource(m_rs);
    }
    m_rs.reset();
}

// A booking counts when it overlaps the period. For 10 to 20 March the conditions are arrival
// before 21 March and departure from 10 March on, so a booking from 5 to 10 March is in, and so is
// one arriving on 20 March at 15:00. Bookings with one of the first two codes of the status table
// are left out, which makes the order of that table matter here.
void crOccupantListing::GenerateReport()
{
    object(u"txtHeading"_s).SetText(HeadingText);
    setCommonTexts();
    const QString order = SortId == 0 ? u" ORDER BY ItemCode ASC, BookingNumber"_s : u" ORDER BY ClientCode ASC, BookingNumber"_s;
    CreateOccupantRecordset();
    // The last day is taken whole.
    const db::RecordsetPtr bookings = OpenCompanyRecordset(
        u"SELECT BookingNumber, ItemCode, ArrivalDate, DepartureDate, ClientCode, ClientDescription, Description "_s
        u"FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE ArrivalDate < #"_s +
            DateToText(DateTime::fromDate(dateTo.date().addDays(1)), false) + u"# AND DepartureDate >= #"_s +
            DateToText(DateTime::fromDate(dateFrom.date()), false) + u"# AND Status NOT IN("_s +
            SqlString(StatusTable()[0].Code) + u", "_s + SqlString(StatusTable()[1].Code) + u")"_s + order,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !bookings->eof(); bookings->moveNext()) {
        const QString itemCode = nzText(bookings->value(u"ItemCode"_s));
        // The chosen items are applied here and not in the SQL, so the query reads the bookings of
        // all items in the period.
        if (!IsInCollection(itemCode, Items))
            continue;
        const QString client = nzText(bookings->value(u"ClientCode"_s));
        const QString item = itemCode + u" - "_s + nzText(bookings->value(u"Description"_s));
        const QString customer = client + u" - "_s + nzText(bookings->value(u"ClientDescription"_s));
        const Variant number = bookings->value(u"BookingNumber"_s);
        const QString arrival = shortDate(bookings->value(u"ArrivalDate"_s));
        const QString departure = shortDate(bookings->value(u"DepartureDate"_s));
        // Every record gets its own ParentId: a booking with two persons takes 1 and 2, and the
        // next booking starts at 3. A customer with two bookings has its persons listed under
        // both.
        addPersons(client, QString(), [&] {
            m_rs->setValue(u"ParentId"_s, Variant(++m_count));
            m_rs->setValue(u"Item"_s, item);
            m_rs->setValue(u"Customer"_s, customer);
            m_rs->setValue(u"BookingNum"_s, number);
            m_rs->setValue(u"ArrivalDate"_s, arrival);
            m_rs->setValue(u"DepartureDate"_s, departure);
        });
    }
    bookings->close();
    finish();
}

// Hides the period and four texts of the detail section and moves the remaining ones up. The
// positions are absolute, so a second call changes nothing more.
void crOccupantListing::AdjustListingLayout()
{
    section(1).object(u"txtPeriod"_s).visible = false;
    report::Section& detail = section(3);
    for (const QString& name : {u"Text4"_s, u"Text5"_s, u"Text1"_s, u"Text3"_s})
        detail.object(name).visible = false;
    for (const QString& name : {u"Text6"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s})
        detail.object(name).top = 630;
    report::ReportObject& box = detail.object(u"Box2"_s);
    box.top = 600;
    // Uses the top set just above: 900 - 600 gives a height of 300 and keeps the lower edge at
    // 900.
    box.height = 900 - box.top;
    for (const QString& name : {u"Line2"_s, u"Line6"_s})
        detail.object(name).top = 950;
    detail.height = 950;
}

void crOccupantListing::GenerateListingReport()
{
    AdjustListingLayout();
    setCommonTexts();
    QString filter;
    // Types 0 to 2 replace the caller's HeadingText. Any other value keeps it and applies no
    // filter, so all persons are listed.
    switch (FilterId) {
    case 0: HeadingText = u"OCCUPANT LISTING"_s; break;
    case 1:
        filter = u" AND TagNum NOT LIKE ''"_s;
        HeadingText = u"OCCUPANTS WITH TAG NUMBERS"_s;
        break;
    case 2:
        // A person without a tag has a null TagNum from the left join, and LIKE does not match
        // null, hence the second test. In case 1 the same rule drops those persons without a
        // further test.
        filter = u" AND (TagNum LIKE '' OR TagNum IS NULL)"_s;
        HeadingText = u"OCCUPANTS WITHOUT TAG NUMBERS"_s;
        break;
    default: break;
    }
    object(u"txtHeading"_s).SetText(HeadingText);
    CreateOccupantRecordset();
    QString last;
    // Without a collection the loop does not run, and finish tells that nothing was found.
    const std::int32_t count = Customers ? Customers->Count() : 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto customer = Customers->Item(Variant(i));
        if (!customer)
            continue;
        const QString code = customer->Id();
        const QString name = code + u" - "_s + customer->Description();
        addPersons(code, filter, [&] {
            // The ParentId is raised once per customer, at its first person. Customers with three,
            // no and two persons give 1, 1, 1, 2, 2. The booking fields are not set in this
            // listing.
            if (code != last) {
                ++m_count;
                last = code;
            }
            m_rs->setValue(u"ParentId"_s, Variant(m_count));
            m_rs->setValue(u"Customer"_s, name);
        });
    }
    finish();
}

} // namespace qb
