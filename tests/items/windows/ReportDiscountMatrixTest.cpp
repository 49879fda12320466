/*
 * Tests the reports on special charges per customer and per customer category, and three more
 * report types that run without the window. In the window tests setReportType comes first, as it
 * sets up captions and choices; then a customer or category is picked, which fills the list of
 * charges, and Accept writes a page. The picks are answered by hooks, and the document opener
 * collects the paths of written pages in opened, so a test can read the page back.
 */
#include "items/windows/frmReportDiscountMatrix.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/ItemsDatabase.h"
#include "platform/ui/Prompts.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ReportDiscountMatrixTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"Rates", "CustomerRatePrices", "CustomerCategoryRatePrices"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, Item) VALUES ('DEL', 'Delivery', 100, 1, False), "
            u"('COL', 'Collection', 50, 1, False)"_s);
        // C1 has two charges and C2 has one, so the length of the list tells whose charges it
        // holds.
        sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('C1', 'DEL', 1, 90), ('C1', 'COL', 1, 40), ('C2', 'DEL', 1, 95)"_s);
        sql(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) "
            u"VALUES ('5', 'COL', 1, 45)"_s);
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        // Both interfaces are off at the start, which makes the window refuse a category code that
        // is not a number. The category test switches one on to see the other outcome.
        EvolutionInterface() = false;
        XeroInterface() = false;
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        modalHook<frmSelectAgent>() = nullptr;
        // Takes the scripted browser out again, so a later test cannot get this test's customer.
        mainWindowTargets().showCustomerBrowser = nullptr;
    }
    static void browserAnswers(const QString& number, bool inactive)
    {
        // The answer is captured by value because the hook runs later, when the select button is
        // clicked.
        mainWindowTargets().showCustomerBrowser = [=](frmCustomersKestra& b) {
            b.Number = number;
            b.Description = u"Acme"_s;
            b.IsInactive = inactive;
        };
    }
    static QString page(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty page. A check that some text is absent
        // would then pass, so pair it with one for text that must be there.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QStringList opened;
};

TEST_F(ReportDiscountMatrixTest, CustomerChargeReportChoosesAndWrites)
{
    frmReportDiscountMatrix w;
    w.setReportType(1);
    EXPECT_EQ(w.windowTitle(), u"List "_s + Captions()->RateCaptionPlural());
    EXPECT_EQ(w.radAll->text(), u"All "_s + Captions()->RateCaptionPlural());
    EXPECT_TRUE(w.radAllCustomers->isChecked());
    EXPECT_TRUE(w.radShowAll->isChecked());
    EXPECT_TRUE(w.txtCustomerCode->isHidden());
    // All customers is the starting choice and needs nothing more, so the report can run at once.
    EXPECT_TRUE(w.btnAccept->isEnabled());

    w.radSelectedCustomer->setChecked(true);
    w.radSelectedCustomer_Click();
    // One customer is now wanted but none is chosen yet, so Accept waits.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    browserAnswers(u"OLD"_s, true);
    test::prompts().expectMsgBox(
        u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    w.btnSelectCustomer_Click();
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // C2 is chosen before C1 to show that a new choice replaces the list; added together, the two
    // would give three rows.
    browserAnswers(u"C2"_s, false);
    w.btnSelectCustomer_Click();
    browserAnswers(u"C1"_s, false);
    w.btnSelectCustomer_Click();
    // The list holds the chosen customer's charges only, so entry n is row n.
    ASSERT_EQ(w.lvSelected->ListItemCount(), 2);
    // COL comes first although DEL was inserted first, so the rows do not follow the order of
    // insertion.
    EXPECT_EQ(w.lvSelected->ListItems(1)->Text(), u"COL"_s);
    EXPECT_EQ(w.lvSelected->ListItems(2)->SubItems(1), u"Delivery"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    w.radSelected->setChecked(true);
    w.radSelected_Click();
    EXPECT_FALSE(w.radShowAll->isChecked());
    EXPECT_TRUE(w.lvSelected->isEnabled());
    // Row 2 is DEL, so the page must have DEL and leave out COL.
    w.lvSelected->ListItems(2)->setChecked(true);
    w.btnAccept_Click();
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(opened.size(), 1);
    const QString written = page(opened.front());
    EXPECT_TRUE(written.contains(u"Customer: C1 - Acme</font></h4>"_s));
    EXPECT_TRUE(written.contains(u"<td align = 'left'><font size = 2>DEL</font></td>"_s));
    EXPECT_FALSE(written.contains(u"<td align = 'left'><font size = 2>COL</font></td>"_s));
    EXPECT_TRUE(w.btnAccept->isEnabled()) << "the window stays for another report";

    w.radAll->setChecked(true);
    w.radAll_Click();
    EXPECT_FALSE(w.lvSelected->isEnabled());
    // Going back to all customers drops the chosen code, and Accept no longer depends on it.
    w.radAllCustomers->setChecked(true);
    w.radAllCustomers_Click();
    EXPECT_TRUE(w.txtCustomerCode->text().isEmpty());
    EXPECT_TRUE(w.btnAccept->isEnabled());
}

TEST_F(ReportDiscountMatrixTest, CategoryCodesShowWithTwoDigits)
{
    frmReportDiscountMatrix w;
    w.setReportType(2);
    // Unlike the customer report, this one cannot run before a category is chosen.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_EQ(w.lblCustomerH->text(), u"Customer Category"_s);
    modalHook<frmSelectAgent>() = [](frmSelectAgent&) {};
    w.btnSelectCustomerCategory_Click();   // closed without a choice: nothing said
    EXPECT_FALSE(w.btnAccept->isEnabled());
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
        list.Code = u"5"_s;
        list.Description = u"Trade"_s;
    };
    w.btnSelectCustomerCategory_Click();
    // The box pads "5" to "05", yet the charge stored under '5' is still found.
    EXPECT_EQ(w.txtCustomerCode->text(), u"05"_s);
    ASSERT_EQ(w.lvSelected->ListItemCount(), 1);
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"TR"_s; };
    test::prompts().expectMsgBox(u"Please Select The Correct Interface."_s).withTitle(u"Quellbay"_s);
    w.btnSelectCustomerCategory_Click();
    // The refused "TR" leaves the earlier category in place.
    EXPECT_EQ(w.txtCustomerCode->text(), u"05"_s);
    EvolutionInterface() = true;
    // The hook still answers "TR"; what has changed is the interface setting, and the code is now
    // taken as it is.
    w.btnSelectCustomerCategory_Click();
    EXPECT_EQ(w.txtCustomerCode->text(), u"TR"_s);
}

TEST_F(ReportDiscountMatrixTest, ItemReportsRunWithoutTheWindow)
{
    // Opened keeps growing through the loop, so types 3, 4 and 5 expect 1, 2 and 3 paths.
    for (int type : {3, 4, 5}) {
        RunDiscountMatrixReport(nullptr, type);
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(type - 2));
        // The closing tags show that the page was written to its end.
        EXPECT_TRUE(page(opened.back()).contains(u"</table></body></html>"_s)) << type;
    }
}

TEST_F(ReportDiscountMatrixTest, WindowFirstShowsWhole)
{
    frmReportDiscountMatrix w;
    w.setReportType(1);
    // The customer box is hidden while all customers are chosen, so one customer is picked before
    // the size is checked.
    w.radSelectedCustomer->setChecked(true);
    w.radSelectedCustomer_Click();
    browserAnswers(u"C1"_s, false);
    w.btnSelectCustomer_Click();
    test::checkFirstSize(w, u"frmReportDiscountMatrix"_s);
}

} // namespace
