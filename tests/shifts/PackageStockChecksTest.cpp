#include "shifts/PackageStockChecks.h"

#include "ShiftsFixture.h"
#include "accounting/PastelDataSource.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "shifts/CashUpRun.h"
#include "shifts/ShiftCustomerVerification.h"
#include "shifts/ShiftWindowState.h"
#include "shifts/StockChecks.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The package's customers by code, blocked or not; records every code loaded.
class PackageCustomer : public ledgerlink::Customer {
public:
    // Static because the factory makes a new customer object each time it is asked, while the test
    // has to set the answers beforehand and read the loads afterwards.
    static inline QHash<QString, bool> held;   // code -> blocked
    static inline QStringList loads;
    static inline QString dataPath;

    void SetDataPath(const QString& path) override { dataPath = path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadFromID(const QString& code) override
    {
        loads << code;
        // A code that is not held leaves the number empty, which is the only sign of a failed
        // load. Blocked() then looks up the empty number and gives false, so the blocked answer
        // expected for an unknown code has to come from PackageStockChecks itself.
        m_number = held.contains(code) ? code : QString();
    }
    QString Number() const override { return m_number; }
    void setNumber(const QString& v) override { m_number = v; }
    QString Description() const override { return QString(); }
    QString Address(std::int16_t) const override { return QString(); }
    bool Blocked() const override { return held.value(m_number); }

private:
    QString m_number;
};

class PackageStockChecksTest : public ::testing::Test {
protected:
    // `package` is constructed before SetUp runs, so it has to reach the factory and the path when
    // a question is asked, not when it is made.
    void SetUp() override
    {
        PastelPath() = u"/pastel/Trust"_s;
        PackageCustomer::held = {{u"C1"_s, false}, {u"C2"_s, true}};
        PackageCustomer::loads.clear();
        ledgerlink::Factory f;
        f.customer = [] { return std::make_unique<PackageCustomer>(); };
        ledgerlink::setFactory(f);
    }
    // The factory, the interface flags and the path outlive the fixture; left as they are, they
    // would decide the answers of the next test in the same process.
    void TearDown() override
    {
        ledgerlink::setFactory({});
        XeroInterface() = EvolutionInterface() = false;
        PastelPath().clear();
    }
    PackageStockChecks package;
};

TEST_F(PackageStockChecksTest, ACustomerIsBlockedWhenThePackageBlocksItOrHoldsNoneOfTheCode)
{
    struct Case {
        const char* code;
        bool exists;
        bool blocked;
        // Whether the code should get as far as a load. An empty or overlong code is to be
        // answered without one.
        bool asked;
    };
    for (const Case& c : {Case{"C1", true, false, true}, Case{"C2", true, true, true}, Case{"C9", false, true, true},
                          Case{"", false, true, false},
                          // Pastel Partner holds no code this long, and refuses to load one.
                          Case{"CUSTOMER7", false, true, false}}) {
        SCOPED_TRACE(c.code);
        PackageCustomer::loads.clear();
        EXPECT_EQ(package.CustomerBlocked(QString::fromUtf8(c.code)), c.blocked);
        EXPECT_EQ(package.CustomerExists(QString::fromUtf8(c.code)), c.exists);
        // One load for each of the two questions: the answer to the first is not kept for the
        // second. The loads are cleared at the top of the loop, so the count covers this case
        // alone.
        EXPECT_EQ(PackageCustomer::loads.size(), c.asked ? 2 : 0);
    }
    EXPECT_EQ(PackageCustomer::dataPath, u"/pastel/Trust"_s);

    // Only the flag changes here. C2 is still held as blocked, yet the same question now gives
    // false: blocking in the package does not count under Xero.
    XeroInterface() = true;
    EXPECT_FALSE(package.CustomerBlocked(u"C2"_s));
    // A Xero contact exists under exactly its code.
    EXPECT_TRUE(package.CustomerExists(u"C1"_s));
    EXPECT_FALSE(package.CustomerExists(u"c1"_s));
    EXPECT_FALSE(package.CustomerExists(u"C9"_s));
}

TEST_F(PackageStockChecksTest, AnItemQuestionThePackageCannotAnswerRaisesInsteadOfAnsweringNotFound)
{
    // No accounting link loaded: no stock item can be made.
    EXPECT_THROW(package.FindInventoryItem(u"LADDER"_s), Error);
    EXPECT_THROW(package.IsPackageItemPhysical(u"LADDER"_s), Error);
    // Questions that need no package are answered.
    EXPECT_FALSE(package.FindInventoryItem(QString()).Found);
    EXPECT_FALSE(package.IsPackageItemPhysical(QString()));
    // Asked while no link is loaded, so the zero shows that an empty code is turned away before a
    // stock item is needed.
    EXPECT_EQ(package.PackageQtyOnHand(QString(), u"MAIN"_s), 0);
    XeroInterface() = true;
    // Still no link loaded: under Xero the total and the cost codes are answered without making a
    // package object.
    EXPECT_EQ(package.PackageQtyOnHandAllStores(u"LADDER"_s), Currency());
    EXPECT_TRUE(package.PackageCostCodes().empty());
}

// The Xero data store's contacts stand in a table of the company database.
class StoreContacts : public ledgerlink::XeroCacheQuery {
public:
    // The credentials are ignored because the queries go to the company database that the fixture
    // has already opened.
    void SetCredentials(const ledgerlink::XeroCacheSettingsPtr&) override {}
    db::RecordsetPtr Query(const QString& sql) override
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    }
};

class XeroShiftCustomers : public ShiftsFixture {
protected:
    // The base SetUp comes first because the contacts table is created on the company connection.
    // The tenant set at the end has to be T1, the TenantID of both rows, for the contacts to
    // belong to the active tenant.
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        CompanyConnection()->executeNative(
            "CREATE TABLE Contacts (contactID INTEGER PRIMARY KEY, TenantID TEXT, ContactCode TEXT COLLATE NOCASE, "
            "Deleted INTEGER, importPending INTEGER)");
        // The two rows differ in importPending alone, 0 for SENT and 1 for WAITING, so a different
        // answer for them can come only from that column or the code.
        CompanyConnection()->executeNative(
            "INSERT INTO Contacts VALUES (1, 'T1', 'SENT', 0, 0), (2, 'T1', 'WAITING', 0, 1)");
        // Both customers are known and not blocked, so neither of those reasons can explain a
        // cash-up that is held back.
        PackageCustomer::held = {{u"SENT"_s, false}, {u"WAITING"_s, false}};
        ledgerlink::Factory f;
        f.customer = [] { return std::make_unique<PackageCustomer>(); };
        f.xeroCacheQuery = [] { return std::make_unique<StoreContacts>(); };
        ledgerlink::setFactory(std::move(f));
        XeroInterface() = true;
        ActiveXeroSettings() = std::make_shared<clsXeroSettings>();
        ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
        ActiveXeroInfo()->XeroTenantID = u"T1"_s;
    }
    void TearDown() override { ledgerlink::setFactory({}); }

    // Whether a closed shift with one sale to each customer holds back the cash-up.
    bool holdsBack(const QStringList& customers)
    {
        // A fresh shift number for each call, S1 then S2 and so on, because one test calls this
        // several times on the same database.
        const QString number = u"S"_s + QString::number(++m_shifts);
        shift(number, 7, false);
        // The last two arguments are spliced into the insert as one more column and its value,
        // such as ", CustCode" and ", 'SENT'", which is why each begins with a comma.
        for (const QString& code : customers)
            document(number, 1, 1, "10", "0", u", CustCode"_s, u", "_s + SqlString(code));
        CashUpShiftChoice grid;
        grid.Rows = {{number, u"Ann"_s, true, money("10")}};
        // The result is kept and not returned at once, since the documents must still be marked
        // below. True means that the cash-up is held back.
        const bool held = ShiftCustomerVerification(package, CashUpInterface::Xero).VerifyShiftCustomers(grid);
        // Has no filter, so it marks the documents of every shift so far. Without it a WAITING
        // sale from one call could still be open in the next and hold that one back too.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True"_s);
        return held;
    }
    PackageStockChecks package;
    int m_shifts = 0;
};

TEST_F(XeroShiftCustomers, OnlyAContactXeroHasNotImportedHoldsTheCashUpBack)
{
    EXPECT_FALSE(holdsBack({u"SENT"_s}));
    EXPECT_TRUE(holdsBack({u"WAITING"_s}));
    // One good customer does not outweigh a bad one: SENT alone passed above, and adding NEW is
    // enough to hold the cash-up back.
    EXPECT_TRUE(holdsBack({u"SENT"_s, u"NEW"_s}));   // not among the contacts at all
    // CustomerImportedXero is true for the contact whose import is pending and false for the one
    // already sent, so true is the answer that needs attention.
    EXPECT_FALSE(package.CustomerImportedXero(u"SENT"_s));
    EXPECT_TRUE(package.CustomerImportedXero(u"WAITING"_s));
    XeroInterface() = false;
    // The row for WAITING is unchanged; with the Xero flag off the contacts no longer count.
    EXPECT_FALSE(package.CustomerImportedXero(u"WAITING"_s));
}

TEST_F(XeroShiftCustomers, ItemsAreLookedUpInTheXeroStoreOfTheWorkstation)
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    // The registry value outlives the test, so the last line of the test sets it back to 0.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"1"_s);
    const QString folder = scratchFolder() + u"/xero"_s;
    QDir().mkpath(folder);
    const db::ConnectionPtr store = ledgerlink::test::LinkWorkstationToXeroStore(folder);
    // Replaces the T1 context from SetUp. The item below is stored under tenant T-1, a different
    // tenant from that of the contacts.
    ActiveXeroInfo() = ledgerlink::test::XeroStoreContext(folder);
    store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name) VALUES ('T-1', 'MARQ', 'Marquee')"_s);
    EXPECT_TRUE(package.FindInventoryItem(u"MARQ"_s).Found);
    EXPECT_FALSE(package.FindInventoryItem(u"NONE"_s).Found);
    // MARQ was found just above, so this zero does not mean an unknown item: under Xero the
    // quantity is zero for a known one as well.
    EXPECT_EQ(package.PackageQtyOnHandAllStores(u"MARQ"_s), Currency());
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"0"_s);
}

// The accounting-link library and the data dictionaries beside the program, as installed.
void installLedgerlink()
{
    // The library has to stand beside the program before LoadLedgerlink is called. A failed ASSERT
    // leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
    ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                            QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
    ASSERT_TRUE(ledgerlink::LoadLedgerlink());
    ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, programFolder() + u"/DDF"_s));
}

// A Pastel Partner link whose package tables are a company folder of one version, written
// through the version's dictionary.
class PastelCompanyStock : public ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        PervasiveEngineAvailable() = true;
        CurrentUser()->setUsePastel(true);
        ASSERT_NO_FATAL_FAILURE(installLedgerlink());
        // Comes last because the records are written through the dictionaries that
        // installLedgerlink copies.
        useVersion(11);
    }

    // Starts an empty company folder and points the link at it. The version, the field names and
    // the path must change together: the tests name columns through PastelFields(), and insert()
    // picks its dictionary by m_version. Tests that loop over versions call this before writing
    // any record.
    void useVersion(int version)
    {
        m_version = version;
        PastelCompanyVersion() = static_cast<std::uint8_t>(version);
        PastelFields() = std::make_unique<clsPastelFields>();
        company = std::make_unique<ledgerlink::test::CompanyFolder>(
            scratchFolder() + u"/company"_s + QString::number(version), version);
        PastelPath() = company->path();
    }

    // A record of the named fields (comma-separated) with their values, texts in apostrophes,
    // anything else a number; a value that is no number is written as NaN.
    void insert(const QString& table, const QStringList& columns, const QStringList& values) const
    {
        // The lists are paired by position. On a mismatch the ASSERT ends this helper only and no
        // record is written; the calling test carries on.
        ASSERT_EQ(columns.size(), values.size());
        PastelDataSource file;
        file.setDdfPath(programFolder() + u"/DDF/Ver"_s + QString::number(m_version));
        file.setTableName(table);
        // Location() is read back after the table name is set, and the company's path is put in
        // front of it, so the dictionary's own file name is kept while the record lands in this
        // company's folder.
        file.setLocation(company->path() + u"\\"_s + file.Location());
        file.setOpenMode(0);
        file.Open();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString& value = values.at(i);
            if (value.startsWith(u'\'')) {
                // Drops the first and last character: 'COLA' has six, so mid(1, 4) gives COLA. An
                // empty text between apostrophes gives an empty string.
                file.SetFieldValue(columns.at(i), value.mid(1, value.size() - 2));
                continue;
            }
            bool number = false;
            const double d = value.toDouble(&number);
            file.SetFieldValue(columns.at(i), number ? d : std::numeric_limits<double>::quiet_NaN());
        }
        file.Insert();
        file.Close();
    }
    // Makes the store one that the company lists. Stock in a store without such a record is left
    // out of the totals.
    void store(const QString& code) const
    {
        insert(u"MultiStore"_s, {PastelFields()->MultiStoreCode(), PastelFields()->MultiStoreDesc()},
               {u"'"_s + code + u"'"_s, u"'Store "_s + code + u"'"_s});
    }
    // A store record of the item: the quantities named with their values, every other one 0.
    void stock(const QString& item, const QString& storeCode, QStringList columns = {}, QStringList values = {}) const
    {
        // Both lists are prepended in the same order, store code first and item code second, so
        // each record starts with item, then store, and the pairs stay aligned. The lists are
        // taken by value, so the caller's own are untouched.
        columns.prepend(PastelFields()->MultiTrnCode());
        columns.prepend(PastelFields()->MultiTrnItemCode());
        values.prepend(u"'"_s + storeCode + u"'"_s);
        values.prepend(u"'"_s + item + u"'"_s);
        insert(u"MultiStoreTrn"_s, columns, values);
    }

    std::unique_ptr<ledgerlink::test::CompanyFolder> company;
    // The version of the current folder, kept in step with PastelCompanyVersion() by useVersion().
    int m_version = 11;
    PackageStockChecks package;
};

TEST_F(PastelCompanyStock, OnHandIsSummedOverTheCompanysStoresInEveryVersion)
{
    for (const int version : {6, 7, 8, 11}) {
        SCOPED_TRACE(version);
        useVersion(version);
        store(u"001"_s);
        store(u"002"_s);
        store(u"003"_s);
        // 10 opening, +5 bought, -1 adjusted, -3 sold this year; +2 bought, +1 adjusted, -4 sold
        // last year; the last purchase amount is no quantity.
        stock(u"COLA"_s, u"001"_s,
              {u"LastPurchAmt"_s, u"OpeningQty"_s, u"QtyBuyThis01"_s, u"QtyAdjustThis13"_s, u"QtySellThis02"_s,
               u"QtyBuyLast"_s, u"QtyAdjustLast"_s, u"QtySellLast"_s},
              {u"99"_s, u"10"_s, u"5"_s, u"-1"_s, u"3"_s, u"2"_s, u"1"_s, u"4"_s});
        stock(u"COLA"_s, u"002"_s, {u"OpeningQty"_s, u"QtySellThis13"_s}, {u"2.5"_s, u"0.25"_s});
        stock(u"COLA"_s, u"009"_s, {u"OpeningQty"_s}, {u"100"_s});   // a store the company does not list
        stock(u"TEA"_s, u"003"_s, {u"OpeningQty"_s}, {u"7"_s});
        stock(QString(), u"003"_s, {u"OpeningQty"_s}, {u"50"_s});    // no item code: adds nothing

        // Store 001 gives 10 + 5 - 1 - 3 + 2 + 1 - 4 = 10 and store 002 gives 2.5 - 0.25 = 2.25,
        // together 12.25. Adding the purchase amount would bring 99 more, the unlisted store 009
        // would bring 100.
        EXPECT_EQ(package.PackageQtyOnHandAllStores(u"COLA"_s), money("12.25"));
        // TEA shares store 003 with the record that has no item code; were that one counted, the
        // answer would be 57.
        EXPECT_EQ(package.PackageQtyOnHandAllStores(u"TEA"_s), money("7"));
        EXPECT_EQ(package.PackageQtyOnHandAllStores(u"NONE"_s), Currency());
        // An empty code is not matched with the record that has an empty item code, although that
        // one holds 50.
        EXPECT_EQ(package.PackageQtyOnHandAllStores(QString()), Currency());
    }
}

TEST_F(PastelCompanyStock, AQuantityThatHoldsNoNumberCountsAsNothing)
{
    store(u"001"_s);
    stock(u"COLA"_s, u"001"_s, {u"OpeningQty"_s, u"QtyBuyThis01"_s, u"QtySellLast"_s}, {u"8"_s, u"x"_s, u"1"_s});
    // 8 opening, nothing for the NaN purchase, less 1 sold last year: 7. A NaN taken into the sum
    // would make the whole total NaN.
    EXPECT_EQ(package.PackageQtyOnHandAllStores(u"COLA"_s), money("7"));
    XeroInterface() = true;
    // The folder still holds the 7; the Xero flag is looked at before the Pastel data.
    EXPECT_EQ(package.PackageQtyOnHandAllStores(u"COLA"_s), Currency());
}

TEST_F(PastelCompanyStock, ItemsOfTheCompanyAndWhetherTheyHoldStock)
{
    const QStringList columns = {u"ItemCode"_s, u"Description"_s, u"Physical"_s, u"Blocked"_s};
    insert(u"Inventory"_s, columns, {u"'COLA'"_s, u"'Cola'"_s, u"1"_s, u"0"_s});
    // Both flags are the opposite of COLA's, so an answer read from the wrong one of the two
    // fields would fail.
    insert(u"Inventory"_s, columns, {u"'DELIVERY'"_s, u"'Delivery'"_s, u"0"_s, u"1"_s});
    struct Case {
        const char* item;
        bool found, blocked, physical;
    };
    // An item that is not found is not blocked either, unlike a customer, for whom unknown counts
    // as blocked. Callers have to look at Found before they rely on Blocked.
    for (const Case& c : {Case{"COLA", true, false, true}, Case{"DELIVERY", true, true, false},
                          Case{"NOSUCH", false, false, false}, Case{"", false, false, false}}) {
        SCOPED_TRACE(c.item);
        const CashUpPackage::InventoryItem item = package.FindInventoryItem(QString::fromUtf8(c.item));
        EXPECT_EQ(item.Found, c.found);
        EXPECT_EQ(item.Blocked, c.blocked);
        EXPECT_EQ(package.IsPackageItemPhysical(QString::fromUtf8(c.item)), c.physical);
        // Pastel Partner keeps no warehouse to choose.
        EXPECT_NO_THROW(package.SelectDefaultStore(QString::fromUtf8(c.item)));
    }
}

TEST_F(PastelCompanyStock, CustomersOfTheCompanyBlockedOrUnknown)
{
    const QStringList columns = {PastelFields()->CustCode(), PastelFields()->CustDesc(), PastelFields()->CustBlocked()};
    insert(u"CustomerMaster"_s, columns, {u"'OPEN'"_s, u"'Open account'"_s, u"0"_s});
    insert(u"CustomerMaster"_s, columns, {u"'HELD'"_s, u"'Held account'"_s, u"1"_s});
    struct Case {
        const char* code;
        bool exists, blocked;
    };
    // Three kinds of code have no customer: unknown, too long and empty. Each must read as
    // blocked, so a caller that asks only CustomerBlocked still stops at them.
    for (const Case& c : {Case{"OPEN", true, false}, Case{"HELD", true, true}, Case{"NOSUCH", false, true},
                          Case{"TOOLONG", false, true}, Case{"", false, true}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(package.CustomerExists(QString::fromUtf8(c.code)), c.exists);
        EXPECT_EQ(package.CustomerBlocked(QString::fromUtf8(c.code)), c.blocked);
    }
}

TEST_F(PastelCompanyStock, CostCodesOfTheCompanyByCode)
{
    for (const int version : {7, 11}) {
        SCOPED_TRACE(version);
        useVersion(version);
        // Written out of order on purpose: the list expected below runs AB1, M-3, ZZ9, so it
        // cannot simply follow the order of the records.
        for (const char* code : {"ZZ9", "AB1", "M-3"})
            insert(u"CostCodes"_s, {PastelFields()->CostCodeCode(), PastelFields()->CostCodeDesc()},
                   {u"'"_s + QString::fromUtf8(code) + u"'"_s, u"'Job "_s + QString::fromUtf8(code) + u"'"_s});
        QStringList codes;
        for (const CashUpPackage::CostCode& c : package.PackageCostCodes())
            codes << c.Code + u'/' + c.Description;
        EXPECT_EQ(codes, (QStringList{u"AB1/Job AB1"_s, u"M-3/Job M-3"_s, u"ZZ9/Job ZZ9"_s}));
    }
}

// What a cash-up asks before posting, all passing but the stock, which the installed package's
// company folder answers.
class StockOnlySteps : public CashUpRunSteps {
public:
    explicit StockOnlySteps(CashUpPackage& package) : stock(package) {}
    StockChecks stock;
    QStringList reported;
    bool posted = false;

    // The one check here that can answer true, so a run that stops has stopped for the stock.
    bool HasNegativeStockPastel(const QString& s) override { return stock.HasNegativeStockPastel(s); }
    void ReportNegativeStockPastel(const QString& s) override
    {
        // The page's lines are joined with plain newlines so that a test can match neighbouring
        // cells as one string.
        reported << stock.NegativeStockPastelPage(s).lines().join(u"\n"_s);
    }
    // Assigns and returns true in one step: posting always succeeds, and `posted` shows whether
    // the run got that far.
    bool PostShiftsToPackage() override { return posted = true; }

    // From here on every check answers false and every action does nothing.
    bool HasPaymentDatesWithoutExchangeRate() override { return false; }
    void ReportPaymentDatesWithoutExchangeRate() override {}
    bool HasInvalidChargeCodes() override { return false; }
    void ReportInvalidChargeCodes() override {}
    bool HasBlockedCustomers() override { return false; }
    void ReportBlockedCustomers() override {}
    bool HasBlockedChargeItems() override { return false; }
    void ReportBlockedChargeItems() override {}
    bool HasItemTypeMismatch() override { return false; }
    void ReportItemTypeMismatch() override {}
    bool HasNegativeStockEvoShift(const QString&) override { return false; }
    bool HasNegativeStockEvoClosedShifts() override { return false; }
    void ReportNegativeStockEvoShift(const QString&, const QString&) override {}
    void ReportNegativeStockEvoClosedShifts() override {}
    void RefreshCostCodes() override {}
    bool HasMissingCostCodes() override { return false; }
    void ReportMissingCostCodes() override {}
    bool HasShiftEndInBlockedEvoPeriod() override { return false; }
    bool HasShiftEndOutsidePastelPeriods() override { return false; }
    bool HasPaymentDatesInBlockedEvoPeriods() override { return false; }
    bool HasPaymentDatesOutOfPeriod() override { return false; }
    void ReportPaymentDatesOutOfPeriod() override {}
    void MovePaymentDatesIntoPeriod() override {}
    void CheckInternalMaintenanceAccounts() override {}
    bool CancelEmptySupervisorShift() override { return false; }
    void SetImportProgressMax(const QString&) override {}
    void BeginPosting() override {}
    void CashUpShiftsWithoutPackage() override {}
    void CloseSupervisorShiftIfCashedUp() override {}
    void EndPosting() override {}
};

TEST_F(PastelCompanyStock, ACashUpIsRefusedWhileTheCompanyHoldsLessThanTheShiftsSold)
{
    // Both stores are listed from the start, so the unit added to 002 later will count.
    store(u"001"_s);
    store(u"002"_s);
    stock(u"P-COLA"_s, u"001"_s, {u"OpeningQty"_s}, {u"5"_s});
    // PhysicalQty 2 turns each COLA sold into two units of P-COLA, the code under which the
    // package keeps the stock.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, Item, PhysicalItem, PhysicalQty) "
                      u"VALUES ('COLA', 'Cola six-pack', 'P-COLA', False, True, 2)"_s);
    shift(u"S1"_s, 7, false);
    const std::int32_t sale = document(u"S1"_s, 1, 1, "30");
    // The line is tied to its document by the id that document() returned, and names store 001 as
    // the one sold from.
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, MultiStoreCode) VALUES (?, 'COLA', 3, '001')"_s,
                      {Variant(sale)});

    CashUpLink link;
    link.AccountingLinked = true;
    link.UsePastel = true;
    // The run is given a link that validates stock at cash-up; the refusal below rests on that
    // check.
    link.CashupStockValidation = true;
    CashUpShiftChoice shifts;
    shifts.Rows = {{u"S1"_s, u"Ann"_s, true, money("30")}};
    shifts.Batch = false;
    shifts.Selected = 0;
    ShiftWindowState state;
    StockOnlySteps steps(package);
    // 3 six-packs sold as 6 units against 5 on hand.
    EXPECT_EQ(CashUpRun(link, state, steps).Run(shifts), CashUpRun::Outcome::Stopped);
    EXPECT_FALSE(steps.posted);
    // An ASSERT, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(steps.reported.size(), 1);
    EXPECT_TRUE(steps.reported[0].contains(u"<td>COLA</td>\n<td>P-COLA</td>\n<td>Cola six-pack</td>\n<td>5.00</td>\n"
                                           u"<td>6.00</td>\n<td>-1.00</td>"_s))
        << steps.reported[0].toStdString();

    // One more in another store covers the sale.
    stock(u"P-COLA"_s, u"002"_s, {u"OpeningQty"_s}, {u"1"_s});
    // 5 + 1 = 6 on hand against 6 sold leaves 0, which is not negative. The sale names store 001
    // but the extra unit lies in 002, so the check works on the total over the stores.
    EXPECT_FALSE(steps.stock.HasNegativeStockPastel(u"S1"_s));
}

// An Evolution link on the stand-in Evolution company: warehouses MAIN (the default) and JHB.
class EvolutionCompanyStock : public ShiftsFixture {
protected:
    // Order matters: the library is loaded before a connector is made, both databases exist before
    // it connects, and the default warehouse is set after Load() so that loading cannot replace
    // it. The rows are written last.
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(installLedgerlink());
        SetRegistryValue(HKEY_CURRENT_USER, kKey, u"EvoInt"_s, u"1"_s);
        SetRegistryValue(HKEY_CURRENT_USER, kKey, u"EvoVer"_s, u"7"_s);
        EvolutionInterface() = true;
        const QString evo = scratchFolder() + u"/evo"_s;
        QDir().mkpath(evo);
        evolution = ledgerlink::lib::evo::CreateEvoCompanyDatabase(evo, u"Rentals"_s, u"pw"_s);
        ledgerlink::lib::evo::CreateEvoCommonDatabase(evo, u"EvoCommon"_s, u"pw"_s);
        const std::unique_ptr<ledgerlink::PastelEvolutionConnector> connector =
            ledgerlink::NewPastelEvolutionConnector();
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo);
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        // ConnectPastelEvolution returns a message; an empty one means that the connection was
        // made.
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->Load();
        PastelParameters()->setMultiStoreDefault(u"MAIN"_s);

        for (const auto& [id, code] : {std::pair{1, "EACH"}, std::pair{3, "BOX"}})
            sql(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (%1, '%2')"_s.arg(id).arg(QLatin1String(code)));
        // One of unit 3 equals 12 of unit 1, that is, one BOX is 12 EACH.
        sql(u"INSERT INTO _etblUnitConversion (idUnitConversion, iUnitAID, fUnitAQty, iUnitBID, fUnitBQty) "
            u"VALUES (1, 3, 1, 1, 12)"_s);
        sql(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description) VALUES (6, 'TOOLS', 'Tools')"_s);
        // The code fills both places marked %2, as code and description. The flags are -1 for yes
        // and 0 for no. Stocking unit BOX and selling unit EACH are fixed for all four items.
        const QString item = u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, "
                             u"WhseItem, iItemGroupID, iUOMStockingUnitID, iUOMDefSellUnitID, iUOMDefPurchaseUnitID) "
                             u"VALUES (%1, '%2', '%2', %3, %4, %5, %6, 6, 3, 1, 3)"_s;
        // Has the same two units as BEER but its bUOMItem flag is 0, so its 5 on hand must stay 5
        // and not become 60.
        sql(item.arg(1).arg(u"DRILL"_s).arg(-1).arg(0).arg(0).arg(-1));
        sql(item.arg(2).arg(u"BEER"_s).arg(-1).arg(0).arg(-1).arg(-1));    // stocked in boxes of 12, sold each
        sql(item.arg(3).arg(u"TEA"_s).arg(-1).arg(0).arg(0).arg(-1));
        sql(item.arg(4).arg(u"HIRE"_s).arg(0).arg(-1).arg(0).arg(0));      // a blocked service item
        sql(u"INSERT INTO WhseMst (WhseLink, Code, Name, DefaultWhse, AddNewStock) VALUES (1, 'MAIN', 'Main', -1, 0)"_s);
        sql(u"INSERT INTO WhseMst (WhseLink, Code, Name, DefaultWhse, AddNewStock) VALUES (2, 'JHB', 'Jhb', 0, 0)"_s);
        // The arguments are record id, warehouse, item and quantity. The quantity is passed as
        // text so that NULL can be written as well.
        const QString onHand = u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink, bUseItemPricing, QtyOnHand) "
                               u"VALUES (%1, %2, %3, -1, %4)"_s;
        sql(onHand.arg(1).arg(2).arg(1).arg(u"5"_s));
        sql(onHand.arg(2).arg(1).arg(1).arg(u"-2"_s));
        sql(onHand.arg(3).arg(2).arg(2).arg(u"2"_s));
        sql(onHand.arg(4).arg(2).arg(3).arg(u"NULL"_s));
        // A record for HIRE, which is not a warehouse item. The 9 is there to show that it is not
        // reported.
        sql(onHand.arg(5).arg(2).arg(4).arg(u"9"_s));
    }
    // The flag and the registry value are shared with other tests, so both are switched off again.
    void TearDown() override
    {
        EvolutionInterface() = false;
        SetRegistryValue(HKEY_CURRENT_USER, kKey, u"EvoInt"_s, u"0"_s);
    }
    void sql(const QString& text) const { evolution->execute(text); }

    static inline const QString kKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    db::ConnectionPtr evolution;
    PackageStockChecks package;
};

TEST_F(EvolutionCompanyStock, OnHandInOneWarehouseInTheSalesUnit)
{
    struct Case {
        const char* item;
        const char* store;
        double onHand;
    };
    // Zero and NoWarehouseRecord are different answers. TEA has a record whose quantity is NULL
    // and gives 0; BEER has no record in MAIN and CPT is no warehouse at all, so both give
    // NoWarehouseRecord. DRILL in MAIN shows that a negative quantity comes through as it is, and
    // BEER's 2 boxes become 2 x 12 = 24.
    for (const Case& c : {Case{"DRILL", "JHB", 5}, Case{"DRILL", "MAIN", -2},
                          Case{"BEER", "JHB", 24},        // two boxes
                          Case{"TEA", "JHB", 0},          // the warehouse holds no quantity
                          Case{"DRILL", "CPT", CashUpPackage::NoWarehouseRecord},
                          Case{"BEER", "MAIN", CashUpPackage::NoWarehouseRecord},
                          Case{"HIRE", "JHB", CashUpPackage::NoWarehouseRecord},   // not kept by warehouse
                          Case{"NOSUCH", "JHB", CashUpPackage::NoWarehouseRecord}, Case{"", "JHB", 0}}) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.store);
        EXPECT_EQ(package.PackageQtyOnHand(QString::fromUtf8(c.item), QString::fromUtf8(c.store)), c.onHand);
    }
}

TEST_F(EvolutionCompanyStock, ItemsTheirTypeAndTheirGroupInTheDefaultWarehouse)
{
    struct Case {
        const char* item;
        bool found, blocked, physical;
        const char* group;
    };
    // The group is the id from GrpTbl as text, 6, not its name TOOLS. HIRE is blocked because
    // ItemActive is 0 and not physical because ServiceItem is set.
    for (const Case& c : {Case{"DRILL", true, false, true, "6"}, Case{"HIRE", true, true, false, "6"},
                          Case{"NOSUCH", false, false, false, ""}, Case{"", false, false, false, ""}}) {
        SCOPED_TRACE(c.item);
        const QString code = QString::fromUtf8(c.item);
        const CashUpPackage::InventoryItem item = package.FindInventoryItem(code);
        EXPECT_EQ(item.Found, c.found);
        EXPECT_EQ(item.Blocked, c.blocked);
        EXPECT_EQ(item.Group, QString::fromUtf8(c.group));
        EXPECT_EQ(package.IsPackageItemPhysical(code), c.physical);
        // Asked for unknown and empty codes too: having no item to set a warehouse on must not
        // raise.
        EXPECT_NO_THROW(package.SelectDefaultStore(code));
    }
}

} // namespace
} // namespace qb::test
