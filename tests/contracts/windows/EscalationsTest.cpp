/*
 * Drives the two escalation dialogs without showing them, by setting their boxes and calling their
 * button handlers. The item dialog turns what is typed into a whole percentage and a month from 1
 * to 12. The add-cost dialog copies a list into a grid; Apply and typing change the grid alone,
 * and the list takes its rows when Accept runs. Both tell through Accept() whether they were
 * accepted.
 */
#include "contracts/windows/frmEscalations.h"
#include "contracts/windows/frmEscalationsAddCost.h"

#include "contracts/collAddCostEscalations.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class EscalationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
    }
};

TEST_F(EscalationsTest, ItemDialogReadsWholePercentagesAndMonths)
{
    frmEscalations f;
    EXPECT_TRUE(f.chkApplyAllItems->text().startsWith(u"Apply Escalation To All Contracted "_s));
    // Halves go to the even neighbour, so 7.5 gives 8 but 6.5 gives 6, and an empty box counts as
    // 0.
    struct Case {
        QString text;
        int value;
    } cases[] = {{u"7.5"_s, 8}, {u"6.5"_s, 6}, {QString(), 0}, {u"12"_s, 12}};
    for (const Case& c : cases) {
        f.txtEscalationPercentage->setText(c.text);
        EXPECT_EQ(f.EscalationPercentage(), c.value) << c.text.toStdString();
    }
    // Months count from 1 and list entries from 0. Month 0 falls back to the first entry and so
    // reads as 1, while 13 throws.
    f.setEscalationMonth(0);
    EXPECT_EQ(f.cboEscalationMonth->currentIndex(), 0);
    EXPECT_EQ(f.EscalationMonth(), 1);
    f.setEscalationMonth(12);
    EXPECT_EQ(f.EscalationMonth(), 12);
    EXPECT_THROW(f.setEscalationMonth(13), Error);
    f.setInitialAmount(cur(12));
    EXPECT_EQ(f.txtInitialAmount->text(), u"12.00"_s);
    f.txtInitialAmount->setText(u"12"_s);
    EXPECT_TRUE(f.txtInitialAmount->runValidate());
    EXPECT_EQ(f.txtInitialAmount->text(), u"12.00"_s);
    EXPECT_FALSE(f.Accept());
    f.cmdCancel_Click();
    EXPECT_FALSE(f.Accept());
    f.cmdAccept_Click();
    EXPECT_TRUE(f.Accept());
}

TEST_F(EscalationsTest, AddCostDialogWritesRowsOnlyOnAccept)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('INS', 'Insurance')"_s);
    collAddCostEscalations list;
    list.Add(u"INS"_s, cur(2), 3, cur(100));
    // NONE has no row in Rates, so its description stays blank in the grid. The two INS entries
    // share one code, which matters on Accept.
    list.Add(u"NONE"_s, cur(0), 1, cur(50));
    list.Add(u"INS"_s, cur(4), 5, cur(100));

    frmEscalationsAddCost f;
    f.DisplayAddCostsEscalations(list);
    ctlFlexGrid& g = *f.cfgAddCostEscalations;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), u"Insurance"_s);
    EXPECT_EQ(g.TextMatrix(2, 1), QString());
    EXPECT_EQ(g.TextMatrix(1, 3), u"March"_s);

    f.txtApplyPercentage->setText(u"5"_s);
    f.cboApplyMonth->setCurrentIndex(5);
    f.cmdApply_Click();
    EXPECT_EQ(g.TextMatrix(3, 2), u"5"_s);
    EXPECT_EQ(g.TextMatrix(3, 3), u"June"_s);
    EXPECT_EQ(list.Item(1)->EscalationPercentage, cur(2));
    f.cmdCancel_Click();
    EXPECT_FALSE(f.Accept());
    EXPECT_EQ(list.Item(1)->EscalationMonth, 3);

    // The two INS rows get different percentages to show which one wins. Row 2 is not touched and
    // still carries the 5 and June from Apply, because Cancel did not reload the grid.
    g.setTextMatrix(1, 2, u"12.5"_s);
    g.setTextMatrix(3, 2, u"7"_s);
    f.cmdAccept_Click();
    EXPECT_TRUE(f.Accept());
    // Both entries of a code take the last row of that code.
    EXPECT_EQ(list.Item(1)->EscalationPercentage, cur(7));
    EXPECT_EQ(list.Item(3)->EscalationPercentage, cur(7));
    EXPECT_EQ(list.Item(2)->EscalationPercentage, cur(5));
    EXPECT_EQ(list.Item(2)->EscalationMonth, 6);

    collAddCostEscalations empty;
    frmEscalationsAddCost none;
    none.DisplayAddCostsEscalations(empty);
    // The header row alone remains for an empty list, and Accept has to cope with it.
    EXPECT_EQ(none.cfgAddCostEscalations->Rows(), 1);
    none.cmdAccept_Click();
    EXPECT_TRUE(none.Accept());
}

} // namespace
} // namespace qb
