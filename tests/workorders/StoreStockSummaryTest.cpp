/*
 * Checks the stock figures of one charge against package tables and company database rows that the
 * tests write themselves. The fixture prepares a company folder, loads the accounting library,
 * selects the charge OIL and leaves a StoreStockSummary ready. Package records go in through
 * table() and insert(), till, contract and workshop rows through SQL; a test then calls the
 * summary and compares its texts. Uncashed sales, contract costs and workshop lines share one
 * running total, StoreQtyTotal, which AddUncashedSalesQty starts afresh, so it goes before the
 * other two when a new sum is wanted. The summary keeps its grid between calls, and some tests
 * depend on that.
 */
#include "workorders/StoreStockSummary.h"

#include "WorkOrderFixture.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "accounting/PastelDataSource.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPOSParameter.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// A Pastel Partner 11 link whose package tables are read from a company folder through the
// dictionaries the build lays in the program folder: the fixture writes the store-item, store and
// order records there by the dictionaries' names, and a charge OIL known to the package as OIL5.
class StoreStock : public WorkOrderDatabase {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the charge and the shift written at the end of this
        // method are rows of the company database.
        WorkOrderDatabase::SetUp();
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        PastelCompanyVersion() = 11;
        PervasiveEngineAvailable() = true;
        PastelFields() = std::make_unique<clsPastelFields>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUsePastel(true);
        CurrentUser()->setMultiStoreCode(u"001"_s);

        // The accounting-link library and the dictionaries beside the program, as installed.
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        // The library has to lie in the program folder before LoadLedgerlink runs, and the
        // dictionaries before a table is opened. A failed ASSERT here ends SetUp, and the test
        // body is then not run.
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, programFolder() + u"/DDF"_s));
        useVersion(11);

        // The starting point of the tests: one unit of OIL moves one unit of OIL5, the shift
        // SFT00001 is not cashed up, and OIL is the selected charge. A test that needs another
        // ratio or shift adds its own.
        charge(u"OIL"_s, u"OIL5"_s, 1);
        shift(u"SFT00001"_s, false);
        summary.SelectCharge(u"OIL"_s, u"Engine oil"_s, u"OIL5"_s);
    }

    // A fresh company folder of the version, and the package's names of that version.
    void useVersion(int version)
    {
        // The version goes in three places that must agree: m_version picks the dictionary folder
        // in table(), PastelCompanyVersion is the program's own setting, and the company folder is
        // built for it. The names object takes no argument, so it is made anew once the version is
        // set.
        m_version = version;
        PastelCompanyVersion() = static_cast<std::uint8_t>(version);
        PastelFields() = std::make_unique<clsPastelFields>();
        // The folder name carries the version, such as company8, so a new folder does not land in
        // the previous one; make_unique builds it before the old CompanyFolder object is released.
        company = std::make_unique<ledgerlink::test::CompanyFolder>(
            scratchFolder() + u"/company"_s + QString::number(version), version);
        PastelPath() = company->path();
    }

    // A table of the company folder, opened through the version's dictionary for writing.
    std::unique_ptr<PastelDataSource> table(const QString& name) const
    {
        // The order matters: the dictionary folder and the table name are set first, then
        // Location() gives the table's own file name, which is joined to the company folder and
        // set back before Open.
        auto file = std::make_unique<PastelDataSource>();
        file->setDdfPath(programFolder() + u"/DDF/Ver"_s + QString::number(m_version));
        file->setTableName(name);
        file->setLocation(company->path() + u"\\"_s + file->Location());
        file->setOpenMode(0);
        file->Open();
        return file;
    }

    // A record of the fields named (comma-separated) with their values, texts in apostrophes;
    // every other field zero. A value that is no number is written as NaN.
    void insert(const QString& name, const QString& columns, const QString& values) const
    {
        // Both lists are split at each comma, so a text value cannot contain one. The count check
        // catches a column without a value; being an ASSERT it leaves only this helper, and the
        // calling test runs on, marked as failed.
        const std::unique_ptr<PastelDataSource> file = table(name);
        const QStringList c = columns.split(u',');
        const QStringList v = values.split(u',');
        ASSERT_EQ(c.size(), v.size());
        for (qsizetype i = 0; i < c.size(); ++i) {
            QString value = v.at(i).trimmed();
            // The apostrophes only mark a text and are cut off: '001' is stored as the text 001,
            // while 001 without them would be written as the number 1.
            if (value.startsWith(u'\'') && value.endsWith(u'\'')) {
                file->SetFieldValue(c.at(i).trimmed(), value.mid(1, value.size() - 2));
                continue;
            }
            bool number = false;
            const double d = value.toDouble(&number);
            file->SetFieldValue(c.at(i).trimmed(), number ? d : std::numeric_limits<double>::quiet_NaN());
        }
        file->Insert();
        file->Close();
    }

    // Sets a field of every record of the table.
    void updateAll(const QString& name, const QString& field, double value) const
    {
        const std::unique_ptr<PastelDataSource> file = table(name);
        // The walk ends at the first status that is not 0, so an empty table is left as it is.
        for (file->GetFirst(); file->Status() == 0; file->GetNext()) {
            file->SetFieldValue(field, value);
            file->Update();
        }
        file->Close();
    }

    // Takes the name of the data file, not the dictionary's table name that insert() takes:
    // accstkst.dat is emptied where stock() writes to MultiStoreTrn.
    void clear(const QString& fileName) const { ASSERT_EQ(company->clear(fileName), 0); }

    // The code also serves as the description. physicalQty is how many units of the inventory item
    // one unit of the charge takes, so a charge with 6 turns a quantity of 2 into 12.
    static void charge(const QString& code, const QString& inventoryCode, int physicalQty)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty) VALUES ('%1', '%1', '%2', %3)"_s
                              .arg(code, inventoryCode)
                              .arg(physicalQty));
    }

    // A store-item record: the quantities named, with their values; every other quantity 0.
    void stock(const QString& item, const QString& store, const QString& columns = {}, const QString& values = {}) const
    {
        // The item and store columns come from PastelFields because their names change with the
        // version; the quantity columns are given by the caller. Columns and values must both be
        // given or both be left out, or the count check in insert() fails.
        insert(u"MultiStoreTrn"_s,
               PastelFields()->MultiTrnItemCode() + u", "_s + PastelFields()->MultiTrnCode() +
                   (columns.isEmpty() ? QString() : u", "_s + columns),
               u"'%1', '%2'"_s.arg(item, store) + (values.isEmpty() ? QString() : u", "_s + values));
    }

    // The description is what follows the code in the summary's first column: 001 and Main show as
    // "001 - Main".
    void store(const QString& code, const QString& description) const
    {
        insert(u"MultiStore"_s, PastelFields()->MultiStoreCode() + u", "_s + PastelFields()->MultiStoreDesc(),
               u"'%1', '%2'"_s.arg(code, description));
    }

    // One record of quantities still on order. Sales and purchases come as texts and go in without
    // apostrophes, so insert() writes them as numbers and the test can compare the same texts with
    // what the summary shows.
    void unposted(const QString& item, const QString& store, const QString& sales, const QString& purchases) const
    {
        insert(u"Unposted"_s, u"ItemCode, StoreCode, SalesOrder, PurchOrder"_s,
               u"'%1', '%2', %3, %4"_s.arg(item, store, sales, purchases));
    }

    // The id is stored in Colour, and that is the value the BranchID of a contract or work order
    // has to match. A contract or work order has no store of its own here; its store is the
    // MultiStoreCode of its branch.
    static void branch(int id, const QString& store)
    {
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, MultiStoreCode) VALUES (%1, 'Town', '%2')"_s.arg(id).arg(store));
    }

    // Only CashUpStatus varies. Sales count towards the reserved quantity while their shift is not
    // cashed up.
    static void shift(const QString& number, bool cashedUp)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, Status, CashUpStatus) VALUES ('%1', True, %2)"_s
                              .arg(number, cashedUp ? u"True"_s : u"False"_s));
    }

    // A till sale of a charge in a shift.
    static void tillSale(const QString& rate, const QString& qty, const QString& store,
                         const QString& shiftNumber = u"SFT00001"_s)
    {
        // The header is inserted first because the line finds its TransId with MAX(Id), which is
        // the header just written. Another header inserted between the two statements would take
        // the line.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber) VALUES ('%1')"_s.arg(shiftNumber));
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, MultiStoreCode) "
                          u"SELECT MAX(Id), '%1', %2, '%3' FROM TransactionHeader"_s
                              .arg(rate, qty, store));
    }

    // Writes an open or closed contract with one additional cost. The rate must be the inventory
    // code, such as OIL5, for the cost to count; tillSale and workOrderLine take the charge code
    // instead. A null invoiceNum is written as an empty text, not as NULL.
    static void contractCost(int number, const QString& status, const QString& invoiceNum, int branchId,
                             const QString& rate, const QString& qty)
    {
        // Each arg call fills the lowest place markers left: number takes %1, status and
        // invoiceNum together take %2 and %3, and branchId takes %4. Changing the order of the
        // calls would mix up the columns.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, InvoiceNum, BranchID) VALUES (%1, '%2', '%3', %4)"_s
                              .arg(number)
                              .arg(status, invoiceNum)
                              .arg(branchId));
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Rate, Qty) VALUES (%1, '%2', %3)"_s.arg(number).arg(rate, qty));
    }

    // The status and the branch belong to the header, the charge and quantity to the line, so
    // changing the header's status alone releases the quantity.
    static void workOrderLine(int number, const QString& status, int branchId, const QString& rate, const QString& qty)
    {
        seedHeader(number, u"Status, BranchID"_s, u"'%1', %2"_s.arg(status).arg(branchId));
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY) VALUES (%1, '%2', %3)"_s
                              .arg(number)
                              .arg(rate, qty));
    }

    // The four figures as displayed texts, so that a dash for "no figure" differs from a zero. The
    // defaulted comparison lets one EXPECT_EQ check all four.
    struct Figures {
        QString onHand, onOrder, sold, balance;
        bool operator==(const Figures&) const = default;
    };
    Figures figures() const { return {summary.OnHand(), summary.OnOrder(), summary.Sold(), summary.Balance()}; }
    static Figures none() { return {u"-"_s, u"-"_s, u"-"_s, u"-"_s}; }

    // The cells run in the order store, on hand, on order, sold, balance; the heading is row 0.
    QStringList gridRow(int row) const
    {
        QStringList cells;
        for (int column = 0; column < StoreStockSummary::GridColumns; ++column)
            cells << summary.GridText(row, column);
        return cells;
    }

    // Read by table() to choose the dictionary folder, so change it through useVersion(), which
    // keeps it in step with the company folder.
    int m_version = 11;
    std::unique_ptr<ledgerlink::test::CompanyFolder> company;
    // One object serves the whole test, so the selected charge, the running total, the grid and
    // the open panel carry over from one call to the next.
    StoreStockSummary summary;
};

// On hand is the opening quantity plus purchases and adjustments less sales, over the periods and
// the last totals. Sold takes the period sales only.
TEST_F(StoreStock, OnHandAndSoldFollowThePackageRowOfTheChargeInTheUsersStore)
{
    struct Case {
        const char* name;
        QString columns;
        QString values;
        QString onHand;
        QString sold;
    };
    // First case: 10 + 5 - 3 = 12. Second case: 1 + 4 - 2 - 0.5 - 1 + 6 - 3 + 2 = 6.5, and sold is
    // 0.5 + 1 = 1.5, without the 3 of QtySellLast.
    const Case cases[] = {
        {"opening, a purchase and a sale", u"OpeningQty, QtyBuyThis01, QtySellThis02"_s, u"10, 5, 3"_s, u"12"_s, u"3"_s},
        {"every period and the last totals",
         u"OpeningQty, QtyBuyThis13, QtyAdjustThis07, QtySellThis01, QtySellThis13, QtyBuyLast, QtySellLast, QtyAdjustLast"_s,
         u"1, 4, -2, 0.5, 1, 6, 3, 2"_s, u"6.5"_s, u"1.5"_s},
        {"unreadable quantities count as nothing", u"OpeningQty, QtyBuyThis01"_s, u"NaN, NaN"_s, u"0"_s, u"0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied for each case, or the record of the case before would still be
        // there for the same item and store.
        clear(u"accstkst.dat"_s);
        // Another charge whose code differs only in letter case, and the charge in another store.
        stock(u"oil5"_s, u"001"_s, u"OpeningQty"_s, u"99"_s);
        // The decoys hold 99 and 50, figures no case expects, so a match on the wrong letter case
        // or store shows at once.
        stock(u"OIL5"_s, u"002"_s, u"OpeningQty"_s, u"50"_s);
        stock(u"OIL5"_s, u"001"_s, c.columns, c.values);
        summary.ShowChargeStock();
        EXPECT_EQ(figures(), (Figures{c.onHand, u"0"_s, c.sold, c.onHand}));
    }
}

// Each version names the store-item table's item and store columns and the store's columns in
// its own way.
TEST_F(StoreStock, EveryVersionReadsTheChargeInItsStoresByItsOwnNames)
{
    for (int version : {6, 7, 8, 10}) {
        SCOPED_TRACE(version);
        useVersion(version);
        store(u"001"_s, u"Main"_s);
        // 10 + 5 - 3 + 1 = 13 in each version, so a column name that is wrong for one version
        // shows up as a dash or another figure.
        stock(u"OIL5"_s, u"001"_s, u"OpeningQty, QtyBuyThis01, QtySellThis02, QtyAdjustLast"_s, u"10, 5, 3, 1"_s);
        summary.ShowChargeStock();
        EXPECT_EQ(figures(), (Figures{u"13"_s, u"0"_s, u"3"_s, u"13"_s}));
        summary.LoadStoreSummary();
        EXPECT_EQ(gridRow(1), (QStringList{u"001 - Main"_s, u"13"_s, u"0"_s, u"3"_s, u"13"_s}));
    }
}

TEST_F(StoreStock, TheFiguresShowADashWithoutAnInventoryCodeOrAPackageRow)
{
    // Real figures are shown first, so the dashes that follow prove that the old ones were cleared
    // and not that none were ever there.
    stock(u"OIL5"_s, u"001"_s, u"OpeningQty"_s, u"10"_s);
    summary.ShowChargeStock();
    ASSERT_EQ(summary.OnHand(), u"10"_s);

    summary.SelectCharge(u"LAB"_s, u"Labour"_s, QString());
    summary.ShowChargeStock();
    EXPECT_EQ(figures(), none());

    CurrentUser()->setMultiStoreCode(u"002"_s);
    summary.SelectCharge(u"OIL"_s, u"Engine oil"_s, u"OIL5"_s);
    summary.ShowChargeStock();
    EXPECT_EQ(figures(), none());

    // Evolution keeps no item-per-store table.
    CurrentUser()->setMultiStoreCode(u"001"_s);
    // The names object is made again after the interface changes, as it is after a change of
    // version. The user's store is back at 001, where a record exists, so the dashes come from the
    // interface.
    EvolutionInterface() = true;
    EvolutionVersion() = 7.1;
    PastelFields() = std::make_unique<clsPastelFields>();
    summary.ShowChargeStock();
    EXPECT_EQ(figures(), none());
}

TEST_F(StoreStock, UncashedTillSalesRaiseSoldAndLowerTheBalanceByThePhysicalQuantity)
{
    stock(u"OIL5"_s, u"001"_s, u"OpeningQty, QtyBuyThis01, QtySellThis02"_s, u"10, 5, 3"_s);
    // The sale names the charge as oil and still counts for OIL, while the package's own item
    // codes are told apart by letter case.
    tillSale(u"oil"_s, u"2"_s, u"001"_s);
    // A cashed-up shift and a sale of another store do not count for the user's store.
    shift(u"SFT00002"_s, true);
    tillSale(u"OIL"_s, u"7"_s, u"001"_s, u"SFT00002"_s);
    tillSale(u"OIL"_s, u"4"_s, u"002"_s);
    summary.ShowChargeStock();
    // On hand stays at 10 + 5 - 3 = 12. The 2 uncashed units raise sold from 3 to 5 and bring the
    // balance down to 10.
    EXPECT_EQ(figures(), (Figures{u"12"_s, u"0"_s, u"5"_s, u"10"_s}));
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(2));

    summary.AddUncashedSalesQty(QString());
    // 2 of store 001 and 4 of store 002 make 6. The earlier total of 2 is not added in, which
    // shows that the call starts the total afresh. The 7 of the cashed-up shift stay out.
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(6)) << "every store counts without a store code";

    // A charge sold by the six-pack: one unit sold takes six from the package's stock.
    charge(u"OIL6"_s, u"OIL5"_s, 6);
    tillSale(u"OIL6"_s, u"1"_s, u"001"_s);
    summary.AddUncashedSalesQty(u"001"_s);
    // 2 units of OIL and one OIL6 of 6 make 8, since both charges share the inventory code OIL5.
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(8));
}

TEST_F(StoreStock, OpenContractCostsReserveTheirQuantityUntilInvoiced)
{
    branch(1, u"001"_s);
    branch(2, u"002"_s);
    // The quantities all differ, so a contract that is counted wrongly can be told from the total:
    // only the 3 and the 4 should come through.
    contractCost(10, u"L"_s, QString(), 1, u"OIL5"_s, u"3"_s);
    contractCost(11, u"R"_s, QString(), 2, u"OIL5"_s, u"4"_s);
    // The cost names the charge, not its inventory code; a closed contract; an invoiced one.
    contractCost(12, u"L"_s, QString(), 1, u"OIL"_s, u"20"_s);
    contractCost(13, u"C"_s, QString(), 1, u"OIL5"_s, u"30"_s);
    contractCost(14, u"A"_s, u"INV0001"_s, 1, u"OIL5"_s, u"40"_s);

    summary.AddContractCostQty(u"001"_s);
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(3));
    // With no till sales seeded, this call only sets the total back to 0. Without it the next one
    // would add 3 + 4 to the 3 already there.
    summary.AddUncashedSalesQty(QString());
    summary.AddContractCostQty(QString());
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(7));

    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV0002' WHERE Number = 10"_s);
    summary.AddUncashedSalesQty(QString());
    summary.AddContractCostQty(u"001"_s);
    EXPECT_EQ(summary.StoreQtyTotal(), Currency());
}

TEST_F(StoreStock, WorkshopLinesReserveWhileTheWorkOrderIsInTheWorkshop)
{
    branch(1, u"001"_s);
    branch(2, u"002"_s);
    charge(u"OIL6"_s, u"OIL5"_s, 6);
    workOrderLine(1, u"Workshop"_s, 1, u"OIL6"_s, u"2"_s);
    workOrderLine(2, u"Workshop"_s, 2, u"OIL"_s, u"5"_s);
    workOrderLine(3, u"New"_s, 1, u"OIL"_s, u"50"_s);

    summary.AddWorkshopQty(u"001"_s);
    // The two units of OIL6 count as 2 x 6 = 12. The line of store 002 and the work order with
    // status New stay out; without a store code the 5 of store 002 join in, giving 17.
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(12));
    summary.AddUncashedSalesQty(QString());
    summary.AddWorkshopQty(QString());
    EXPECT_EQ(summary.StoreQtyTotal(), Currency::fromInt(17));

    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = 'Completed' WHERE [Number] = 1"_s);
    summary.AddUncashedSalesQty(QString());
    summary.AddWorkshopQty(u"001"_s);
    EXPECT_EQ(summary.StoreQtyTotal(), Currency());
}

TEST_F(StoreStock, TheReservedQuantityAddsSalesContractsAndWorkshopForTheFigures)
{
    branch(1, u"001"_s);
    stock(u"OIL5"_s, u"001"_s, u"OpeningQty, QtySellThis03"_s, u"20, 1"_s);
    tillSale(u"OIL"_s, u"1"_s, u"001"_s);
    contractCost(10, u"L"_s, QString(), 1, u"OIL5"_s, u"2"_s);
    workOrderLine(1, u"Workshop"_s, 1, u"OIL"_s, u"4"_s);
    summary.ShowChargeStock();
    // The reserved quantity is 1 + 2 + 4 = 7. On hand is 20 - 1 = 19, sold is 1 + 7 = 8, and the
    // balance is 19 - 7 = 12.
    EXPECT_EQ(figures(), (Figures{u"19"_s, u"0"_s, u"8"_s, u"12"_s}));
}

TEST_F(StoreStock, OrderQuantitiesAddSalesAndPurchaseOrdersToAWholeNumber)
{
    struct Case {
        QString sales;
        QString purchases;
        std::int32_t onOrder;
    };
    // The sum is rounded, with a half going to the even number: 5.4 gives 5, 2.5 gives 2 and 3.5
    // gives 4. The two quantities themselves keep their fractions when shown.
    const Case cases[] = {
        {u"2.4"_s, u"3"_s, 5},
        {u"2.5"_s, u"0"_s, 2},
        {u"1.5"_s, u"2"_s, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sales.toStdString());
        clear(u"accprdq.dat"_s);
        unposted(u"OIL5"_s, u"001"_s, c.sales, c.purchases);
        EXPECT_EQ(summary.ReadOrderQuantities(QString()), c.onOrder);
        EXPECT_EQ(summary.OnSalesOrder(), c.sales);
        EXPECT_EQ(summary.OnPurchaseOrder(), c.purchases);
    }

    // Store 002 has no order record: the returned number is 0, but the two texts turn into dashes.
    EXPECT_EQ(summary.ReadOrderQuantities(u"002"_s), 0);
    EXPECT_EQ(summary.OnSalesOrder(), u"-"_s);
    EXPECT_EQ(summary.OnPurchaseOrder(), u"-"_s);

    stock(u"OIL5"_s, u"001"_s, u"OpeningQty"_s, u"1"_s);
    summary.ShowChargeStock();
    // The record of the last case is still in the table, so 1.5 + 2 shows as 4.
    EXPECT_EQ(summary.OnOrder(), u"4"_s);
    EXPECT_EQ(summary.OnSalesOrder(), u"1.5"_s);
}

TEST_F(StoreStock, TheSummaryHasARowPerStoreCarryingTheChargeAndTheTotals)
{
    branch(1, u"001"_s);
    branch(3, u"003"_s);
    store(u"001"_s, u"Main"_s);
    store(u"002"_s, u"Yard"_s);
    store(u"003"_s, u"Depot"_s);
    stock(u"OIL5"_s, u"001"_s, u"OpeningQty, QtySellThis01"_s, u"10, 2"_s);
    stock(u"OIL5"_s, u"003"_s, u"OpeningQty, QtySellThis01"_s, u"4, 1"_s);
    // The yard holds only the other item, GRS1, so it gets no row while OIL is selected.
    stock(u"GRS1"_s, u"002"_s, u"OpeningQty"_s, u"8"_s);
    tillSale(u"OIL"_s, u"3"_s, u"001"_s);
    workOrderLine(1, u"Workshop"_s, 3, u"OIL"_s, u"1"_s);
    unposted(u"OIL5"_s, u"001"_s, u"1"_s, u"1"_s);
    unposted(u"OIL5"_s, u"003"_s, u"0"_s, u"6"_s);

    summary.ToggleStoreSummary();
    ASSERT_TRUE(summary.StorePanelVisible());
    ASSERT_EQ(summary.GridRows(), 6);
    EXPECT_EQ(gridRow(0), (QStringList{{}, u"On Hand"_s, u"On Order"_s, u"Sold"_s, u"Balance"_s}));
    // Main has 10 - 2 = 8 on hand and 3 uncashed: sold is 2 + 3 = 5 and the balance 8 - 3 = 5. The
    // depot has 4 - 1 = 3 on hand and one unit in the workshop, which gives 2 and 2. Row 3 adds up
    // the columns.
    EXPECT_EQ(gridRow(1), (QStringList{u"001 - Main"_s, u"8"_s, u"2"_s, u"5"_s, u"5"_s}));
    EXPECT_EQ(gridRow(2), (QStringList{u"003 - Depot"_s, u"3"_s, u"6"_s, u"2"_s, u"2"_s}));
    EXPECT_EQ(gridRow(3), (QStringList{{}, u"11"_s, u"8"_s, u"7"_s, u"7"_s}));
    EXPECT_EQ(gridRow(4), (QStringList{{}, {}, {}, {}, {}}));
    EXPECT_EQ(summary.ItemCaption(), u"Item: OIL - Engine oil"_s);
    // The orders panel shows the last store read.
    EXPECT_EQ(summary.OnPurchaseOrder(), u"6"_s);

    EXPECT_TRUE(summary.GridCellStyle(0, 2).bold);
    EXPECT_EQ(summary.GridCellStyle(1, 0).centred, false);
    EXPECT_EQ(summary.GridCellStyle(1, 1).bold, false);
    EXPECT_EQ(summary.GridCellStyle(5, 0).centred, true);

    // Another charge updates the figures, not the open summary.
    charge(u"GRS"_s, u"GRS1"_s, 1);
    summary.SelectCharge(u"GRS"_s, u"Grease"_s, u"GRS1"_s);
    summary.ShowChargeStock();
    // The user's store 001 has no record of GRS1, so the figures are dashes although the yard
    // holds 8.
    EXPECT_EQ(figures(), none());
    EXPECT_EQ(gridRow(1)[0], u"001 - Main"_s);

    // Closed and opened again: one store carries it; the rows below its totals keep their text.
    summary.ToggleStoreSummary();
    EXPECT_FALSE(summary.StorePanelVisible());
    summary.ToggleStoreSummary();
    EXPECT_EQ(gridRow(1), (QStringList{u"002 - Yard"_s, u"8"_s, u"0"_s, u"0"_s, u"8"_s}));
    // This is now the totals row. Its four figures are written over the old ones but its first
    // cell is not, so the depot's name remains from the first opening.
    EXPECT_EQ(gridRow(2), (QStringList{u"003 - Depot"_s, u"8"_s, u"0"_s, u"0"_s, u"8"_s}));
    EXPECT_EQ(gridRow(3), (QStringList{{}, u"11"_s, u"8"_s, u"7"_s, u"7"_s}));
    EXPECT_EQ(summary.ItemCaption(), u"Item: GRS - Grease"_s);
}

TEST_F(StoreStock, TheSummaryLeavesTheGridWithoutAnInventoryCodeOrAReadablePackage)
{
    store(u"001"_s, u"Main"_s);
    stock(u"OIL5"_s, u"001"_s, u"OpeningQty"_s, u"10"_s);
    summary.LoadStoreSummary();
    ASSERT_EQ(gridRow(1)[1], u"10"_s);
    // The package now says 3 where the grid shows 10, so a 10 further down proves that the grid
    // was not read again.
    updateAll(u"MultiStoreTrn"_s, u"OpeningQty"_s, 3);

    summary.SelectCharge(u"LAB"_s, u"Labour"_s, QString());
    summary.LoadStoreSummary();
    EXPECT_EQ(summary.GridRows(), 4);
    EXPECT_EQ(gridRow(1)[1], u"10"_s);
    EXPECT_EQ(summary.ItemCaption(), u"Item: OIL - Engine oil"_s);

    // A user who does not post to the package sees the summary as it was, headings added.
    summary.SelectCharge(u"OIL"_s, u"Engine oil"_s, u"OIL5"_s);
    CurrentUser()->setUsePastel(false);
    // Opening the panel writes the headings and shows it even when the package is not read; the
    // figures are those of the earlier load.
    summary.ToggleStoreSummary();
    EXPECT_TRUE(summary.StorePanelVisible());
    EXPECT_EQ(gridRow(0)[1], u"On Hand"_s);
    EXPECT_EQ(gridRow(1)[1], u"10"_s);
}

TEST_F(StoreStock, TheFiguresAreShownOnlyForALinkedReachableNonXeroPackageTheUserPostsTo)
{
    POSParameter() = std::make_unique<clsPOSParameter>();
    POSParameter()->setPastelInvDetails(true);
    ASSERT_TRUE(StoreStockSummary::ShowsChargeStock());

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Each case breaks one condition, and the lines after the check restore them all, so the next
    // case fails for its own reason only. A new condition needs its reset there too.
    const Case cases[] = {
        {"option off", [] { POSParameter()->setPastelInvDetails(false); }},
        {"no package", [] { UsePastelInterface() = false; }},
        {"user does not post", [] { CurrentUser()->setUsePastel(false); }},
        {"data out of reach", [] { PervasiveEngineAvailable() = false; }},
        {"Xero", [] { XeroInterface() = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_FALSE(StoreStockSummary::ShowsChargeStock());
        POSParameter()->setPastelInvDetails(true);
        UsePastelInterface() = true;
        CurrentUser()->setUsePastel(true);
        PervasiveEngineAvailable() = true;
        XeroInterface() = false;
    }
    POSParameter()->setPastelInvDetails(false);
    EXPECT_TRUE(StoreStockSummary::ReadsPackage()) << "the summary reads the package whatever the option";
}

} // namespace
} // namespace qb::test
