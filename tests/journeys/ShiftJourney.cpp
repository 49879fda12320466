// The shifts of the till: after the first day's set-up anna signs in with her shift open, holding
// a cash sale, a sale on account and a voided payment. POS > "Shift Summary" shows the supervisor's
// Z reading: her shift not cashed up, its total less the void and without the account sale, and
// the grand total; closing it leaves no new shift behind.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

void seedShiftDocuments()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum) VALUES ('SFT00001', 0, 0, 195.5, 0, 'REC000001')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum) VALUES ('SFT00001', 0, 1, 115, 115, 'NAS000001')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionDeletedPayments (ShiftNum, Amount, ReasonForVoid) "
                                     "VALUES ('SFT00001', 20, 'Wrong amount')"));
}

TEST(Journeys, ShiftSummary)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("shift"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift with documents"), [&](QWidget& w) {
        openAnnasShift();
        seedShiftDocuments();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Summary"));
    });
    j.when(QStringLiteral("frmPOSSupervisor"), QStringLiteral("z reading"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supervisor Z Reading"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUserName"))), QStringLiteral("anna"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("FgSuperZ"));
        EXPECT_TRUE(rows.contains(QStringLiteral("SFT00001 | anna | 175.50 | Yes"))) << rows.join(u'\n').toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))), QStringLiteral("175.50"));
        j.screenshot(w, QStringLiteral("z reading"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("closed"), [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift")).toInt32(), 1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
