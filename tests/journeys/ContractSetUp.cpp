/*
 * Gives the contract journeys their common starting records and their common stretches of window
 * steps. The seeding functions write to the company database at once, so they must be called from
 * a step that runs after the company and the user anna exist. The queueing functions only add
 * steps to the journey, which run later in the order queued, each stretch picking up at the window
 * where the one before it stopped. The seeds share fixed keys: contract 1, customer KAYA01, shift
 * SFT00001 and invoice INV000001. An invoiced contract is therefore built from the shift, the
 * contract records and then the invoice that refers to both.
 */
#include "journeys/ContractSetUp.h"

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"

#include "core/AccountingObjects.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace qb::journey {

// The shift takes its user id from the Users row of anna; if there is no such row, nothing is
// inserted and no error is raised here. The number is fixed because the seeded invoice names the
// same shift.
void openAnnasShift()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                     "UserId, True FROM Users WHERE UserName = 'anna'"));
}

// Writes a contract that starts today and ends in six days, seven days counting both ends, which
// is the 7 stored as DurationCharged. It uses the same customer, container item and contract
// number as the invoiced contract's seed, so a journey should call one or the other.
void seedOnRentContract()
{
    const QString from = SqlDate(DateTime::fromDate(clock::today()));
    const QString to = SqlDate(DateTime::fromDate(clock::today().addDays(6)));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, IsCorporateCustomer) "
                                     "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', True)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', "
                                     "'Deposit Container', 0)"));
    // BookingContainer 2 is the number of the booking inserted below for ZGR00001, so the two have
    // to stay in step. The branch comes from anna's row, and without it no contract is written.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, OrderNum, Issued, BookingContainer) "
                                     "SELECT 1, 'Kaya site', 'L', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 1, 'PO-9', 'Deliver', 2 FROM Users "
                                     "WHERE UserName = 'anna'"));
    // Prices are kept as text because they are joined straight into the statement. The trailer
    // carries the whole 700 for its seven days, and the container line costs nothing.
    const struct {
        int number;
        const char* item;
        const char* price;
    } lines[] = {{1, "TRL1", "700"}, {2, "ZGR00001", "0"}};
    for (const auto& [number, item, price] : lines)
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode, Issued) VALUES (") +
                          SqlNumber(number) + QStringLiteral(", '") + QString::fromLatin1(item) +
                          QStringLiteral("', ") + QString::fromLatin1(price) +
                          QStringLiteral(", 0, 'L', 'KAYA01', 'Kaya Builders', ") + from +
                          QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                          QStringLiteral(", False, 7, ") + from + QStringLiteral(", 1, 1, 0, 'Deliver')"));
    // The update reports how many rows it changed. Zero means the table is still empty, so the row
    // is inserted instead; either way the two accounts end up set.
    if (ExecuteCompanySql(QStringLiteral("UPDATE DepositParameter SET ControlAcc = '8400', DueAcc = '8410'")) == 0)
        ExecuteCompanySql(QStringLiteral("INSERT INTO DepositParameter (ControlAcc, DueAcc) VALUES ('8400', '8410')"));
    // The deposit settings may not have been created yet. If they have, they are loaded again, as
    // the table was changed behind them.
    if (DepositParameters())
        DepositParameters()->Load();
}

// Writes the records of a contract that began seven days ago and ends today, already marked as
// invoiced under INV000001. The invoice transaction itself is not written here;
// seedContractInvoice adds it under the same number.
void seedInvoicedContractRecords()
{
    const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-7)));
    const QString to = SqlDate(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1) VALUES ('KAYA01', "
                                     "'Kaya Builders', '4 Loop Road')"));
    // The customer's account starts at zero, so whatever a journey finds on it later comes from
    // its own postings.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('KAYA01', 0)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', "
                                     "'Deposit Container', 0)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, BookingContainer, InvoiceNum) "
                                     "SELECT 1, 'Kaya site', 'R', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 7, 2, 'INV000001' FROM Users WHERE "
                                     "UserName = 'anna'"));
    // Both bookings carry the contract's invoice number and Invoiced = True, so lines and contract
    // agree. Booking 2 is again the container that the contract row points to.
    for (const auto& [number, item] : {std::pair{1, "TRL1"}, std::pair{2, "ZGR00001"}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode, InvoiceNum) VALUES (") +
                          SqlNumber(number) + QStringLiteral(", '") + QString::fromLatin1(item) +
                          QStringLiteral("', 0, 0, 'R', 'KAYA01', 'Kaya Builders', ") + from +
                          QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                          QStringLiteral(", True, 7, ") + from + QStringLiteral(", 1, 1, 0, 'INV000001')"));
    // The 1000 received is held on the container line, not on the trailer, and equals the amount
    // of the seeded invoice.
    ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ReceiptTotal = 1000 WHERE BookingNumber = 2"));
}

// Builds the invoice from the program's own transaction objects and saves it through the
// point-of-sale routine, not by plain inserts. It expects contract 1, customer KAYA01, shift
// SFT00001 and the rate DEL to be there already.
void seedContractInvoice()
{
    clsTransaction invoice;
    invoice.setStatus(false);
    invoice.setTransactionType(14);
    invoice.setPaymentType(5);
    invoice.setGroupNum(1);
    invoice.setCustCode(QStringLiteral("KAYA01"));
    // Must be the number stored on the contract and its bookings, or the records would not belong
    // together.
    invoice.setDocumentNum(QStringLiteral("INV000001"));
    invoice.setShiftNumber(QStringLiteral("SFT00001"));
    auto lines = std::make_shared<collTransactionLines>();
    auto line = std::make_shared<clsTransactionLine>();
    // The rate is given first and the quantity, amount and tax after it, so the explicit figures
    // are the last ones written to the line.
    line->setRate(GetRateByCode(QStringLiteral("DEL")));
    line->setQty(Currency::fromInt(1));
    // The amount includes tax: at 15 percent, 1000 is about 869.57 plus 130.43 tax.
    line->setInclAmount(Currency::fromInt(1000));
    line->setTaxPerc(Currency::fromInt(15));
    line->setTaxCode(1);
    lines->AddLine(line);
    invoice.setLines(lines);
    // The total is taken from the invoice itself, so the lines have to be attached before this.
    invoice.setPrice1(invoice.GetInclTotal());
    SavePOSTransaction(invoice);
}

// Turns the company into a property manager while it is running. The type is set before the
// captions are rebuilt, and the chart is refreshed last so that it is drawn with both in place.
void queuePropertyCompany(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart of a property company"), [&j](QWidget& w) {
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        j.click(w, QStringLiteral("Refresh"));
    });
}

// Goes from the chart to a new three-month contract for a newly added customer, with the item TRL1
// accepted. It stops there without saving, so the caller decides what follows;
// queueLongTermContractArrears is one way to go on. The checks are copied into the steps because
// those run after this function has returned.
void queueNewLongTermContract(Journey& j, const LongTermContractChecks& checks)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the contract manager"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Contract Manager")});
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("no contracts yet"), [&j, checks](QWidget& w) {
        // Each check is optional, and calling an empty std::function would throw, so it is tested
        // first.
        if (checks.emptyList)
            checks.emptyList(w);
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers for the contract"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&j](QWidget& w) {
        typeFirstCustomer(j, w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer listed"), [&j](QWidget& w) {
        // The new customer is found by searching, and the list is checked before the row is
        // clicked, so a failed search shows up as such.
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        EXPECT_TRUE(firstCustomerListed(j, w));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("new contract"), [&j, checks](QWidget& w) {
        if (checks.newContract)
            checks.newContract(w);
        QWidget& months = j.find(w, QStringLiteral("txtMonthsDuration"));
        // Selecting the old text makes the typing replace it; otherwise a 1 already in the field
        // could become 13 or 31.
        static_cast<QLineEdit&>(months).selectAll();
        j.typeInto(months, QStringLiteral("3"));
        j.click(w, QStringLiteral("Add Property"));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("available items"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
}

// Continues from the add-contract window that queueNewLongTermContract leaves open: reserves,
// saves, opens the contract again and goes to its arrears.
void queueLongTermContractArrears(Journey& j)
{
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("item added"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Make Reservations"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("contract listed"), [&j](QWidget& w) {
        // Gives the reservations just made a status, a price of 500 and a duration of 1 directly
        // in the table. It has to come before Edit, so that the contract is opened with these
        // figures. ContractID = 1 assumes that this is the first contract of the company.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET Status = 'A', ItemPrice = 500, DurationCharged = 1 "
                                         "WHERE ContractID = 1"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("contract to edit"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Arrears Manager"));
    });
}

// Adds the first customer from a customer browser that is already open. The optional callback runs
// once the form is filled and before it is accepted, so a journey can check or change the entries
// while they are still unsaved.
void queueContractCustomer(Journey& j, const std::function<void(QWidget&)>& beforeAccept)
{
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&j, beforeAccept](QWidget& w) {
        typeFirstCustomer(j, w, QStringLiteral("8001015009087"));
        if (beforeAccept)
            beforeAccept(w);
        j.click(w, QStringLiteral("Accept"));
    });
}

// A row counts if Brink appears anywhere in its text; an empty list gives false.
bool firstCustomerListed(Journey& j, QWidget& customers)
{
    const QStringList rows = j.rowsShown(customers);
    return std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Brink"); });
}

// Follows on from a customer browser that lists the new customer, such as queueContractCustomer
// leads to. The contract is started from the customer's site, and the optional callback runs when
// the site has been picked but the contract not yet begun.
void queueNewContractAtSite(Journey& j, const std::function<void(QWidget&)>& onSite)
{
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer listed"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        EXPECT_TRUE(firstCustomerListed(j, w));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer's site"), [&j, onSite](QWidget& w) {
        j.clickTab(w, QStringLiteral("Site Details"));
        // The site's row is selected before New Contract is pressed, so the contract is started
        // with that site chosen.
        j.clickCell(w, QStringLiteral("PO Box 12"));
        if (onSite)
            onSite(w);
        j.click(w, QStringLiteral("New Contract"));
    });
}

// Both slips appear in the same kind of viewer window, so only the order of these steps tells them
// apart: the refund receipt first, then the credit note. Escape closes each one, so the journey
// can move on.
void queueCreditNoteSlips(Journey& j)
{
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund receipt"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("credit note"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("credit note"));
        j.pressEscape(w);
    });
}

} // namespace qb::journey
