/*
 * Exercises the customer reports window: searching the customer list, then sending the result to
 * the previewer or to an Excel workbook. Form_Load comes first in each window test, since it sets
 * up the search options and the customers that later searches filter. The fixture replaces both
 * ways out with recorders, so previews end in captions and shown, and workbook paths in opened.
 * TearDown deletes the recorded files and resets the global hooks and accounting settings that the
 * tests change.
 */
#include "reports/windows/frmCustomerReports.h"

#include "bookings/BookingFixture.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/clsDepositInterestEntry.h"
#include "core/AccountingWorkstation.h"
#include "controls/ListView.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Output.h"
#include "reports/crCustomerListing.h"
#include "reports/windows/ReportsWindowsInstall.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/SheetReadBack.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerReportsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Two codes start with "ka" in different letter case and one does not, so a search can
        // prove both that case is ignored and that other customers are left out.
        for (const auto& [code, name, fax] : {std::tuple{"KA001", "Kaya Builders", "F1"}, std::tuple{"ZB002", "Zulu", "F2"},
                                              std::tuple{"ka003", "Kalahari", "F3"}})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Fax, Telephone) VALUES ('"_s +
                              QString::fromLatin1(code) + u"', '"_s + QString::fromLatin1(name) + u"', '"_s +
                              QString::fromLatin1(fax) + u"', '011')"_s);
        // The first user field gets a name and the second an empty one, which covers both the
        // renamed, enabled option and the disabled one with its default text.
        ExecuteCompanySql(u"UPDATE Parameter SET UDFDesc1 = 'Region', UDFDesc2 = ''"_s);
        setDocumentOpener([this](const QString& path) { opened << path; });
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            // Captions are kept for every report, but rows only for the customer listing. Values
            // are trimmed so that padding in the columns does not affect the comparison.
            if (auto* listing = dynamic_cast<crCustomerListing*>(r.report))
                for (listing->data()->moveFirst(); !listing->data()->eof(); listing->data()->moveNext())
                    shown << listing->data()->value(u"CustCode"_s).toString().trimmed() + u"|"_s +
                                 listing->data()->value(u"Fax"_s).toString().trimmed();
        });
    }
    void TearDown() override
    {
        // These two settings are global and one test turns them on, so they are reset here to keep
        // the next test unlinked.
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
        setDocumentOpener(nullptr);
        report::setPreviewer({});
        for (const QString& p : opened)
            QFile::remove(p);
    }
    void search(frmCustomerReports& w, const QString& text)
    {
        w.txtSearch->setText(text);
        w.cmdSearch_Click();
    }
    static QStringList listed(const frmCustomerReports& w)
    {
        QStringList codes;
        // List items are counted from 1, so the loop runs up to and including the count.
        for (int i = 1; i <= w.lvwCustomers->ListItemCount(); ++i)
            codes << w.lvwCustomers->ListItems(i)->Text();
        return codes;
    }
    QStringList opened, captions, shown;
};

TEST_F(CustomerReportsWindowTest, OpensWithUserFieldsAndWithoutThePackageOption)
{
    ASSERT_FALSE(AccountingPackageLinked());
    frmCustomerReports w;
    // The positions must be read before Form_Load, which moves the controls when the package
    // option is hidden.
    const int codeTop = w.optSearch[0]->y();
    const int labelTop = w.lblUserDefined->y();
    w.Form_Load();
    EXPECT_EQ(w.optSearch[6]->text(), u"Region"_s);
    EXPECT_TRUE(w.optSearch[6]->isEnabled());
    EXPECT_EQ(w.optSearch[7]->text(), u"User Defined Field2"_s);
    EXPECT_FALSE(w.optSearch[7]->isEnabled());
    EXPECT_TRUE(w.optSearch[5]->isHidden());
    // The shift is 120 / 15 = 8. The search option moves down and the label moves up, hence the
    // reversed subtraction in the second check.
    EXPECT_EQ(w.optSearch[0]->y() - codeTop, 120 / 15);
    EXPECT_EQ(labelTop - w.lblUserDefined->y(), 120 / 15);
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_FALSE(w.fraPrint->isEnabled() || w.cmdPrint->isEnabled() || w.optPrint[1]->isEnabled());
}

TEST_F(CustomerReportsWindowTest, WithALinkedPackageTheBlockedOptionStaysInPlace)
{
    // Set before the window loads, these values keep option 5 visible, so nothing has to close the
    // gap and the first option stays where it was.
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    frmCustomerReports w;
    const int codeTop = w.optSearch[0]->y();
    w.Form_Load();
    EXPECT_FALSE(w.optSearch[5]->isHidden());
    EXPECT_EQ(w.optSearch[0]->y(), codeTop);
}

TEST_F(CustomerReportsWindowTest, SearchListsMatchesAndEnablesPrinting)
{
    frmCustomerReports w;
    w.Form_Load();
    search(w, u"ka"_s);
    EXPECT_EQ(listed(w), (QStringList{u"KA001"_s, u"ka003"_s}));
    EXPECT_EQ(w.lblNumRecords->text(), u"Number Of Entries Found : 2"_s);
    EXPECT_TRUE(w.fraPrint->isEnabled() && w.cmdPrint->isEnabled() && w.optPrint[0]->isEnabled());
    // The database is not read again: a customer added now is not found.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('KA009', 'Late')"_s);
    // A blank search lists everyone loaded at the start: three customers, where a fresh read would
    // have given four.
    search(w, u"  "_s);
    EXPECT_EQ(listed(w).size(), 3);
    // A search without matches has to disable printing again after an earlier one enabled it.
    search(w, u"QQ"_s);
    EXPECT_EQ(w.lblNumRecords->text(), u"Number Of Entries Found : 0"_s);
    EXPECT_FALSE(w.fraPrint->isEnabled() || w.cmdPrint->isEnabled() || w.optPrint[0]->isEnabled());
}

TEST_F(CustomerReportsWindowTest, ToScreenAndToExcelPrintTheListInOrder)
{
    frmCustomerReports w;
    w.Form_Load();
    search(w, u"ka"_s);
    w.cmdPrint_Click();
    EXPECT_EQ(captions, QStringList{Captions()->CustomerCaption() + u" List"_s});
    EXPECT_EQ(shown, (QStringList{u"KA001|F1"_s, u"ka003|F3"_s}));

    w.optPrint[1]->setChecked(true);
    w.cmdPrint_Click();
    ASSERT_EQ(opened, QStringList{frmCustomerReports::WorkbookPath()});
    const test::SheetReadBack s(opened[0]);
    // Row 1 holds the headings, so the first customer is in row 2 and the second in row 3. Columns
    // A, B and C are number, name and telephone.
    EXPECT_EQ(s.at(u"A1"_s).text, u"Number"_s);
    EXPECT_EQ(s.at(u"A2"_s).text, u"KA001"_s);
    EXPECT_EQ(s.at(u"B3"_s).text, u"Kalahari"_s);
    EXPECT_EQ(s.at(u"C2"_s).text, u"011"_s);
    EXPECT_TRUE(w.prgPrint->isHidden() && w.lblPrint->isHidden());
    EXPECT_EQ(listed(w).size(), 2);
}

TEST_F(CustomerReportsWindowTest, AWorkbookThatCannotBeWrittenIsReportedAndTheWindowPutBack)
{
    frmCustomerReports w;
    w.Form_Load();
    // An empty search lists all customers, which is needed to enable printing.
    search(w, QString());
    w.optPrint[1]->setChecked(true);
    // A temporary folder setting that names a plain file leaves no valid place to write the
    // workbook, so saving fails. The file is created before TMPDIR changes, while the real folder
    // still applies.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    test::prompts().expectMsgBox(u"Excel is currently not installed."_s).withTitle(u"Error Occured"_s);
    w.cmdPrint_Click();
    // The old value is put back before the checks, so that later tests get a usable folder. An
    // empty result from qgetenv is treated as unset.
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(w.prgPrint->isHidden() && w.lblPrint->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
}

TEST_F(CustomerReportsWindowTest, InstalledAsTheChartsCustomerSearch)
{
    // The registry is global, so it is emptied first to show that the install call made the entry,
    // and emptied again for later tests.
    chartWindows() = {};
    ReportsWindowsInstall();
    EXPECT_TRUE(chartWindows().reportWindows.count(u"frmCustomerReports"_s));
    chartWindows() = {};
}

} // namespace
} // namespace qb
