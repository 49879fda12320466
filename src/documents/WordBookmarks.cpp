/*
 * Maps the bookmark names of Word templates to the text that replaces them. A table pairs each
 * name with a function that reads its value from a WordBookmarkSources, from the company
 * parameters or from the current user. The table is built once, on first use, and WordBookmarkText
 * finds a name in it through a hash index and runs its function. Values are read at that moment,
 * so nothing from one document is kept for the next.
 */
#include "documents/WordBookmarks.h"

#include "accounting/clsSupplier.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsBankExport.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Two decimals and no thousands separator, so 1234.5 becomes 1234.50.
QString money(Currency value)
{
    return vbFormat(Variant(value), u"0.00"_s);
}

// A date-time as VB's conversion to text writes it: a value on day zero is its time alone.
QString dateText(const DateTime& value)
{
    // The times of arrival and departure go through here too. Midnight on day zero also comes out
    // as a time, not as a date.
    if (value.date() == DateTime::epoch())
        return vbFormat(Variant(value), u"Long Time"_s);
    return Variant(value).toString();
}

QString number(std::int32_t value)
{
    return QString::number(value);
}

// Follows the pointer unchecked, so the parameters must be loaded before a company bookmark is
// read. Building the table does not call this, as it is used only inside the stored functions.
clsParameters& company()
{
    return *Parameters();
}

// Builds the name list without reading any value. Names have to be in capitals, because the lookup
// turns the requested name into capitals before searching.
std::vector<std::pair<QString, BookmarkValue>> buildTable()
{
    using S = WordBookmarkSources;
    std::vector<std::pair<QString, BookmarkValue>> t;
    const auto add = [&](const QString& name, BookmarkValue value) { t.emplace_back(name, std::move(value)); };
    // For names a template may use but that have no value here. They yield empty text, whereas a
    // name missing from the table is reported as unknown.
    const auto empty = [](S&) { return QString(); };
    // A family of five lines: NAME1 to NAME5 for line 0 to 4.
    const auto lines = [&](const QString& name, const std::function<QString(S&, std::int16_t)>& line) {
        // The function and the index are captured by copy, since the stored entry outlives both
        // this call and the loop.
        for (std::int16_t i = 0; i < 5; ++i)
            add(name + QString::number(i + 1), [line, i](S& s) { return line(s, i); });
    };

    // The source objects are followed without a check here and in most entries below, so the
    // caller must supply the ones its bookmarks use.
    add(u"CUSTOMERCODE"_s, [](S& s) { return s.customer->Number(); });
    add(u"CUSTOMERDESCRIPTION"_s, [](S& s) { return s.customer->Description(); });
    lines(u"CUSTOMERADDRESS"_s, [](S& s, std::int16_t i) { return s.customer->Address(i); });
    add(u"CUSTOMERTELEPHONE"_s, [](S& s) { return s.customer->Telephone(); });
    add(u"CUSTOMERCELLPHONE"_s, [](S& s) { return s.customer->CellPhone(); });
    add(u"CUSTOMERFAX"_s, [](S& s) { return s.customer->Fax(); });
    add(u"CUSTOMEREMAIL"_s, [](S& s) { return s.customer->email(); });
    // A second name for the same value, so templates can use either.
    add(u"CUSTOMEREMAILADDRESS"_s, [](S& s) { return s.customer->email(); });
    add(u"CUSTOMERTAXNUMBER"_s, [](S& s) { return s.customer->TaxRefNum(); });
    lines(u"CUSTOMERUSERDEFINED"_s, [](S& s, std::int16_t i) { return s.customer->UserDefined(i); });
    // The account name and number come from the bank source and not from the customer.
    add(u"CUSTOMERACCOUNTNAME"_s, [](S& s) { return s.bank->AccountName(); });
    add(u"CUSTOMERACCOUNTNUMBER"_s, [](S& s) { return s.bank->AccountNumber(); });
    for (const QString& name : {u"CUSTOMERBANK"_s, u"CUSTOMERBANKCODE"_s, u"PERSONID"_s, u"PERSONFIRSTNAME"_s,
                                u"PERSONLASTNAME"_s, u"PERSONEMPLOYERNAME"_s, u"PERSONEMPLOYERTEL"_s})
        add(name, empty);

    add(u"ITEMCODE"_s, [](S& s) { return s.item->Code(); });
    add(u"ITEMDESCRIPTION"_s, [](S& s) { return s.item->Description(); });
    // The vehicle details hold no plot number.
    add(u"ITEMERFNUMBER"_s, empty);

    add(u"COMPANYNAME"_s, [](S&) { return company().CompanyName(); });
    add(u"COMPANYTAXNUMBER"_s, [](S&) { return company().TaxNumber(); });
    add(u"COMPANYTELEPHONE"_s, [](S&) { return company().BranchTel(); });
    add(u"COMPANYFAX"_s, [](S&) { return company().BranchFax(); });
    add(u"COMPANYEMAIL"_s, [](S&) { return company().BranchEmail(); });
    add(u"COMPANYWEBSITE"_s, [](S&) { return company().Website(); });
    add(u"COMPANYREGISTRATIONNUMBER"_s, [](S&) { return company().RegistrationNumber(); });
    lines(u"COMPANYADDRESS"_s, [](S&, std::int16_t i) { return company().BranchAddress(i); });
    // With no current user the three user names give empty text.
    add(u"USERDESCRIPTION"_s, [](S&) { return CurrentUser() ? CurrentUser()->UserName() : QString(); });
    add(u"USERFIRSTNAME"_s, [](S&) { return CurrentUser() ? CurrentUser()->FirstName() : QString(); });
    add(u"USERLASTNAME"_s, [](S&) { return CurrentUser() ? CurrentUser()->LastName() : QString(); });
    // The address comes from a function that may be unset, and it is called only when this
    // bookmark is asked for.
    add(u"WORKSTATIONEMAIL"_s, [](S& s) { return s.workstationEmail ? s.workstationEmail() : QString(); });
    add(u"SYSTEMDATE"_s, [](S&) { return dateText(DateTime::fromDate(clock::today())); });

    // The contract and subhire numbers come from the booking, while the contract dates and amounts
    // are fields of the sources themselves.
    add(u"CONTRACTNUMBER"_s, [](S& s) { return number(s.booking->ContractID()); });
    add(u"CONTRACTDATESTART"_s, [](S& s) { return dateText(s.contractStart); });
    add(u"CONTRACTDATEEND"_s, [](S& s) { return dateText(s.contractEnd); });
    add(u"CONTRACTINITIALRENTALAMOUNT"_s, [](S& s) { return money(s.contractInitialAmount); });
    add(u"CONTRACTDEPOSITAMOUNT"_s, [](S& s) { return money(s.contractDepositAmount); });
    add(u"CONTRACTDEPOSITDUEDATE"_s, [](S& s) { return dateText(s.contractDepositDueDate); });
    add(u"SUBHIRENUMBER"_s, [](S& s) { return number(s.booking->SubhireNum()); });
    add(u"SUBHIREINVOICENUMBER"_s, [](S& s) { return s.subhire->InvoiceNum(); });
    add(u"SUPPLIERCODE"_s, [](S& s) { return s.supplier->Number(); });
    add(u"SUPPLIERDESCRIPTION"_s, [](S& s) { return s.supplier->Description(); });
    // The supplier hands over its whole address list, which is indexed from 0 to 4 and so needs at
    // least five entries. The user-defined fields below work the same way.
    lines(u"SUPPLIERADDRESS"_s, [](S& s, std::int16_t i) { return s.supplier->Address()[static_cast<std::size_t>(i)]; });
    add(u"SUPPLIERTELEPHONE"_s, [](S& s) { return s.supplier->Telephone(); });
    add(u"SUPPLIERCELLPHONE"_s, [](S& s) { return s.supplier->CellPhone(); });
    add(u"SUPPLIEREMAILADDRESS"_s, [](S& s) { return s.supplier->Email(); });
    lines(u"SUPPLIERUSERDEFINED"_s,
          [](S& s, std::int16_t i) { return s.supplier->UserDefined()[static_cast<std::size_t>(i)]; });

    add(u"RESERVATIONNUMBER"_s, [](S& s) { return number(s.booking->BookingNumber()); });
    add(u"RESERVATIONARRIVALDATE"_s, [](S& s) { return dateText(s.booking->ArrivalDate()); });
    add(u"RESERVATIONDEPARTUREDATE"_s, [](S& s) { return dateText(s.booking->DepartureDate()); });
    add(u"RESERVATIONARRIVALTIME"_s, [](S& s) { return dateText(s.booking->ArrivalTime()); });
    add(u"RESERVATIONDEPARTURETIME"_s, [](S& s) { return dateText(s.booking->DepartureTime()); });
    add(u"RESERVATIONRENTALAMOUNT"_s, [](S& s) { return money(s.booking->ItemPrice()); });
    add(u"RESERVATIONINVOICEINCLUSIVETOTAL"_s, [](S& s) { return money(s.booking->GetInvoiceInclTotal(false, false)); });
    // Tax is the difference between the two invoice totals: 115.00 inclusive and 100.00 exclusive
    // give 15.00.
    add(u"RESERVATIONTAX"_s, [](S& s) {
        return money(s.booking->GetInvoiceInclTotal(false, false) - s.booking->GetInvoiceExclTotal(false));
    });
    add(u"RESERVATIONINVOICENUMBER"_s, [](S& s) { return s.booking->InvoiceNum(); });
    add(u"RESERVATIONDEPOSITAMOUNT"_s, [](S& s) { return money(s.booking->Deposit().Amount()); });
    add(u"RESERVATIONDEPOSITDUEDATE"_s, [](S& s) { return dateText(s.booking->Deposit().DateDue()); });
    // The vehicle registration and description are the first two user-defined fields of the
    // booking under another name.
    for (const QString& name : {u"RESERVATIONUSERDEFINED1"_s, u"RESERVATIONVEHICLEREGNO"_s})
        add(name, [](S& s) { return s.booking->UserDefined(0); });
    for (const QString& name : {u"RESERVATIONUSERDEFINED2"_s, u"RESERVATIONVEHICLEDESC"_s})
        add(name, [](S& s) { return s.booking->UserDefined(1); });
    lines(u"RESERVATIONDELIVERYADDRESS"_s, [](S& s, std::int16_t i) { return s.booking->DeliveryAddress(i); });
    // The names are the template vocabulary's; the values are the rain-day and Saturday counts.
    add(u"RESERVATIONNUMBEROFADULTS"_s, [](S& s) { return s.booking->NumberOfRainDay().toString(); });
    add(u"RESERVATIONNUMBEROFCHILDREN"_s, [](S& s) { return s.booking->Saturday().toString(); });
    add(u"RESERVATIONRENTALPERDAY"_s, empty);
    // Names count from 1 and the collection from 0. With three costs on the booking,
    // RESERVATIONADDCOST3 reads item 2, and numbers 4 to 10 give empty text instead of reading
    // past the end.
    for (std::int16_t n = 1; n <= 10; ++n) {
        add(u"RESERVATIONADDCOST"_s + QString::number(n), [n](S& s) {
            collReservationAddCosts& costs = s.booking->AddCosts();
            return costs.Count() >= n ? costs.Item(static_cast<std::int16_t>(n - 1)).Description() : QString();
        });
    }
    for (std::int16_t n = 1; n <= 10; ++n) {
        add(u"RESERVATIONADDCOSTAMOUNT"_s + QString::number(n), [n](S& s) {
            collReservationAddCosts& costs = s.booking->AddCosts();
            // The amount is turned into text directly, not through money, so it is not forced to
            // two decimals.
            return costs.Count() >= n ? costs.Item(static_cast<std::int16_t>(n - 1)).Amount().toString() : QString();
        });
    }
    return t;
}

} // namespace

const std::vector<std::pair<QString, BookmarkValue>>& WordBookmarkTable()
{
    // Built on the first call and unchanged afterwards, so the returned reference stays valid and
    // later calls cost nothing.
    static const std::vector<std::pair<QString, BookmarkValue>> table = buildTable();
    return table;
}

// The name may be in upper or lower case. No value means the name is unknown, while an empty text
// means a known bookmark with nothing to show, and a caller has to keep the two apart.
std::optional<QString> WordBookmarkText(const QString& name, WordBookmarkSources& sources)
{
    // Holds positions in the table, which stay right because the table never changes. Were a name
    // entered twice, the later entry would win.
    static const QHash<QString, std::size_t> byName = [] {
        QHash<QString, std::size_t> out;
        const auto& table = WordBookmarkTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            out.insert(table[i].first, i);
        return out;
    }();
    const auto found = byName.constFind(name.toUpper());
    if (found == byName.cend())
        return std::nullopt;
    return WordBookmarkTable()[*found].second(sources);
}

} // namespace qb
