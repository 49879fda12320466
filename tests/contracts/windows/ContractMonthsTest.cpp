/*
 * Checks the conversion between a month set and its twelve flags, then drives the month dialog by
 * calling its handlers directly.
 */
#include "contracts/windows/frmContractMonths.h"

#include "contracts/ContractPeriods.h"
#include "core/clsCaptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ContractMonthsTest, SetAndFlagsAgree)
{
    // Only the twelve month bits come back: 2048 + 4096 gives 2048, and 4096 alone gives 0.
    struct Case {
        std::int32_t set;
        std::int16_t back;
    } cases[] = {{5, 5}, {4096, 0}, {4095, 4095}, {0, 0}, {65, 65}, {2048 + 4096, 2048}};
    for (const Case& c : cases)
        EXPECT_EQ(ContractMonthsOf(ContractMonthFlags(c.set)), c.back) << c.set;
    // 5 is 1 + 4, so indexes 0 and 2 are set: January and March.
    EXPECT_TRUE(ContractMonthFlags(5)[2]);
    EXPECT_FALSE(ContractMonthFlags(5)[1]);
}

TEST(ContractMonthsTest, DialogResults)
{
    BusinessType() = 2;
    frmContractMonths f;
    EXPECT_EQ(f.windowTitle(), u"Select Contract Months"_s);
    EXPECT_EQ(f.chkMonth[0]->text(), u"January"_s);
    f.SetContractMonths(5);
    EXPECT_TRUE(f.chkMonth[0]->isChecked());
    EXPECT_TRUE(f.chkMonth[2]->isChecked());
    f.cmdAccept_Click();
    EXPECT_EQ(f.ContractMonths(), 5);
    f.SetContractMonths(4096);
    for (QCheckBox* box : f.chkMonth)
        EXPECT_FALSE(box->isChecked());
    f.cmdAccept_Click();
    EXPECT_EQ(f.ContractMonths(), 0);
    f.cmdSelectAll_Click();
    f.cmdAccept_Click();
    EXPECT_EQ(f.ContractMonths(), 4095);
    f.cmdClear_Click();
    f.cmdCancel_Click();
    EXPECT_EQ(f.ContractMonths(), -1);
    f.SetContractMonths(3);
    QCloseEvent close;
    // Closing counts as cancelling: the dialog refuses the event and reports -1, not the 3 set
    // before.
    QCoreApplication::sendEvent(&f, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(f.ContractMonths(), -1);

    // The title follows the business type, so it is set before the dialog is built. It is a global
    // and goes back to 2 afterwards.
    BusinessType() = 2048;
    frmContractMonths service;
    EXPECT_EQ(service.windowTitle(), u"Set Service Frequence"_s);
    BusinessType() = 2;
}

} // namespace
} // namespace qb
