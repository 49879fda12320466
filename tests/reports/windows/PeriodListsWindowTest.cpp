#include "reports/windows/frmAvailable.h"

#include "../ListFixture.h"
#include "core/modGeneral/Printing.h"
#include "reports/InspectionsReport.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PeriodListsWindowTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        CurrentUser()->setBranchID(10);
    }
    void TearDown() override
    {
        setDocumentOpener({});
        ListFixture::TearDown();
    }
    // Accept on a shown window of the type for the 10th to the 15th of March.
    bool accept(frmAvailable& window, int type, const QString& code = QString())
    {
        pages.clear();
        window.setListType(type);
        window.dpDateEnd->setDate(QDate(2024, 3, 15));
        window.dpDateStart->setDate(QDate(2024, 3, 10));
        window.txtItemCode->setText(code);
        window.show();
        window.btnAccept_Click();
        return window.isVisible();
    }
    QStringList pages;
};

TEST_F(PeriodListsWindowTest, EachListWritesItsPageOrSaysThereIsNone)
{
    struct Case {
        int type;
        const char* none;   // the message when nothing qualifies; nullptr when the page is written anyway
        bool staysOpen;
    } cases[] = {
        {5, nullptr, false},
        {9, kNoInspectionsMessage, false},
        {15, "No Records to display!", true},
        {16, "No Records to display!", true},
        {17, "No Records to display!", true},
        {18, "No Records to display!", true},
        {19, "No Records to Display!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        frmAvailable window;
        if (c.none)
            test::prompts().expectMsgBox(QString::fromLatin1(c.none));
        EXPECT_EQ(accept(window, c.type), c.staysOpen);
        EXPECT_EQ(pages.size(), c.none ? 0 : 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PeriodListsWindowTest, PagesOfTheListsWithRows)
{
    item(u"10001A"_s);
    ExecuteCompanySql(u"INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES ('10001A', #12 March 2024#, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, DateStart, DateEnd, Status, BranchID) VALUES "_s
                      u"(5, 'C1', #11 March 2024#, #12 March 2024#, 'P', 10)"_s);
    ExecuteCompanySql(u"INSERT INTO SettlementDiscountPaymentHistory (CustCode, PaymentDate, AmountDue, AmountPaid) "_s
                      u"VALUES ('O''B', #12 March 2024#, 100, 95)"_s);
    frmAvailable inspections;
    EXPECT_FALSE(accept(inspections, 9));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"MARCH 2024"_s));

    frmAvailable contracts;
    EXPECT_TRUE(accept(contracts, 15));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"GRAND TOTAL:"_s));
    for (QCheckBox* box : contracts.chkLegend)
        box->setChecked(false);
    test::prompts().expectMsgBox(u"At least one status must be selected"_s);
    pages.clear();
    contracts.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());

    // The customer typed is the whole key, apostrophe and all.
    frmAvailable discounts;
    EXPECT_TRUE(accept(discounts, 19, u"O'B"_s));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"SUB TOTAL:"_s));
    test::prompts().expectMsgBox(u"No Records to Display!"_s);
    accept(discounts, 19, u"%"_s);
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
} // namespace qb
