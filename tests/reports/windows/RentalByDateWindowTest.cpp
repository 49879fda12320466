#include "reports/windows/frmReportRentalByDate.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class RentalByDateWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 2, 10), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        BranchTable() = {{AllBranchesId, u"All Branches"_s, u"All Branches"_s}, {5, u"Durban"_s, QString()}};
    }
    void TearDown() override
    {
        setDocumentOpener({});
        clock::unpin();
        BranchTable().clear();
        BusinessType() = 2;
    }
    QStringList pages;
};

TEST_F(RentalByDateWindowTest, AcceptNeedsAFromCodeAndFillsTheTo)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"1 February 2024"_s, u"29 February 2024"_s);
    frmReportRentalByDate w;
    w.Form_Load();
    EXPECT_EQ(w.cboBranch->itemText(0), u"All Branches,  All Branches"_s);
    EXPECT_EQ(w.cboBranch->itemText(1), u"Durban"_s);
    EXPECT_EQ(w.cboCustomerCategory->itemText(1), u"00 - No category"_s);
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 3, 10));

    // The end never goes before the start.
    w.DTPickerEnd->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 2, 10));

    w.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());

    w.radOption[1]->setChecked(true);
    w.radOption_Click(1);
    w.txtFrom->setText(u"C1"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.txtTo->text(), u"C1"_s);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"01 February 2024 To 29 February 2024"_s));
    EXPECT_TRUE(pages[0].contains(u"C1  -  Customer"_s));
}

} // namespace
} // namespace qb
