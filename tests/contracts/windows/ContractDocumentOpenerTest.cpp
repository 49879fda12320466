#include "contracts/windows/ContractDocumentWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractDocumentOpenerTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        InstallContractDocumentOpener();
        report::setPreviewer([this](const report::PreviewRequest& request) {
            caption = request.caption;
            groupTree = request.displayGroupTree;
            texts = request.report->layoutPages().texts();
        });
        contract(u"InvoiceNum = 'INV000500'"_s);
        line(1, u"TRL1"_s, u"ItemPrice = 100, PricePerItem = 100"_s);
    }
    void TearDown() override
    {
        // The previewer captures `this`, so it is removed before the fixture goes.
        report::setPreviewer({});
        chartWindows().contractInvoice = {};
        HireDocumentsFixture::TearDown();
    }

    QString caption;
    // Starts as true, so that reading false proves the previewer ran and set it.
    bool groupTree = true;
    QStringList texts;
};

TEST_F(ContractDocumentOpenerTest, TheChartsInvoiceIsShownInTheViewerWithItsCaption)
{
    ASSERT_TRUE(static_cast<bool>(chartWindows().contractInvoice));
    chartWindows().contractInvoice(u"crConsInvoicePreprint"_s, 500, false, u"Consolidated Invoice"_s);
    EXPECT_EQ(caption, u"Consolidated Invoice"_s);
    EXPECT_FALSE(groupTree);
    EXPECT_TRUE(texts.contains(u"TAX INVOICE"_s));
    EXPECT_TRUE(texts.contains(u"INV000500"_s));
    EXPECT_TRUE(texts.contains(u"TRL1-1"_s));

    // The same designer in capitals is still found, so names match regardless of case; passing
    // true changes the heading to pro-forma.
    chartWindows().contractInvoice(u"CRCONSINVOICEPREPRINT"_s, 500, true, u"Proforma Invoice"_s);
    EXPECT_EQ(caption, u"Proforma Invoice"_s);
    EXPECT_TRUE(texts.contains(u"PRO-FORMA INVOICE"_s));
}

TEST_F(ContractDocumentOpenerTest, ADesignerThatIsNotInstalledIsToldAndNothingIsShown)
{
    EXPECT_FALSE(ContractDocumentFactory::IsInstalled(u"crDepartGroupStatement"_s));
    EXPECT_EQ(ContractDocumentFactory::Make(u"crDepartGroupStatement"_s), nullptr);
    test::prompts().expectMsgBox(u"The document layout \"crDepartGroupStatement\" is not installed."_s);
    chartWindows().contractInvoice(u"crDepartGroupStatement"_s, 500, false, u"Proforma Invoice"_s);
    // The caption is still empty, so the previewer was never reached.
    EXPECT_TRUE(caption.isEmpty());
    for (const char* name : {"crHireContract", "crHireContractDiscount", "crHireContractCustom", "crConsInvoicePreprint"})
        EXPECT_TRUE(ContractDocumentFactory::IsInstalled(QString::fromLatin1(name))) << name;
}

} // namespace
} // namespace qb
