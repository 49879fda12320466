#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema::base {

using build::join;
using build::numbered;

namespace {

Table bookingsTable()
{
    Table t{.name = u"Bookings"_s};
    t.columns = join({
        {
            {.name = u"BookingNumber"_s, .jetType = Long, .primaryKey = true},
            // Codes beginning "ZGR" are the per-branch items that carry a contract's deposit.
            {.name = u"ItemCode"_s, .jetType = Text},
            {.name = u"ItemPrice"_s, .jetType = Money},
            {.name = u"RequestedCategory"_s, .jetType = Text},
            {.name = u"Status"_s, .jetType = Text},
            {.name = u"OrderNum"_s, .jetType = u"VARCHAR(25)"_s, .since = u"6.807"_s},
            {.name = u"ExpiryDate"_s, .jetType = Date},
            {.name = u"StaffCode"_s, .jetType = Text},
            {.name = u"ClientCode"_s, .jetType = Text},
            {.name = u"ClientDescription"_s, .jetType = Text},
            {.name = u"ArrivalDate"_s, .jetType = Date},
            {.name = u"ArrivalTime"_s, .jetType = Date},
            {.name = u"DepartureDate"_s, .jetType = Date},
            {.name = u"DepartureTime"_s, .jetType = Date},
            {.name = u"ReturnNoteNumber"_s, .jetType = Long, .since = u"5.607"_s},
            {.name = u"ArrivalNotes"_s, .jetType = Text},
            {.name = u"GeneralNotes"_s, .jetType = Text},
            {.name = u"CreationTimestamp"_s, .jetType = Date},
            // 0 when the booking stands alone
            {.name = u"GroupNumber"_s, .jetType = Long, .since = u"6.104"_s},
            {.name = u"RateCode"_s, .jetType = Text},
            {.name = u"QtyMain"_s, .jetType = Money},
            {.name = u"ActualMain"_s, .jetType = Text},
            {.name = u"DPercentage"_s, .jetType = Integer},
            {.name = u"DAmount"_s, .jetType = Money},
            // Deposit dates, stored as text
            {.name = u"DDateRaised"_s, .jetType = Text},
            {.name = u"DDateApplied"_s, .jetType = Text},
            {.name = u"DDatePaid"_s, .jetType = Text},
        },
        run({u"ChargeSunday"_s, u"ChargeSaturday"_s, u"ChargeSaturdayHalf"_s, u"ChargeHoliday"_s}, Bit,
            u"5.707"_s),
        {
            {.name = u"AdjustTimeQTY"_s, .jetType = Money, .since = u"5.708"_s},
            {.name = u"Invoiced"_s, .jetType = Bit},
            // Empty while not invoiced
            {.name = u"InvoiceNum"_s, .jetType = Text},
            // Chargeable periods (days) billed
            {.name = u"DurationCharged"_s, .jetType = Money, .since = u"5.603"_s},
            {.name = u"KMOut"_s, .jetType = Long},
            {.name = u"KMIn"_s, .jetType = Long},
            {.name = u"KMFree"_s, .jetType = Long},
            {.name = u"Remarks"_s, .jetType = Text},
        },
        run({u"Driver1Desc"_s, u"Driver2Desc"_s, u"Driver3Desc"_s, u"Driver1IDNum"_s, u"Driver2IDNum"_s,
             u"Driver3IDNum"_s},
            Text),
        numbered(u"DeliveryAddress"_s, 1, 5, 1, Text),
        {
            {.name = u"AgentCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.906"_s},
            {.name = u"PlantHour"_s, .jetType = Money, .since = u"5.504"_s},
            // Plant hours times the price per hour
            {.name = u"HourTotalAmount"_s, .jetType = Money, .since = u"5.504"_s},
            {.name = u"PricePerHour"_s, .jetType = Money, .since = u"5.504"_s},
            {.name = u"PricePerService"_s, .jetType = Money, .since = u"5.402"_s},
            {.name = u"PricePerItem"_s, .jetType = Money, .since = u"5.402"_s},
        },
        run({u"Driver1Passport"_s, u"Driver2Passport"_s, u"Driver3Passport"_s}, Text),
        {
            {.name = u"UseQtyPrice"_s, .jetType = Bit},
            // 0 when no sub-hire supplies the item
            {.name = u"SubhireNum"_s, .jetType = Long},
            {.name = u"UserDefined1"_s, .jetType = Text},
            {.name = u"UserDefined2"_s, .jetType = Text},
            {.name = u"Category"_s, .jetType = u"VARCHAR(10)"_s, .since = u"5.106"_s},
            {.name = u"MonthlyBilled"_s, .jetType = Bit, .since = u"5.703"_s},
            {.name = u"MonthlyFixedAmount"_s, .jetType = Money, .since = u"5.506"_s},
            // Rental agreement contract marker
            {.name = u"ARContract"_s, .jetType = Money},
        },
        run({u"Driver1Licence"_s, u"Driver2Licence"_s, u"Driver3Licence"_s}, Text),
        {
            // The booking that replaced this one in a change-over
            {.name = u"ReplacedBy"_s, .jetType = Long},
            // 0 when no long-term contract created the booking
            {.name = u"ContractID"_s, .jetType = Long},
            {.name = u"ETA"_s, .jetType = Date},
            {.name = u"FuelUsed"_s, .jetType = Money},
            {.name = u"Discount"_s, .jetType = Money},
            {.name = u"DiscountPerc"_s, .jetType = Money},
            {.name = u"LastModified"_s, .jetType = Date},
            {.name = u"SHItemDescription"_s, .jetType = Text},
            {.name = u"MunicipalCostsTotal"_s, .jetType = Money},
            {.name = u"MunicipalInvNum"_s, .jetType = Text},
            // The line was replaced by another item.
            {.name = u"Changeover"_s, .jetType = Bit, .since = u"5.7"_s},
            {.name = u"FixedCommAmount"_s, .jetType = Money},
            {.name = u"FixedCommPerc"_s, .jetType = Money},
            {.name = u"CommissionType"_s, .jetType = Integer},
            {.name = u"NumberOfRainDay"_s, .jetType = Money, .since = u"5.603"_s},
            // Saturdays in the hire period
            {.name = u"Saturday"_s, .jetType = Money, .since = u"5.606"_s},
            {.name = u"RefundableChargesUpdated"_s, .jetType = Bit},
            {.name = u"RefundableChargesInvNum"_s, .jetType = Text},
            // Period kind used to price the booking
            {.name = u"PriceCalculation"_s, .jetType = Long},
            {.name = u"TaxPerc"_s, .jetType = Money},
            {.name = u"TaxCode"_s, .jetType = Integer},
            {.name = u"NonStandardTax"_s, .jetType = Bit},
            {.name = u"ApplyServiceCharge"_s, .jetType = Bit},
            // Charged on this booking rather than on the group account
            {.name = u"CostToReservation"_s, .jetType = Bit},
            {.name = u"TariffToReservation"_s, .jetType = Bit},
            {.name = u"WebUpdate"_s, .jetType = Text},
            {.name = u"WebDeposit"_s, .jetType = Money},
            {.name = u"WebBookingNumber"_s, .jetType = Long},
            {.name = u"WebCreationTimeStamp"_s, .jetType = Date},
        },
        run({u"InvoiceTotal"_s, u"ReceiptTotal"_s, u"ForfeitTotal"_s, u"RefundTotal"_s, u"DepositPaid"_s}, Money),
        {
            // A booking received from the online booking service
            {.name = u"NBW"_s, .jetType = Text},
            {.name = u"NBBookingNumber"_s, .jetType = Long},
            {.name = u"NBCreationTimeStamp"_s, .jetType = Date},
            {.name = u"DepDateDue"_s, .jetType = Date},
            // Deposit raised
            {.name = u"Raised"_s, .jetType = Bit},
            {.name = u"ProvDateDue"_s, .jetType = Date},
            {.name = u"CustomerCategory"_s, .jetType = Text},
            {.name = u"BranchID"_s, .jetType = Int, .since = u"5"_s},
            {.name = u"RainDay"_s, .jetType = Bit, .since = u"5.002"_s},
            // Delivery mode, "Deliver" when delivered
            {.name = u"Issued"_s, .jetType = u"VARCHAR(10)"_s, .since = u"5.002"_s},
            {.name = u"SiteNumber"_s, .jetType = u"VARCHAR(100)"_s, .since = u"5.002"_s},
            {.name = u"SiteDescription"_s, .jetType = u"VARCHAR(100)"_s, .since = u"5.002"_s},
            // Date up to which a running line has been billed
            {.name = u"IncrementDate"_s, .jetType = Date, .since = u"5.1"_s},
            // Quantity issued but not settled on a bulk line
            {.name = u"InProcess"_s, .jetType = Money, .since = u"5.103"_s},
            {.name = u"RainDayDate"_s, .jetType = Date, .since = u"5.202"_s},
            {.name = u"LateReturn"_s, .jetType = Bit, .since = u"5.206"_s},
            {.name = u"Sunday"_s, .jetType = Int, .since = u"5.3"_s},
            {.name = u"Holiday"_s, .jetType = Money, .since = u"5.707"_s},
            {.name = u"LateReturnAction"_s, .jetType = u"VARCHAR(10)"_s, .since = u"5.304"_s},
            {.name = u"ChargeOnReturnDate"_s, .jetType = Bit, .since = u"5.305"_s},
            {.name = u"QtyTotal"_s, .jetType = Int, .since = u"5.306"_s},
        },

        // Written only by the update of an existing booking
        {
            {.name = u"AdjustQTY"_s, .jetType = Money, .since = u"5.307"_s},
            {.name = u"AdjustAmount"_s, .jetType = Money, .since = u"5.307"_s},
            // Quantity charged as lost
            {.name = u"ReplaceQTY"_s, .jetType = Int, .since = u"5.307"_s},
            {.name = u"ReplaceFee"_s, .jetType = Money, .since = u"5.307"_s},
            {.name = u"RepairFee"_s, .jetType = Money, .since = u"5.307"_s},
            {.name = u"RANumber"_s, .jetType = Long},
            {.name = u"Weight"_s, .jetType = Money, .since = u"6.308"_s},
            {.name = u"FixedTerm"_s, .jetType = Bit, .since = u"6.309"_s},
            // Off-hire day status
            {.name = u"OHDStatus"_s, .jetType = Int, .since = u"7.009"_s},
            {.name = u"OHDNote"_s, .jetType = u"MEMO"_s, .sqlServerType = u"NVARCHAR(MAX)"_s, .since = u"7.009"_s},
            {.name = u"SupplierPrice"_s, .jetType = Money, .since = u"7.102"_s},
            {.name = u"SupplierTax"_s, .jetType = Bit, .since = u"7.103"_s},
            {.name = u"Insurance"_s, .jetType = Money, .since = u"7.107"_s},
            {.name = u"PricePerItemMX"_s, .jetType = Money, .since = u"7.204"_s},
            {.name = u"DiscountPercMX"_s, .jetType = Money, .since = u"7.204"_s},
            {.name = u"MonthlyContainer"_s, .jetType = Bit, .since = u"7.306"_s},
            {.name = u"MonthlyRecovery"_s, .jetType = Bit, .since = u"7.306"_s},
            // Period kind of the fixed term
            {.name = u"FixedTermUnit"_s, .jetType = Int, .since = u"7.307"_s},
            {.name = u"FixedTermRate"_s, .jetType = Money, .since = u"7.307"_s},
        },
    });
    // The booking chart's bar read and its count, over the bookings departing within its range: the
    // columns a bar is drawn from, in booking order so that the bars need no sort. SQLite covers no
    // column past the 63rd of a table, so the bar's later columns are read apart, bar by bar.
    t.indexes.push_back({.name = u"ChartBars"_s,
                         .columns = {u"BookingNumber"_s, u"DepartureDate"_s},
                         .include = {u"ClientCode"_s, u"ClientDescription"_s, u"ArrivalDate"_s, u"ItemCode"_s,
                                     u"Status"_s, u"SubhireNum"_s, u"InvoiceNum"_s, u"GroupNumber"_s}});
    // A contract's lines in booking order (clsGroupReservation's lines, every month-end run).
    t.indexes.push_back({.name = u"ByContract"_s, .columns = {u"GroupNumber"_s, u"BookingNumber"_s}});
    // The increment's overlap test of every listed line ("SELECT * FROM Bookings WHERE ItemCode = '...'
    // AND ArrivalDate <= #d# AND DepartureDate >= #d# AND BookingNumber <> n AND Status <> 'C'").
    t.indexes.push_back({.name = u"ByItemDeparture"_s, .columns = {u"ItemCode"_s, u"DepartureDate"_s}});
    // The on-hire lines of a customer's site in a branch, which the hygiene re-scheduling reads for
    // every site ("SELECT BookingNumber, ItemCode FROM Bookings WHERE Status = 'L' AND SiteNumber = ?
    // AND BranchID = ? ...").
    t.indexes.push_back({.name = u"BySite"_s, .columns = {u"SiteNumber"_s, u"BranchID"_s}});
    // A customer's bookings (`... WHERE ClientCode = ...`), read for every customer of the statement
    // run, the provisional statements and the customer reports: by customer.
    t.indexes.push_back({.name = u"ByCustomer"_s, .columns = {u"ClientCode"_s}});
    return t;
}

Table groupsTable()
{
    return {
        .name = u"Groups"_s,
        .columns = {
            {.name = u"Number"_s, .jetType = Long, .primaryKey = true, .since = u"5.906"_s},
            {.name = u"Description"_s, .jetType = Text},
            {.name = u"Status"_s, .jetType = Text},
            {.name = u"DateStart"_s, .jetType = Date},
            {.name = u"DateEnd"_s, .jetType = Date},
            {.name = u"ClientCode"_s, .jetType = Text},
            {.name = u"Notes"_s, .jetType = Text},
            // Not empty once the contract has been invoiced
            {.name = u"InvoiceNum"_s, .jetType = Text},
            {.name = u"LastModified"_s, .jetType = Date},
            {.name = u"ApplyServiceCharge"_s, .jetType = Bit},
            // The booking that carries the contract's deposit
            {.name = u"BookingContainer"_s, .jetType = Long},
            {.name = u"ClientDescription"_s, .jetType = Text},
            {.name = u"AgentCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.906"_s},
            {.name = u"OrderNum"_s, .jetType = u"VARCHAR(25)"_s, .since = u"6.807"_s},
            {.name = u"BranchID"_s, .jetType = Long, .since = u"5.001"_s},
            {.name = u"RainDay"_s, .jetType = Bit, .since = u"5.002"_s},
            {.name = u"Issued"_s, .jetType = u"VARCHAR(10)"_s, .since = u"5.002"_s},
            {.name = u"SiteNumber"_s, .jetType = u"VARCHAR(100)"_s, .since = u"5.002"_s},
            {.name = u"SiteDescription"_s, .jetType = u"VARCHAR(100)"_s, .since = u"5.002"_s},
            // Long-term contract of the group, 0 none
            {.name = u"ContractID"_s, .jetType = Long, .since = u"5.006"_s},
            // Date up to which the contract has been billed monthly
            {.name = u"IncrementDate"_s, .jetType = Date, .since = u"5.006"_s},
            {.name = u"UseItemTariff"_s, .jetType = Bit, .since = u"5.209"_s},
            {.name = u"MonthlyBilled"_s, .jetType = Bit, .since = u"5.305"_s},
            {.name = u"PreviousStatus"_s, .jetType = u"VARCHAR(3)"_s, .since = u"5.307"_s},
            {.name = u"RefundableChargesUpdated"_s, .jetType = Bit, .since = u"5.309"_s},
            {.name = u"RefundableChargesInvNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.309"_s},
            {.name = u"MunicipalInvNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.309"_s},
            {.name = u"CNNumber"_s, .jetType = u"VARCHAR(100)"_s, .since = u"6"_s},
            {.name = u"CNAmount"_s, .jetType = Money, .since = u"5.809"_s},
            {.name = u"CNDate"_s, .jetType = Date, .since = u"5.809"_s},
            {.name = u"CNIsRefundDue"_s, .jetType = Bit, .since = u"5.809"_s},
            // An open cheque held as deposit
            {.name = u"IsOpenCheque"_s, .jetType = Bit, .since = u"5.9"_s},
            {.name = u"BankName"_s, .jetType = u"VARCHAR(30)"_s, .since = u"5.9"_s},
            {.name = u"AccountNumber"_s, .jetType = Long, .since = u"5.9"_s},
            {.name = u"ChequeNumber"_s, .jetType = Long, .since = u"5.9"_s},
            {.name = u"EditLock"_s, .jetType = Bit, .since = u"6.003"_s},
            {.name = u"Discount"_s, .jetType = Money, .since = u"6.304"_s},
            {.name = u"DayLimit"_s, .jetType = Int, .since = u"6.305"_s},
            {.name = u"FixedTerm"_s, .jetType = Bit, .since = u"6.309"_s},
            {.name = u"QuotationNumber"_s, .jetType = Long, .since = u"6.403"_s},
            {.name = u"ChargeSunday"_s, .jetType = Bit, .since = u"7.003"_s},
            {.name = u"ChargeSaturday"_s, .jetType = Bit, .since = u"7.003"_s},
            {.name = u"SaturdayHalfDay"_s, .jetType = Bit, .since = u"7.003"_s},
            {.name = u"ChargePublicHoliday"_s, .jetType = Bit, .since = u"7.003"_s},
            {.name = u"MonthlyContainer"_s, .jetType = Bit, .since = u"7.306"_s},
            {.name = u"MonthlyRecovery"_s, .jetType = Bit, .since = u"7.306"_s},
            {.name = u"FixedTermUnit"_s, .jetType = Int, .since = u"7.307"_s},
            // Written by the Xero posting
            {.name = u"XeroInvoiced"_s, .jetType = Bit, .since = u"7.005"_s},
            // The open cheque's account and cheque numbers as typed: identifiers, whose leading
            // zeros and length a LONG cannot keep. The LONG columns hold the number beside them
            // for what reads those.
            {.name = u"AccountNumberText"_s, .jetType = u"VARCHAR(30)"_s, .addedAfterLadder = true},
            {.name = u"ChequeNumberText"_s, .jetType = u"VARCHAR(30)"_s, .addedAfterLadder = true},
        },
    };
}

void appendSideRecordTables(std::vector<Table>& out)
{
    out.push_back({
        .name = u"GroupArrivalsLog"_s,
        .columns = {
            {.name = u"GroupNum"_s, .jetType = Long},
            {.name = u"ResNum"_s, .jetType = Long},
        },
    });

    out.push_back({
        .name = u"ChangeOvers"_s,
        .columns = {
            {.name = u"ResNum"_s, .jetType = Long},
            {.name = u"ReplacementResNum"_s, .jetType = Long},
            {.name = u"DateOfChangeOver"_s, .jetType = Date},
        },
    });

    // One row per booking and month of an arrears arrangement
    out.push_back({
        .name = u"Arrears"_s,
        .columns = {
            {.name = u"ResNum"_s, .jetType = Long},
            {.name = u"Month"_s, .jetType = Date},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"PaidAmount"_s, .jetType = Money},
        },
    });

    // The windows add allocations without an Id and find them again by the number the database
    // gave; the history keeps the same columns, its Id a plain number.
    const std::vector<Column> tagColumns = {
        {.name = u"Id"_s, .jetType = Long},
        {.name = u"ResNum"_s, .jetType = Long},
        {.name = u"TagNum"_s, .jetType = Text},
        {.name = u"TagHolderDesc"_s, .jetType = Text},
    };
    Table tags{.name = u"TagAllocation"_s, .columns = tagColumns};
    tags.columns.front() = {.name = u"Id"_s, .jetType = Counter, .primaryKey = true};
    out.push_back(tags);
    out.push_back({.name = u"TagAllocationHistory"_s, .columns = tagColumns});

    out.push_back({
        .name = u"TagAllocationOccupant"_s,
        .columns = {
            {.name = u"PersonId"_s, .jetType = Text},
            {.name = u"TagNum"_s, .jetType = Text},
        },
    });

    // One row per booking, person and day
    out.push_back({
        .name = u"FoodSchedule"_s,
        .columns = {
            {.name = u"BookingNumber_FK"_s, .jetType = Long},
            {.name = u"PersonId"_s, .jetType = Long},
            {.name = u"Breakfast"_s, .jetType = Bit},
            {.name = u"Dinner"_s, .jetType = Bit},
            {.name = u"Lunch"_s, .jetType = Bit},
            {.name = u"Lunch_Pack"_s, .jetType = Bit},
            {.name = u"Notes"_s, .jetType = u"VARCHAR(255)"_s},
            // Day offset within the stay
            {.name = u"DayDiff"_s, .jetType = Integer},
        },
    });

    out.push_back({
        .name = u"WaitingList"_s,
        .columns = join({
            {
                {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
                {.name = u"CustCode"_s, .jetType = Text},
                {.name = u"CreationTimeStamp"_s, .jetType = Date},
                {.name = u"AreaCode"_s, .jetType = Text},
            },
            // Rooms wanted
            run({u"Bedrooms"_s, u"Bathrooms"_s, u"Kitchens"_s, u"Livingrooms"_s, u"Garages"_s, u"Bars"_s,
                 u"Studies"_s},
                Integer),
            run({u"Garden"_s, u"Grannyflat"_s, u"Swimmingpool"_s}, Bit),
            {
                {.name = u"RentalRangeMin"_s, .jetType = Money},
                {.name = u"RentalRangeMax"_s, .jetType = Money},
                {.name = u"Type"_s, .jetType = Text},
                {.name = u"Loft"_s, .jetType = Bit},
            },
        }),
    });

    // ID runs 1, 2, ... in list order.
    out.push_back({
        .name = u"ContractCheckListSetup"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = Integer, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
            // Kind of answer: yes/no, date or text
            {.name = u"DataType"_s, .jetType = Integer},
        },
    });

    // One row per contract and question
    out.push_back({
        .name = u"ContractCheckList"_s,
        .columns = {
            {.name = u"ContractID"_s, .jetType = Long},
            {.name = u"CheckListID"_s, .jetType = Integer},
            {.name = u"ChkListYesNo"_s, .jetType = Bit},
            {.name = u"ChkListDate"_s, .jetType = Date},
            {.name = u"ChkListMemo"_s, .jetType = Text},
            {.name = u"UserID"_s, .jetType = Integer},
            {.name = u"EditTimeStamp"_s, .jetType = Date},
        },
    });

    // Emptied by the update tool before each run. The booking chart redraws the bookings of the
    // rows above the highest ID it has seen.
    out.push_back({
        .name = u"UpdateLog"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"ResNum"_s, .jetType = Long},
        },
    });

    // A long-term escalation contract; it creates one booking per item and period.
    out.push_back({
        .name = u"Contracts"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Long, .primaryKey = true},
            {.name = u"CustomerCode"_s, .jetType = Text},
            {.name = u"DateStart"_s, .jetType = Date},
            {.name = u"DateEnd"_s, .jetType = Date},
            // Its bookings have been made.
            {.name = u"ReservationsMade"_s, .jetType = Bit},
            {.name = u"Cancelled"_s, .jetType = Bit},
            {.name = u"PaymentDay"_s, .jetType = Text},
            {.name = u"Completed"_s, .jetType = Bit},
            {.name = u"ContractMonths"_s, .jetType = Integer},
            {.name = u"ContractType"_s, .jetType = Long},
            {.name = u"LastAppliedCommissionPerc"_s, .jetType = Money},
            {.name = u"OrderNum"_s, .jetType = Text},
        },
    });

    // One row per contract and item
    out.push_back({
        .name = u"ContractItems"_s,
        .columns = {
            {.name = u"ContractID"_s, .jetType = Long},
            {.name = u"ItemCode"_s, .jetType = Text},
            // First monthly amount
            {.name = u"InitialAmount"_s, .jetType = Money},
            {.name = u"EscPerc"_s, .jetType = Money},
            // Month in which the escalation applies
            {.name = u"EscMonth"_s, .jetType = Integer},
            {.name = u"SubhireInitialAmount"_s, .jetType = Money},
            {.name = u"SubhireEscPerc"_s, .jetType = Money},
            {.name = u"SubhireEscMonth"_s, .jetType = Integer},
        },
    });
}

// A cost-line table: the counter key, the owner column, then the table's own columns.
Table costLines(const QString& name, const QString& owner, std::vector<Column> further)
{
    Table t{.name = name};
    t.columns = {
        {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
        {.name = owner, .jetType = Long},
    };
    t.columns.insert(t.columns.end(), further.begin(), further.end());
    // The lines of one booking, contract or sub-hire, read with their owner's record.
    t.indexes = {{.name = u"ByOwner"_s, .columns = {owner}}};
    return t;
}

void appendCostAndDepositTables(std::vector<Table>& out)
{
    // Type is the cost-line type code; Rate and RateCode the charge; Amount is tax-inclusive;
    // Remarks holds the text of a remark line, which stands in place of a charge.
    const Column type{.name = u"Type"_s, .jetType = Long};
    const Column rateCode{.name = u"RateCode"_s, .jetType = Text};
    const Column rate{.name = u"Rate"_s, .jetType = Text};
    const Column qty{.name = u"Qty"_s, .jetType = Money};
    const Column amount{.name = u"Amount"_s, .jetType = Money};
    const Column exclCharge{.name = u"ExclCharge"_s, .jetType = Money};
    const Column inclCharge{.name = u"InclCharge"_s, .jetType = Money};
    const Column taxPerc{.name = u"TaxPerc"_s, .jetType = Money};
    const Column serviceChargeIncl{.name = u"ServiceChargeIncl"_s, .jetType = Money};
    const Column remarks{.name = u"Remarks"_s, .jetType = Text};
    const Column taxCode{.name = u"TaxCode"_s, .jetType = Long, .since = u"6.405"_s};

    out.push_back(costLines(u"ReservationAdditionalCosts"_s, u"ReservationNum"_s,
                            {type, rateCode, qty, exclCharge, inclCharge, taxPerc, serviceChargeIncl, remarks,
                             taxCode}));
    out.push_back(costLines(u"GroupAdditionalCosts"_s, u"GroupNum"_s,
                            {type, rate, qty, amount, remarks, taxPerc, serviceChargeIncl, exclCharge, taxCode}));
    out.push_back(costLines(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s,
                            {type, rateCode, qty, exclCharge, inclCharge, remarks}));
    // EscPercentage is the escalation percentage; EscMonth the month in which it applies.
    out.push_back(costLines(u"ContractAdditionalCosts"_s, u"ContractNum"_s,
                            {type, rate, qty, amount, remarks, {.name = u"EscPercentage"_s, .jetType = Number},
                             {.name = u"EscMonth"_s, .jetType = Integer}}));
    out.push_back(costLines(u"ContractSubhireFixedAddCosts"_s, u"ContractNum"_s, {type, rate, qty, amount, remarks}));
    out.push_back(
        costLines(u"ContractDepositForfeitAddCosts"_s, u"ContractNum"_s, {type, rate, qty, amount, remarks}));
    out.push_back(
        costLines(u"ReservationDepositForfeitAddCosts"_s, u"ResNum"_s, {type, rate, qty, amount, remarks}));
    out.push_back(costLines(u"ReservationRefundableCharges"_s, u"ResNum"_s,
                            {type, rateCode, qty, amount, remarks, taxCode}));

    // The deposit columns shared by bookings and long-term contracts, after ResNum.
    const std::vector<Column> deposit = {
        // A positive amount marks the deposit raised.
        {.name = u"Amount"_s, .jetType = Money},
        {.name = u"Raised"_s, .jetType = Bit},
        // Applied to the booking's account
        {.name = u"Applied"_s, .jetType = Bit},
        {.name = u"Refunded"_s, .jetType = Bit},
        {.name = u"ForfeitAmount"_s, .jetType = Money},
        {.name = u"ForfeitPerc"_s, .jetType = Money},
        {.name = u"DateRaised"_s, .jetType = Date},
        // Applied or refunded
        {.name = u"DateCompleted"_s, .jetType = Date},
        // Invoice of the forfeit
        {.name = u"InvNum"_s, .jetType = Text},
        {.name = u"AmountPaid"_s, .jetType = Money},
        {.name = u"DateDue"_s, .jetType = Date},
    };

    // One row per booking; a contract group's deposit is the row of its container booking.
    out.push_back({
        .name = u"Deposits"_s,
        .columns = join({
            {{.name = u"ResNum"_s, .jetType = Long}},
            deposit,
            {
                // The booking is cancelled with the refund.
                {.name = u"RefundAndCancel"_s, .jetType = Bit},
                {.name = u"RefundAmount"_s, .jetType = Money},
            },
        }),
        // The deposit of a booking, read and written by ResNum at every booking save.
        .indexes = {{.name = u"ByBooking"_s, .columns = {u"ResNum"_s}}},
    });

    out.push_back({
        .name = u"ContractDeposits"_s,
        .columns = join({
            {
                {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
                // The contract (Contracts.Id), by which every reader finds the deposit
                {.name = u"ContractId"_s, .jetType = Long},
            },
            deposit,
            // Amount taken over when the contract was taken on
            {{.name = u"TakeOnAmount"_s, .jetType = Money}},
        }),
        .indexes = {{.name = u"ByContract"_s, .columns = {u"ContractId"_s}}},
    });

    // An entry is only inserted, never changed.
    out.push_back({
        .name = u"ContractDepositInterest"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"ContractDepositId"_s, .jetType = Long},
            {.name = u"CalculatedTimestamp"_s, .jetType = Date},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"DateStart"_s, .jetType = Date},
            {.name = u"DateEnd"_s, .jetType = Date},
            {.name = u"UserId"_s, .jetType = Long},
        },
    });

    // An open end is shown as "Indefinite".
    out.push_back({
        .name = u"DepositInterestRates"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"Percentage"_s, .jetType = Money},
            {.name = u"StartDate"_s, .jetType = Date},
            {.name = u"EndDate"_s, .jetType = Date},
        },
    });

    out.push_back({
        .name = u"BookingReceiptMatch"_s,
        .columns = {
            {.name = u"ResNum"_s, .jetType = Long},
            {.name = u"TransactionId"_s, .jetType = Long},
            {.name = u"Amount"_s, .jetType = Money},
        },
        // A booking's payment position reads its matches; a reversal or reallocation a receipt's.
        .indexes = {{.name = u"ByBooking"_s, .columns = {u"ResNum"_s}},
                    {.name = u"ByTransaction"_s, .columns = {u"TransactionId"_s}}},
    });

    out.push_back({
        .name = u"AdditionalCostsPaymentReceived"_s,
        .columns = {
            {.name = u"ResNum"_s, .jetType = Long},
            {.name = u"Rate"_s, .jetType = Text},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"TransactionId"_s, .jetType = Long},
        },
        // The charge payments of a booking, read for its payment position.
        .indexes = {{.name = u"ByBooking"_s, .columns = {u"ResNum"_s}}},
    });
}

} // namespace

void appendBookingTables(std::vector<Table>& out)
{
    out.push_back(bookingsTable());
    out.push_back(groupsTable());
    appendSideRecordTables(out);
    appendCostAndDepositTables(out);
}

} // namespace qb::schema::base
