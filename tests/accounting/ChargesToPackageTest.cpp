/*
 * Tests the transfer of charges, cost codes and inventory items between the company database and
 * the accounting package. The fixture sets up a company folder, a fresh company database and
 * global settings, and replaces the package's inventory and cost-code objects with fakes that
 * write what is called on them to a log. A test inserts charges, runs one operation and compares
 * flags in Rates, failure entries, log calls and captured report pages. The settings are
 * process-wide, so the fixture puts back what would disturb the next test, and tests that switch
 * to another package rely on that or switch back themselves.
 */
#include "accounting/ChargesToPackage.h"
#include "accounting/PackageInventoryImport.h"
#include "accounting/InventoryFake.h"

#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Makes failed comparisons print the text itself. It stands in Qt's namespace because the test
// framework finds it through the argument's own namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace qb {
namespace {

using test::FakeInventory;
using test::g_log;
using test::listed;
using test::PackageLog;

// Notes each saved code in the log and also writes a record into the company folder, so that code
// reading the cost-code file finds what was saved before.
class FakeCostCode : public ledgerlink::_CostCode {
public:
    void SetDataPath(const QString&) override {}
    void setCode(const QString& v) override { m_code = v; }
    void setDescription(const QString& v) override { m_description = v; }
    void setBlocked(bool) override {}
    // Into the company's cost-code file: the code in 5 characters, the description in 30.
    void Save() override
    {
        g_log->costCodes << m_code;
        // 36 bytes: code at 0 to 4, description at 5 to 34, both padded with spaces, and a zero at
        // 35. left() cuts longer values, so a copy cannot run into the next field.
        std::vector<std::uint8_t> r(36, ' ');
        r[35] = 0;
        const QByteArray code = m_code.toLatin1().left(5), desc = m_description.toLatin1().left(30);
        std::memcpy(r.data(), code.constData(), static_cast<std::size_t>(code.size()));
        std::memcpy(r.data() + 5, desc.constData(), static_cast<std::size_t>(desc.size()));
        ledgerlink::test::InsertRecords(PastelPath() + u"\\accjcode.dat"_s, 36, {r});
    }

private:
    QString m_code, m_description;
};

constexpr std::uint16_t ItemLength = 244;   // a Pastel Partner 8 inventory record

// A zeroed record with 001 in the first three bytes and the code in the next 15, padded with
// spaces. The code may have at most 15 characters, as strlen alone sets how much is copied.
std::vector<std::uint8_t> packageItem(const char* code)
{
    std::vector<std::uint8_t> r(ItemLength, 0);
    std::memcpy(r.data(), "001", 3);
    std::memset(r.data() + 3, ' ', 15);
    std::memcpy(r.data() + 3, code, std::strlen(code));
    return r;
}

// A Pastel Partner 8 company folder read by a user with UsePastel, the charges in the company
// database, and the package's objects made by the stand-in.
class ChargesToPackage : public ::testing::Test {
protected:
    // The order counts: the library and its dictionary folder must be in the program folder before
    // the company is opened, and the database must exist before the user is read. A failed ASSERT
    // ends the setup and the test body does not run.
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(test::linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(test::programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, test::programFolder() + u"/DDF"_s));
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "
                          "VALUES ('Anna', 'x', False, True, '0', '1', True)"_s);
        // The database is fresh for the test, so the highest UserId belongs to the user inserted
        // just above.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(rs->value(u"Id"_s).toInt16());
        PervasiveEngineAvailable() = true;
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        PastelCompanyVersion() = 8;
        // Made after the package settings above, and made anew by the helpers that switch to
        // another package, so the field names match the settings in force.
        PastelFields() = std::make_unique<clsPastelFields>();
        TaxTypes()[0].TaxPercentage = u"0"_s;
        // Tax type 1 gets an index, 7, that differs from its own number, so a test can tell which
        // of the two was used.
        TaxTypes()[1].TaxPercentage = u"15"_s;
        TaxTypes()[1].TaxIndex = u"7"_s;
        PastelPath() = test::scratchFolder() + u"/company"_s;
        m_company = std::make_unique<ledgerlink::test::CompanyFolder>(PastelPath(), 8);

        // The fakes reach the log through this global pointer, which points into the fixture.
        // TearDown clears it before the fixture is destroyed.
        g_log = &m_log;
        // Counts the inventory objects made. Tests use the count to tell one object for the whole
        // run from one object per charge.
        ledgerlink::PackageListMaker<ledgerlink::Inventory>() = [] {
            ++g_log->made;
            return std::unique_ptr<ledgerlink::Inventory>(std::make_unique<FakeInventory>());
        };
        ledgerlink::PackageListMaker<ledgerlink::_CostCode>() = [] {
            return std::unique_ptr<ledgerlink::_CostCode>(std::make_unique<FakeCostCode>());
        };
        // Reads each page at the moment it is opened and keeps its text, so nothing is launched
        // and a test can check both the number of pages and their contents.
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                m_shown << QString::fromLatin1(file.readAll());
        });
    }
    // Makers and opener hold functions that use the log or the fixture, so they are removed while
    // both still exist.
    void TearDown() override
    {
        ledgerlink::PackageListMaker<ledgerlink::Inventory>() = nullptr;
        ledgerlink::PackageListMaker<ledgerlink::_CostCode>() = nullptr;
        setDocumentOpener(nullptr);
        PastelFields().reset();
        // Registry values are not part of the fixture and would carry over, so the mark set by
        // evolutionCompany is put back to 0. The test reads the flag, so it has to come before the
        // flag is cleared.
        if (EvolutionInterface())
            SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion"_s, u"EvoInt"_s, u"0"_s);
        EvolutionInterface() = false;
        XeroInterface() = false;
        g_log = nullptr;
    }

    // Puts items into the package's file, where existence checks read. This is separate from
    // m_log.items, which holds what the fake inventory object knows; some tests need a code in
    // both.
    void packageHolds(std::initializer_list<const char*> codes)
    {
        std::vector<std::vector<std::uint8_t>> records;
        for (const char* code : codes)
            records.push_back(packageItem(code));
        ledgerlink::test::InsertRecords(m_company->file(u"accprd.dat"_s), ItemLength, records);
    }
    // The stand-in Evolution company, linked, holding stock items of those codes.
    void evolutionCompany(std::initializer_list<const char*> codes)
    {
        // Registry and global flag are both set, so code that reads either sees Evolution.
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
        EvolutionInterface() = true;
        UsePastelInterface() = false;
        // Renewed after the switch, as the object from SetUp was made for the other package.
        PastelFields() = std::make_unique<clsPastelFields>();
        const QString evo = test::scratchFolder() + u"/evo"_s;
        QDir().mkpath(evo);
        m_evo = ledgerlink::lib::evo::CreateEvoCompanyDatabase(evo, u"Rentals"_s, u"pw"_s);
        ledgerlink::lib::evo::CreateEvoCommonDatabase(evo, u"EvoCommon"_s, u"pw"_s);
        const std::unique_ptr<ledgerlink::PastelEvolutionConnector> connector = ledgerlink::NewPastelEvolutionConnector();
        // Both connection strings name the same folder; the two databases differ by name only.
        connector->EvoCommonConnString = connector->CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo);
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        int link = 0;
        // Links count up from 1. The number is filled in before the code on purpose: for the code
        // A%1 the reverse order would put the link number in place of the %1 inside the code.
        for (const char* code : codes)
            m_evo->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, "
                           "WhseItem) VALUES (%1, '%2', 'x', -1, 0, 0, 0)"_s.arg(++link).arg(QLatin1String(code)));
    }
    // Switches to the company database's own tables, as without a readable package.
    static void ownTables()
    {
        UsePastelInterface() = false;
        PastelFields() = std::make_unique<clsPastelFields>();
    }
    // Inserts a charge with fixed rate 11.5, cost 4 and tax code 1. Without a description it gets
    // its code followed by " desc", the text ticked() also uses. Values are bound as parameters,
    // so quotes and wildcards in a code arrive unchanged.
    static void charge(const char* code, const char* pastelCode, bool notLinked = false, int category = 0,
                       bool pos = false, const char* description = nullptr, bool hire = false)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, NotLinkedToPastel, InventoryCategoryCode, "
                          "POSItem, Rate, CostPrice, TaxCode, AllowTax, Item) VALUES (?, ?, ?, ?, ?, ?, 11.5, 4, 1, True, ?)"_s,
                          {QString::fromLatin1(code),
                           description ? QString::fromLatin1(description) : QString::fromLatin1(code) + u" desc"_s,
                           QString::fromLatin1(pastelCode), notLinked, category, pos, hire});
    }
    // A charge that does not exist gives an empty Variant and not an error, so an expectation of
    // an empty value also passes when the row is absent.
    static Variant column(const char* code, const char* name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Code = ?"_s,
                                                         {QString::fromLatin1(code)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        return rs->eof() ? Variant() : rs->value(QString::fromLatin1(name));
    }
    static bool notLinked(const char* code) { return column(code, "NotLinkedToPastel").toBool(); }
    // Builds ticked rows for a run. A test that needs an unticked row changes it afterwards.
    static std::vector<ChargeRunRow> ticked(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        std::vector<ChargeRunRow> out;
        for (const auto& [code, inv] : rows)
            out.push_back({true, QString::fromLatin1(code), QString::fromLatin1(code) + u" desc"_s, QString::fromLatin1(inv)});
        return out;
    }
    static QStringList codes(const std::vector<ChargeListRow>& rows)
    {
        QStringList out;
        for (const ChargeListRow& r : rows)
            out << r.Code;
        return out;
    }
    // Joins code and message in the order the failures hold them, so one comparison covers content
    // and sequence.
    QStringList entries(const ChargeFailures& f) const
    {
        QStringList out;
        for (const ChargeFailures::FailureEntry& e : f.Entries())
            out << e.Code + u": "_s + e.Message;
        return out;
    }
    // The link page's rows as "code status".
    static QStringList pageRows(const QStringList& lines)
    {
        // A row is six lines: the opening tag, four cells and the closing tag. The first cell
        // holds the code and the fourth the status. Cutting 4 characters in front and 5 behind
        // turns <td>OWN</td> into OWN; rows whose first cell has a non-breaking space are skipped.
        QStringList out;
        for (int i = 0; i + 5 < lines.size(); ++i)
            if (lines[i] == u"<tr>"_s && lines[i + 5] == u"</tr>"_s && lines[i + 1].startsWith(u"<td>"_s) &&
                !lines[i + 1].contains(u"&nbsp"_s))
                out << lines[i + 1].mid(4).chopped(5) + u' ' + lines[i + 4].mid(4).chopped(5);
        return out;
    }

    PackageLog m_log;
    QStringList m_shown;
    db::ConnectionPtr m_evo;
    std::unique_ptr<ledgerlink::test::CompanyFolder> m_company;
};

// Inserts the charges out of order, so the sorted results cannot come from the order of insertion.
TEST_F(ChargesToPackage, ChargeListOptionsOrderSearchAndKeptRow)
{
    charge("B", "PB", true, 0, true);
    charge("A", "PA", false, 3);
    charge("ZGR1", "", true, 0, true);
    charge("C", "", true, 3);
    auto list = [](ChargeListOption o, std::int16_t category = 0) {
        return codes(LoadChargeList({o, category, 0}));
    };
    EXPECT_EQ(list(ChargeListOption::All), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(list(ChargeListOption::NotLinked), (QStringList{u"B"_s, u"C"_s}));
    // ZGR1 is marked for sale as well but is left out here, as it is from the full and the
    // unlinked list.
    EXPECT_EQ(list(ChargeListOption::POSItems), (QStringList{u"B"_s}));
    // "No category" is category 0, deposit containers included.
    EXPECT_EQ(list(ChargeListOption::InventoryCategory, 0), (QStringList{u"B"_s, u"ZGR1"_s}));
    EXPECT_EQ(list(ChargeListOption::InventoryCategory, 3), (QStringList{u"A"_s, u"C"_s}));
    // The three charges share one rate, and their package codes are empty or start with P, so
    // these checks hold whichever row this order puts first.
    const std::vector<ChargeListRow> rows = LoadChargeList({ChargeListOption::All, 0, 2});
    EXPECT_EQ(rows[0].Amount, u"11.50"_s);
    EXPECT_EQ(rows[0].InvCode.isEmpty() || rows[0].InvCode.startsWith(u'P'), true);
    // Order 3 adds no ORDER BY, while order 1 sorts by description.
    EXPECT_EQ(ChargeListSql({ChargeListOption::All, 0, 3}), u"SELECT * FROM Rates WHERE Code NOT LIKE 'ZGR%'"_s);
    EXPECT_EQ(ChargeListSql({ChargeListOption::All, 0, 1}),
              u"SELECT * FROM Rates WHERE Code NOT LIKE 'ZGR%' ORDER BY Description"_s);

    // The search ignores case and takes the first of equal texts: ta finds row 1, not 2. TABLES is
    // longer than any text here and still lands on row 1. An empty or unmatched search gives -1.
    const QStringList texts{u"Tent"_s, u"table"_s, u"TABLE"_s, u"Chair"_s};
    struct Case {
        const char* search;
        int row;
    } cases[] = {{"", -1}, {"x", -1}, {"ta", 1}, {"TABLES", 1}, {"te", 0}, {"c", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(SearchChargeRow(texts, QString::fromLatin1(c.search)), c.row) << c.search;
    // The same position after a reload, not the same charge.
    EXPECT_EQ(KeptChargeRow(2, 4), 2);
    // With no earlier row the first is taken; position 3 no longer exists in a list of 2, so none
    // is kept.
    EXPECT_EQ(KeptChargeRow(-1, 4), 0);
    EXPECT_EQ(KeptChargeRow(3, 2), -1);
}

// The codes go in as b, A, a and come out as A, a, b: sorted without regard to case, with the two
// equal ones in the order they were added.
TEST_F(ChargesToPackage, FailureReportByCodeWithItsValuesEscaped)
{
    ChargeFailures f;
    f.AddFailure(u"b"_s, u"one"_s);
    f.AddFailure(u"A"_s, u"<two>"_s);
    f.AddFailure(u"a"_s, u"three & four"_s);
    // A fixed moment is passed in, so the printed date does not depend on the day of the run.
    const QStringList lines = f.ReportLines(false, DateTime::fromQDateTime(QDateTime(QDate(2026, 12, 31), QTime(8, 5))));
    EXPECT_EQ(lines[2], u"<h2 align = 'center'>Charges to Pastel Failure List</h2>"_s);
    EXPECT_TRUE(lines[3].contains(u"PRINTED DATE: 31 DECEMBER 2026&nbsp;"_s)) << lines[3].toStdString();
    QStringList order;
    for (const QString& line : lines)
        if (line.startsWith(u"<td width = 100>"_s))
            order << line;
    EXPECT_EQ(order, (QStringList{u"<td width = 100><font size = 2>A</font></td>"_s,
                                  u"<td width = 100><font size = 2>a</font></td>"_s,
                                  u"<td width = 100><font size = 2>b</font></td>"_s}));
    EXPECT_TRUE(lines.contains(u"<td><font size = 2>&lt;two&gt;</font></td>"_s));
    // The flag changes the package named in the heading; no failure is needed for the heading to
    // appear.
    EXPECT_EQ(f.ReportLines(true, DateTime())[2], u"<h2 align = 'center'>Charges to Evolution Failure List</h2>"_s);
}

// One run of seven rows with different outcomes: already held, no package code, two deposit-style
// codes, one created, one unticked and one refused by the package.
TEST_F(ChargesToPackage, CreateRunOnPastelPartner)
{
    packageHolds({"HELD"});
    charge("HELD", "HELD", true);
    charge("EMPTY", "", true);
    charge("zgrlow", "ZL", true);
    charge("ZGRUP", "ZU", true);
    charge("NEW", "NEW", true);
    charge("NO", "NO", true);
    charge("BAD", "BAD", true);
    // The fake raises an error when this item is saved, which has to become a failure entry and
    // not end the run.
    m_log.refused.insert(u"BAD"_s);
    std::vector<ChargeRunRow> rows = ticked({{"HELD", "HELD"}, {"EMPTY", ""}, {"zgrlow", "ZL"}, {"ZGRUP", "ZU"},
                                             {"NEW", "NEW"}, {"NO", "NO"}, {"BAD", "BAD"}});
    // Index 5 is the charge NO. It stays marked as not linked and gives no failure.
    rows[5].Ticked = false;
    ChargeFailures failures;
    std::vector<std::int32_t> steps;
    CreateInventoryItems(rows, {u"001 Main"_s, u"HIR   -   Hire"_s, true, false}, failures,
                         [&](std::int32_t n) { steps.push_back(n); });
    // ZGRUP is missing here: it is passed over without an entry, while the lower-case zgrlow is
    // created like an ordinary charge, so the prefix test respects case.
    EXPECT_EQ(entries(failures), (QStringList{u"HELD: Charge Exist in Pastel"_s,
                                              u"EMPTY: Pastel code missing at Edit Charges"_s,
                                              u"BAD: Item BAD refused"_s}));
    EXPECT_EQ(m_shown.size(), 1);
    // One object for the run; the members in the library's order.
    EXPECT_EQ(m_log.made, 1);
    // HELD and EMPTY stop before any call on the inventory object, so the log starts with zgrlow,
    // saved under its package code ZL. StoreCode=001 shows that the store code is the part before
    // the name in the store text.
    const QStringList expected{u"New"_s, u"Code"_s, u"Desc"_s, u"StoreCode=001"_s, u"Category"_s,
                               u"LastPurchAmount"_s, u"SellExcl"_s, u"Physical"_s, u"Barcode"_s, u"Group"_s,
                               u"AllowTax"_s, u"PurchTaxType"_s, u"SalesTaxType"_s, u"Save ZL"_s};
    EXPECT_EQ(m_log.calls.mid(0, expected.size()), expected);
    EXPECT_TRUE(m_log.items.contains(u"NEW"_s));
    EXPECT_FALSE(m_log.items.contains(u"ZU"_s));
    // The not-linked mark is cleared for the charges whose items were saved, and stays for those
    // skipped or failed.
    EXPECT_FALSE(notLinked("zgrlow"));
    EXPECT_TRUE(notLinked("ZGRUP"));
    EXPECT_FALSE(notLinked("NEW"));
    EXPECT_TRUE(notLinked("NO"));
    EXPECT_TRUE(notLinked("HELD"));
    // The refused item leaves its charge marked.
    EXPECT_TRUE(notLinked("BAD"));
    // The progress callback first gets the number of rows, 7, and is then called once per row,
    // unticked and failed ones included: 1 + 7 = 8 calls.
    EXPECT_EQ(steps.front(), 7);
    EXPECT_EQ(steps.size(), 8U);
}

// An update needs the item to exist. GONE is in neither the file nor the fake, gets a failure
// entry and keeps its mark, and the run still returns true.
TEST_F(ChargesToPackage, UpdateRunWithoutCostPriceAndUnknownItems)
{
    packageHolds({"HELD"});
    // The code is in the package's file already; here the fake object learns it too, so that it
    // can be loaded and saved.
    m_log.items.insert(u"HELD"_s);
    charge("HELD", "HELD", true);
    charge("GONE", "GONE", true);
    ChargeFailures failures;
    EXPECT_TRUE(UpdateInventoryItems(ticked({{"HELD", "HELD"}, {"GONE", "GONE"}}),
                                     {u"002 Side"_s, u"HIR"_s, false, false}, failures));
    EXPECT_EQ(entries(failures),
              (QStringList{u"GONE: Inventory item must first be created before adding additional Multi-Store codes "_s}));
    // The third option is false in this run, so the purchase price is not written. In the create
    // run it was true and LastPurchAmount was among the calls.
    EXPECT_FALSE(m_log.calls.contains(u"LastPurchAmount"_s));
    EXPECT_TRUE(m_log.calls.contains(u"Save HELD"_s));
    EXPECT_FALSE(notLinked("HELD"));
    EXPECT_TRUE(notLinked("GONE"));
}

// A lookup has to match the whole code, in the package's file as well as in the company's own
// table. DRIL is the start of an existing code and must not be found.
TEST_F(ChargesToPackage, ExistenceQueriesFindOnlyTheCodeItself)
{
    packageHolds({"DRILL"});
    EXPECT_TRUE(InventoryCodeExists(u"DRILL"_s));
    EXPECT_FALSE(InventoryCodeExists(u"DRIL"_s));
    ownTables();
    ExecuteCompanySql(u"CREATE TABLE Inventory (Code TEXT(20), Description TEXT(40))"_s);
    ExecuteCompanySql(u"INSERT INTO Inventory (Code, Description) VALUES ('AB1', 'x')"_s);
    // Read as patterns, A% and A_1 would match AB1, and the quote in the third would break a
    // statement built by joining text. The positive check below shows that the table is really
    // being read.
    for (const char* wild : {"A%", "A_1", "AB1'"})
        EXPECT_FALSE(InventoryCodeExists(QString::fromLatin1(wild))) << wild;
    EXPECT_TRUE(InventoryCodeExists(u"AB1"_s));
}

// Four charges for four outcomes: known to the package, without a package code, a deposit
// container, and linked to a code the package lacks.
TEST_F(ChargesToPackage, LinkCheckOnPastelPartner)
{
    m_log.items = {u"LINKED"_s};
    charge("LINKED", "LINKED", true);
    charge("OWN", "");
    charge("ZGRX", "", true);
    charge("MISSING", "NOPE");
    const LinkCheckResult result = CheckChargeLinks(u"001 Main"_s);
    EXPECT_EQ(pageRows(result.Lines), (QStringList{u"OWN New"_s, u"MISSING New"_s}));
    // A charge found in the package loses its not-linked mark. ZGRX loses it too, without a lookup
    // result on the page.
    EXPECT_FALSE(notLinked("LINKED"));
    EXPECT_FALSE(notLinked("ZGRX"));
    EXPECT_TRUE(notLinked("OWN"));
    // An empty package code takes the charge's own and is tested under it.
    EXPECT_EQ(column("OWN", "PastelCode").toString(), u"OWN"_s);
    EXPECT_TRUE(m_log.calls.contains(u"Load OWN"_s));
    // One inventory object serves the whole check on this package; the Evolution test expects a
    // new one per charge.
    EXPECT_EQ(m_log.made, 1);
    EXPECT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown[0].contains(u"Items With An Invalid Pastel Code"_s));
}

// Runs the link check with a known and an unknown warehouse, then an update against the unknown
// one. The charges W1 and W2 are added late so they do not change the counts expected from the two
// checks.
TEST_F(ChargesToPackage, LinkCheckAndUpdateRunOnEvolution)
{
    evolutionCompany({"W1", "W2", "A%1"});
    m_log.items = {u"GROUPED"_s, u"W1"_s, u"W2"_s};
    // On Evolution the fake also holds an inventory group for each item it knows.
    m_log.groups = {{u"GROUPED"_s, u"G1"_s}, {u"W1"_s, u"G1"_s}, {u"W2"_s, u"G1"_s}};
    m_log.unknownStores = {u"WH9"_s};
    charge("GROUPED", "GROUPED");
    charge("UNKNOWN", "UNKNOWN");
    QStringList events;
    // Messages and opened pages go into one list, so the test can check their order relative to
    // each other.
    auto message = [&](const QString& text) { events << text; };
    setDocumentOpener([&](const QString&) { events << u"page"_s; });
    LinkCheckResult result = CheckChargeLinks(u"WH1   ~   Main"_s, {}, message);
    // An unknown charge is listed twice on Evolution, once as Update and once as New.
    EXPECT_EQ(pageRows(result.Lines), (QStringList{u"UNKNOWN Update"_s, u"UNKNOWN New"_s}));
    EXPECT_EQ(m_log.made, 2);
    // The warehouse text has a tilde between code and name here, and the code in front of it is
    // what reaches the package.
    EXPECT_TRUE(m_log.calls.contains(u"StoreCode=WH1"_s));
    EXPECT_FALSE(notLinked("GROUPED"));
    EXPECT_TRUE(notLinked("UNKNOWN"));

    // Two warehouse errors: two records, one message after the page is written and before it shows.
    events.clear();
    result = CheckChargeLinks(u"WH9   ~   Far"_s, {}, message);
    // Both charges meet the unknown warehouse, so two errors are counted while the user sees a
    // single message.
    EXPECT_EQ(result.WarehouseErrors, 2);
    EXPECT_EQ(events, (QStringList{QString::fromLatin1(WarehouseErrorMessage), u"page"_s}));
    // A static cursor, unlike the forward-only reads elsewhere, because the test asks for the
    // number of records.
    const db::RecordsetPtr log = OpenCompanyRecordset(u"SELECT * FROM ErrorLog WHERE ErrorNumber = 67"_s,
                                                      db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(log->recordCount(), 2);
    EXPECT_EQ(log->value(u"Description"_s).toString(), u"Warehouse Not Found"_s);

    // Codes are taken as they are on Evolution, wildcards included.
    EXPECT_TRUE(InventoryCodeExists(u"A%1"_s));
    // As patterns, A% would match the stored A%1 and W_ would match W1 and W2; neither is a code
    // of its own.
    EXPECT_FALSE(InventoryCodeExists(u"A%"_s));
    EXPECT_FALSE(InventoryCodeExists(u"W_"_s));

    // The update run ends at the warehouse the package lacks: no further row, no page.
    charge("W1", "W1", true);
    charge("W2", "W2", true);
    events.clear();
    // Cleared so that the check on Load W2 below looks at the update run alone.
    m_log.calls.clear();
    ChargeFailures failures;
    // False reports the run as broken off. W1 comes first and hits the missing warehouse, so W2 is
    // not loaded and W1 keeps its mark.
    EXPECT_FALSE(UpdateInventoryItems(ticked({{"W1", "W1"}, {"W2", "W2"}}), {u"WH9   ~   Far"_s, u"G1"_s, true, true},
                                      failures, {}, message));
    EXPECT_EQ(events, (QStringList{QString::fromLatin1(WarehouseErrorMessage)}));
    EXPECT_FALSE(m_log.calls.contains(u"Load W2"_s));
    EXPECT_TRUE(notLinked("W1"));
}

// Two objects for three rows: E3 has no package code and fails before an object is made for it.
TEST_F(ChargesToPackage, EvolutionCreateRunUsesAnObjectPerChargeAndTheTaxIndex)
{
    evolutionCompany({});
    charge("E1", "E1", true);
    charge("E2", "E2", true);
    charge("E3", "", true);
    ChargeFailures failures;
    CreateInventoryItems(ticked({{"E1", "E1"}, {"E2", "E2"}, {"E3", ""}}), {u"WH1   ~   Main"_s, u"G1"_s, false, false},
                         failures);
    EXPECT_EQ(m_log.made, 2);
    EXPECT_EQ(entries(failures), (QStringList{u"E3: Evolution code missing at Edit Charges"_s}));
    // Tax type 1 has index 7 from SetUp. With both flags true the index is returned, with the last
    // one false the tax code 1 itself, and with the first one false 0.
    EXPECT_EQ(PackageTaxTypeOf(true, 1, true), 7);
    EXPECT_EQ(PackageTaxTypeOf(true, 1, false), 1);
    EXPECT_EQ(PackageTaxTypeOf(false, 1, true), 0);
}

// The second item's code equals the first once its spaces are trimmed, so it is reported as
// existing instead of being saved again. The entry keeps the spaces as stored, and the item with
// an empty cost code is passed over without an entry.
TEST_F(ChargesToPackage, CostCodesCreatedOnceAndTheSecondItemsEntry)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('I1', 'Drill', 'CC1')"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('I2', 'Saw', ' CC1 ')"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('I3', 'Tent', '')"_s);
    ChargeFailures failures;
    TransferCostCodes(failures);
    EXPECT_EQ(m_log.costCodes, (QStringList{u"CC1"_s}));
    EXPECT_EQ(entries(failures), (QStringList{u" CC1 : Cost Code Exist in Pastel"_s}));
    // The company's copy follows the package.
    EXPECT_TRUE(CompanyRowExists(u"SELECT Code FROM CostCodes WHERE Code = 'CC1'"_s));
}

// ---- The package's items as charges --------------------------------------------------------------

TEST_F(ChargesToPackage, InventoryImportByPackage)
{
    // Code 3 and index 9 differ, so the checks show that an index is translated to the company's
    // own tax code. An index without a row gives 0.
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (3, 'VAT', 15, 9)"_s);
    EXPECT_EQ(OwnTaxCodeForIndex(9), 3);
    EXPECT_EQ(OwnTaxCodeForIndex(-1), 0);
    // An empty list must pass without an error.
    ImportInventoryItems({}, true);

    // Three charges share the package code P1, the last of them a hire item, so one imported item
    // has to update several charges and leave that one alone. SAME has an item's code but no link.
    charge("C1", "P1", false, 5, false, "Old one");
    charge("C2", "P1", false, 5, false, "Old two");
    charge("H1", "P1", false, 5, false, "Hire", true);
    charge("SAME", "", false, 0, false, "Own charge");
    ExecuteCompanySql(u"UPDATE Rates SET Barcode = 'KEEP' WHERE Code = 'C1'"_s);
    // With the flag false, existing descriptions stay, while category and tax code of linked
    // charges follow the package.
    ImportInventoryItems({listed("P1", "Pump", "1234567890123456", "12", 2), listed("NEWP", "New pump", "BC", "A1", 2),
                          listed("SAME", "Package same")},
                         false);
    EXPECT_EQ(column("C1", "Description").toString(), u"Old one"_s);
    EXPECT_EQ(column("C1", "Barcode").toString(), u"KEEP"_s);
    EXPECT_EQ(column("C1", "InventoryCategoryCode").toInt32(), 12);
    EXPECT_EQ(column("C2", "TaxCode").toInt32(), 2);
    EXPECT_EQ(column("H1", "InventoryCategoryCode").toInt32(), 5);
    EXPECT_EQ(column("H1", "Description").toString(), u"Hire"_s);
    EXPECT_EQ(column("SAME", "Description").toString(), u"Own charge"_s);
    EXPECT_EQ(column("NEWP", "Description").toString(), u"New pump"_s);
    // The category A1 is not a number and becomes 0.
    EXPECT_EQ(column("NEWP", "InventoryCategoryCode").toInt32(), 0);
    EXPECT_EQ(column("NEWP", "MultiStoreCode").toString(), u"001"_s);
    EXPECT_EQ(column("NEWP", "PastelCode").toString(), u"NEWP"_s);
    EXPECT_EQ(column("NEWP", "TaxCode").toInt32(), 2);
    EXPECT_EQ(column("NEWP", "Barcode").toString(), u"BC"_s);

    // The flag is now true, so C2 takes the package's description; the hire charge H1 still keeps
    // its own.
    ImportInventoryItems({listed("P1", "Pump", "", "12")}, true);
    EXPECT_EQ(column("C2", "Description").toString(), u"Pump"_s);
    EXPECT_EQ(column("H1", "Description").toString(), u"Hire"_s);

    // Evolution maps the tax index and keeps a linked charge's category; Xero's -1 maps to none.
    EvolutionInterface() = true;
    // Created for the Evolution and Xero parts and reset at the end of the test, because TearDown
    // does not clear it.
    PastelParameters() = std::make_unique<clsPastelParameter>();
    ImportInventoryItems({listed("P1", "Pump", "", "44", 9), listed("EVO", "Evo", "", "3", 9)}, true);
    // The item now brings category 44, but the linked charge keeps 12 from the first import. Its
    // tax code changes from 2 to 3, translated from index 9.
    EXPECT_EQ(column("C1", "InventoryCategoryCode").toInt32(), 12);
    EXPECT_EQ(column("C1", "TaxCode").toInt32(), 3);
    EXPECT_EQ(column("EVO", "TaxCode").toInt32(), 3);
    // Switched back by hand before Xero is turned on, so that one package is active at a time.
    EvolutionInterface() = false;
    XeroInterface() = true;
    ImportInventoryItems({listed("XER", "Xero", "", "0", -1)}, true);
    EXPECT_EQ(column("XER", "TaxCode").toInt32(), 0);
    // Either NULL or an empty text counts as no store, in contrast to the 001 given to NEWP above.
    EXPECT_TRUE(column("XER", "MultiStoreCode").isNull() || column("XER", "MultiStoreCode").toString().isEmpty());
    PastelParameters().reset();
}

} // namespace
} // namespace qb
