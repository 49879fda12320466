#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema::base {

using build::join;
using build::numbered;

namespace {

// A work order or job card
Table workOrderHeaderTable()
{
    return {
        .name = u"WorkOrderHeader"_s,
        .columns = {
            // Given by the database when the work order is added
            {.name = u"Number"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"Status"_s, .jetType = u"VarChar(20)"_s, .since = u"6.004"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s, .since = u"6.003"_s},
            {.name = u"AgentCode"_s, .jetType = u"VARCHAR(6)"_s, .since = u"6.003"_s},
            // Description of the item worked on
            {.name = u"ItemDescription"_s, .jetType = u"VARCHAR(70)"_s, .since = u"6.003"_s},
            {.name = u"Date"_s, .jetType = Date},
            // Supplier doing the work
            {.name = u"SupplierID"_s, .jetType = Text},
            {.name = u"ItemID"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.102"_s},
            {.name = u"InvNum"_s, .jetType = Text},
            {.name = u"InvDate"_s, .jetType = Date},
            {.name = u"Source"_s, .jetType = Text},
            // Purchase-note number
            {.name = u"PNNum"_s, .jetType = u"VARCHAR(100)"_s, .since = u"6.2"_s},
            {.name = u"ServiceQuality"_s, .jetType = Integer},
            {.name = u"DueDate"_s, .jetType = Date},
            // The job is a come-back.
            {.name = u"Comeback"_s, .jetType = Bit},
            {.name = u"Remarks"_s, .jetType = u"MEMO"_s, .since = u"6.003"_s},
            {.name = u"CompletedDate"_s, .jetType = Date},
            {.name = u"CompletedTime"_s, .jetType = Date},
            {.name = u"BranchID"_s, .jetType = Int, .since = u"6.003"_s},
            {.name = u"WOType"_s, .jetType = u"VARCHAR(10)"_s, .since = u"6.003"_s},
            {.name = u"OrderNum"_s, .jetType = u"VARCHAR(25)"_s, .since = u"6.807"_s},
            {.name = u"WODescription"_s, .jetType = u"MEMO"_s, .since = u"6.003"_s},
            {.name = u"Quote"_s, .jetType = Bit, .since = u"6.003"_s},
            {.name = u"Repair"_s, .jetType = Bit, .since = u"6.003"_s},
            {.name = u"StartDate"_s, .jetType = Date, .since = u"6.003"_s},
            {.name = u"StartTime"_s, .jetType = Date, .since = u"6.003"_s},
            {.name = u"PlantNumber"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.003"_s},
            {.name = u"QuotationAmount"_s, .jetType = Money, .since = u"6.003"_s},
            {.name = u"InvoiceAmount"_s, .jetType = Money, .since = u"6.003"_s},
            // Cost and agent codes in the accounting package
            {.name = u"PastelCostCode"_s, .jetType = Varchar255, .since = u"6.903"_s},
            {.name = u"IsInternal"_s, .jetType = Bit, .since = u"6.004"_s},
            {.name = u"PastelAgentCode"_s, .jetType = Varchar255, .since = u"6.906"_s},
            {.name = u"TotalAmount"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"TaxAmount"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"DiscountAmount"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"DiscountPerc"_s, .jetType = Money, .since = u"6.207"_s},
            {.name = u"QuoteAccepted"_s, .jetType = Bit, .since = u"6.004"_s},
            {.name = u"ServiceDue"_s, .jetType = Bit, .since = u"6.004"_s},
            {.name = u"QuoteAcceptedUserID"_s, .jetType = Int, .since = u"6.004"_s},
            // Meter reading
            {.name = u"CurrentReading"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"Unit"_s, .jetType = u"VARCHAR(10)"_s, .since = u"6.005"_s},
            {.name = u"ItemCodeTo"_s, .jetType = u"VARCHAR(8)"_s, .since = u"6.005"_s},
            {.name = u"IsServiced"_s, .jetType = Bit, .since = u"6.005"_s},
            // Invoiced in parts
            {.name = u"MultipleInvoices"_s, .jetType = Bit, .since = u"6.006"_s},
            // Moved to another branch
            {.name = u"Transferred"_s, .jetType = Bit, .since = u"6.006"_s},
            {.name = u"InvoiceTax"_s, .jetType = Money, .since = u"6.006"_s},
            {.name = u"InvoiceDiscount"_s, .jetType = Money, .since = u"6.006"_s},
            // Last job-card number given under the work order
            {.name = u"LastJobNumber"_s, .jetType = Long, .since = u"6.006"_s},
            {.name = u"Payment"_s, .jetType = Money, .since = u"6.2"_s},
            {.name = u"Qty"_s, .jetType = Money, .since = u"6.202"_s},
            // The customer's name and contact for the job
            {.name = u"CustomerDescription"_s, .jetType = u"VARCHAR(40)"_s, .since = u"6.204"_s},
            {.name = u"Phone"_s, .jetType = u"VARCHAR(16)"_s, .since = u"6.204"_s},
            {.name = u"email"_s, .jetType = u"VARCHAR(50)"_s, .since = u"6.204"_s},
            // Written by the Xero posting
            {.name = u"XeroInvoiced"_s, .jetType = Bit, .since = u"7.005"_s},
        },
    };
}

void appendMaintenanceTables(std::vector<Table>& out)
{
    out.push_back(workOrderHeaderTable());

    // A line belongs to the work order WorkOrderCode.
    out.push_back({
        .name = u"WorkOrderLines"_s,
        .columns = {
            // The damage the line repairs
            {.name = u"DamageID"_s, .jetType = Long},
            {.name = u"WorkOrderCode"_s, .jetType = Long},
            {.name = u"Cost"_s, .jetType = Money},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.004"_s},
            {.name = u"QTY"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"PriceIncl"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"Discount"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"TaxCode"_s, .jetType = Int, .since = u"6.004"_s},
            {.name = u"ServiceCharge"_s, .jetType = Money, .since = u"6.004"_s},
            {.name = u"CostCode"_s, .jetType = Varchar255, .since = u"6.903"_s},
            {.name = u"InvNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.006"_s},
            // Job card of the line
            {.name = u"JobNumber"_s, .jetType = Long, .since = u"6.006"_s},
            {.name = u"Remark"_s, .jetType = Varchar255, .since = u"6.206"_s},
            {.name = u"DiscountPerc"_s, .jetType = Money, .since = u"6.207"_s},
            {.name = u"CustomAmount"_s, .jetType = Money, .since = u"6.207"_s},
        },
        // A work order's lines, or one job's (every work-order document and listing reads them).
        .indexes = {{.name = u"ByWorkOrder"_s, .columns = {u"WorkOrderCode"_s, u"JobNumber"_s}}},
    });

    // A damage of an item or property. DamageID runs per item, so two items both have a damage 1;
    // the row's identity is Number, which the database gives and MaintenanceCosts refers to.
    out.push_back({
        .name = u"Damages"_s,
        .columns = {
            {.name = u"DamageID"_s, .jetType = Long},
            {.name = u"Number"_s, .jetType = Counter, .primaryKey = true},
            // The booking during which it was found
            {.name = u"ReservationNum"_s, .jetType = Long},
            // Parts.PartCode
            {.name = u"PartDamaged"_s, .jetType = Long},
            // TypeDamage.TypeCode
            {.name = u"TypeOfDamage"_s, .jetType = Long},
            // 0 Electrical, 1 Plumbing, 2 Structural, 3 General
            {.name = u"Category"_s, .jetType = Integer},
            // 0 Critical, 1 High, 2 Medium, 3 Low
            {.name = u"Importance"_s, .jetType = Integer},
            // Picture the damage is marked on: 1 inside, 0 outside; then the mark's position
            {.name = u"PicWhere"_s, .jetType = Integer},
            {.name = u"Xcoordinate"_s, .jetType = Long},
            {.name = u"Ycoordinate"_s, .jetType = Long},
            {.name = u"Date"_s, .jetType = Date},
            {.name = u"RecordedTime"_s, .jetType = Date},
            {.name = u"Repaired"_s, .jetType = Bit},
            // Who pays: 0 not decided, 1 the customer, 2 the owner, 3 the office
            {.name = u"BillStatus"_s, .jetType = Integer},
            {.name = u"Description"_s, .jetType = Text},
            // The charge that bills the repair
            {.name = u"Rate"_s, .jetType = Text},
        },
    });

    out.push_back({
        .name = u"TypeDamage"_s,
        .columns = {
            {.name = u"TypeCode"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    out.push_back({
        .name = u"Parts"_s,
        .columns = {
            {.name = u"PartCode"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    // A cost booked against a damage (Damages.Number), charged to a sub-hire or 0
    out.push_back({
        .name = u"MaintenanceCosts"_s,
        .columns = {
            {.name = u"DamageID"_s, .jetType = Long},
            {.name = u"SubhireNum"_s, .jetType = Long},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"Date"_s, .jetType = Date},
        },
    });

    // A service performed under a work order
    out.push_back({
        .name = u"Services"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text},
            {.name = u"WorkOrderNumber"_s, .jetType = Long},
            {.name = u"RateCode"_s, .jetType = Text},
        },
    });

    out.push_back({
        .name = u"InspectionsScheduled"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"ItemCode"_s, .jetType = Text},
            {.name = u"ScheduledDate"_s, .jetType = Date},
            // The inspection carried out for it, 0 while open
            {.name = u"InspectionId"_s, .jetType = Long},
        },
    });

    out.push_back({
        .name = u"InspectionsActual"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"ItemCode"_s, .jetType = Text},
            {.name = u"InspectionDate"_s, .jetType = Date},
            {.name = u"Inspector"_s, .jetType = Text},
            {.name = u"Notes"_s, .jetType = Text},
        },
    });
}

void appendRestaurantTables(std::vector<Table>& out)
{
    // A charge belongs to the category its Rates.POSCategory names.
    out.push_back({
        .name = u"MenuCategories"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
            // A category of extras rather than of the ordinary menu
            {.name = u"IsExtra"_s, .jetType = Bit},
        },
    });

    // A table of the restaurant occupied by guests
    out.push_back({
        .name = u"TableSittings"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"TableNumber"_s, .jetType = Integer},
            {.name = u"NumberOfPersons"_s, .jetType = Integer},
        },
        // Whether another sitting at the table has an open order, asked at every save of an
        // order: the table's sittings, not every sitting of the restaurant's history.
        .indexes = {{.name = u"ByTable"_s, .columns = {u"TableNumber"_s}}},
    });

    // One row per sitting and bill; Description is the name the bill is shown under.
    out.push_back({
        .name = u"TableSittingTransactions"_s,
        .columns = {
            {.name = u"TableSittingId"_s, .jetType = Long},
            {.name = u"TransactionId"_s, .jetType = Long},
            {.name = u"Description"_s, .jetType = Text},
        },
        // A sitting's bills: read and renamed by sitting.
        .indexes = {{.name = u"BySitting"_s, .columns = {u"TableSittingId"_s}}},
    });

    // An extra added to a restaurant order line, or an ingredient left out (negative Qty)
    out.push_back({
        .name = u"TransactionLinePreparations"_s,
        .columns = {
            {.name = u"RateCode"_s, .jetType = Text},
            {.name = u"TransactionLineId"_s, .jetType = Long},
            {.name = u"Qty"_s, .jetType = Money},
            // 0 added, 1 removed
            {.name = u"Operator"_s, .jetType = Long},
        },
    });
}

void appendBranchAndLogTables(std::vector<Table>& out)
{
    // Colour is the branch number other tables store. Rows whose Country is "Sub-Hire",
    // "Maintenance" or "Replacement" are pseudo branches. The synchronisation copies branches by
    // column position, so the ladder's columns follow the base ones in the order of its steps.
    out.push_back({
        .name = u"Branch"_s,
        .columns = join({
            {
                {.name = u"City"_s, .jetType = Text},
                {.name = u"Country"_s, .jetType = Text},
                {.name = u"Colour"_s, .jetType = Long, .primaryKey = true},
            },
            numbered(u"Address"_s, 1, 5, 1, Text),
            run({u"Tel"_s, u"Fax"_s, u"Email"_s, u"Website"_s}, Text),
            {
                // The company's own branch
                {.name = u"OurBranch"_s, .jetType = Bit},
                // Record number, numbered by the database; the synchronisation knows it as an
                // identity column.
                {.name = u"ID"_s, .jetType = Counter},
                {.name = u"MultiStoreCode"_s, .jetType = Varchar255, .since = u"6.604"_s},
                {.name = u"IsCashierBranch"_s, .jetType = Bit, .since = u"5.808"_s},
                {.name = u"IsInvoiceUserBranch"_s, .jetType = Bit, .since = u"6.001"_s},
                {.name = u"MultiStoreCode2"_s, .jetType = Varchar255, .since = u"6.604"_s},
                {.name = u"IsMaintenanceBranch"_s, .jetType = Bit, .since = u"6.003"_s},
                {.name = u"SubHireBranch"_s, .jetType = Long, .since = u"6.004"_s},
                // Customer account of the branch
                {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s, .since = u"6.005"_s},
                {.name = u"MaintSupplierCode"_s, .jetType = u"VARCHAR(6)"_s, .since = u"6.007"_s},
                {.name = u"SuppMaintOnly"_s, .jetType = Bit, .since = u"6.006"_s},
            },
            // Cash-book entry types of the branch's payments
            run({u"CBETCash"_s, u"CBETCreditCard"_s, u"CBETCheque"_s, u"CBETBankTransfer"_s}, Int, u"6.103"_s),
            {
                {.name = u"PriceSet"_s, .jetType = u"VARCHAR(2)"_s, .since = u"6.201"_s},
                // Short code of the branch placed in customer codes
                {.name = u"BranchAdjective"_s, .jetType = u"VARCHAR(3)"_s, .since = u"6.303"_s},
                {.name = u"InventoryCategoryCode"_s, .jetType = Long, .since = u"6.706"_s},
                {.name = u"ChangeTimeStamp"_s, .jetType = Date, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
                {.name = u"LinkToSync"_s, .jetType = Bit, .since = u"6.709"_s},
            },
        }),
    });

    out.push_back({
        .name = u"ErrorLog"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"ErrorDate"_s, .jetType = Date},
            // Kind of error, chosen by the writing window
            {.name = u"ErrorNumber"_s, .jetType = Long},
            // The record concerned
            {.name = u"ReferenceNumber"_s, .jetType = Text},
            {.name = u"ReferenceType"_s, .jetType = Text},
            {.name = u"Description"_s, .jetType = Text},
            // The run-time error text or details
            {.name = u"InternalError"_s, .jetType = Text},
            // Where it happened
            {.name = u"ErrorDescription"_s, .jetType = Text},
            // Written "N" by every writer
            {.name = u"FTP"_s, .jetType = Text},
        },
    });

    // One row per computer: start-up checks of date format and version, signed-in computers
    out.push_back({
        .name = u"RegionalSettings"_s,
        .columns = {
            {.name = u"ComputerName"_s, .jetType = Text},
            {.name = u"DateFormat"_s, .jetType = Text},
            // Program version of the computer
            {.name = u"Version"_s, .jetType = Text},
            {.name = u"TimestampUpdate"_s, .jetType = Date},
            // A user is signed in on the computer.
            {.name = u"Active"_s, .jetType = Bit},
            {.name = u"UserID"_s, .jetType = Long},
        },
    });
}

} // namespace

void appendOperationsTables(std::vector<Table>& out)
{
    appendMaintenanceTables(out);
    appendRestaurantTables(out);
    appendBranchAndLogTables(out);
}

} // namespace qb::schema::base
