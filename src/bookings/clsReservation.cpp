/*
 * Loads, edits, saves and prices one booking, held as a BookingRow with an item, cost lines and a
 * deposit that are fetched on first use. One column table drives the load, the updates and the
 * insert. A load keeps the row's modification stamp and status; Save compares the stored stamp
 * with the kept one, writes the row, the log, the deposit and changed cost lines in one
 * transaction, and puts the object back when that fails. Totals come from the row, the cost lines
 * and the transaction tables, and the last part works out which statuses the booking may take.
 */
#include "bookings/clsReservation.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Set by Save once an insert is committed, and read through LastInsertedBookingNumber().
std::int32_t g_lastInsertedBookingNumber = 0;
// Registers the step that puts the number back to 0 when the globals are reset.
const globals::ResetRegistrar g_reset([] { g_lastInsertedBookingNumber = 0; });

// How a value is written into the statements of a save.
enum class Form { Text, Number, Flag, Date, Time, Stamp, Modified, DepositDate };

using Member = std::variant<QString BookingRow::*, std::int32_t BookingRow::*, std::int16_t BookingRow::*,
                            Currency BookingRow::*, bool BookingRow::*, DateTime BookingRow::*>;

// One column of Bookings, with all that a load and a save need to know about it. The form and the
// member's type have to agree: valueVariant takes the member out by the form, so a Text form on a
// member that is not a QString throws when the booking is saved.
struct Column {
    const char16_t* name;
    // 0: written by an insert only (the key); 1 and 2: the first and the second update statement.
    int statement;
    // Decides how the value is bound. A load goes by the member's type instead, and looks at the
    // form only to tell a Modified stamp from other dates.
    Form form;
    // The NzTyped type name a null is read with; none: a null is an error.
    const char16_t* nullType;
    // The field of BookingRow that the column fills and is written from.
    Member member;
};

// Every column of Bookings, in the order a save writes them.
const Column columns[] = {
    {u"BookingNumber", 0, Form::Number, nullptr, &BookingRow::BookingNumber},
    {u"ItemCode", 1, Form::Text, nullptr, &BookingRow::ItemCode},
    {u"ItemPrice", 1, Form::Number, nullptr, &BookingRow::ItemPrice},
    {u"RequestedCategory", 1, Form::Text, u"STRING", &BookingRow::RequestedCategory},
    {u"Status", 1, Form::Text, nullptr, &BookingRow::Status},
    {u"OrderNum", 1, Form::Text, u"STRING", &BookingRow::OrderNum},
    {u"ExpiryDate", 1, Form::Date, u"DATE", &BookingRow::ExpiryDate},
    {u"StaffCode", 1, Form::Text, u"STRING", &BookingRow::StaffCode},
    {u"ClientCode", 1, Form::Text, nullptr, &BookingRow::ClientCode},
    {u"ClientDescription", 1, Form::Text, nullptr, &BookingRow::ClientDescription},
    {u"ArrivalDate", 1, Form::Date, nullptr, &BookingRow::ArrivalDate},
    {u"ArrivalTime", 1, Form::Time, nullptr, &BookingRow::ArrivalTime},
    {u"DepartureDate", 1, Form::Date, nullptr, &BookingRow::DepartureDate},
    {u"DepartureTime", 1, Form::Time, nullptr, &BookingRow::DepartureTime},
    {u"ReturnNoteNumber", 1, Form::Number, u"LONG", &BookingRow::ReturnNoteNumber},
    {u"ArrivalNotes", 1, Form::Text, u"STRING", &BookingRow::ArrivalNotes},
    {u"GeneralNotes", 1, Form::Text, u"STRING", &BookingRow::GeneralNotes},
    {u"CreationTimestamp", 1, Form::Stamp, nullptr, &BookingRow::CreationTimeStamp},
    {u"GroupNumber", 1, Form::Number, u"INTEGER", &BookingRow::GroupNumber},
    {u"RateCode", 1, Form::Text, u"STRING", &BookingRow::RateCode},
    {u"QtyMain", 1, Form::Number, u"INTEGER", &BookingRow::QtyMain},
    {u"ActualMain", 1, Form::Text, u"STRING", &BookingRow::ActualMain},
    {u"DPercentage", 1, Form::Number, u"INTEGER", &BookingRow::DPercentage},
    {u"DAmount", 1, Form::Number, u"CURRENCY", &BookingRow::CNRefundAmount},
    {u"DDateRaised", 1, Form::DepositDate, u"STRING", &BookingRow::DDateRaised},
    {u"DDateApplied", 1, Form::DepositDate, u"STRING", &BookingRow::DDateApplied},
    {u"DDatePaid", 1, Form::DepositDate, u"STRING", &BookingRow::DDatePaid},
    {u"ChargeSunday", 1, Form::Flag, u"BOOLEAN", &BookingRow::ChargeSunday},
    {u"ChargeSaturday", 1, Form::Flag, u"BOOLEAN", &BookingRow::ChargeSaturday},
    {u"ChargeSaturdayHalf", 1, Form::Flag, u"BOOLEAN", &BookingRow::ChargeSaturdayHalf},
    {u"ChargeHoliday", 1, Form::Flag, u"BOOLEAN", &BookingRow::ChargeHoliday},
    {u"AdjustTimeQTY", 1, Form::Number, u"CURRENCY", &BookingRow::AdjustTimeQTY},
    {u"Invoiced", 1, Form::Flag, nullptr, &BookingRow::Invoiced},
    {u"InvoiceNum", 1, Form::Text, u"STRING", &BookingRow::InvoiceNum},
    {u"DurationCharged", 1, Form::Number, nullptr, &BookingRow::DurationCharged},
    {u"KMOut", 1, Form::Number, u"INTEGER", &BookingRow::KMOut},
    {u"KMIn", 1, Form::Number, u"INTEGER", &BookingRow::KMIn},
    {u"KMFree", 1, Form::Number, u"INTEGER", &BookingRow::KMFree},
    {u"Remarks", 1, Form::Text, u"STRING", &BookingRow::Remarks},
    {u"DeliveryAddress1", 1, Form::Text, u"STRING", &BookingRow::DeliveryAddress1},
    {u"DeliveryAddress2", 1, Form::Text, u"STRING", &BookingRow::DeliveryAddress2},
    {u"DeliveryAddress3", 1, Form::Text, u"STRING", &BookingRow::DeliveryAddress3},
    {u"DeliveryAddress4", 1, Form::Text, u"STRING", &BookingRow::DeliveryAddress4},
    {u"DeliveryAddress5", 1, Form::Text, u"STRING", &BookingRow::DeliveryAddress5},
    {u"AgentCode", 1, Form::Text, u"STRING", &BookingRow::AgentCode},
    {u"PlantHour", 1, Form::Number, u"CURRENCY", &BookingRow::PlantHour},
    {u"HourTotalAmount", 1, Form::Number, u"CURRENCY", &BookingRow::HourTotalAmount},
    {u"PricePerHour", 1, Form::Number, u"CURRENCY", &BookingRow::PricePerHour},
    {u"PricePerService", 1, Form::Number, u"CURRENCY", &BookingRow::PricePerService},
    {u"PricePerItem", 1, Form::Number, u"CURRENCY", &BookingRow::PricePerItem},
    {u"Driver1Desc", 1, Form::Text, u"STRING", &BookingRow::Driver1Desc},
    {u"Driver2Desc", 1, Form::Text, u"STRING", &BookingRow::Driver2Desc},
    {u"Driver3Desc", 1, Form::Text, u"STRING", &BookingRow::Driver3Desc},
    {u"Driver1IDNum", 1, Form::Text, u"STRING", &BookingRow::Driver1IDNum},
    {u"Driver2IDNum", 1, Form::Text, u"STRING", &BookingRow::Driver2IDNum},
    {u"Driver3IDNum", 1, Form::Text, u"STRING", &BookingRow::Driver3IDNum},
    {u"Driver1Passport", 1, Form::Text, u"STRING", &BookingRow::Driver1Passport},
    {u"Driver2Passport", 1, Form::Text, u"STRING", &BookingRow::Driver2Passport},
    {u"Driver3Passport", 1, Form::Text, u"STRING", &BookingRow::Driver3Passport},
    {u"UseQtyPrice", 1, Form::Flag, u"BOOLEAN", &BookingRow::UseQtyPrice},
    {u"SubhireNum", 1, Form::Number, u"INTEGER", &BookingRow::SubhireNum},
    {u"UserDefined1", 1, Form::Text, u"STRING", &BookingRow::UserDefined1},
    {u"UserDefined2", 1, Form::Text, u"STRING", &BookingRow::UserDefined2},
    {u"Category", 1, Form::Text, u"STRING", &BookingRow::Category},
    {u"MonthlyBilled", 1, Form::Flag, u"BOOLEAN", &BookingRow::MonthlyBilled},
    {u"MonthlyFixedAmount", 1, Form::Number, u"CURRENCY", &BookingRow::MonthlyFixedAmount},
    {u"ARContract", 1, Form::Number, u"CURRENCY", &BookingRow::ARContract},
    {u"Driver1Licence", 1, Form::Text, u"STRING", &BookingRow::Driver1Licence},
    {u"Driver2Licence", 1, Form::Text, u"STRING", &BookingRow::Driver2Licence},
    {u"Driver3Licence", 1, Form::Text, u"STRING", &BookingRow::Driver3Licence},
    {u"ReplacedBy", 1, Form::Number, u"INTEGER", &BookingRow::ReplacedBy},
    {u"ContractID", 1, Form::Number, u"INTEGER", &BookingRow::ContractID},
    {u"RANumber", 1, Form::Number, u"INTEGER", &BookingRow::RANumber},
    {u"ETA", 1, Form::Date, u"TIME", &BookingRow::NextServiceDate},
    {u"FuelUsed", 1, Form::Number, u"INTEGER", &BookingRow::FuelUsed},
    {u"Discount", 1, Form::Number, u"INTEGER", &BookingRow::Discount},
    {u"DiscountPerc", 1, Form::Number, u"INTEGER", &BookingRow::DiscountPerc},
    {u"LastModified", 1, Form::Modified, u"DATE", &BookingRow::LastModified},
    {u"SHItemDescription", 1, Form::Text, u"STRING", &BookingRow::SHItemDescription},
    {u"MunicipalCostsTotal", 1, Form::Number, u"CURRENCY", &BookingRow::MunicipalCostsTotal},
    {u"MunicipalInvNum", 1, Form::Text, u"STRING", &BookingRow::MunicipalInvNum},
    {u"Changeover", 1, Form::Flag, u"BOOLEAN", &BookingRow::Changeover},
    {u"FixedCommAmount", 1, Form::Number, u"CURRENCY", &BookingRow::FixedCommAmount},
    {u"FixedCommPerc", 1, Form::Number, u"CURRENCY", &BookingRow::FixedCommPerc},
    {u"CommissionType", 1, Form::Number, u"INTEGER", &BookingRow::CommissionType},
    {u"NumberOfRainDay", 1, Form::Number, u"CURRENCY", &BookingRow::NumberOfRainDay},
    {u"Saturday", 1, Form::Number, u"CURRENCY", &BookingRow::Saturday},
    {u"RefundableChargesUpdated", 1, Form::Flag, u"BOOLEAN", &BookingRow::RefundableChargesUpdated},
    {u"RefundableChargesInvNum", 1, Form::Text, u"STRING", &BookingRow::RefundableChargesInvNum},
    {u"PriceCalculation", 1, Form::Number, u"INTEGER", &BookingRow::PriceCalculation},
    {u"TaxPerc", 1, Form::Number, u"CURRENCY", &BookingRow::TaxPerc},
    {u"TaxCode", 1, Form::Number, u"INTEGER", &BookingRow::TaxCode},
    {u"NonStandardTax", 1, Form::Flag, u"BOOLEAN", &BookingRow::NonStandardTax},
    {u"ApplyServiceCharge", 1, Form::Flag, u"BOOLEAN", &BookingRow::ApplyServiceCharge},
    {u"CostToReservation", 1, Form::Flag, u"BOOLEAN", &BookingRow::CostToReservation},
    {u"TariffToReservation", 1, Form::Flag, u"BOOLEAN", &BookingRow::TariffToReservation},
    {u"WebUpdate", 1, Form::Text, u"STRING", &BookingRow::WebUpdate},
    {u"WebDeposit", 1, Form::Number, u"CURRENCY", &BookingRow::WebDeposit},
    {u"WebBookingNumber", 1, Form::Number, u"INTEGER", &BookingRow::WebBookingNumber},
    {u"WebCreationTimeStamp", 1, Form::Stamp, nullptr, &BookingRow::WebCreationTimeStamp},
    {u"InvoiceTotal", 2, Form::Number, u"CURRENCY", &BookingRow::InvoiceTotal},
    {u"ReceiptTotal", 2, Form::Number, u"CURRENCY", &BookingRow::ReceiptTotal},
    {u"ForfeitTotal", 2, Form::Number, u"CURRENCY", &BookingRow::ForfeitTotal},
    {u"RefundTotal", 2, Form::Number, u"CURRENCY", &BookingRow::RefundTotal},
    {u"DepositPaid", 2, Form::Number, u"CURRENCY", &BookingRow::DepositPaid},
    {u"NBW", 2, Form::Text, u"STRING", &BookingRow::NBW},
    {u"NBBookingNumber", 2, Form::Number, u"INTEGER", &BookingRow::NBBookingNumber},
    {u"NBCreationTimeStamp", 2, Form::Stamp, u"DATE", &BookingRow::NBCreationTimeStamp},
    {u"DepDateDue", 2, Form::Date, u"DATE", &BookingRow::DepDateDue},
    {u"Raised", 2, Form::Flag, u"BOOLEAN", &BookingRow::Raised},
    {u"ProvDateDue", 2, Form::Date, u"DATE", &BookingRow::ProvDateDue},
    {u"CustomerCategory", 2, Form::Text, u"STRING", &BookingRow::CustomerCategory},
    {u"BranchID", 2, Form::Number, u"LONG", &BookingRow::BranchID},
    {u"RainDay", 2, Form::Flag, u"BOOLEAN", &BookingRow::RainDay},
    {u"Issued", 2, Form::Text, u"STRING", &BookingRow::Issued},
    {u"SiteNumber", 2, Form::Text, u"STRING", &BookingRow::siteNumber},
    {u"SiteDescription", 2, Form::Text, u"STRING", &BookingRow::SiteDescription},
    {u"IncrementDate", 2, Form::Date, u"DATE", &BookingRow::IncrementDate},
    {u"InProcess", 2, Form::Number, u"CURRENCY", &BookingRow::InProcess},
    {u"RainDayDate", 2, Form::Date, u"DATE", &BookingRow::RainDayDate},
    {u"LateReturn", 2, Form::Flag, u"BOOLEAN", &BookingRow::LateReturn},
    {u"Sunday", 2, Form::Number, u"INTEGER", &BookingRow::Sunday},
    {u"Holiday", 2, Form::Number, u"CURRENCY", &BookingRow::Holiday},
    {u"LateReturnAction", 2, Form::Text, u"STRING", &BookingRow::LateReturnAction},
    {u"ChargeOnReturnDate", 2, Form::Flag, u"BOOLEAN", &BookingRow::ChargeOnReturnDate},
    {u"QtyTotal", 2, Form::Number, u"INTEGER", &BookingRow::QtyTotal},
    {u"AdjustQTY", 2, Form::Number, u"CURRENCY", &BookingRow::AdjustQTY},
    {u"AdjustAmount", 2, Form::Number, u"CURRENCY", &BookingRow::AdjustAmount},
    {u"ReplaceQTY", 2, Form::Number, u"INTEGER", &BookingRow::ReplaceQTY},
    {u"ReplaceFee", 2, Form::Number, u"CURRENCY", &BookingRow::ReplaceFee},
    {u"RepairFee", 2, Form::Number, u"CURRENCY", &BookingRow::RepairFee},
    {u"Weight", 2, Form::Number, u"CURRENCY", &BookingRow::Weight},
    {u"FixedTerm", 2, Form::Flag, u"BOOLEAN", &BookingRow::FixedTerm},
    {u"OHDStatus", 2, Form::Number, u"INTEGER", &BookingRow::OHDStatus},
    {u"OHDNote", 2, Form::Text, u"STRING", &BookingRow::OHDNote},
    {u"SupplierPrice", 2, Form::Number, u"CURRENCY", &BookingRow::SupplierPrice},
    {u"SupplierTax", 2, Form::Flag, u"BOOLEAN", &BookingRow::SupplierTax},
    {u"Insurance", 2, Form::Number, u"CURRENCY", &BookingRow::Insurance},
    {u"PricePerItemMX", 2, Form::Number, u"CURRENCY", &BookingRow::PricePerItemMX},
    {u"DiscountPercMX", 2, Form::Number, u"CURRENCY", &BookingRow::DiscountPercMX},
    {u"MonthlyContainer", 2, Form::Flag, u"BOOLEAN", &BookingRow::MonthlyContainer},
    {u"MonthlyRecovery", 2, Form::Flag, u"BOOLEAN", &BookingRow::MonthlyRecovery},
    {u"FixedTermUnit", 2, Form::Number, u"INTEGER", &BookingRow::FixedTermUnit},
    {u"FixedTermRate", 2, Form::Number, u"CURRENCY", &BookingRow::FixedTermRate},
};

// The columns in the order a load reads them: a failing column leaves those after it as they were.
constexpr const char16_t* loadOrder[] = {
    u"BookingNumber", u"ItemCode", u"ItemPrice", u"RequestedCategory", u"Status", u"OrderNum", u"ExpiryDate", u"StaffCode", u"ClientCode", u"ClientDescription", u"ArrivalDate", u"ArrivalTime", u"DepartureDate", u"DepartureTime", u"ReturnNoteNumber", u"ArrivalNotes", u"GeneralNotes", u"CreationTimestamp", u"GroupNumber", u"RateCode", u"QtyMain", u"ActualMain", u"DPercentage", u"DAmount", u"DDateRaised", u"DDateApplied", u"DDatePaid", u"ChargeSunday", u"ChargeSaturday", u"ChargeSaturdayHalf", u"ChargeHoliday", u"AdjustTimeQTY", u"Invoiced", u"InvoiceNum", u"DurationCharged", u"KMOut", u"KMIn", u"KMFree", u"Remarks", u"DeliveryAddress1", u"DeliveryAddress2", u"DeliveryAddress3", u"DeliveryAddress4", u"DeliveryAddress5", u"AgentCode", u"PlantHour", u"HourTotalAmount", u"PricePerHour", u"PricePerService", u"PricePerItem", u"Driver1Desc", u"Driver1Licence", u"Driver1IDNum", u"Driver1Passport", u"Driver2Desc", u"Driver2Licence", u"Driver2IDNum", u"Driver2Passport", u"Driver3Desc", u"Driver3Licence", u"Driver3IDNum", u"Driver3Passport", u"UseQtyPrice", u"SubhireNum", u"UserDefined1", u"UserDefined2", u"Category", u"MonthlyBilled", u"MonthlyFixedAmount", u"ARContract", u"ReplacedBy", u"ContractID", u"RANumber", u"ETA", u"FuelUsed", u"Discount", u"DiscountPerc", u"LastModified", u"SHItemDescription", u"Changeover", u"FixedCommAmount", u"FixedCommPerc", u"CommissionType", u"RefundableChargesUpdated", u"RefundableChargesInvNum", u"MunicipalCostsTotal", u"MunicipalInvNum", u"Saturday", u"PriceCalculation", u"TaxPerc", u"TaxCode", u"NonStandardTax", u"ApplyServiceCharge", u"CostToReservation", u"TariffToReservation", u"WebUpdate", u"WebDeposit", u"WebBookingNumber", u"WebCreationTimeStamp", u"InvoiceTotal", u"ReceiptTotal", u"ForfeitTotal", u"RefundTotal", u"DepositPaid", u"NBW", u"NBBookingNumber", u"NBCreationTimeStamp", u"DepDateDue", u"Raised", u"ProvDateDue", u"CustomerCategory", u"BranchID", u"RainDay", u"Issued", u"SiteNumber", u"SiteDescription", u"IncrementDate", u"InProcess", u"RainDayDate", u"LateReturn", u"NumberOfRainDay", u"Sunday", u"Holiday", u"LateReturnAction", u"ChargeOnReturnDate", u"QtyTotal", u"AdjustQTY", u"AdjustAmount", u"ReplaceQTY", u"ReplaceFee", u"RepairFee", u"Weight", u"FixedTerm", u"OHDStatus", u"OHDNote", u"SupplierPrice", u"SupplierTax", u"Insurance", u"PricePerItemMX", u"DiscountPercMX", u"MonthlyContainer", u"MonthlyRecovery", u"FixedTermUnit", u"FixedTermRate",
};

// Joins several lambdas into one callable, so that std::visit picks the one that fits the member's
// type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the compiler work out the lambda types from the initialiser.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A search from the front, used while the load tables are built. A name in loadOrder that has no
// entry in the column table throws, so a misspelt name shows at the first load.
const Column& columnNamed(QStringView name)
{
    for (const Column& c : columns)
        if (name == QStringView(c.name))
            return c;
    throw Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s);
}

// Resolves the names of loadOrder to their column entries once. The pointers stay valid because
// the column table lives as long as the program.
const std::array<const Column*, std::size(loadOrder)>& columnsInLoadOrder()
{
    static const auto ordered = [] {
        std::array<const Column*, std::size(loadOrder)> out{};
        for (std::size_t i = 0; i < std::size(loadOrder); ++i)
            out[i] = &columnNamed(QStringView(loadOrder[i]));
        return out;
    }();
    return ordered;
}

// The position is that within loadOrder, not within the column table. The two differ:
// Driver1Licence follows Driver1Desc in the load order but stands after ARContract in the table.
std::size_t loadIndexOf(QStringView name)
{
    for (std::size_t i = 0; i < std::size(loadOrder); ++i)
        if (name == QStringView(loadOrder[i]))
            return i;
    throw Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s);
}

// The names a load asks for, made once rather than for every column of every row loaded.
struct LoadNames {
    // Kept as a QString so that a lookup by name needs no conversion from the table's UTF-16 text.
    QString name;
    NzType nullType = NzType::Other;   // read once: every column of every booking loaded comes here
};

// Runs parallel to columnsInLoadOrder(), so one index serves both. A column without a null type
// gets NzType::Other here, which readColumn does not use because it tests the column's own
// nullType first.
const std::array<LoadNames, std::size(loadOrder)>& loadNames()
{
    static const auto names = [] {
        std::array<LoadNames, std::size(loadOrder)> out{};
        for (std::size_t i = 0; i < std::size(loadOrder); ++i) {
            const Column& c = *columnsInLoadOrder()[i];
            out[i] = {QString::fromUtf16(c.name), c.nullType ? NzTypeOf(QString::fromUtf16(c.nullType)) : NzType::Other};
        }
        return out;
    }();
    return names;
}

// Where each loaded column stands in a set of the kept `SELECT *` statement, found by name once
// for its columns; -1 for a column the set lacks (read by name, so that it fails as before). A
// few sets are known at once: a run loads lines by contract and by number in turn.
const std::vector<int>& loadPositions(const db::Recordset& rs)
{
    // One remembered set of columns. Holding the token itself keeps it alive, so its address
    // cannot be taken by another token while the entry stands and equal pointers mean the same
    // token.
    struct Known {
        std::shared_ptr<const void> token;
        std::vector<int> positions;
    };
    // Kept per thread, so the entries need no lock.
    thread_local std::array<Known, 4> known;
    thread_local std::size_t next = 0;
    std::shared_ptr<const void> token = rs.columnsToken();
    // A set without a token is not looked up. Unused entries hold a null token too, and would
    // otherwise match with no positions in them.
    if (token) {
        for (const Known& k : known)
            if (k.token == token)
                return k.positions;
    }
    // The entries are filled in turn, 0, 1, 2, 3 and then 0 again, so a fifth set of columns takes
    // the place of the first. The reference given back is good until its entry is filled anew,
    // which is why the loads copy the positions.
    Known& k = known[next];
    next = (next + 1) % known.size();
    const auto& names = loadNames();
    k.positions.assign(names.size(), -1);
    for (std::size_t i = 0; i < names.size(); ++i)
        k.positions[i] = rs.fieldIndex(names[i].name);
    k.token = std::move(token);
    return k.positions;
}

// Reads one column into its field: the value is fetched, a null is replaced where the column
// allows one, and the member's type picks the conversion.
void readColumn(BookingRow& row, const Column& c, const LoadNames& names, int position, db::Recordset& rs)
{
    // The position saves a search by name; with -1 the name is asked for and the recordset deals
    // with the missing column itself.
    Variant v = position >= 0 ? rs.field(position).value() : rs.value(names.name);
    // Without a null type the value goes to the conversion as it came, null included.
    if (c.nullType)
        v = NzTyped(v, names.nullType);
    // There has to be one lambda for each alternative of Member; a new member type does not
    // compile until it is added here.
    std::visit(Overloaded{
                   [&](QString BookingRow::*m) { row.*m = v.toString(); },
                   [&](std::int32_t BookingRow::*m) { row.*m = v.toInt32(); },
                   [&](std::int16_t BookingRow::*m) { row.*m = v.toInt16(); },
                   [&](Currency BookingRow::*m) { row.*m = v.toCurrency(); },
                   [&](bool BookingRow::*m) { row.*m = v.toBool(); },
                   [&](DateTime BookingRow::*m) {
                       // The modification stamp is brought to the form that the later comparison
                       // with the stored stamp works on; other dates are taken as read.
                       row.*m = c.form == Form::Modified ? fields::modifiedStamp(v.toDate()) : v.toDate();
                   },
               },
               c.member);
}

// Reads a text as a date in the order of the regional settings, so 03/04/2024 is 3 April where the
// day comes first and 4 March where the month does. Gives nothing for a blank text.
std::optional<DateTime> readsAsDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const RegionalSettings& r = regional();
    // Year first is asked before the order of day and month, so it wins when both hold.
    const DateOrder order = r.yearFirst()        ? DateOrder::YearMonthDay
                            : r.dayBeforeMonth() ? DateOrder::DayMonthYear
                                                 : DateOrder::MonthDayYear;
    return parseDateText(t, order);
}

// Brings a deposit date to the form yyyy-MM-dd, so 5 March 2024 is held as 2024-03-05 whatever the
// regional order was. A text that does not read as a date is given back unchanged, so nothing the
// user typed is lost.
QString depositDateText(const QString& text)
{
    const std::optional<DateTime> d = readsAsDate(text);
    return d ? d->date().toString(u"yyyy-MM-dd"_s) : text;
}

// A value as a bound parameter storing what its literal in the statement text stored: a date
// without its time, a time alone on day zero, a stamp to the second, a text never Null; and the
// modification stamp to the hundredth.
Variant valueVariant(const BookingRow& row, const Column& c, bool insert)
{
    // The form picks the binding, and std::get then asks for exactly the member type that the form
    // implies.
    switch (c.form) {
    case Form::Text:
        return fields::bindText(row.*std::get<QString BookingRow::*>(c.member));
    // Deposit dates are held as text. An insert puts them into yyyy-MM-dd once more, while an
    // update writes the held text as it stands, so a stored text in another form goes back
    // unchanged.
    case Form::DepositDate: {
        const QString& held = row.*std::get<QString BookingRow::*>(c.member);
        return fields::bindText(insert ? depositDateText(held) : held);
    }
    case Form::Flag:
        return fields::bindBool(row.*std::get<bool BookingRow::*>(c.member));
    case Form::Date:
        return fields::bindDay(row.*std::get<DateTime BookingRow::*>(c.member));
    case Form::Time:
        return fields::bindTime(row.*std::get<DateTime BookingRow::*>(c.member));
    case Form::Stamp:
        return fields::bindStamp(row.*std::get<DateTime BookingRow::*>(c.member));
    case Form::Modified:
        return fields::bindModified(row.*std::get<DateTime BookingRow::*>(c.member));
    case Form::Number:
        // Numbers come in three member types, each with its own binding. A Number form on a member
        // of another type ends in the type mismatch.
        return std::visit(Overloaded{
                              [&](std::int32_t BookingRow::*m) { return fields::bindInt32(row.*m); },
                              [&](std::int16_t BookingRow::*m) { return fields::bindInt16(row.*m); },
                              [&](Currency BookingRow::*m) { return fields::bindMoney(row.*m); },
                              [](auto) -> Variant { throw Error::typeMismatch(); },
                          },
                          c.member);
    }
    return {};
}

// The save's statements, one text per statement with a parameter for every value, built once.
const QString& updateText(int statement)
{
    // The parameters follow the order of the column table with the key last, and updateRow has to
    // append its values in that same order. Statement 1 is kept at index 0 and statement 2 at
    // index 1.
    static const std::array<QString, 2> texts = [] {
        std::array<QString, 2> out;
        for (int s = 1; s <= 2; ++s) {
            QStringList names;
            for (const Column& c : columns)
                if (c.statement == s)
                    names.append(QString::fromUtf16(c.name));
            out[static_cast<std::size_t>(s - 1)] =
                u"UPDATE Bookings SET "_s + fields::boundAssignments(names) + u" WHERE BookingNumber = ?"_s;
        }
        return out;
    }();
    return texts[static_cast<std::size_t>(statement - 1)];
}

const QString& insertText()
{
    // Takes in all columns of the table, the key among them, whatever update statement they belong
    // to. The order must stay that of insertRow.
    static const QString text = [] {
        QStringList names;
        for (const Column& c : columns)
            names.append(QString::fromUtf16(c.name));
        return fields::insertIntoBound(u"Bookings"_s, names);
    }();
    return text;
}

// Gives an empty text when nobody is signed in, so a new booking can be made without a user;
// signedInUser() throws in the same case.
QString signedInUserId()
{
    return CurrentUser() ? QString::number(CurrentUser()->Id()) : QString();
}

// For steps that cannot go on without a user, such as the log entries of a save.
const clsUser& signedInUser()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

// The date without a time, for the defaults that are whole days.
DateTime today() { return DateTime::fromDate(clock::today()); }

// Values that BusinessType() is compared with.
constexpr std::int32_t SelfStorage = 4;
constexpr std::int32_t EquipmentHire = 2;
constexpr std::int32_t ContractManagement = 2048;

// Raises a price calculation below the business type's lowest value to 3. For SelfStorage 0
// becomes 3 and 1 stays; for ContractManagement 1 becomes 3 and 2 stays. Other business types keep
// the value they have.
std::int32_t NormalisePriceCalculation(std::int32_t value)
{
    if ((BusinessType() == SelfStorage && value < 1) || (BusinessType() == ContractManagement && value < 2))
        return 3;
    return value;
}

using TextMember = QString BookingRow::*;
// These arrays let numbered fields be reached by an index from 0, so index 0 is DeliveryAddress1
// and index 4 is DeliveryAddress5.
constexpr TextMember deliveryAddress[] = {&BookingRow::DeliveryAddress1, &BookingRow::DeliveryAddress2,
                                          &BookingRow::DeliveryAddress3, &BookingRow::DeliveryAddress4,
                                          &BookingRow::DeliveryAddress5};
constexpr TextMember driverDesc[] = {&BookingRow::Driver1Desc, &BookingRow::Driver2Desc, &BookingRow::Driver3Desc};
constexpr TextMember driverIdNum[] = {&BookingRow::Driver1IDNum, &BookingRow::Driver2IDNum, &BookingRow::Driver3IDNum};
constexpr TextMember driverPassport[] = {&BookingRow::Driver1Passport, &BookingRow::Driver2Passport,
                                         &BookingRow::Driver3Passport};
constexpr TextMember driverLicence[] = {&BookingRow::Driver1Licence, &BookingRow::Driver2Licence,
                                        &BookingRow::Driver3Licence};
// Two fields, so the valid indexes are 0 and 1.
constexpr TextMember userDefined[] = {&BookingRow::UserDefined1, &BookingRow::UserDefined2};

// The array's size comes from its type, so the range check fits whichever list is passed: 4 is
// valid for the delivery address, while 5, or 3 for a driver field, throws.
template <std::size_t N>
TextMember indexed(const TextMember (&members)[N], std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return members[static_cast<std::size_t>(index)];
}

} // namespace

// Given by reference, so that callers can set it as well as read it.
std::int32_t& LastInsertedBookingNumber() { return g_lastInsertedBookingNumber; }

// A new object starts as an unsaved booking with default values. This reads the status table, the
// clock and the signed-in user, so those have to be ready before one is made.
clsReservation::clsReservation() { resetToDefaults(); }
clsReservation::~clsReservation() = default;

// Puts the object into the state of a new booking. Fields not named here keep their values, the
// booking number among them, so setBookingNumber sets that to 0 itself.
void clsReservation::resetToDefaults()
{
    BookingRow& r = m_row;
    // The second status entry is the starting status, cut to one character; P stands in when its
    // code is empty.
    r.Status = StatusTable()[1].Code.left(1);
    if (r.Status.isEmpty())
        r.Status = u"P"_s;
    r.StaffCode = signedInUserId();
    // Read once, so that the three creation stamps below are equal to each other.
    const DateTime now = clock::now();
    r.ArrivalDate = today();
    // A time alone, without a day; the day is held in ArrivalDate.
    r.ArrivalTime = DateTime::fromTime(QTime(8, 0));
    r.DepartureDate = today().addDays(1);
    r.DepartureTime = DateTime::fromTime(QTime(8, 0));
    r.CreationTimeStamp = now;
    r.ExpiryDate = today();
    r.QtyMain = Currency::fromInt(1);
    r.Invoiced = false;
    r.InvoiceNum.clear();
    r.GroupNumber = 0;
    r.UseQtyPrice = false;
    // Both stamps are emptied together, as no stored row stands behind the object now.
    r.LastModified = DateTime();
    m_loadedStamp = DateTime();
    r.ContractID = r.RANumber = r.ReplacedBy = 0;
    r.Changeover = false;
    r.RefundableChargesUpdated = false;
    r.RefundableChargesInvNum.clear();
    r.WebUpdate.clear();
    r.WebDeposit = Currency();
    r.WebBookingNumber = 0;
    r.WebCreationTimeStamp = now;
    r.InvoiceTotal = r.ReceiptTotal = r.ForfeitTotal = r.RefundTotal = r.DepositPaid = Currency();
    r.NBW.clear();
    r.NBBookingNumber = 0;
    r.NBCreationTimeStamp = now;
    r.DepDateDue = today();
    r.Raised = false;
    // The day before today, unlike the other default dates.
    r.ProvDateDue = today().addDays(-1);
    r.CustomerCategory.clear();
    r.BranchID = 0;
    r.RainDay = false;
    r.Issued.clear();
    r.siteNumber.clear();
    r.SiteDescription.clear();
    r.IncrementDate = today();
    r.InProcess = Currency();
    r.RainDayDate = DateTime();
    r.LateReturn = r.ChargeOnReturnDate = false;
    r.QtyTotal = 0;
    r.AdjustQTY = r.AdjustAmount = Currency();
    r.ReplaceQTY = 0;
    r.ReplaceFee = r.RepairFee = r.Weight = Currency();
    r.FixedTerm = false;
    r.OHDStatus = 1;
    r.OHDNote.clear();
    r.SupplierPrice = Currency();
    r.SupplierTax = false;
    r.Insurance = r.PricePerItemMX = r.DiscountPercMX = Currency();
    r.MonthlyContainer = r.MonthlyRecovery = false;
    r.FixedTermUnit = 0;
    r.FixedTermRate = Currency();
    r.TaxPerc = Currency();
    r.TaxCode = 0;
    r.NonStandardTax = false;
    // New bookings take the service charge when the company has one above zero.
    r.ApplyServiceCharge = ServiceCharge() > Currency();
    r.CostToReservation = r.TariffToReservation = false;
    r.PriceCalculation = 2;
    // Has to follow the setting of the status above, so that a new booking does not count as
    // having changed its status.
    m_loadedStatus = r.Status;
    // Cost lines and deposit of an earlier booking are dropped, and made afresh when they are next
    // asked for.
    m_addCosts.reset();
    m_deposit.reset();
}

// Reads column i of the load order and does what belongs to that column. Full and partial loads
// both come through here, so the extra steps hold for either.
void clsReservation::readLoadColumn(std::size_t i, int position, db::Recordset& rs)
{
    readColumn(m_row, *columnsInLoadOrder()[i], loadNames()[i], position, rs);
    // The columns whose load does more than read them, found once.
    static const std::size_t itemCode = loadIndexOf(u"ItemCode");
    // The positions are looked up on the first call and kept, as this runs for each column of each
    // booking loaded.
    static const std::size_t status = loadIndexOf(u"Status");
    static const std::size_t staffCode = loadIndexOf(u"StaffCode");
    static const std::size_t priceCalculation = loadIndexOf(u"PriceCalculation");
    if (i == itemCode) {
        // The item held may belong to the code that was just replaced, so Item() has to load it
        // again.
        m_item.reset();
    } else if (i == status) {
        // The setter cuts the stored status to one character and turns an empty one into a blank,
        // so that later comparisons see one form.
        setStatus(m_row.Status);
    } else if (i == staffCode) {
        // A booking stored without a staff code is given the user who loads it, in memory until
        // the next save.
        if (m_row.StaffCode.trimmed().isEmpty())
            m_row.StaffCode = signedInUserId();
    } else if (i == priceCalculation) {
        m_row.PriceCalculation = NormalisePriceCalculation(m_row.PriceCalculation);
        // The loaded status is taken here because Status stands before PriceCalculation in the
        // load order. A partial load without PriceCalculation leaves the loaded status as it was.
        m_loadedStatus = m_row.Status;
    }
}

// Called after a load with the number held before it. Reloading the same booking keeps its cost
// lines and deposit, and so does a load into an object that had no number yet.
void clsReservation::dropOtherBookingsCache(std::int32_t previousNumber)
{
    // Cost lines and deposit cached for another saved booking would be summed into this one's totals.
    if (previousNumber != 0 && m_row.BookingNumber != previousNumber) {
        m_addCosts.reset();
        m_deposit.reset();
    }
}

// Loads the whole booking from the recordset's current row, without moving the recordset. At the
// end of the set the object stays as it is.
void clsReservation::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    // Copied because the reference points into the cache of loadPositions, which a further load on
    // this thread may overwrite.
    const std::vector<int> positions = loadPositions(rs);
    // Has to be taken before the loop, whose first column overwrites the booking number.
    const std::int32_t previousNumber = m_row.BookingNumber;
    for (std::size_t i = 0; i < positions.size(); ++i)
        readLoadColumn(i, positions[i], rs);
    // The stamp that ChangedSinceLoaded and Save later compare with the stored one. It is set
    // after the loop, so a load that throws half way leaves the older stamp.
    m_loadedStamp = m_row.LastModified;
    m_hireDaysChanged = false;
    dropOtherBookingsCache(previousNumber);
}

namespace {

// What GetInvoiceInclTotal reads from the row, with the booking number for fetching the cost
// lines. The total without tax also needs TaxPerc, which is not in this set.
const clsReservation::FieldSet& invoiceTotalFields()
{
    static const clsReservation::FieldSet fields{u"BookingNumber",     u"GroupNumber",       u"ItemPrice",
                                                 u"HourTotalAmount",   u"CostToReservation", u"TariffToReservation"};
    return fields;
}

} // namespace

// The select list that goes with LoadInvoiceTotalFields, made from the same set so that the query
// and the load cannot drift apart.
const QString& clsReservation::InvoiceTotalColumns() { return invoiceTotalFields().SelectList(); }

// The recordset has to hold the columns of InvoiceTotalColumns(). Other fields of the booking keep
// their values, so this suits totals and not a later save.
void clsReservation::LoadInvoiceTotalFields(db::Recordset& rs) { LoadFields(rs, invoiceTotalFields()); }

// Prepares a partial load: the select list keeps the order of the names given, while the load
// positions are sorted. A name that is not in the load order throws here, before any query is
// made.
clsReservation::FieldSet::FieldSet(std::initializer_list<QStringView> names)
{
    QStringList select;
    for (QStringView name : names) {
        m_load.push_back(loadIndexOf(name));
        // The table name is put in front so that the list can be used in a query that joins other
        // tables.
        select << u"Bookings."_s + name.toString();
    }
    // A partial load then runs in the order of a full one, on which the steps in readLoadColumn
    // depend. Sorting also brings equal positions together, so that the next step can drop them.
    std::sort(m_load.begin(), m_load.end());
    m_load.erase(std::unique(m_load.begin(), m_load.end()), m_load.end());
    m_selectList = select.join(u", "_s);
}

// Loads the fields of the set and leaves the rest alone. The loaded stamp is not renewed either,
// so a save after this would be compared with the stamp of an earlier full load.
void clsReservation::LoadFields(db::Recordset& rs, const FieldSet& fields)
{
    if (rs.eof())
        return;
    const std::vector<int> positions = loadPositions(rs);
    const std::int32_t previousNumber = m_row.BookingNumber;
    for (const std::size_t i : fields.m_load)
        readLoadColumn(i, positions[i], rs);
    dropOtherBookingsCache(previousNumber);
}

// Loads a booking by number. An unknown number leaves the object untouched, where setBookingNumber
// would reset it, and cost lines already held for the same booking are kept.
void clsReservation::LoadFromId(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s, {fields::bindInt32(bookingNumber)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

// Switches the object to another booking by loading it. Zero, a negative number or a number
// without a row gives a new booking with number 0.
void clsReservation::setBookingNumber(std::int32_t value)
{
    if (value <= 0) {
        resetToDefaults();
        m_row.BookingNumber = 0;
        return;
    }
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s, {fields::bindInt32(value)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        m_row.BookingNumber = 0;
        resetToDefaults();
    } else {
        LoadFromRS(*rs);
        // Dropped even when the number is the same as before, so that setting the number is a full
        // refresh, unlike LoadFromRS.
        m_addCosts.reset();
        m_deposit.reset();
    }
    rs->close();
}

// The item object is dropped with the old code, so the next Item() call loads the new one.
void clsReservation::setItemCode(const QString& value)
{
    m_row.ItemCode = value;
    m_item.reset();
}

// A status is one character and never empty: Confirmed is held as C, and an empty text as one
// blank.
void clsReservation::setStatus(const QString& value) { m_row.Status = value.isEmpty() ? u" "_s : value.left(1); }

// The three deposit dates go through depositDateText as they are set, so a date typed in the
// regional form is held as yyyy-MM-dd.
void clsReservation::setDDateRaised(const QString& value) { m_row.DDateRaised = depositDateText(value); }
void clsReservation::setDDateApplied(const QString& value) { m_row.DDateApplied = depositDateText(value); }
void clsReservation::setDDatePaid(const QString& value) { m_row.DDatePaid = depositDateText(value); }

// The numbered fields share one pattern: the getter trims what it gives, the setter stores the
// text as it comes, and an index outside the list throws.
QString clsReservation::DeliveryAddress(std::int16_t i) const { return (m_row.*indexed(deliveryAddress, i)).trimmed(); }
void clsReservation::setDeliveryAddress(std::int16_t i, const QString& v) { m_row.*indexed(deliveryAddress, i) = v; }
QString clsReservation::DriverDesc(std::int16_t i) const { return (m_row.*indexed(driverDesc, i)).trimmed(); }
void clsReservation::setDriverDesc(std::int16_t i, const QString& v) { m_row.*indexed(driverDesc, i) = v; }
QString clsReservation::DriverIDNum(std::int16_t i) const { return (m_row.*indexed(driverIdNum, i)).trimmed(); }
void clsReservation::setDriverIDNum(std::int16_t i, const QString& v) { m_row.*indexed(driverIdNum, i) = v; }
QString clsReservation::DriverPassport(std::int16_t i) const { return (m_row.*indexed(driverPassport, i)).trimmed(); }
void clsReservation::setDriverPassport(std::int16_t i, const QString& v) { m_row.*indexed(driverPassport, i) = v; }
QString clsReservation::DriverLicence(std::int16_t i) const { return (m_row.*indexed(driverLicence, i)).trimmed(); }
void clsReservation::setDriverLicence(std::int16_t i, const QString& v) { m_row.*indexed(driverLicence, i) = v; }
// Follows the same pattern, with indexes 0 and 1.
QString clsReservation::UserDefined(std::int16_t i) const { return (m_row.*indexed(userDefined, i)).trimmed(); }
void clsReservation::setUserDefined(std::int16_t i, const QString& v) { m_row.*indexed(userDefined, i) = v; }

// --- Saving ---

void clsReservation::updateRow()
{
    // The columns are split over two statements, so a booking is half written between them. Save
    // runs both inside its transaction, which keeps them together.
    for (const int statement : {1, 2}) {
        QList<Variant> values;
        values.reserve(std::size(columns));
        for (const Column& c : columns)
            if (c.statement == statement)
                values.append(valueVariant(m_row, c, false));
        // The key goes last, for the WHERE clause at the end of the statement.
        values.append(fields::bindInt32(m_row.BookingNumber));
        ExecuteCompanySql(updateText(statement), values);
    }
}

// Writes all columns in table order with one statement. The booking number has to be set before
// this, because the key is written from the row.
void clsReservation::insertRow()
{
    QList<Variant> values;
    values.reserve(std::size(columns));
    for (const Column& c : columns)
        values.append(valueVariant(m_row, c, true));
    ExecuteCompanySql(insertText(), values);
}

// A type of its own, so that a caller can tell a change made elsewhere from other errors of a
// save.
BookingChangedError::BookingChangedError()
    : Error(23020, u"The booking has been changed by another user since it was loaded."_s, u"clsReservation"_s)
{
}

namespace {

// The row's stored LastModified, read as a load reads it (so that a Null compares equal to what
// the load made of it); none when the row is gone.
std::optional<DateTime> storedStamp(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT LastModified FROM Bookings WHERE BookingNumber = ?"_s,
                             {fields::bindInt32(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays empty when there is no row, which is not the same as a row whose stamp is null.
    std::optional<DateTime> stored;
    if (!rs->eof())
        stored = fields::readModified(rs->value(u"LastModified"_s));
    rs->close();
    return stored;
}

} // namespace

// Asks the database whether the row has been written since this object loaded it. A booking
// without a number, and one whose row is gone, count as unchanged.
bool clsReservation::ChangedSinceLoaded() const
{
    if (m_row.BookingNumber == 0)
        return false;
    const std::optional<DateTime> stored = storedStamp(m_row.BookingNumber);
    return stored && fields::stampChanged(*stored, m_loadedStamp);
}

// The first parameter picks the kind of save. With -1 the booking keeps its number and is updated,
// or inserted when it has none. With 0 it is inserted under a fresh number, which makes a copy of
// a saved booking. Any other number updates the row of that number.
void clsReservation::Save(std::int32_t plngNewResNum, CostLines costLines)
{
    // The object is changed while the save runs, with number, stamps and notes, so the old values
    // are kept for the handler below.
    const BookingRow rowBefore = m_row;
    const DateTime loadedBefore = m_loadedStamp;
    const QString notesBefore = m_statusNotes;
    bool inserted = false;
    bool depositFailed = false;
    // Filled only when the cost lines were fetched; otherwise there are none to put back.
    std::optional<AddCostCollection::SavePoint> costsBefore;
    if (m_addCosts)
        costsBefore = m_addCosts->savePoint();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Status notes are kept for the status in the first table entry and dropped for any other,
        // so old notes do not end up in the log of a later change.
        if (m_row.Status != StatusTable()[0].Code)
            m_statusNotes.clear();
        if (plngNewResNum != -1)
            m_row.BookingNumber = plngNewResNum;
        // Asked for before the first write, so that a save without a signed-in user stops here.
        const clsUser& user = signedInUser();
        if (m_row.BookingNumber != 0 && plngNewResNum != 0) {
            // The stamps are compared only when the booking is saved under its own number; under
            // another number the loaded stamp belongs to a different row. Reading the stamp inside
            // the transaction ties the check to the write that follows.
            const std::optional<DateTime> stored = storedStamp(m_row.BookingNumber);
            if ((plngNewResNum == -1 || plngNewResNum == rowBefore.BookingNumber) && stored &&
                fields::stampChanged(*stored, m_loadedStamp))
                throw BookingChangedError();
            // The new stamp is made from the stored one and set before updateRow, which writes it
            // as one of the columns.
            m_row.LastModified = fields::nextStamp(stored);
            updateRow();
            // An update is logged with an action only when the status differs from the loaded one.
            if (m_row.Status != m_loadedStatus)
                user.LogAction(m_row.BookingNumber, clsUser::GetActionPerformed(StatusText(m_row.Status)),
                               m_statusNotes);
        } else {
            // Numbers above the counter that rows already use are passed over.
            m_row.BookingNumber = NextBookingNumber();
            // If the counter gives 501 while rows 501 and 502 exist, the booking becomes 503. The
            // limit of 100 lookups keeps the loop from running on without end.
            for (int lookups = 0; lookups < 100; ++lookups) {
                const db::RecordsetPtr rs = OpenCompanyRecordset(
                    u"SELECT BookingNumber FROM Bookings WHERE BookingNumber = ?"_s,
                    {fields::bindInt32(m_row.BookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                const bool used = !rs->eof();
                rs->close();
                if (!used)
                    break;
                m_row.BookingNumber = NextBookingNumber();
            }
            // A copy gets its own creation time. A new booking saved with -1 keeps the stamps it
            // has held since it was set up.
            if (plngNewResNum == 0)
                m_row.CreationTimeStamp = m_row.WebCreationTimeStamp = clock::now();
            // No row exists yet, so there is no stored stamp to start from.
            m_row.LastModified = fields::nextStamp(std::nullopt);
            insertRow();
            // Only noted here, as the transaction can still fail.
            inserted = true;
            // A new booking gets two log entries: action 0 for the booking itself, then the action
            // of its status.
            user.LogAction(m_row.BookingNumber, 0, QString());
            user.LogAction(m_row.BookingNumber, clsUser::GetActionPerformed(StatusText(m_row.Status)),
                           m_statusNotes);
        }
        LogBookingUpdate(m_row.BookingNumber, 0);
        // A contract's deposit-container line carries the contract's deposit, saved by the contract.
        if (!ItemCode().startsWith(u"ZGR"_s)) {
            try {
                // The number is passed because a new booking has received it only just above,
                // after the deposit may have been made.
                Deposit().SaveRow(m_row.BookingNumber);
            } catch (const Error&) {
                // Tells the outer handler where the error came from. It is raised as a deposit
                // error there, once the object has been put back.
                depositFailed = true;
                throw;
            }
        }
        // Cost lines edited with the booking are stored with it; untouched ones are not rewritten,
        // and a copy under a new number leaves the original's lines where they are.
        const bool copy = plngNewResNum == 0 && rowBefore.BookingNumber != 0;
        // Without a cost line object nothing was edited. Otherwise all conditions must hold: no
        // copy, the caller asks for changed lines to be saved, and the lines did change.
        if (m_addCosts && !copy && costLines == CostLines::WhenChanged && m_addCosts->ChangedSinceLoaded())
            m_addCosts->Save(m_row.BookingNumber);
        // Stands inside the try block, so an Error from the commit itself also puts the object
        // back.
        guard.commit();
    } catch (const Error& e) {
        // Nothing was written: the booking stands as before, its number included.
        m_row = rowBefore;
        // With the old stamp back, the user can try the same save again and the check compares
        // with the right value.
        m_loadedStamp = loadedBefore;
        m_statusNotes = notesBefore;
        // The cost lines go back to the point noted at the start, because their own save may have
        // changed them before the error.
        if (costsBefore)
            m_addCosts->restore(*costsBefore);
        // By now the guard is gone and the object restored, so the caller gets the deposit error
        // with both in their old state.
        if (depositFailed)
            RaiseDepositSaveError(e);
        throw;
    }
    // Set after the commit, so a failed insert does not leave its number here.
    if (inserted)
        LastInsertedBookingNumber() = m_row.BookingNumber;
    // The object now matches the stored row: a second save passes the stamp check and does not log
    // the same status again.
    m_loadedStamp = m_row.LastModified;
    m_loadedStatus = m_row.Status;
}

// --- The hire-day update's narrow load and write ---

void clsReservation::LoadHireDayFields(db::Recordset& rs)
{
    // A null amount is read as zero, a null flag as false and a null date as an empty date, so
    // older rows with gaps can still be worked on.
    const auto money = [&rs](const QString& name) {
        const Variant v = rs.value(name);
        return v.isNull() ? Currency() : v.toCurrency();
    };
    const auto flag = [&rs](const QString& name) {
        const Variant v = rs.value(name);
        return !v.isNull() && v.toBool();
    };
    const auto date = [&rs](const QString& name) {
        const Variant v = rs.value(name);
        return v.isNull() ? DateTime() : v.toDate();
    };
    m_row.BookingNumber = rs.value(u"BookingNumber"_s).toInt32();
    const Variant group = rs.value(u"GroupNumber"_s);
    m_row.GroupNumber = group.isNull() ? 0 : group.toInt32();
    // Taken as stored, without the cut to one character that a full load makes.
    m_row.Status = NzTyped(rs.value(u"Status"_s), u"STRING"_s).toString();
    m_row.ItemCode = NzTyped(rs.value(u"ItemCode"_s), u"STRING"_s).toString();
    m_row.ArrivalDate = date(u"ArrivalDate"_s);
    m_row.DepartureDate = date(u"DepartureDate"_s);
    m_row.ChargeSunday = flag(u"ChargeSunday"_s);
    m_row.ChargeSaturday = flag(u"ChargeSaturday"_s);
    m_row.ChargeSaturdayHalf = flag(u"ChargeSaturdayHalf"_s);
    m_row.ChargeHoliday = flag(u"ChargeHoliday"_s);
    m_row.AdjustQTY = money(u"AdjustQTY"_s);
    m_row.AdjustTimeQTY = money(u"AdjustTimeQTY"_s);
    m_row.NumberOfRainDay = money(u"NumberOfRainDay"_s);
    m_row.PricePerItem = money(u"PricePerItem"_s);
    m_row.QtyMain = money(u"QtyMain"_s);
    m_row.Holiday = money(u"Holiday"_s);
    const Variant sunday = rs.value(u"Sunday"_s);
    m_row.Sunday = sunday.isNull() ? 0 : sunday.toInt16();
    m_row.Saturday = money(u"Saturday"_s);
    m_row.DurationCharged = money(u"DurationCharged"_s);
    m_row.ItemPrice = money(u"ItemPrice"_s);
    // Status and loaded status are made equal, so the booking does not count as changed. The
    // loaded stamp is left alone, which is why this load goes with SaveHireDays and not with Save.
    m_loadedStatus = m_row.Status;
    m_item.reset();
    // Fresh from the database, so SaveHireDays writes nothing until the flag is set again.
    m_hireDaysChanged = false;
}

// Writes the six hire-day values and nothing else of the row. The statement does not touch
// LastModified, so a workstation that has the booking open does not see this as a change made
// elsewhere.
void clsReservation::SaveHireDays()
{
    if (!m_hireDaysChanged)
        return;
    using namespace fields;
    ExecuteCompanySql(u"UPDATE Bookings SET Holiday = ?, Sunday = ?, Saturday = ?, NumberOfRainDay = ?, "
                      u"DurationCharged = ?, ItemPrice = ? WHERE BookingNumber = ?"_s,
                      {bindMoney(m_row.Holiday), bindInt16(m_row.Sunday), bindMoney(m_row.Saturday),
                       bindMoney(m_row.NumberOfRainDay), bindMoney(m_row.DurationCharged), bindMoney(m_row.ItemPrice),
                       bindInt32(m_row.BookingNumber)});
    // Cleared after the statement has run; if that throws, the flag stays and the next call tries
    // again.
    m_hireDaysChanged = false;
}

// Writes the next service date alone, but with the same stamp check as a full save. Check, write
// and log share one transaction, so another save cannot slip in unnoticed between them.
void clsReservation::SaveNextServiceDate()
{
    db::TransactionGuard guard(CompanyConnection());
    const std::optional<DateTime> stored = storedStamp(m_row.BookingNumber);
    if (stored && fields::stampChanged(*stored, m_loadedStamp))
        throw BookingChangedError();
    const DateTime stamp = fields::nextStamp(stored);
    // The next service date is stored in the ETA column, as a day without a time.
    ExecuteCompanySql(u"UPDATE Bookings SET ETA = ?, LastModified = ? WHERE BookingNumber = ?"_s,
                      {fields::bindDay(m_row.NextServiceDate), fields::bindModified(stamp),
                       fields::bindInt32(m_row.BookingNumber)});
    LogBookingUpdate(m_row.BookingNumber, 0);
    guard.commit();
    // The object takes the new stamp only after the commit. Without this step its next save would
    // find its own change and report it as another user's.
    m_row.LastModified = stamp;
    m_loadedStamp = stamp;
}

// --- Companions and derived amounts ---

const std::shared_ptr<clsItem>& clsReservation::Item()
{
    // The item is made on first use and kept until the code changes. Without an item code it is an
    // empty item, so callers get an object either way.
    if (!m_item) {
        m_item = std::make_shared<clsItem>();
        if (!m_row.ItemCode.isEmpty())
            m_item->LoadFromId(m_row.ItemCode);
    }
    return m_item;
}

const std::shared_ptr<collReservationAddCosts>& clsReservation::AddCostsObject()
{
    // Made on first use. For a saved booking the lines are fetched by its number; a booking
    // without a number starts with an empty collection that can be filled before the first save.
    if (!m_addCosts) {
        m_addCosts = std::make_shared<collReservationAddCosts>();
        if (m_row.BookingNumber != 0)
            m_addCosts->setReservationNumber(m_row.BookingNumber);
    }
    return m_addCosts;
}

// For callers that work on the lines; AddCostsObject() is for those that have to hold on to them.
collReservationAddCosts& clsReservation::AddCosts() { return *AddCostsObject(); }

const std::shared_ptr<clsDeposits>& clsReservation::DepositObject()
{
    // Works as for the cost lines: a saved booking's deposit is fetched by number, and an unsaved
    // one gets an empty deposit.
    if (!m_deposit) {
        m_deposit = std::make_shared<clsDeposits>();
        if (m_row.BookingNumber != 0)
            m_deposit->setResNum(m_row.BookingNumber);
    }
    return m_deposit;
}

clsDeposits& clsReservation::Deposit() { return *DepositObject(); }

bool clsReservation::ItemAllowTax() { return Item()->AllowTax(); }

// The percentage that belongs to the booking's tax code at this moment, not the TaxPerc stored in
// the row.
double clsReservation::taxRate() const { return TaxRate(m_row.TaxCode); }

// Tax applies when both the company's parameters and the item allow it. The parameters have to be
// loaded; without them this throws rather than price the booking untaxed.
bool clsReservation::isTaxed()
{
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return Parameters()->TaxAllow() && Item()->AllowTax();
}

// Takes the tax out of an amount that includes it. An untaxed booking gets the amount back
// unchanged.
Currency clsReservation::withoutTax(Currency amount)
{
    if (!isTaxed())
        return amount;
    // At 15 percent 115.00 is multiplied by 100 / 115 and gives 100.00.
    return Currency::fromDouble(amount.toDouble() * (100.0 / (taxRate() + 100.0)));
}

// The reverse of withoutTax: at 15 percent 100.00 gets 15.00 added and gives 115.00. The tax is
// turned into Currency before it is added, so the net amount itself is not rounded again.
Currency clsReservation::withTax(Currency value)
{
    if (!isTaxed())
        return value;
    return value + Currency::fromDouble(value.toDouble() * taxRate() / 100.0);
}

// These prices use the rate of the tax code, while the invoice totals further down use the stored
// TaxPerc, so the two can differ when the rates do.
Currency clsReservation::ExclItemPrice() { return withoutTax(m_row.ItemPrice); }
// The row holds prices with tax, so a price given without it is raised first. It then goes through
// the normal setter rather than straight into the row.
void clsReservation::setExclItemPrice(Currency value) { setItemPrice(withTax(value)); }
Currency clsReservation::ExclPlantPrice() { return withoutTax(m_row.HourTotalAmount); }
void clsReservation::setExclPlantPrice(Currency value) { m_row.HourTotalAmount = withTax(value); }

// What is still to be paid: the invoice total less receipts, plus what was refunded or forfeited.
// With a total of 500, receipts of 300 and a refund of 50 the result is 250. A reset makes the
// cost lines load again first.
Currency clsReservation::TotalDue(bool reset)
{
    return GetInvoiceInclTotal(false, reset) - m_row.ReceiptTotal + m_row.RefundTotal + m_row.ForfeitTotal;
}

// True when this edit has just moved the booking to the status in the fifth table entry, for
// equipment hire that is not yet invoiced and with the parameter switched on. After a save the
// loaded status equals the status, so this has to be asked before it.
bool clsReservation::IsAutomaticInvoiceUpdateRequired() const
{
    if (XeroInterface())
        return false;
    return m_row.Status == StatusTable()[4].Code && m_row.Status != m_loadedStatus &&
           BusinessType() == EquipmentHire && !m_row.Invoiced && PastelParameters() &&
           PastelParameters()->UpdateInvoiceOnDeparture();
}

// --- Totals and amounts due ---

namespace {

// Takes a percentage out of an amount that includes it: 115 at 15 percent gives 100, and at 0
// percent the amount stays as it is.
Currency withoutPercentage(Currency amount, Currency percentage)
{
    return Currency::fromDouble(amount.toDouble() * (100.0 / (100.0 + percentage.toDouble())));
}

} // namespace

Currency clsReservation::GetInvoiceInclTotal(bool groupIncl, bool reset)
{
    // Dropping the object makes AddCosts() fetch the lines again, so edits to them that were not
    // saved are lost.
    if (reset)
        m_addCosts.reset();
    // A booking outside a group, or one that carries its own tariff, has the full total. Within a
    // group the group carries the price: a line with a price of 200 and costs of 30 gives 30 when
    // its costs stay with the booking, and otherwise 0.
    if (m_row.GroupNumber == 0 || groupIncl || m_row.TariffToReservation)
        return m_row.ItemPrice + m_row.HourTotalAmount + AddCosts().TotalInc();
    return m_row.CostToReservation ? AddCosts().TotalInc() : Currency();
}

// The full total whatever the group settings are.
Currency clsReservation::GetInvTotalGroupCancel()
{
    return m_row.ItemPrice + m_row.HourTotalAmount + AddCosts().TotalInc();
}

Currency clsReservation::GetInvoiceExclTotal(bool groupExcl)
{
    // The same cases as in the total with tax. Price and hour amount lose the stored TaxPerc,
    // while the cost lines bring their own total without tax, as their rates may differ from the
    // booking's.
    if (m_row.GroupNumber == 0 || groupExcl || m_row.TariffToReservation)
        return withoutPercentage(m_row.ItemPrice, m_row.TaxPerc) + AddCosts().TotalExcl() +
               withoutPercentage(m_row.HourTotalAmount, m_row.TaxPerc);
    return m_row.CostToReservation ? AddCosts().TotalExcl() : Currency();
}

// The hire price and hour amount without the cost lines. A group line whose tariff is carried by
// the group gives zero, even when its costs stay with the booking.
Currency clsReservation::GetAccommodationInclTotal(bool groupIncl)
{
    if (m_row.GroupNumber == 0 || groupIncl || m_row.TariffToReservation)
        return m_row.ItemPrice + m_row.HourTotalAmount;
    return {};
}

// As above, with the booking's stored tax percentage taken out of both parts.
Currency clsReservation::GetAccommodationExclTotal(bool groupExcl)
{
    if (m_row.GroupNumber == 0 || groupExcl || m_row.TariffToReservation)
        return withoutPercentage(m_row.ItemPrice, m_row.TaxPerc) +
               withoutPercentage(m_row.HourTotalAmount, m_row.TaxPerc);
    return {};
}

// Worked out as the difference, so that net and tax add up to the total with no rounding gap
// between them.
Currency clsReservation::GetInvoiceTaxTotal() { return GetInvoiceInclTotal(false, false) - GetInvoiceExclTotal(false); }

// The same sum as TotalDue without a reset, so it works with the cost lines already held.
Currency clsReservation::GetCurrentDue()
{
    return GetInvoiceInclTotal(false, false) - m_row.ReceiptTotal + m_row.RefundTotal + m_row.ForfeitTotal;
}

// The amount due is rounded to cents first, so a remainder of 0.004 counts as paid, and so does an
// overpayment. An invoice number is needed as well: a booking with nothing due but no invoice is
// not fully paid.
bool clsReservation::IsReservationFullyPaid()
{
    return GetCurrentDue().roundedAwayFromZero(2) <= Currency() && !InvoiceNum().isEmpty();
}

// Decides whether receipts and refunds are counted for this booking. A group line with neither
// flag set leaves its money to the group.
bool clsReservation::carriesOwnMoney() const
{
    return m_row.GroupNumber == 0 || m_row.TariffToReservation || m_row.CostToReservation;
}

// Runs a query for a single sum and gives its first column.
Currency clsReservation::transactionSum(const QString& sql) const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency sum;
    if (!rs->eof()) {
        // A SUM over no rows still gives one row, with a null in it, which has to be read as zero.
        const Variant v = rs->field(0).value();
        if (!v.isNull())
            sum = v.toCurrency();
    }
    rs->close();
    return sum;
}

// Adds up the booking's payments of transaction types 1 and 3, less what was recorded as deleted
// from them.
Currency clsReservation::receivedTotal() const
{
    const QString number = SqlNumber(m_row.BookingNumber);
    const Currency received =
        transactionSum(u"SELECT SUM(Price1) AS TotalItemPrice FROM TransactionHeader WHERE BookingNum = "_s + number +
                       u" AND (TransactionType = 1 OR TransactionType = 3)"_s);
    // With nothing received there is nothing to take off, so the second query is saved. Property
    // management gets the plain sum.
    if (BusinessType() == business::PropertyManagement || received == Currency())
        return received;
    // The deleted amounts are found through their transaction header and limited to the same two
    // types, so both sums cover the same payments: 500 received with 100 deleted gives 400.
    return received - transactionSum(u"SELECT Sum(Amount) FROM TransactionDeletedPayments tdp INNER JOIN "
                                     u"TransactionHeader th ON tdp.TransID = th.ID WHERE th.BookingNum = "_s +
                                     number + u" AND (th.TransactionType = 1 OR th.TransactionType = 3)"_s);
}

// A group line that leaves its money to the group gives zero without a query; the variant for a
// cancelled group below skips that test.
Currency clsReservation::GetReceiptTotal() { return carriesOwnMoney() ? receivedTotal() : Currency(); }
Currency clsReservation::GetReceiptTotalGroupCancel() { return receivedTotal(); }

// One transaction of type 6 holds two amounts: this sums Price1, the refunded part, and
// GetDepositForfeitTotal sums Price2, the forfeited part.
Currency clsReservation::GetDepositRefundTotal()
{
    if (!carriesOwnMoney())
        return {};
    return transactionSum(u"SELECT SUM(Price1) AS TotalItemPrice FROM TransactionHeader WHERE BookingNum = "_s +
                          SqlNumber(m_row.BookingNumber) + u" AND TransactionType = 6"_s);
}

// Differs from the refund total only in the price column it adds up.
Currency clsReservation::GetDepositForfeitTotal()
{
    if (!carriesOwnMoney())
        return {};
    return transactionSum(u"SELECT SUM(Price2) AS TotalItemPrice FROM TransactionHeader WHERE BookingNum = "_s +
                          SqlNumber(m_row.BookingNumber) + u" AND TransactionType = 6"_s);
}

} // namespace qb

// --- Status rules ---

namespace qb {

namespace {

// The bit of each status table entry by its code; the codes are fixed by position.
std::int16_t statusBits(std::initializer_list<const char16_t*> codes)
{
    // Each status has the bit of its position in the table: a code at index 2 adds 4, and one at
    // index 3 adds 8, so both together give 12. A code that is not in the table adds nothing.
    std::int16_t bits = 0;
    for (const char16_t* code : codes) {
        for (int i = 0; i < StatusCount; ++i) {
            if (StatusTable()[static_cast<std::size_t>(i)].Code == QStringView(code)) {
                // The cast is needed because the or works on int; the inner loop then ends, so the
                // first entry with the code counts.
                bits = static_cast<std::int16_t>(bits | (1 << i));
                break;
            }
        }
    }
    return bits;
}

// Gives 0 for a status that the table does not know, so that it adds no bit to the choices.
std::int16_t presentStatusBit(const QString& status)
{
    for (int i = 0; i < StatusCount; ++i)
        if (StatusTable()[static_cast<std::size_t>(i)].Code == status)
            return static_cast<std::int16_t>(1 << i);
    return 0;
}

} // namespace

// Works out the statuses the booking may be given, as a set of bits. The tests run in a fixed
// order and the first that fits decides: fully paid, deposit applied, refunded, raised, and then
// the case without any of these.
std::int16_t clsReservation::GetAvailableStatuses()
{
    const std::int16_t present = presentStatusBit(m_row.Status);
    // The present status is put into every answer, so a list built from the bits can show what the
    // booking has now.
    const auto with = [present](std::initializer_list<const char16_t*> codes) {
        return static_cast<std::int16_t>(present | statusBits(codes));
    };
    const bool invoiced = m_row.Invoiced;
    // Asked first, so that a fully paid booking does not need its deposit loaded. Once it is
    // invoiced, L is no longer among the choices.
    if (IsReservationFullyPaid())
        return invoiced ? with({u"A", u"R"}) : with({u"A", u"R", u"L"});
    const clsDeposits& deposit = Deposit();
    if (deposit.Applied())
        return invoiced ? with({u"A"}) : with({u"A", u"L"});
    // A refund that also cancels leaves C as the one status to move to. Any other refund opens the
    // booking again, unless it is invoiced.
    if (deposit.Refunded()) {
        if (deposit.RefundAndCancel())
            return with({u"C"});
        return invoiced ? with({u"A"}) : with({u"C", u"D", u"L", u"A"});
    }
    if (deposit.Raised()) {
        // Once money has been paid on the deposit, P is no longer offered, and without a current
        // shift number neither are C and L.
        if (deposit.AmountPaid() > Currency())
            return CurrentShiftNumber().isEmpty() ? with({u"D"}) : with({u"C", u"D", u"L"});
        return with({u"C", u"P", u"D", u"L"});
    }
    // No deposit stands in the way here, so an open booking has the widest choice and an invoiced
    // one has A.
    return invoiced ? with({u"A"}) : with({u"C", u"P", u"D", u"L", u"N", u"A"});
}

// The same question for a group. It has no test for full payment and is stricter while a deposit
// is raised.
std::int16_t clsReservation::GetAvailableGroupStatuses()
{
    const std::int16_t present = presentStatusBit(m_row.Status);
    const auto with = [present](std::initializer_list<const char16_t*> codes) {
        return static_cast<std::int16_t>(present | statusBits(codes));
    };
    const bool invoiced = m_row.Invoiced;
    const clsDeposits& deposit = Deposit();
    // An applied deposit is tested before a refunded or raised one, so it decides even if those
    // hold as well.
    if (deposit.Applied())
        return invoiced ? with({u"A"}) : with({u"A", u"L"});
    if (deposit.Refunded()) {
        if (deposit.RefundAndCancel())
            return with({u"C"});
        return invoiced ? with({u"A"}) : with({u"C", u"D", u"L", u"A"});
    }
    if (deposit.Raised()) {
        if (deposit.AmountPaid() > Currency()) {
            if (CurrentShiftNumber().isEmpty())
                return with({u"D"});
            // L needs the deposit to be paid exactly: with 200 asked and 200 paid it is offered,
            // with 150 paid it is not.
            return deposit.AmountPaid() == deposit.Amount() ? with({u"C", u"D", u"L"}) : with({u"C", u"D"});
        }
        // With nothing paid on a raised deposit a group may go to C or P, where a single booking
        // could also take D or L.
        return with({u"C", u"P"});
    }
    return invoiced ? with({u"A"}) : with({u"C", u"P", u"D", u"L", u"N", u"A"});
}

} // namespace qb
