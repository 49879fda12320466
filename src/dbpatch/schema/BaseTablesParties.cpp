/*
 * Describes the customer, person, supplier and sub-hire tables as plain data: each has a name, a
 * column list and, where needed, indexes or a primary-key name. appendPartyTables is the way in
 * and adds the definitions to the caller's vector, partly through helpers that append groups and
 * partly through two functions that each return one large table. No statement is run against a
 * database here. Rows are tied together only by codes and numbers stored in columns, so a column's
 * type has to suit the column it refers to in another table. A version in .since marks a column as
 * belonging to that schema version.
 */
#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema::base {

using build::join;
using build::numbered;

namespace {

// Builds the customer table, whose key Number is the customer code that the side tables repeat
// under various column names. The two sync marks, ToPastel and UpdatePastel, have the same names
// in SupplierMaster, but other columns differ slightly there: CellPhone is Cellphone, and DAddress
// is DeliveryAddress. SQL written for one table therefore can't simply be pointed at the other.
Table customerMasterTable()
{
    // Only the name is set at first and the columns are assigned next. Members not mentioned keep
    // their defaults, so the table declares no index of its own and no primary-key name, unlike
    // CustomerCategories.
    Table t{.name = u"CustomerMaster"_s};
    // join puts the braced groups and the numbered runs one after another, so the reading order
    // here is the column order of the table. Number and Description are followed by the five
    // Address columns, which makes Category the eighth column and CellPhone the ninth, with the
    // DAddress columns at ten to fourteen. A column inserted in an early group shifts those after
    // it, which matters to anything that reads by position. The .since versions rise only roughly:
    // Category, from 6.902, stands before columns of 5.209.
    t.columns = join({
        {
            {.name = u"Number"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
        numbered(u"Address"_s, 1, 5, 1, Text),
        {
            {.name = u"Category"_s, .jetType = Varchar255, .since = u"6.902"_s},
            {.name = u"CellPhone"_s, .jetType = Text},
        },
        // Delivery address lines
        numbered(u"DAddress"_s, 1, 5, 1, Text),
        {
            {.name = u"Email"_s, .jetType = Text},
            // Tax exemption reference
            {.name = u"ExemptRef"_s, .jetType = Text},
            {.name = u"Fax"_s, .jetType = Text},
            {.name = u"Telephone"_s, .jetType = Text},
        },
        numbered(u"UserDefined"_s, 1, 5, 1, Text),
        {
            // To be created in, respectively updated to, the accounting package
            {.name = u"ToPastel"_s, .jetType = Bit},
            {.name = u"UpdatePastel"_s, .jetType = Bit},
            {.name = u"UseItemTariff"_s, .jetType = Bit, .since = u"5.209"_s},
            {.name = u"IsInactive"_s, .jetType = Bit, .since = u"5.303"_s},
            {.name = u"SearchNumber"_s, .jetType = u"VARCHAR(20)"_s, .since = u"5.502"_s},
            {.name = u"BlockedReason"_s, .jetType = u"MEMO"_s, .since = u"5.703"_s},
            {.name = u"BlockedDate"_s, .jetType = Date, .since = u"5.703"_s},
            {.name = u"ExternalReference"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.703"_s},
            {.name = u"OrderNumberRequired"_s, .jetType = Bit, .since = u"5.703"_s},
            {.name = u"CreationDate"_s, .jetType = Date, .since = u"5.703"_s},
            {.name = u"DepositRequired"_s, .jetType = Bit, .since = u"5.703"_s},
            {.name = u"BillingInterval"_s, .jetType = Int, .since = u"5.703"_s},
            // Origin of the identity number
            {.name = u"IDOrigin"_s, .jetType = u"VARCHAR(40)"_s, .since = u"5.703"_s},
            {.name = u"ContactPerson"_s, .jetType = u"VARCHAR(40)"_s, .since = u"5.705"_s},
            {.name = u"IsCorporateCustomer"_s, .jetType = Bit, .since = u"5.705"_s},
            {.name = u"CreditLimit"_s, .jetType = Long, .since = u"5.805"_s},
            // After-hours telephone
            {.name = u"AHTelephone"_s, .jetType = u"VARCHAR(16)"_s, .since = u"5.805"_s},
            {.name = u"CompanyRegNo"_s, .jetType = u"VARCHAR(25)"_s, .since = u"5.805"_s},
            // Who recorded the e-mail address, and when
            {.name = u"EmailCaptureUserID"_s, .jetType = Long, .since = u"5.807"_s},
            {.name = u"EmailCaptureDate"_s, .jetType = Date, .since = u"5.807"_s},
            // Why and by whom a deposit was waived
            {.name = u"DepositNotRequiredNote"_s, .jetType = Varchar255, .since = u"5.808"_s},
            {.name = u"DepositNotRequiredUserID"_s, .jetType = Long, .since = u"5.808"_s},
            {.name = u"BlockedPastel"_s, .jetType = Bit, .since = u"5.904"_s},
            // Payment terms
            {.name = u"PTCode"_s, .jetType = u"Text(2)"_s, .since = u"6.309"_s},
            // Customer code in Evolution, written by the accounting link
            {.name = u"EvoLinkCode"_s, .jetType = Varchar255, .since = u"6.603"_s},
            {.name = u"Branch"_s, .jetType = Long, .since = u"6.707"_s},
            {.name = u"ToSyncMaster"_s, .jetType = Bit, .since = u"6.707"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = Date, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
            {.name = u"OpenItem"_s, .jetType = Bit, .since = u"6.907"_s},
            // Foreign currency (CurrencyExchange.CurrencyCode)
            {.name = u"FCCode"_s, .jetType = u"VARCHAR(3)"_s, .since = u"7.207"_s},
            {.name = u"CurrencyCode"_s, .jetType = Long, .since = u"7.208"_s},
            {.name = u"UseMonthlyContainer"_s, .jetType = Bit, .since = u"7.306"_s},
            // Used only where this database serves as the central customer database of the
            // customer-code synchronisation: the company database the customer came from, and
            // the marks written with a new customer.
            {.name = u"FromPath"_s, .jetType = Text},
            {.name = u"New"_s, .jetType = Bit},
            {.name = u"IsValidID"_s, .jetType = Bit},
            {.name = u"IdNumber"_s, .jetType = Text},
        },
    });
    return t;
}

// Appends the tables around a customer. The customer code has a different column name from table
// to table: CustCode in CustomerDetails and Persons, Number in the billing, tax and
// unallocated-funds tables, Code in CustomerAccount and ClientCode in CorporateCustomer.
// Dependants holds no customer code and is reached through a person. CustomerCategories.Code has
// the same type and version as CustomerMaster.Category, so a value of one fits the other.
void appendCustomerSideTables(std::vector<Table>& out)
{
    // Listed by CatIndex
    out.push_back({
        .name = u"CustomerCategories"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Varchar255, .primaryKey = true, .since = u"6.902"_s},
            {.name = u"Description"_s, .jetType = Text},
            {.name = u"CatIndex"_s, .jetType = Long, .since = u"6.902"_s},
        },
        .primaryKeyName = u"PK_CustomerCategories"_s,
    });

    // One row per customer
    out.push_back({
        .name = u"CustomerDetails"_s,
        .columns = {
            {.name = u"CustCode"_s, .jetType = Text},
            // Persons.ID of the customer's default person
            {.name = u"DefaultPersonId"_s, .jetType = Text},
            {.name = u"IsInActive"_s, .jetType = Bit},
            {.name = u"AccessSuspended"_s, .jetType = Bit},
            // Unique reference of the customer's electronic payments
            {.name = u"PaymentReferenceNumber"_s, .jetType = Text},
        },
        // Every customer load reads its row by code.
        .indexes = {{.name = u"ByCustomer"_s, .columns = {u"CustCode"_s}}},
    });

    // A customer has a row exactly when it is billed monthly.
    out.push_back({
        .name = u"CustomerMonthlyBillingDetails"_s,
        .columns = {{.name = u"Number"_s, .jetType = Text}},
        .indexes = {{.name = u"ByCustomer"_s, .columns = {u"Number"_s}}},
    });

    // Number is the customer code here, not a running number, which is why the index on it is
    // called ByCustomer. The index serves the lookup; no primary key is declared, so this
    // definition by itself doesn't hold a customer to a single RefNum.
    out.push_back({
        .name = u"CustomerTaxRef"_s,
        .columns = {
            {.name = u"Number"_s, .jetType = Text},
            {.name = u"RefNum"_s, .jetType = Text},
        },
        .indexes = {{.name = u"ByCustomer"_s, .columns = {u"Number"_s}}},
    });

    // A customer linked to a corporate customer
    out.push_back({
        .name = u"CorporateCustomer"_s,
        .columns = {{.name = u"ClientCode"_s, .jetType = Text}},
    });

    // With Code as the primary key, a customer can have at most one balance row, so a writer must
    // update an existing row rather than insert a second. CustomerUnallocatedFunds works the other
    // way: receipts of 100 and 50 can stand there as two rows for the same customer, each with its
    // own TransactionID.
    out.push_back({
        .name = u"CustomerAccount"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Balance"_s, .jetType = Money},
        },
    });

    // Money received and not yet allocated; TransactionID is the receipt that created it.
    out.push_back({
        .name = u"CustomerUnallocatedFunds"_s,
        .columns = {
            {.name = u"Number"_s, .jetType = Text},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"TransactionID"_s, .jetType = Long},
        },
        // The statements, the aging and the reconciliation read a customer's funds by its code.
        .indexes = {{.name = u"ByCustomer"_s, .columns = {u"Number"_s}}},
    });

    // The length of ID follows from its parts: six characters of customer code, the slash and
    // three digits make ten, so person 1 of customer ABC123 is "ABC123/001". A longer customer
    // code would not fit. CustCode and PersonCode hold the two parts separately, so a change to
    // either must be carried into ID and into the places that store it, such as
    // CustomerDetails.DefaultPersonId. The reference columns are grouped by kind, so the second
    // reference is spread over RefName2, RefAddress2 and RefTel2.
    out.push_back({
        .name = u"Persons"_s,
        .columns = join({
            {
                // The customer code, "/" and a three-digit number
                {.name = u"ID"_s, .jetType = u"VARCHAR(10)"_s, .primaryKey = true},
                {.name = u"CustCode"_s, .jetType = Text},
                // Number of the person within the customer
                {.name = u"PersonCode"_s, .jetType = u"VARCHAR(3)"_s, .since = u"5.704"_s},
                {.name = u"IsDefaultPerson"_s, .jetType = Bit, .since = u"5.705"_s},
                {.name = u"IDOrigin"_s, .jetType = u"VARCHAR(40)"_s, .since = u"5.706"_s},
            },
            run({u"IdNumber"_s, u"Title"_s, u"Initials"_s, u"FirstName"_s, u"LastName"_s, u"MaidenName"_s,
                 u"Gender"_s},
                Text),
            {
                {.name = u"DateOfBirth"_s, .jetType = Date},
                {.name = u"MaritalStatus"_s, .jetType = Long},
                {.name = u"DateMarried"_s, .jetType = Date},
            },
            run({u"EmployerName"_s, u"EmployerTel"_s, u"EmploymentType"_s, u"PrevEmployerName"_s,
                 u"PrevEmployerTel"_s},
                Text),
            {{.name = u"Salary"_s, .jetType = Money}},
            numbered(u"RefName"_s, 1, 3, 1, Text),
            numbered(u"RefAddress"_s, 1, 3, 1, Text),
            numbered(u"RefTel"_s, 1, 3, 1, Text),
            run({u"SpouseLastName"_s, u"SpouseFirstName"_s, u"SpouseInitials"_s, u"SpouseIdNumber"_s,
                 u"SpouseEmploymentType"_s},
                Text),
            {
                {.name = u"SpouseDateOfBirth"_s, .jetType = Date},
                {.name = u"PhotoPath"_s, .jetType = Text},
            },
        }),
    });

    // PersonId is text because a person's ID is a string such as "ABC123/001", while the
    // dependant's own Id is a number given by the database. Code that inserts a row leaves Id out
    // and reads it back if it needs it.
    out.push_back({
        .name = u"Dependants"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"PersonId"_s, .jetType = Text},
            {.name = u"FirstName"_s, .jetType = Text},
            {.name = u"LastName"_s, .jetType = Text},
            {.name = u"Relationship"_s, .jetType = Text},
            {.name = u"Age"_s, .jetType = Integer},
            {.name = u"IdNumber"_s, .jetType = Text},
        },
    });

    // Both columns carry 6.906, so the table as a whole belongs to that version, as does
    // WorkOrderHeader.PastelAgentCode, which has the same type as AgentCode here.
    // WorkOrderHeader.AgentCode is only VARCHAR(6), so a code of seven characters or more from
    // this table would not fit there.
    out.push_back({
        .name = u"Agents"_s,
        .columns = {
            {.name = u"AgentCode"_s, .jetType = Varchar255, .primaryKey = true, .since = u"6.906"_s},
            {.name = u"Description"_s, .jetType = Varchar255, .since = u"6.906"_s},
        },
    });

    // A plain code list; the text primary key refuses a second row with the same Code.
    out.push_back({
        .name = u"Areas"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });
}

// Appends the supplier tables. The supplier code is Number in SupplierMaster, Client_Code in
// SupplierHistory and SuppCode in SupplierCategoriesServices. A payment names no supplier at all:
// the way there runs from SupplierPayments.SubhireNum to Subhires.Number and on to its
// SupplierCode.
void appendSupplierTables(std::vector<Table>& out)
{
    // The date columns are typed in two ways. ChangeTimeStamp has the Jet type Date plus a
    // separate SQL Server type, while DateModified and CreationDate give DATETIME directly as
    // their Jet type. The versions don't rise with position either: the 6.708 column comes before
    // those of 6.508, so the place of a column says nothing about its age.
    out.push_back({
        .name = u"SupplierMaster"_s,
        .columns = join({
            {
                {.name = u"Number"_s, .jetType = Text, .primaryKey = true},
                {.name = u"Description"_s, .jetType = Text},
            },
            numbered(u"Address"_s, 1, 5, 1, Text),
            {{.name = u"Cellphone"_s, .jetType = Text}},
            numbered(u"DeliveryAddress"_s, 1, 5, 1, Text),
            run({u"Email"_s, u"Fax"_s, u"Telephone"_s}, Text),
            numbered(u"UserDefined"_s, 1, 5, 1, Text),
            {
                {.name = u"ToPastel"_s, .jetType = Bit},
                {.name = u"UpdatePastel"_s, .jetType = Bit},
                {.name = u"ChangeTimeStamp"_s, .jetType = Date, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
                {.name = u"DateModified"_s, .jetType = u"DATETIME"_s, .since = u"6.508"_s},
                {.name = u"CreationDate"_s, .jetType = u"DATETIME"_s, .since = u"6.508"_s},
                {.name = u"IsInActive"_s, .jetType = Bit, .since = u"6.508"_s},
            },
        }),
    });

    // Link between a supplier and a customer of the accounting package; one row per code.
    out.push_back({
        .name = u"SupplierDetails"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"LinkedCust"_s, .jetType = Text},
            {.name = u"LinkedSupp"_s, .jetType = Text},
            {.name = u"Type"_s, .jetType = Long},
        },
    });

    // A supplier invoice of the own interface; Client_Code is the supplier.
    out.push_back({
        .name = u"SupplierHistory"_s,
        .columns = {
            {.name = u"Inv_Id"_s, .jetType = Text},
            {.name = u"Inv_Date"_s, .jetType = Date},
            {.name = u"Region"_s, .jetType = Text},
            {.name = u"Client_Code"_s, .jetType = Text},
            {.name = u"Tax_Total"_s, .jetType = Money},
            {.name = u"Inv_Total"_s, .jetType = Money},
            {.name = u"SupplierID"_s, .jetType = Text},
            {.name = u"DocType"_s, .jetType = Long},
            // Purchase-note number
            {.name = u"PNNum"_s, .jetType = Text},
        },
    });

    // A payment of a sub-hire supplier invoice
    out.push_back({
        .name = u"SupplierPayments"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"SubhireNum"_s, .jetType = Long},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"RefNum"_s, .jetType = Text},
            {.name = u"UserID"_s, .jetType = Long},
            {.name = u"PaymentDate"_s, .jetType = Date},
            {.name = u"CreationTimeStamp"_s, .jetType = Date},
            {.name = u"InvoiceNumber"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.005"_s},
            // The payment's id in Xero
            {.name = u"PaymentXeroID"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.005"_s},
        },
    });

    // Code is what SupplierCategoriesServices.CategoryCode stores. No relation is declared in
    // these definitions, so renaming or deleting a code here leaves the link rows unchanged unless
    // the caller updates them too.
    out.push_back({
        .name = u"SupplierCategories"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    // Code is stored in SupplierCategoriesServices.ServiceCode, next to the category. A supplier
    // offering two services in one category has two link rows, and the descriptions are kept once,
    // here.
    out.push_back({
        .name = u"SupplierServices"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Text, .primaryKey = true},
            {.name = u"Description"_s, .jetType = Text},
        },
    });

    // A service that a supplier offers within a category
    out.push_back({
        .name = u"SupplierCategoriesServices"_s,
        .columns = {
            {.name = u"SuppCode"_s, .jetType = Text},
            {.name = u"CategoryCode"_s, .jetType = Text},
            {.name = u"ServiceCode"_s, .jetType = Text},
        },
    });
}

// Items hired in from a supplier to supply a booking
Table subhiresTable()
{
    // Like CustomerMaster, the table is named first and gets its columns by assignment; it
    // declares no index, only the primary key on Number.
    Table t{.name = u"Subhires"_s};
    // Number is a plain Long and not a Counter, so the writer must supply a unique value. Zero has
    // to stay unused, since MaintenanceCosts.SubhireNum uses 0 for a cost charged to no sub-hire.
    // ReservationNum is text here but Long in Damages, so comparing the two needs a conversion.
    // The runs pass their version once for all their names: six Bit and two Money columns, which
    // with the three after them make eleven columns of 6.407.
    t.columns = join({
        {
            {.name = u"Number"_s, .jetType = Long, .primaryKey = true},
            {.name = u"SupplierCode"_s, .jetType = Text},
            {.name = u"Contact"_s, .jetType = Text},
            {.name = u"DateStart"_s, .jetType = Date},
            {.name = u"DateEnd"_s, .jetType = Date},
            // Chargeable periods
            {.name = u"DurationCharged"_s, .jetType = Money, .since = u"7.105"_s},
            // The group supplied
            {.name = u"GroupNum"_s, .jetType = Long},
            // Supplier invoice number and own invoice number
            {.name = u"InvNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.108"_s},
            {.name = u"InvoiceNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.108"_s},
            {.name = u"Invoiced"_s, .jetType = Bit},
            {.name = u"OrderNum"_s, .jetType = Text},
            // Own item code used for the sub-hired item
            {.name = u"OwnItem"_s, .jetType = Text},
            // Buying price
            {.name = u"Price"_s, .jetType = Money},
            {.name = u"SellingPrice"_s, .jetType = Money},
            {.name = u"PriceListCode"_s, .jetType = Text},
            {.name = u"Remarks"_s, .jetType = Text},
            // The booking supplied
            {.name = u"ReservationNum"_s, .jetType = Text},
            {.name = u"SerialNum"_s, .jetType = Text},
            {.name = u"CommissionInvNum"_s, .jetType = Text},
            {.name = u"PaidInFull"_s, .jetType = Bit},
        },
        // The supplier's charging days and buying prices
        run({u"ChargeSaturday"_s, u"ChargeSaturdayHalf"_s, u"ChargeSunday"_s, u"ChargeRainDay"_s,
             u"ChargeHoliday"_s, u"BuyPerHour"_s},
            Bit, u"6.407"_s),
        run({u"BuyPerDayExcl"_s, u"BuyPerHourExcl"_s}, Money, u"6.407"_s),
        {
            // Tax code of the buying price
            {.name = u"BuyTaxCode"_s, .jetType = Long, .since = u"6.407"_s},
            {.name = u"AmountDue"_s, .jetType = Money, .since = u"6.407"_s},
            // The buying price is overridden.
            {.name = u"Override"_s, .jetType = Bit, .since = u"6.407"_s},
        },
    });
    return t;
}

} // namespace

// Adds the party tables at the end of out and leaves the entries already there in place. A second
// call on the same vector would add every definition again, as no check for an existing name is
// made. Growing the vector can move its elements, so a caller must not keep pointers or references
// to earlier tables across this call.
void appendPartyTables(std::vector<Table>& out)
{
    out.push_back(customerMasterTable());
    appendCustomerSideTables(out);
    appendSupplierTables(out);
    // SupplierPayments is already in the list at this point although its SubhireNum refers to this
    // table. The list is thus not sorted with referred-to tables first, which would matter if
    // foreign keys were ever created in list order.
    out.push_back(subhiresTable());

    // Deductions made on sub-hires
    out.push_back({
        .name = u"SubhireDeductions"_s,
        .columns = {{.name = u"RateCode"_s, .jetType = Text}},
    });
}

} // namespace qb::schema::base
