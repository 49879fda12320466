#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema::base {

using build::join;
using build::numbered;

namespace {

// Some writers copy an item row position by position, so the column order is fixed: the 68 base
// columns first, then the columns the version ladder added, in the order of its steps.
Table itemTable()
{
    Table t{.name = u"Item"_s};
    t.columns = join({
        {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = u"VARCHAR(70)"_s, .since = u"5.108"_s},
            {.name = u"AllowTax"_s, .jetType = Bit},
            {.name = u"BedsDouble"_s, .jetType = Integer},
            {.name = u"BedsSingle"_s, .jetType = Integer},
            // The item tariff
            {.name = u"Category"_s, .jetType = u"VARCHAR(10)"_s, .since = u"5.106"_s},
            // Position 6: the copy making a branch's deposit-container item sets its branch here.
            {.name = u"Branch"_s, .jetType = Long},
            {.name = u"CostPrice"_s, .jetType = Money},
            {.name = u"DateOfPurchase"_s, .jetType = Date},
            {.name = u"Disposed"_s, .jetType = Bit},
            {.name = u"EntranceHeight"_s, .jetType = Money},
            {.name = u"EntranceWidth"_s, .jetType = Money},
            {.name = u"Manufacturer"_s, .jetType = Text},
            {.name = u"MonthlyBilledItem"_s, .jetType = Bit},
            {.name = u"Notes"_s, .jetType = Text},
            // Inventory code and cost code in the accounting package
            {.name = u"PastelCode"_s, .jetType = Varchar255, .since = u"7.101"_s},
            {.name = u"PastelCostCode"_s, .jetType = Varchar255, .since = u"6.903"_s},
        },
        numbered(u"Price"_s, 1, 10, 1, Money),
        {
            {.name = u"PricePerQty"_s, .jetType = Money},
            // Position 28: the yes/no column that the copies making a link item or a deposit-container
            // item set to False.
            {.name = u"ShowOnGrid"_s, .jetType = Bit},
            {.name = u"Qty"_s, .jetType = Integer},
            {.name = u"RateContract"_s, .jetType = Text},
            {.name = u"RateInsurance"_s, .jetType = Text},
            {.name = u"RateKM"_s, .jetType = Text},
            {.name = u"Registration"_s, .jetType = u"VARCHAR(30)"_s, .since = u"6.508"_s},
            {.name = u"ReplacementValue"_s, .jetType = Money},
            // Seasonal prices are per person.
            {.name = u"SeasonQtyPerson"_s, .jetType = Bit},
            {.name = u"SubHireItem"_s, .jetType = Bit},
            {.name = u"SupplierCode"_s, .jetType = Text},
            {.name = u"SupplierDesc"_s, .jetType = Text},
            // "Non-Serial" for items hired by quantity
            {.name = u"Type"_s, .jetType = Text},
            {.name = u"UDFReminder1"_s, .jetType = Date},
            {.name = u"UDFReminder2"_s, .jetType = Date},
            {.name = u"UnitDepth"_s, .jetType = Money},
            // Last counted quantity and the date of the count
            {.name = u"ItemCount"_s, .jetType = Integer, .since = u"5.908"_s},
            {.name = u"CountDate"_s, .jetType = Date, .since = u"5.908"_s},
        },
        numbered(u"UserDefined"_s, 1, 5, 1, Text),
        {{.name = u"Year"_s, .jetType = Text}},
        // Accounts and cost codes of the trust and business companies (owned property)
        run({u"PasRentalIncomeTrust"_s, u"PasCommCOSTrust"_s, u"PasCCTrust"_s, u"PasCommIncomeBuss"_s,
             u"PasCCBuss"_s},
            Text),
        {
            {.name = u"CommCalcPerc"_s, .jetType = Money},
            {.name = u"CommCalcAmount"_s, .jetType = Money},
            {.name = u"CommissionType"_s, .jetType = Integer},
            {.name = u"TaxCode"_s, .jetType = Integer},
            {.name = u"WebUpdate"_s, .jetType = Text},
            {.name = u"AllowOneDayBooking"_s, .jetType = Bit},
            {.name = u"DisplayOnWeb"_s, .jetType = Bit},
            {.name = u"WebImageUpdate"_s, .jetType = Text},
            {.name = u"WebImageFileName"_s, .jetType = Text},
        },
        // Base columns that nothing reads or writes by name; they keep the ladder's columns at
        // the positions the position-by-position copies expect.
        numbered(u"Reserved"_s, 1, 3, 1, Text),

        // 68 onwards: the ladder's columns
        {
            {.name = u"RainDayItem"_s, .jetType = Bit, .since = u"5.002"_s},
            {.name = u"InStock"_s, .jetType = Money, .since = u"5.007"_s},
            {.name = u"OnRent"_s, .jetType = Money, .since = u"5.007"_s},
            {.name = u"Available"_s, .jetType = Money, .since = u"5.007"_s},
            {.name = u"MaintenanceDue"_s, .jetType = Bit, .since = u"5.007"_s},
            {.name = u"ItemCategoryCode"_s, .jetType = Long, .since = u"5.007"_s},
            {.name = u"ItemSubCategoryCode"_s, .jetType = Long, .since = u"5.007"_s},
            // The branch the item is being transferred to
            {.name = u"TransferBranch"_s, .jetType = Long, .since = u"5.106"_s},
            {.name = u"LinkCode"_s, .jetType = u"VARCHAR(8)"_s, .since = u"5.109"_s},
            {.name = u"IsLinkCode"_s, .jetType = Bit, .since = u"5.201"_s},
            {.name = u"InTransfer"_s, .jetType = Bit, .since = u"5.207"_s},
            {.name = u"PlantNumber"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.207"_s},
            {.name = u"Holiday"_s, .jetType = Bit, .since = u"5.301"_s},
            {.name = u"Sunday"_s, .jetType = Bit, .since = u"5.301"_s},
            {.name = u"PricePerService"_s, .jetType = Money, .since = u"5.402"_s},
            {.name = u"UnscheduledService"_s, .jetType = Date, .since = u"5.501"_s},
            {.name = u"Saturday"_s, .jetType = Bit, .since = u"5.603"_s},
            {.name = u"SaturdayHalfDay"_s, .jetType = Bit, .since = u"5.606"_s},
            {.name = u"WeeklyRates"_s, .jetType = Bit, .since = u"5.608"_s},
            {.name = u"ExternalReference"_s, .jetType = u"VARCHAR(20)"_s, .since = u"5.802"_s},
            {.name = u"CategoryDescription"_s, .jetType = u"VARCHAR(30)"_s, .since = u"5.802"_s},
            {.name = u"InventoryCategoryCode"_s, .jetType = Int, .since = u"5.807"_s},
            {.name = u"HomeBranch"_s, .jetType = Long, .since = u"5.909"_s},
            {.name = u"DayLimitRateItem"_s, .jetType = Bit, .since = u"6.302"_s},
            {.name = u"IsKitItem"_s, .jetType = Bit, .since = u"6.401"_s},
            {.name = u"KitItemMaster"_s, .jetType = u"Text(8)"_s, .since = u"6.401"_s},
            {.name = u"KitItemQty"_s, .jetType = Money, .since = u"6.401"_s},
            // An hour-meter reading is required on return.
            {.name = u"ForceHourReading"_s, .jetType = Bit, .since = u"6.406"_s},
            {.name = u"Barcode"_s, .jetType = Varchar255, .since = u"6.5"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = Date, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
            {.name = u"ToSyncMaster"_s, .jetType = Bit, .since = u"6.8"_s},
            {.name = u"SuppTaxCode"_s, .jetType = Int, .since = u"7.005"_s},
            {.name = u"SuppPriceIncl"_s, .jetType = Money, .since = u"7.008"_s},
            {.name = u"SuppPriceExcl"_s, .jetType = Money, .since = u"7.008"_s},
            {.name = u"SuppTax"_s, .jetType = Bit, .since = u"7.008"_s},
            {.name = u"OnHireMaintenance"_s, .jetType = Bit, .since = u"7.109"_s},
            // schema: SQL Server databases have QuoteImageFileName NVARCHAR(255) and QuoteImageData
            // VARBINARY(MAX) here (version 7.304); a Jet database has neither. They need a Column
            // field that marks a column of SQL Server databases only.
            {.name = u"ItemColor"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.304"_s},
            {.name = u"ItemDimensions"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.304"_s},
        },
    });
    return t;
}

void appendItemDetailTables(std::vector<Table>& out)
{
    out.push_back({
        .name = u"ItemDetailsVehicle"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"FirstMaintenance"_s, .jetType = Money, .since = u"5.505"_s},
            // Recurring maintenance interval
            {.name = u"RecurringMaintenanceValue"_s, .jetType = Money, .since = u"5.505"_s},
            {.name = u"CurrentKM"_s, .jetType = Money, .since = u"5.505"_s},
            {.name = u"NextServiceKM"_s, .jetType = Money, .since = u"5.505"_s},
            {.name = u"IsRecurringMaintenance"_s, .jetType = Bit},
            {.name = u"Tyre"_s, .jetType = Text},
            {.name = u"Spare"_s, .jetType = Text},
            {.name = u"Battery"_s, .jetType = Text},
            // Licence expiry
            {.name = u"License"_s, .jetType = Date},
            {.name = u"DateSold"_s, .jetType = Date},
            {.name = u"FirstMaintenanceDate"_s, .jetType = Date, .since = u"5.207"_s},
            {.name = u"Schedule"_s, .jetType = u"VARCHAR(25)"_s, .since = u"5.403"_s},
            // Unit of the maintenance interval
            {.name = u"Unit"_s, .jetType = u"VARCHAR(10)"_s, .since = u"6.005"_s},
            {.name = u"Weight"_s, .jetType = Money, .since = u"6.308"_s},
        },
    });

    out.push_back({
        .name = u"ItemDetailsProperty"_s,
        .columns = join({
            {
                {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
                {.name = u"OwnershipStatus"_s, .jetType = Text},
            },
            run({u"Bedrooms"_s, u"Bathrooms"_s, u"Studies"_s, u"LivingRooms"_s, u"Garages"_s, u"Bars"_s,
                 u"Kitchens"_s},
                Integer),
            run({u"Garden"_s, u"GrannyFlat"_s, u"SwimmingPool"_s}, Bit),
            // The supplier number of the property's municipality
            {{.name = u"Municipality"_s, .jetType = Text}},
            // Read by the area selections, the waiting-list matching and the municipal reports
            {
                {.name = u"AreaCode"_s, .jetType = Text},
                {.name = u"Loft"_s, .jetType = Bit},
                {.name = u"MunicipalAccNum"_s, .jetType = Text},
            },
        }),
    });

    out.push_back({
        .name = u"ItemDetailsStorage"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"UnitNum"_s, .jetType = Text},
            {.name = u"FloorNum"_s, .jetType = Text},
            {.name = u"BuildingNum"_s, .jetType = Text},
        },
    });

    // A charge added to every contract line of an item
    out.push_back({
        .name = u"ItemFixedAdditionalCosts"_s,
        .columns = {
            {.name = u"ItemCode"_s, .jetType = Text},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Qty"_s, .jetType = Integer},
            {.name = u"IsRecurring"_s, .jetType = Bit, .since = u"6.404"_s},
        },
        // An item's costs are read by item (its window, its contract lines, the synchronisation on
        // both sides): without the index every look-up scans the table. By item alone, so that an
        // item's costs still come in the order they were added.
        .indexes = {{.name = u"ByItem"_s, .columns = {u"ItemCode"_s}}},
    });

    out.push_back({
        .name = u"KitItemHeader"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    // One item of a kit; HeaderCode is the kit.
    out.push_back({
        .name = u"KitItemLines"_s,
        .columns = {
            {.name = u"Qty"_s, .jetType = Money, .since = u"6.402"_s},
            {.name = u"ItemCode"_s, .jetType = Text},
            {.name = u"HeaderCode"_s, .jetType = u"Text(8)"_s, .since = u"6.402"_s},
        },
    });

    // The synchronisation copies every column but the first.
    out.push_back({
        .name = u"ItemRenumberHistory"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"ExistingCode"_s, .jetType = Text},
            {.name = u"NewCode"_s, .jetType = Text},
            {.name = u"TimeStmp"_s, .jetType = Date},
        },
    });
}

// Every priced thing that can stand on a document line; a hire item has a charge of its own code.
Table ratesTable()
{
    Table t{.name = u"Rates"_s};
    t.columns = join({
        {
            {.name = u"Code"_s, .jetType = u"VARCHAR(15)"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
            {.name = u"AllowTax"_s, .jetType = Bit},
            {.name = u"TaxCode"_s, .jetType = Integer},
        },
        run({u"BarItem"_s, u"MenuItem"_s, u"ComponentItem"_s, u"POSItem"_s, u"ShopItem"_s}, Bit),
        {
            {.name = u"LinkedMenuItem"_s, .jetType = Text},
            {.name = u"PastelCode"_s, .jetType = Varchar255, .since = u"7.101"_s},
            {.name = u"Rate"_s, .jetType = Money},
        },
        numbered(u"UserDefined"_s, 1, 5, 1, Text),
        {
            {.name = u"Barcode"_s, .jetType = Text},
            {.name = u"MultipleItem"_s, .jetType = Bit},
            // Stock units per unit sold
            {.name = u"PhysicalQty"_s, .jetType = Integer},
            {.name = u"POSCategory"_s, .jetType = Text},
        },
        run({u"PayoutItem"_s, u"MunicipalItem"_s, u"DisplayOnInvoice"_s, u"ScaleItem"_s, u"DeductBeforeComm"_s,
             u"RefundableChargeItem"_s, u"Blocked"_s, u"ServiceChargeItem"_s, u"BOMItem"_s},
            Bit),
        {
            {.name = u"BOMCode"_s, .jetType = Text},
            // The charge belongs to a hire item.
            {.name = u"Item"_s, .jetType = Bit},
            {.name = u"CostPrice"_s, .jetType = Money},
            // Mark-up percentage
            {.name = u"Markup"_s, .jetType = Money},
            {.name = u"MultiStoreCode"_s, .jetType = Text},
            {.name = u"ExternalReference"_s, .jetType = u"VARCHAR(20)"_s, .since = u"5.806"_s},
            {.name = u"InventoryCategoryCode"_s, .jetType = Int, .since = u"5.807"_s},
            {.name = u"NotLinkedToPastel"_s, .jetType = Bit, .since = u"5.902"_s},
            // Part or labour of work orders
            {.name = u"MaintenanceItem"_s, .jetType = Bit, .since = u"6.003"_s},
            // A stock-holding charge
            {.name = u"PhysicalItem"_s, .jetType = Bit, .since = u"6.006"_s},
            {.name = u"QtyUsed"_s, .jetType = Money, .since = u"6.006"_s},
            // The price may be changed at the till.
            {.name = u"PriceChange"_s, .jetType = Bit, .since = u"6.101"_s},
            {.name = u"ForceSerialNumber"_s, .jetType = Bit, .since = u"6.704"_s},
            {.name = u"Branch"_s, .jetType = Long, .since = u"6.706"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = Date, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
            {.name = u"SuppTaxCode"_s, .jetType = Int, .since = u"7.005"_s},
        },
    });
    // The price updates from the package look up the charges of each package item.
    t.indexes = {{.name = u"ByPastelCode"_s, .columns = {u"PastelCode"_s}}};
    return t;
}

// The item tariffs
Table categoriesTable()
{
    Table t{.name = u"Categories"_s};
    t.columns = join({
        {
            {.name = u"CategoryName"_s, .jetType = u"VARCHAR(10)"_s, .primaryKey = true, .since = u"5.106"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(200)"_s, .since = u"5.106"_s},
            // Which price is active
            {.name = u"ActivePrice"_s, .jetType = Integer},
        },
        numbered(u"BuyingPrice"_s, 1, 4, 1, Money),
        {
            {.name = u"ContractPrice"_s, .jetType = Money},
            {.name = u"DetailedNotes"_s, .jetType = Text},
            // Free distance included
            {.name = u"FreeKM"_s, .jetType = Integer},
        },
        run({u"InsStandardAmount"_s, u"InsStandardPremium"_s, u"InsSuperPremium"_s, u"InsurancePrice"_s}, Money),
        {
            {.name = u"HygieneFee"_s, .jetType = Money, .since = u"5.409"_s},
            // Which price is selected
            {.name = u"RateSelected"_s, .jetType = Integer},
            {.name = u"RateUDFDesc"_s, .jetType = Text},
            {.name = u"RentalPrice"_s, .jetType = Money},
            {.name = u"SupplierRentalPrice"_s, .jetType = Money},
            // Tariff of sub-hired items
            {.name = u"SubhireCategory"_s, .jetType = Bit},
            // Written equal to CategoryName
            {.name = u"Code"_s, .jetType = Text},
        },
        run({u"CustomerCategory"_s, u"ItemCategory"_s, u"ItemSubCategory"_s}, Long, u"5.009"_s),
    });
    return t;
}

void appendPriceTables(std::vector<Table>& out)
{
    // One row per customer category and charge
    out.push_back({
        .name = u"CustomerCategoryRatePrices"_s,
        .columns = {
            {.name = u"CustomerCategory"_s, .jetType = Varchar255, .since = u"6.705"_s},
            {.name = u"RateCode"_s, .jetType = Text},
            {.name = u"ExclUnitPrice"_s, .jetType = Money},
            {.name = u"InclUnitPrice"_s, .jetType = Money},
        },
    });

    // One row per customer and charge
    out.push_back({
        .name = u"CustomerRatePrices"_s,
        .columns = {
            {.name = u"CustomerCode"_s, .jetType = Text},
            {.name = u"RateCode"_s, .jetType = Text},
            {.name = u"ExclUnitPrice"_s, .jetType = Money},
            {.name = u"InclUnitPrice"_s, .jetType = Money},
        },
    });

    // One row per special and charge
    out.push_back({
        .name = u"SpecialRatePrices"_s,
        .columns = {
            {.name = u"SpecialId"_s, .jetType = Long},
            {.name = u"RateCode"_s, .jetType = Text},
            {.name = u"ExclUnitPrice"_s, .jetType = Money},
            {.name = u"InclUnitPrice"_s, .jetType = Money},
        },
    });

    out.push_back({
        .name = u"Specials"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    out.push_back({
        .name = u"SpecialScheduleItems"_s,
        .columns = {
            {.name = u"Type"_s, .jetType = Integer},
            {.name = u"Detail"_s, .jetType = Integer},
            {.name = u"DateSpecified"_s, .jetType = Date},
            {.name = u"ScheduledStart"_s, .jetType = Date},
            {.name = u"ScheduledEnd"_s, .jetType = Date},
            {.name = u"SpecialId"_s, .jetType = Long},
        },
    });

    out.push_back({
        .name = u"Seasons"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
            {.name = u"DateStart"_s, .jetType = Date},
            {.name = u"DateEnd"_s, .jetType = Date},
        },
    });

    // The tariff (Categories.CategoryName) of an item in a season
    out.push_back({
        .name = u"SeasonalPrices"_s,
        .columns = {
            {.name = u"Item"_s, .jetType = Text},
            {.name = u"Season"_s, .jetType = Long},
            {.name = u"Category"_s, .jetType = Text},
        },
    });
}

} // namespace

void appendItemTables(std::vector<Table>& out)
{
    out.push_back(itemTable());
    appendItemDetailTables(out);
    out.push_back(ratesTable());
    out.push_back(categoriesTable());
    appendPriceTables(out);
}

} // namespace qb::schema::base
