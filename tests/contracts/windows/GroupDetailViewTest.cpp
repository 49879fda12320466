#include "contracts/windows/frmGroupDetailView.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "core/modGeneral/Workstation.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupDetailViewTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, ClientCode, Status) VALUES (5, 12, 'C1', 'L')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, GroupNum, BookingNum, "
                          u"PaymentDate, DocumentNum, InvoiceNum, ShiftNumber, Price1) VALUES "
                          u"(1, 14, 1, 5, 0, #2024-03-16#, 'D1', 'INV1', 4, 9), "
                          u"(2, 14, 1, 5, 0, #2024-03-17#, 'D2', 'INV2', 4, 10)"_s);
    }
    static QStringList column(const frmGroupDetailView& w, int c)
    {
        QStringList out;
        for (int r = 1; r <= w.List()->ListItemCount(); ++r)
            out << (c == 0 ? w.List()->ListItems(r)->Text() : w.List()->ListItems(r)->SubItems(c));
        return out;
    }
    void open(frmGroupDetailView& w)
    {
        w.Group = std::make_shared<clsGroupReservation>();
        w.Group->LoadFromId(5);
        w.POSPrinter = 1;
        w.ReportPrinter = 2;
        w.InvoiceStatus = u"Invoice"_s;
        w.Form_Load();
    }
};

TEST_F(GroupDetailViewTest, OpensOnTheInvoiceHistoryAndSortsByCellText)
{
    frmGroupDetailView w;
    open(w);
    EXPECT_EQ(w.windowTitle(), u"Contract Detail View"_s);
    EXPECT_TRUE(w.Option(DetailListKind::InvoiceHistory)->isChecked());
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
    EXPECT_EQ(w.cboPOSPrinter->currentText(), u"POS"_s);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"PDF"_s);
    EXPECT_EQ(column(w, 6), (QStringList{u"9.00"_s, u"10.00"_s}));
    w.show();
    test::checkGeometry(w, u"frmGroupDetailView"_s);
    test::saveScreenshot(w, u"frmGroupDetailView"_s);

    w.lvInHouse_ColumnClick(6);
    EXPECT_EQ(column(w, 6), (QStringList{u"10.00"_s, u"9.00"_s}));   // texts compared

    w.List()->setSelectedItem(w.List()->ListItems(1));
    w.lvInHouse_Click();
    EXPECT_TRUE(w.DisplayButton()->isEnabled());

    w.Option_Click(DetailListKind::Plant);
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
    EXPECT_EQ(w.List()->ColumnHeaderText(10), u"Item Total Incl."_s);
    w.btnRefresh_Click();
    EXPECT_TRUE(w.DisplayButton()->isEnabled());
    w.lvInHouse_Click();
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
}

TEST_F(GroupDetailViewTest, ADemoWorkstationOffersOnlyScreenPrint)
{
    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmGroupDetailView w;
    w.POSPrinter = 0;
    w.ReportPrinter = 0;
    w.Form_Load();
    EXPECT_EQ(w.cboPOSPrinter->count(), 1);
    EXPECT_EQ(w.cboPOSPrinter->currentText(), u"Screen Print"_s);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Screen Print"_s);
}

} // namespace
} // namespace qb
