/*
 * Builds the balances and items printouts from list rows, lays them out and checks the texts and
 * pictures that result. Each row is a list of cells in the order of the on-screen list, and some
 * cells hold marker words that must not reach the page. Company name and note come from the
 * Parameter table, the address from the customer record, and the logo from a path in the default
 * INI file. The fixture puts all of these in place before a test makes a report.
 */
#include "customers/OutstandingPrintouts.h"

#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "customers/clsCustomer.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OutstandingPrintoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, Telephone) VALUES "_s
                          u"('ACME01', 'Acme Ltd', 'PO Box 1', '021 555')"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Hire Co', CustomInvoiceNote = 'Thank you'"_s);
        // Created after the UPDATE, so the company name and note are in the table by the time it
        // can read them.
        Parameters() = std::make_shared<clsParameters>();
        customer.setNumber(u"ACME01"_s);
        // The path lives in the INI file, which a fresh database does not reset. It is cleared
        // before and after each test so that none inherits another's logo.
        setLogo(QString());
    }
    void TearDown() override { setLogo(QString()); }

    static void setLogo(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"InvoicePicturePath"_s, path);
    }

    // Constructed with the fixture, before SetUp has opened the database, so it is filled only by
    // the setNumber call there.
    clsCustomer customer;
};

TEST_F(OutstandingPrintoutsTest, BothLayoutsHoldEveryNameTheCodeWrites)
{
    for (OutstandingPrintout kind : {OutstandingPrintout::Balances, OutstandingPrintout::Items}) {
        // A single row with a single cell is enough for a report, whereas an empty list gives
        // none.
        const auto report = MakeOutstandingPrintout(kind, customer, {{u"x"_s}}, QString());
        ASSERT_TRUE(report);
        // Collects the names the code writes to that the layout lacks; an empty list means that
        // each one can be found.
        EXPECT_EQ(report->layout().missingNames({u"Section1"_s, u"Section2"_s, u"Section3"_s},
                                                OutstandingPrintoutNames(kind)),
                  QStringList());
        EXPECT_EQ(report->Caption, u"Balance Outstanding"_s);
    }
}

TEST_F(OutstandingPrintoutsTest, BalancesPrintTheListsRowsInOrderWithoutTheStatusAndTheWindowsTotal)
{
    // The numbers run downwards, 00012 before 00003, so any sorting on the way to the page would
    // show. The second row carries a text that is no date in its end date cell.
    const std::vector<ListRow> rows = {
        {u"00012"_s, u"C12"_s, u"2024/03/01"_s, u"2024/03/31"_s, u"STATUSX"_s, u"INV7"_s, u"100.00"_s, u"0.00"_s,
         u"40.00"_s, u"60.00"_s},
        {u"00003"_s, u"C3"_s, u"2024/01/05"_s, u"no date"_s, u"STATUSX"_s, QString(), u"10.00"_s, u"0.00"_s,
         u"0.00"_s, u"10.00"_s},
    };
    // The total passed in differs on purpose from the 70.00 the two rows add up to, so a figure
    // summed from the lines could not pass for it.
    const auto report = MakeOutstandingPrintout(OutstandingPrintout::Balances, customer, rows, u"R999.00"_s);
    ASSERT_TRUE(report);
    const report::Document doc = report->layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.texts();
    EXPECT_TRUE(texts.contains(u"CONTRACT BALANCE STATEMENT"_s));
    EXPECT_TRUE(texts.contains(u"Hire Co"_s));
    EXPECT_TRUE(texts.contains(u"Acme Ltd"_s));
    EXPECT_TRUE(texts.contains(u"PO Box 1"_s));
    EXPECT_TRUE(texts.contains(u"R999.00"_s));   // the window's total, not the lines' sum
    EXPECT_TRUE(texts.contains(u"Thank you"_s));
    EXPECT_FALSE(texts.contains(u"STATUSX"_s));
    const std::vector<const report::PageItem*> volumes = doc.pages[0].findAll(u"txtVolume"_s);
    // Stops the test here on a wrong count, since the next lines index into the vector.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0]->text, u"00012"_s);   // the list's order
    EXPECT_EQ(volumes[1]->text, u"00003"_s);
    const std::vector<const report::PageItem*> ends = doc.pages[0].findAll(u"txtEndDate"_s);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]->text, u"2024/03/31"_s);
    EXPECT_TRUE(ends[1]->text.isEmpty());   // a cell that holds no date prints nothing
    // Found on the first row: its last cell, 60.00, is printed with a space in front.
    EXPECT_EQ(doc.pages[0].find(u"txtTotalOS"_s)->text, u" 60.00"_s);
}

TEST_F(OutstandingPrintoutsTest, ItemsLeaveOutTheSiteCodeAndStatusAndCutLongCells)
{
    const QString longDescription(90, u'D');
    // The site code and the status sit between cells that are printed, so leaving them out must
    // not shift the neighbours. Yard 3 is checked for that reason.
    const std::vector<ListRow> rows = {{u"DRILL01"_s, longDescription, u"2024/03/01"_s, u"SITECODE"_s, u"Yard 3"_s,
                                        u"STATUSX"_s, u"12"_s, u"5"_s, u"2"_s, u"3"_s}};
    const auto report = MakeOutstandingPrintout(OutstandingPrintout::Items, customer, rows, u"R1.00"_s);
    ASSERT_TRUE(report);
    const report::Document doc = report->layoutPages();
    const QStringList texts = doc.texts();
    EXPECT_TRUE(texts.contains(u"ITEMS OUTSTANDING"_s));
    EXPECT_TRUE(texts.contains(u"Yard 3"_s));
    EXPECT_FALSE(texts.contains(u"SITECODE"_s));
    EXPECT_FALSE(texts.contains(u"STATUSX"_s));
    EXPECT_FALSE(texts.contains(u"R1.00"_s));   // no total on the items footer
    // The 90 characters passed in are cut to the first 70.
    EXPECT_EQ(doc.pages[0].find(u"txtDescription"_s)->text, QString(70, u'D'));
    EXPECT_EQ(doc.pages[0].find(u"lblCustomerCode2"_s)->text, u"ACME01"_s);
}

TEST_F(OutstandingPrintoutsTest, NoRowsIsNothingToPrintAndAMissingLogoLeavesThePictureEmpty)
{
    // No rows give a null pointer instead of an empty report, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(MakeOutstandingPrintout(OutstandingPrintout::Balances, customer, {}, QString()));
    // A path that leads to no file is no error: the report is still made, with an empty picture.
    setLogo(u"/no/such/logo.png"_s);
    auto report = MakeOutstandingPrintout(OutstandingPrintout::Items, customer, {{u"A"_s}}, QString());
    EXPECT_TRUE(report->Sections(u"Section2"_s).Controls(u"imgLogo"_s).picture.isNull());

    // Deletes the folder and the logo in it when it goes out of scope, so it has to outlive the
    // making of the second report.
    QTemporaryDir dir;
    const QString logo = QDir(dir.path()).filePath(u"logo.png"_s);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // If the image were not written, the last check would fail for a reason unrelated to the
    // report.
    ASSERT_TRUE(image.save(logo));
    setLogo(logo);
    // The first report was made under the bad path, so a new one is made after the path has
    // changed.
    report = MakeOutstandingPrintout(OutstandingPrintout::Items, customer, {{u"A"_s}}, QString());
    EXPECT_FALSE(report->Sections(u"Section2"_s).Controls(u"imgLogo"_s).picture.isNull());
}

} // namespace
} // namespace qb
