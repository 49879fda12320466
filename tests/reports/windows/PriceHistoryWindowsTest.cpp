#include "reports/windows/frmCustPriceHistory.h"
#include "reports/windows/frmSupplierPriceHistory.h"

#include "bookings/BookingFixture.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "reports/HistoryLayoutFrame.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PriceHistoryWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        report::setPreviewer([this](const report::PreviewRequest& r) {
            const auto* frame = dynamic_cast<const HistoryLayoutFrame*>(r.report);
            shown << r.caption + u" / "_s + (frame ? frame->headerText(u"txtHeading"_s) : QString());
            EXPECT_FALSE(r.displayGroupTree);
        });
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Manufacturer) VALUES ('DRL01', 'Drill', 'Serial', "_s
                          u"'Bosch'), ('A2', 'x', 'Serial', ''), ('A3', 'x', 'Serial', NULL), ('A4', 'x', 'Serial', '  '), "_s
                          u"('A5', 'x', 'Serial', ' Atlas ')"_s);
        insertBooking(1, u"DRL01"_s, u"L"_s, u"10 March 2024"_s, u"12 March 2024"_s, 100);
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, MonthlyBilled = False, MonthlyContainer = False, "_s
                          u"FixedTerm = False, MonthlyRecovery = False, DurationCharged = 2, SiteDescription = ' Dock ' "_s
                          u"WHERE BookingNumber = 1"_s);
        insertBooking(2, u"A2"_s, u"L"_s, u"1 January 2024"_s, u"2 January 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SiteDescription = '  ' WHERE BookingNumber = 2"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES (1, 100, 14, 'I1')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (1, 'DRL01', 1, 100)"_s);
    }
    void TearDown() override
    {
        report::setPreviewer({});
        mainWindowTargets().showCustomerBrowser = {};
        clock::unpin();
    }
    static int height(int outerTwips) { return px(outerTwips - 405); }
    QStringList shown;
};

TEST_F(PriceHistoryWindowsTest, EachReportTypeLaysTheWindowsOut)
{
    struct Case {
        std::int32_t type;
        const char* customerTitle;
        const char* supplierTitle;
        int customerHeight, supplierHeight;
        bool site;
    };
    for (const Case& c : {Case{0, "Customer Price History", "Supplier Price History", 4700, 3700, false},
                          Case{1, "Customer Insurance History", "Supplier Insurance History", 4700, 3700, false},
                          Case{2, "Customer Price and Insurance History", "Supplier Price and Insurance History", 5875, 4875,
                               true},
                          Case{7, "Customer Due Per Item History", "Supplier Price History", 5430 + 405, 4440 + 405, true}}) {
        frmCustPriceHistory customer;
        customer.setReportType(c.type);
        frmSupplierPriceHistory supplier;
        supplier.setReportType(c.type);
        EXPECT_EQ(customer.windowTitle(), QString::fromLatin1(c.customerTitle));
        EXPECT_EQ(supplier.windowTitle(), QString::fromLatin1(c.supplierTitle));
        EXPECT_EQ(customer.height(), height(c.customerHeight)) << c.type;
        EXPECT_EQ(supplier.height(), height(c.supplierHeight)) << c.type;
        for (PriceHistoryWindow* w : {static_cast<PriceHistoryWindow*>(&customer), static_cast<PriceHistoryWindow*>(&supplier)}) {
            EXPECT_EQ(w->frameSite->isVisibleTo(w), c.site) << c.type;
            EXPECT_EQ(w->chkDisplayRemovedOHD->isVisibleTo(w), c.type != 2) << c.type;
            EXPECT_FALSE(w->chkDisplayRemovedOHD->isChecked());
            // the lowest frame in use ends inside the window
            EXPECT_LE((c.site ? w->frameSite : w->FrameSalesHistory)->geometry().bottom(), w->height());
        }
        EXPECT_LE(customer.frameCustomer->geometry().bottom(), customer.height());
        EXPECT_LE(supplier.frameManufacturer->geometry().bottom(), supplier.height());
    }
}

TEST_F(PriceHistoryWindowsTest, ListsAndTheDateRule)
{
    frmSupplierPriceHistory w;
    w.setReportType(2);
    QStringList manufacturers;
    for (int i = 0; i < w.cboManufacturer->count(); ++i)
        manufacturers << w.cboManufacturer->itemText(i);
    // missing, empty and blank are the one unassigned entry
    EXPECT_EQ(manufacturers, (QStringList{AllManufacturers(), UnassignedManufacturers(), u"Atlas"_s, u"Bosch"_s}));
    EXPECT_EQ(w.cboManufacturer->currentIndex(), 0);
    EXPECT_EQ(w.cboSite->count(), 2);
    EXPECT_EQ(w.cboSite->itemText(0), u"All Sites"_s);
    EXPECT_EQ(w.cboSite->itemText(1), u"Dock"_s);

    EXPECT_EQ(w.DTPickerStart->date(), QDate(2024, 2, 19));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 3, 20));
    w.DTPickerEnd->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 2, 19));
    w.DTPickerStart->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 4, 1));
    w.DTPickerStart->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(w.DTPickerStart->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 4, 1));
}

TEST_F(PriceHistoryWindowsTest, CustomerPickerKeepsTheBoxesWhenCancelled)
{
    frmCustPriceHistory w;
    w.setReportType(0);
    QString number = u"KAYA01"_s;
    mainWindowTargets().showCustomerBrowser = [&number](frmCustomersKestra& picker) {
        picker.Number = number;
        picker.Description = u"Kaya & Sons"_s;
    };
    w.btnCustomer->click();
    EXPECT_EQ(w.txtCustomer->text(), u"KAYA01"_s);
    EXPECT_EQ(w.lblCustomer->text(), u"Kaya & Sons"_s);
    number.clear();
    w.btnCustomer->click();
    EXPECT_EQ(w.txtCustomer->text(), u"KAYA01"_s);
    EXPECT_EQ(w.lblCustomer->text(), u"Kaya & Sons"_s);
}

TEST_F(PriceHistoryWindowsTest, AcceptShowsTheReportUnderItsCaption)
{
    for (std::int32_t type = 0; type <= 2; ++type) {
        frmCustPriceHistory customer;
        customer.setReportType(type);
        customer.DTPickerStart->setDate(QDate(2024, 3, 1));
        customer.txtCustomer->setText(u"C1"_s);
        customer.btnAccept->click();
        frmSupplierPriceHistory supplier;
        supplier.setReportType(type);
        supplier.DTPickerStart->setDate(QDate(2024, 3, 1));
        supplier.cboManufacturer->setCurrentText(u"Bosch"_s);
        supplier.btnAccept->click();
    }
    EXPECT_EQ(shown, (QStringList{
                         u"Customer - Rent Per Item / Customer C1 Due per Item Price - Invoiced"_s,
                         u"Supplier - Due Price Per Item / Supplier (Manufacturer) Bosch Due per Item Price - Invoiced"_s,
                         u"Customer - Due Insurance Per Item / Customer C1 Due per Item Insurance - Invoiced"_s,
                         u"Supplier - Due Insurance Per Item / Supplier (Manufacturer) Bosch Due per Item Insurance - Invoiced"_s,
                         u"Customer - Rent Per Item and Insurance / Customer C1 For All Sites Due per Item Price and "_s
                         u"Insurance - Invoiced"_s,
                         u"Supplier - Due Price Per Item / Supplier Due per Item Price and Insurance - Invoiced"_s,
                     }));
}

TEST_F(PriceHistoryWindowsTest, NoRowsOrAFailingRunLeaveTheWindowReady)
{
    frmCustPriceHistory w;
    w.setReportType(0);
    w.txtCustomer->setText(u"NOBODY"_s);
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    w.btnAccept->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(w.btnAccept->isEnabled());

    frmSupplierPriceHistory s;
    s.setReportType(1);
    s.DTPickerStart->setDate(QDate(2024, 3, 1));
    ExecuteCompanySql(u"DROP TABLE TransactionLines"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error "_s));
    s.btnAccept->click();
    EXPECT_TRUE(s.btnAccept->isEnabled());
    EXPECT_TRUE(s.btnClose->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace qb
