/*
 * Tests printer names and a workstation's stored printer choice, then the building, saving and
 * numbering of debit notes. The printer tests replace the look-ups of computer name, session and
 * installed printers with fixed answers, so the result does not hang on the machine they run on. A
 * debit note is built in memory from items, and SaveDebitNote turns it into a stored transaction
 * and steps the next number in the Parameter table. The last test runs DebitNoteSaver in two
 * helper processes on one database and compares the numbers they print.
 */
#include "transactions/DebitNote.h"
#include "transactions/WorkstationPrinterSetup.h"
#include "transactions/dlTransactions.h"

#include "TransactionsFixture.h"

#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

// The cut takes the blank before the bracket with it, and a slash cuts too. A bracket at the very
// start is kept, since cutting there would leave no name.
TEST(PrinterNames, RemoteSessionSuffixesAreCut)
{
    const struct {
        const char* device;
        const char* shown;
    } cases[] = {
        {"Office Laser (redirected 3)", "Office Laser"},
        {"Front Desk (Copy 2)", "Front Desk"},
        {"Labels/Tray1", "Labels"},
        {"Slip (redirected 12)/x", "Slip"},
        {"(Shared) Laser", "(Shared) Laser"},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortPrinterName(QString::fromLatin1(c.device)), QString::fromLatin1(c.shown)) << c.device;
}

class PrinterSetup : public TransactionsTest {
protected:
    void SetUp() override
    {
        TransactionsTest::SetUp();
        WorkstationSystem system;
        // The escape takes exactly four hex digits, so the name is TILL, the control character
        // U+0001 and then the digit 1. The test below expects TILL1, with the control character
        // dropped.
        system.computerName = [] { return u"TILL\u00011"_s; };
        system.remoteSession = [] { return false; };
        system.installedPrinters = [] { return QStringList{u"Laser (redirected 2)"_s, u"Slip"_s}; };
        setWorkstationSystem(system);
    }
};

TEST_F(PrinterSetup, AcceptStoresTheRowTheOptionsAndThisComputersPrinters)
{
    // Starts as true so that the false checked below must have been written by SetupComputerName.
    bool remote = true;
    EXPECT_EQ(SetupComputerName(remote), u"TILL1"_s);
    EXPECT_FALSE(remote);
    EXPECT_EQ(SetupPrinterNames(), (QStringList{u"Laser"_s, u"Slip"_s}));
    // The slots are told apart by position: the checks below find the general printer in slot 0,
    // the point-of-sale printer in slot 1 and the demo print in slot 3.
    WorkstationPrinters() = {u"G"_s, u"P"_s, u"D"_s, u"Screen Print"_s};

    WorkstationPrinterChoice c = LoadWorkstationPrinterChoice(u"TILL1"_s);
    EXPECT_TRUE(c.demoPrint);
    EXPECT_EQ(c.location, QString());
    EXPECT_EQ(c.generalPrinter, u"G"_s);
    EXPECT_EQ(WorkstationPrinterChoiceProblem(c), u"Computer Location required"_s);
    c.location = QString(71, u'x');
    EXPECT_FALSE(WorkstationPrinterChoiceProblem(c).isEmpty());
    c.location = u"  "_s;   // blanks are a location
    EXPECT_EQ(WorkstationPrinterChoiceProblem(c), QString());
    c.posPrinter = u"Slip"_s;
    c.demoPrint = false;
    c.useTerminalServices = true;
    SaveWorkstationPrinterChoice(c);
    // Saving this computer's own row also refreshes the list in memory: slot 1 takes the new
    // printer, and slot 3 is emptied because demoPrint is now false.
    EXPECT_EQ(WorkstationPrinters()[1], u"Slip"_s);
    EXPECT_EQ(WorkstationPrinters()[3], QString());
    EXPECT_EQ(ReadWorkstationValue(u"UseTerminalServices"_s), u"True"_s);
    EXPECT_EQ(ReadWorkstationValue(u"UseInternetExplorer"_s), u"False"_s);
    EXPECT_TRUE(UseTerminalServices());
    EXPECT_EQ(count(u"SELECT * FROM WorkstationSetup WHERE ComputerName = 'TILL1' AND PrinterPOS = 'Slip'"_s), 1);

    // Another computer's row leaves this computer's printers in memory alone.
    c.computerName = u"OTHER"_s;
    // The choice object is reused, so apart from the name and this printer the row for OTHER
    // carries the same values as the one for TILL1.
    c.posPrinter = u"Elsewhere"_s;
    SaveWorkstationPrinterChoice(c);
    EXPECT_EQ(WorkstationPrinters()[1], u"Slip"_s);
    EXPECT_EQ(count(u"SELECT * FROM WorkstationSetup"_s), 2);
    // A name with a wildcard is only itself.
    c.computerName = u"TILL%"_s;
    // In an SQL LIKE pattern TILL% would match TILL1 as well. A save that looked up its row that
    // way would overwrite Slip with Elsewhere, and the count below would drop to 0.
    SaveWorkstationPrinterChoice(c);
    EXPECT_EQ(count(u"SELECT * FROM WorkstationSetup WHERE ComputerName = 'TILL1' AND PrinterPOS = 'Slip'"_s), 1);
}

DebitNoteItem item(const char* code, const char* cost, std::int16_t taxCode = 1)
{
    DebitNoteItem i;
    i.code = QString::fromLatin1(code);
    i.costPriceIncl = QString::fromLatin1(cost);
    i.taxCode = taxCode;
    return i;
}

TEST_F(TransactionsTest, DebitNoteLinesQuantitiesAndPrices)
{
    DebitNote note;
    // The two BEER entries merge into one line although their stores differ, and the line keeps
    // the first store, S1. Three at 11.50 make 34.50, and the fee of 3.00 brings the total to
    // 37.50.
    EXPECT_TRUE(note.Add(item("BEER", "11.50"), 2, u"S1"_s));
    EXPECT_TRUE(note.Add(item("FEE", "3.00", 0), 1, u"S1"_s));
    EXPECT_TRUE(note.Add(item("BEER", "11.50"), 1, u"S2"_s));
    ASSERT_EQ(note.Count(), 2);
    EXPECT_EQ(note.Lines()[0].qty, 3);
    EXPECT_EQ(note.Lines()[0].priceIncl, u"34.50"_s);
    EXPECT_EQ(note.Lines()[0].multiStore, u"S1"_s);
    EXPECT_EQ(note.Total(), money("37.50"));

    // An overtyped price: 10 for three, then one more.
    note.SetLinePrice(0, u"10.00"_s);
    // The added piece takes the overtyped price per piece, not the item's cost: 10.00 / 3 * 4 =
    // 13.33.
    EXPECT_TRUE(note.Add(item("BEER", "11.50"), 1, u"S1"_s));
    EXPECT_EQ(note.Lines()[0].priceIncl, u"13.33"_s);

    EXPECT_FALSE(note.Add(item("BEER", "1"), 0, QString()));
    // The line already holds 4, so this would make 32771, more than a signed 16-bit number can
    // hold. The note stays as it was.
    EXPECT_FALSE(note.Add(item("BEER", "1"), 32767, QString()));
    EXPECT_FALSE(note.Remove({0}, 40000));
    // The quantity is taken from each chosen line: BEER goes from 4 to 2, while FEE had just 1 and
    // disappears.
    EXPECT_TRUE(note.Remove({0, 1}, 2));
    ASSERT_EQ(note.Count(), 1);
    EXPECT_EQ(note.Lines()[0].qty, 2);

    // Half of 13.33 leaves a total of about 6.67. A typed total about 0.04 away still agrees, one
    // about 0.07 away does not.
    EXPECT_TRUE(DebitNoteTotalAgrees(note, u"6.71"_s));
    EXPECT_FALSE(DebitNoteTotalAgrees(note, u"6.60"_s));
}

TEST(DebitNoteRules, SearchAndActivation)
{
    const QStringList codes = {u"ALPHA"_s, u"BETA"_s, u"BETTER"_s};
    // The search ignores case and gives the first of several matches. A text that no code begins
    // with, such as betz, still lands on BETA, and one with nothing in common gives the first
    // entry. An empty list gives -1.
    EXPECT_EQ(BestSearchMatch(codes, u"bet"_s), 1);
    EXPECT_EQ(BestSearchMatch(codes, u"betz"_s), 1);
    EXPECT_EQ(BestSearchMatch(codes, u"zz"_s), 0);
    EXPECT_EQ(BestSearchMatch({}, u"a"_s), -1);

    // The invoice number is well formed here, so the message can come from the missing shift
    // alone. The two number messages further down differ by the blank after the full stop, so they
    // must not be merged.
    EXPECT_EQ(DebitNoteActivationProblem(QString(), u"Ann"_s, u"AB123456"_s),
              u"'Ann' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s);
    EXPECT_EQ(DebitNoteActivationProblem(u"SFT00001"_s, u"Ann"_s, u"AB12345"_s),
              u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN.Setup Company Financial."_s);
    EXPECT_EQ(DebitNoteActivationProblem(u"SFT00001"_s, u"Ann"_s, u"ABC23456"_s),
              u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN. Setup Company Financial."_s);
    EXPECT_EQ(DebitNoteActivationProblem(u"SFT00001"_s, u"Ann"_s, u"AB1C3456"_s), QString());
}

TEST_F(TransactionsTest, ADebitNoteOf115At15PercentIsSavedWithItsNumbers)
{
    ExecuteCompanySql(u"UPDATE Parameter SET NextSupplierDebitNote = 'DNS00000'"_s);
    // These flags make BEER the single item that LoadDebitNoteItems returns. Its cost of 100 is
    // without tax, so 15 percent on top gives the 115.00 expected below.
    ExecuteCompanySql(u"UPDATE Rates SET PayoutItem = True, Item = False, Blocked = False, CostPrice = 100 "_s
                      u"WHERE Code = 'BEER'"_s);
    const std::vector<DebitNoteItem> items = LoadDebitNoteItems(0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].costPriceIncl, u"115.00"_s);

    DebitNote note;
    ASSERT_TRUE(note.Add(items[0], 1, u"S1"_s));
    // The returned number is the one held in Parameter before the save. It becomes the invoice
    // number, while the document number comes from the DNS series, which starts at 1 in an empty
    // table; hence DNS00000 beside DNS00001.
    EXPECT_EQ(SaveDebitNote(note, u"SUP1"_s, money("115.00"), u"SFT00007"_s), u"DNS00000"_s);
    const TransactionPtr t = dlTransactions().FindTransaction(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Price1(), money("115.00"));
    EXPECT_EQ(t->InHouseAmount(), money("115.00"));
    EXPECT_EQ(t->TaxAmount(), money("-15.00"));
    EXPECT_EQ(t->TransactionType(), 27);
    EXPECT_EQ(t->PaymentType(), 8);
    EXPECT_EQ(t->SuppCode(), u"SUP1"_s);
    EXPECT_EQ(t->InvoiceNum(), u"DNS00000"_s);
    EXPECT_EQ(t->DocumentNum(), u"DNS00001"_s);
    EXPECT_EQ(t->ShiftNumber(), u"SFT00007"_s);
    EXPECT_FALSE(t->Status());
    dlTransactions data;
    data.FindTransactionLines(*t, u"Id"_s);
    ASSERT_EQ(t->Lines()->Count(), 1);
    EXPECT_EQ(t->Lines()->Item(1)->InclAmount(), money("115.00"));
    EXPECT_EQ(t->Lines()->Item(1)->MultiStoreCode(), u"S1"_s);
    EXPECT_EQ(count(u"SELECT * FROM Parameter WHERE NextSupplierDebitNote = 'DNS00001'"_s), 1);

    // A failed save advances nothing.
    DebitNote broken;
    DebitNoteItem unknown = item("NOPE", "1.00");
    // Add accepts this tax code and the save throws, so the failure falls inside SaveDebitNote,
    // where the counter and the header must both stay as they were.
    unknown.taxCode = 150;
    ASSERT_TRUE(broken.Add(unknown, 1, QString()));
    EXPECT_THROW(SaveDebitNote(broken, u"SUP1"_s, money("1.00"), u"SFT00007"_s), Error);
    EXPECT_EQ(count(u"SELECT * FROM Parameter WHERE NextSupplierDebitNote = 'DNS00001'"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 1);
}

// A helper of the two-workstation test: saves debit notes and prints "note NUMBER" for each.
TEST(DebitNoteSaver, SavesDebitNotesWithTheOthers)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the debit-note numbering test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    test::fillTaxTable();
    // Both processes wait here until the other has arrived, so that their saves overlap instead of
    // running one after the other.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    for (int i = 0; i < 20; ++i) {
        DebitNote note;
        note.Add(item("FEE", "3.00", 0), 1, QString());
        try {
            std::cout << "note " << SaveDebitNote(note, u"SUP1"_s, Currency::fromInt(3), u"SFT1"_s).toStdString()
                      << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(TransactionsTest, TwoWorkstationsGetDifferentDebitNoteNumbers)
{
    ExecuteCompanySql(u"UPDATE Parameter SET NextSupplierDebitNote = 'DNS00000'"_s);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses savers(2, u"DebitNoteSaver.*"_s, env);
    std::set<QString> numbers;
    int saved = 0;
    for (const QStringList& lines : savers.finish()) {
        for (const QString& out : lines) {
            if (out.startsWith(u"note "_s)) {
                numbers.insert(out.mid(5));
                ++saved;
            }
        }
    }
    // Without this check the comparisons below would also hold if no note had been saved at all.
    EXPECT_GT(saved, 0);
    // The set drops duplicates, so equal sizes mean that no number was handed out twice.
    EXPECT_EQ(static_cast<int>(numbers.size()), saved);
    EXPECT_EQ(count(u"SELECT DISTINCT InvoiceNum FROM TransactionHeader"_s), saved);
    EXPECT_EQ(count(u"SELECT DISTINCT DocumentNum FROM TransactionHeader"_s), saved);
}

} // namespace
} // namespace qb
