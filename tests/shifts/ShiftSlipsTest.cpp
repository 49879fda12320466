#include "shifts/ShiftSlips.h"

#include "ShiftWindowFixture.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftSlipsTest : public test::ShiftWindowFixture {
protected:
    void SetUp() override
    {
        ShiftWindowFixture::SetUp();
        report::setPreviewer([this](const report::PreviewRequest& r) {
            pages << r.report->layoutPages().texts().join(u'|');
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        BusinessType() = business::EquipmentHire;
        ShiftWindowFixture::TearDown();
    }
    QStringList pages;
};

TEST_F(ShiftSlipsTest, PaymentsPrintAReceiptAndSalesAreLeftToTheirLines)
{
    const std::int32_t payout = document(u"SFT'01"_s, 7, 1, "45", "0", u", DocumentNum, CustCode"_s,
                                         u", 'PAY0009', 'C1'"_s);
    const QString supervisor = CurrentUser() ? CurrentUser()->UserName() : QString();
    const struct {
        std::int32_t business;
        const char* tax;
    } cases[] = {{business::EquipmentHire, "VAT :"}, {business::SelfStorage, "Vat :"}};
    for (const auto& c : cases) {
        BusinessType() = c.business;
        pages.clear();
        EXPECT_TRUE(ShiftSlips::PrintPaymentReceiptSlip(payout));
        ASSERT_EQ(pages.size(), 1);
        const QString& page = pages[0];
        for (const QString& t : {u"RECEIPT"_s, u"45.00"_s, u"Receipt Number :"_s, u"PAY0009"_s, u"SFT'01"_s,
                                 u"On Account"_s, QString::fromLatin1(c.tax), supervisor})
            EXPECT_TRUE(page.contains(t)) << t.toStdString() << " in " << page.toStdString();
        EXPECT_EQ(page.contains(u"Vat Total :"_s), c.business == business::SelfStorage) << page.toStdString();
    }

    pages.clear();
    EXPECT_FALSE(ShiftSlips::PrintPaymentReceiptSlip(sale("SFT00001", "10")));
    test::prompts().expectMsgBox(u"The document no longer exists."_s);
    EXPECT_TRUE(ShiftSlips::PrintPaymentReceiptSlip(9999));
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
} // namespace qb
