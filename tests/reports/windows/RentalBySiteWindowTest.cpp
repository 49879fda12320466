/*
 * Runs the rental-by-site window on the fixture's database by calling its handlers directly, and
 * collects the documents it opens as text. Accept is pressed first without a customer, which must
 * only prompt, and then with one, which must write a single sheet. The branch table and the
 * document opener are global, so they are filled before a test and emptied after it.
 */
#include "reports/windows/frmReportRentalBySite.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class RentalBySiteWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        // The user's branch 5 must have a row here, because both the branch box and the sheet show
        // it as "Durban,  KZN".
        BranchTable() = {{AllBranchesId, u"All Branches"_s, u"All Branches"_s}, {5, u"Durban"_s, u"KZN"_s}};
        CurrentUser()->setBranchID(5);
    }
    void TearDown() override
    {
        setDocumentOpener({});
        BranchTable().clear();
    }
    QStringList pages;
};

TEST_F(RentalBySiteWindowTest, CustomerOffersItsSitesAndAcceptWritesTheSheet)
{
    // S2 goes in before S1, so finding Depot selected shows that the list is sorted and not left
    // in insertion order.
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site) VALUES ('S2', 'C1', 'Yard'), ('S1', 'C1', 'Depot')"_s);
    frmReportRentalBySite w;
    w.Form_Load();
    EXPECT_EQ(w.cboBranch->currentText(), u"Durban,  KZN"_s);
    EXPECT_TRUE(w.frameSite->isHidden());
    test::prompts().expectMsgBox(u"Please Select a Customer."_s);
    w.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());

    w.setCustomer(u"C1"_s, u"Brink & Sons"_s);
    EXPECT_FALSE(w.frameSite->isHidden());
    EXPECT_EQ(w.cboSite->currentText(), u"S1 - Depot"_s);   // site-name order
    EXPECT_EQ(w.lblFromDesc->text(), u"Brink & Sons"_s);   // shown with its ampersand
    w.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"Branch : Durban,  KZN"_s));
    EXPECT_TRUE(pages[0].contains(u"Customer : C1 - Brink &amp; Sons"_s));
}

} // namespace
} // namespace qb
