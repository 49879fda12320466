/*
 * Builds the table strictly in field-number order: each call appends at a running position, so a
 * field's number is nothing but its place in the sequence. Adding, removing or moving an entry
 * therefore renumbers the fields after it. Columns of package rows take their names from
 * PackageFieldNames while the table is built, and are stored as plain text that does not follow a
 * later change of package.
 */
#include "documents/DataFieldTable.h"

#include "core/AccountingObjects.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

const clsPastelFields& PackageFieldNames()
{
    // Static, so the reference handed out stays valid after the call; the other branch returns an
    // object owned elsewhere, valid only as long as that one lives.
    static const clsPastelFields companyNames;
    return PastelFields() ? *PastelFields() : companyNames;
}

DataFieldTable BuildFieldTable()
{
    const clsPastelFields& f = PackageFieldNames();

    DataFieldTable t;
    // Number of the next field to fill; it equals the count of fields filled so far.
    std::int16_t at = 0;
    // Appends one field per column, all from the same source. The index is not checked here, so
    // the groups together must not exceed the array.
    const auto put = [&](FieldSource source, const QStringList& columns) {
        for (const QString& c : columns)
            t[static_cast<std::size_t>(at++)] = {source, c};
    };
    // Computed fields hold their places with empty columns, which keeps the numbers after them
    // right.
    const auto computed = [&](int count) { put(FieldSource::Computed, QStringList(count, QString())); };
    // Calls name with 0, 1, 2 and so on. Package names take that index as it is, while columns
    // numbered from 1 add one in their lambda.
    const auto indexed = [](auto name, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << name(i);
        return out;
    };
    const auto rateColumns = QStringList{u"Code"_s, u"Description"_s, u"Rate"_s};
    using S = FieldSource;

    put(S::Booking, {u"AgentCode"_s});
    computed(1);   // 1 salesman
    put(S::Branch, {u"City"_s, u"Country"_s, u"Tel"_s, u"Fax"_s, u"Email"_s});
    put(S::Booking, {u"BookingNumber"_s, u"InvoiceNum"_s, u"OrderNum"_s, u"ArrivalDate"_s, u"DepartureDate"_s,
                     u"ArrivalTime"_s, u"DepartureTime"_s, u"KMOut"_s, u"KMIn"_s, u"KMFree"_s});
    computed(2);   // 17, 18 kilometres
    put(S::Booking, {u"DurationCharged"_s, u"RANumber"_s, u"ChargeSaturday"_s});
    computed(4);   // 22 to 25
    put(S::Booking, {u"DeliveryAddress4"_s, u"DeliveryAddress5"_s, u"DeliveryAddress1"_s, u"DeliveryAddress2"_s,
                     u"DeliveryAddress3"_s, u"GeneralNotes"_s, u"Remarks"_s, u"HourTotalAmount"_s, u"PricePerHour"_s,
                     u"PricePerService"_s, u"PricePerItem"_s, u"MonthlyBilled"_s, u"MonthlyFixedAmount"_s,
                     u"ARContract"_s});
    // Grouped by kind, not by driver: the three IDNum columns are fields 40 to 42, Desc 43 to 45,
    // Passport 46 to 48, Licence 49 to 51.
    for (const QString& kind : {u"IDNum"_s, u"Desc"_s, u"Passport"_s, u"Licence"_s})
        put(S::Booking, indexed([&](int i) { return u"Driver"_s + QString::number(i + 1) + kind; }, 3));
    put(S::Category, {u"CategoryName"_s, u"Description"_s});
    put(S::Customer, {f.CustCode(), f.CustDesc()});
    put(S::Customer, indexed([&](int i) { return f.Address(i); }, 5));
    put(S::DeliveryAddress, {u"Telephone"_s, f.CellPhone(), u"Fax"_s, u"email"_s});
    put(S::Customer, indexed([&](int i) { return f.UserDefined(i); }, 5));
    put(S::TaxReference, {u"RefNum"_s});
    put(S::DeliveryAddress, indexed([&](int i) { return f.DelivAddress(i); }, 5));
    put(S::Company, {u"CompanyName"_s, u"Tel"_s, u"Fax"_s, u"Email"_s});
    put(S::Company, indexed([](int i) { return u"Address"_s + QString::number(i + 1); }, 5));
    put(S::Company, {u"TaxNumber"_s});
    put(S::Item, {u"Code"_s, u"Description"_s, u"Registration"_s, u"Manufacturer"_s, u"Type"_s});
    computed(2);   // 91, 92
    put(S::CostLineRate, {u"Code"_s, u"Description"_s});
    computed(6);   // 95 to 100
    put(S::Replacement, {u"BookingNumber"_s, u"ArrivalDate"_s, u"DepartureDate"_s, u"ArrivalTime"_s,
                         u"DepartureTime"_s, u"KMOut"_s, u"KMIn"_s, u"KMFree"_s});
    computed(2);   // 109, 110
    put(S::Replacement, {u"Registration"_s, u"Manufacturer"_s, u"Type"_s});
    put(S::Subhire, {u"SupplierCode"_s, u"SerialNum"_s});
    put(S::Booking, {u"FuelUsed"_s, u"ETA"_s, u"DAmount"_s});
    put(S::Replacement, {u"RANumber"_s, u"Description"_s});
    computed(1);   // 121 change-over
    put(S::Subhire, {u"Number"_s, u"OrderNum"_s, u"Contact"_s, u"ReservationNum"_s, u"InvNum"_s});
    // The three rates share one column list and differ by source alone: fields 127 to 129, 130 to
    // 132 and 133 to 135.
    put(S::InsuranceRate, rateColumns);
    put(S::ContractRate, rateColumns);
    put(S::KmRate, rateColumns);
    computed(1);   // 136 today
    put(S::Booking, {u"QtyMain"_s});
    computed(1);   // 138 unit price
    put(S::Supplier, {f.SuppDesc()});
    computed(3);   // 140 to 142
    put(S::Item, {u"Notes"_s});
    computed(1);   // 144 deposit
    put(S::Creator, {u"Username"_s});
    computed(4);   // 146 to 149
    computed(1);   // 150 deposit raised
    put(S::Item, indexed([](int i) { return u"UserDefined"_s + QString::number(i + 1); }, 5));
    put(S::Supplier, {u"Telephone"_s, u"Cellphone"_s, u"Fax"_s, u"Email"_s});
    computed(2);   // 160, 161
    // Catches a wrong total in builds with assertions on, but not two groups that changed places.
    Q_ASSERT(at == DataFieldCount);
    return t;
}

} // namespace qb
