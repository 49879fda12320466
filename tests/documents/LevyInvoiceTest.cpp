/*
 * Checks the invoice that splits a hire contract into services and sales and works out levies on
 * each. The tests put contract lines, movements and group costs into the company tables, load the
 * contract, generate the document and read the results back from its levy section, its recordsets
 * and the visibility of its sections. The rates come from application-wide settings that the
 * fixture fills before each test, so they must be in place before a document is generated.
 */
#include "documents/ContractInvoiceLayouts.h"
#include "documents/crConsInvoiceCustomGhana.h"

#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "core/modStartUp.h"
#include "platform/report/Layout.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Formats an expected amount as currency text, because the layout objects hold text and not
// numbers.
QString money(double amount) { return vbFormat(Variant(Currency::fromDouble(amount)), u"Currency"_s); }

class LevyInvoiceTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the settings below are laid over what it prepares.
        HireDocumentsFixture::SetUp();
        ServiceCharge() = Currency::fromInt(5);
        Parameters()->setGhanaSalesTaxPerc(Currency::fromInt(3));
        Parameters()->setServiceChargeCode(u"SVC"_s);
    }
    void TearDown() override
    {
        // ServiceCharge() lives outside the fixture object, so it is put back to a default
        // Currency before the base cleans up; otherwise the 5 would carry over into later tests.
        ServiceCharge() = Currency();
        HireDocumentsFixture::TearDown();
    }

    // Services of 1000.00 without tax and sales of 200.00.
    static void workedExample(const QString& extra = QString())
    {
        contract(extra);
        line(1, u"TRL1"_s, u"ItemPrice = 1150, PricePerItem = 115"_s);
        groupCost(u"DEL"_s, 1, 230);
    }
    static void movement(std::int32_t booking, double hireDays, double amount)
    {
        // The compiler joins the adjacent literals first, so arg fills the placeholders of the
        // whole statement. The item price of 23 includes tax and shows up as a rate of 20 on the
        // printed line.
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, HireDays, TransQTY, TotalAmount, ItemPrice, "_s
                          u"TransDate, TransTime) VALUES (%1, %2, 1, %3, 23, #5 March 2024#, #14:30:00#)"_s.arg(booking)
                              .arg(hireDays)
                              .arg(amount));
    }
    // The loaded contract is kept in the fixture, so it is still alive while a test examines the
    // returned document. The next call replaces it, so finish with one document before generating
    // another.
    std::unique_ptr<crConsInvoiceCustomGhana> generate(std::int32_t docType = 0, bool proForma = false)
    {
        auto document = std::make_unique<crConsInvoiceCustomGhana>();
        document->setDocType(docType);
        m_contract = load();
        document->GenerateReport(*m_contract, proForma);
        return document;
    }
    static QString levy(crConsInvoiceCustomGhana& d, const char* object)
    {
        return d.section(crConsInvoiceCustomGhana::LevySection).object(QString::fromLatin1(object)).text;
    }

    std::unique_ptr<clsGroupReservation> m_contract;
};

// The prices include 15% tax: 1150 / 1.15 = 1000 of services and 230 / 1.15 = 200 of sales. The
// first levy is 5% of 1000 = 50, the second 12.5% of 1050 = 131.25, and the sales levy 3% of 200 =
// 6. Together they make 1387.25.
TEST_F(LevyInvoiceTest, TheWorkedExampleGivesTheLeviesAndTheDiscountIsWorkedBack)
{
    RegisterContractInvoiceLayouts();
    // The discount is worked back from the total that already includes it: 1387.25 / 0.9 - 1387.25
    // = 154.14. At 100 that division would be by zero, and a negative percentage is no discount,
    // so both give 0.
    const struct {
        int discount;
        double amount;
    } cases[] = {{0, 0}, {10, 154.14}, {100, 0}, {-5, 0}};
    for (const auto& c : cases) {
        workedExample(u"Discount = %1"_s.arg(c.discount));
        std::unique_ptr<IContractDocument> made = ContractDocumentFactory::Make(u"crConsInvoiceCustomGhana"_s);
        // The factory returns the interface, while levy() needs the concrete class. The cast
        // borrows the pointer and made keeps ownership.
        auto* d = dynamic_cast<crConsInvoiceCustomGhana*>(made.get());
        ASSERT_NE(d, nullptr);
        made->setDocType(0);
        auto g = load();
        made->GenerateContractDocument(*g, false);
        EXPECT_EQ(levy(*d, "txtServices"), money(1000)) << c.discount;
        EXPECT_EQ(levy(*d, "txtSales"), money(200));
        EXPECT_EQ(levy(*d, "txtServicesVat1"), money(50));
        EXPECT_EQ(levy(*d, "txtServicesVat2"), money(131.25));
        EXPECT_EQ(levy(*d, "txtSalesVat"), money(6));
        EXPECT_EQ(levy(*d, "txtGrandTotal"), money(1387.25));
        EXPECT_EQ(levy(*d, "txtDiscountPerc"), u"0"_s);
        EXPECT_EQ(levy(*d, "txtDiscountAmount"), money(c.amount)) << c.discount;
        EXPECT_EQ(levy(*d, "Text28"), u"VAT(5%) :"_s);
        EXPECT_EQ(levy(*d, "Text25"), u"NHIL/GETFL (3%) :"_s);
        // The next pass builds the same contract again, so its rows must go first or the amounts
        // would add up over the cases.
        for (const char* table : {"Groups", "Bookings", "GroupAdditionalCosts", "Rates"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
}

TEST_F(LevyInvoiceTest, OnlyChargedLinesMakeServicesAndTheServiceChargeIsNoSale)
{
    contract();
    line(1, u"TRL1"_s, u"ItemPrice = 115, HourTotalAmount = 115"_s);
    line(2, u"TRL1"_s, u"ItemPrice = 500, Status = 'C'"_s);
    line(3, u"ZGR1"_s, u"ItemPrice = 500"_s);
    line(4, u"TRL1"_s, u"ItemPrice = 500, TariffToReservation = True"_s);
    line(5, u"BLK"_s, u"ItemPrice = 999"_s);
    movement(5, 3, 34.5);
    movement(5, 0, 999);   // a movement without hire days charges nothing
    groupCost(u"SVC"_s, 1, 115);
    auto d = generate();
    EXPECT_EQ(levy(*d, "txtServices"), money(200 + 30));
    EXPECT_EQ(levy(*d, "txtSales"), money(0));
    EXPECT_EQ(levy(*d, "txtSalesVat"), money(0));
    // The lines print without tax; the cost sub-layout shows although the service charge is left out.
    EXPECT_EQ(column(d->BookingLineRecordset(), u"InclAmount"_s), (QStringList{u"200"_s, u"30"_s}));
    EXPECT_EQ(column(d->BookingLineRecordset(), u"Rate"_s), (QStringList{u"0"_s, u"20"_s}));
    EXPECT_EQ(d->AdditionalCostRecordset()->recordCount(), 0);
    EXPECT_TRUE(d->object(u"crGroupAdditionalCosts"_s).visible);

    groupCost(u"DEL"_s, 2, 46);
    auto withSale = generate();
    EXPECT_EQ(column(withSale->AdditionalCostRecordset(), u"Code"_s), QStringList{u"DEL"_s});
    // The cost of 46 includes tax: 46 / 1.15 = 40. The service charge entered earlier still adds
    // no row.
    EXPECT_EQ(column(withSale->AdditionalCostRecordset(), u"ExclAmount"_s), QStringList{u"40"_s});
    EXPECT_EQ(levy(*withSale, "txtSales"), money(40));
}

TEST_F(LevyInvoiceTest, TheKindOfDocumentChoosesTitleSummaryAndContractMessage)
{
    contract();
    // With this switched off, the contract message belongs to the hire contract alone, which the
    // visibility checks below rely on.
    Parameters()->setDisplayTCOnInvoice(false);
    const struct {
        int docType;
        bool proForma;
        const char* title;
    } cases[] = {{0, false, "TAX INVOICE"}, {0, true, "PRO-FORMA INVOICE"}, {1, false, "HIRE CONTRACT"}};
    for (const auto& c : cases) {
        auto d = generate(c.docType, c.proForma);
        EXPECT_EQ(d->section(u"PageHeaderSection1"_s).object(u"txtHeader"_s).text, QString::fromLatin1(c.title));
        const bool contractKind = c.docType == 1;
        EXPECT_EQ(d->section(crConsInvoiceCustomGhana::LevySection).visible, !contractKind) << c.title;
        EXPECT_EQ(d->section(crConsInvoiceCustomGhana::MessageSection).visible, contractKind) << c.title;
        EXPECT_EQ(d->section(crConsInvoiceCustomGhana::ContractSection).visible, contractKind) << c.title;
        EXPECT_EQ(d->section(crConsInvoiceCustomGhana::MessageSection).object(u"ContractMess"_s).text,
                  contractKind ? u"The hirer keeps the goods safe."_s : QString());
        EXPECT_EQ(levy(*d, "txtGrandTotal").isEmpty(), contractKind) << c.title;
    }
    // The closing Z marks the last character: at 10000 it survives, at 10001 it is the one cut
    // off.
    for (int length : {10000, 10001}) {
        Parameters()->setContractMess(QString(length - 1, u'm') + u"Z"_s);
        // The expected box has to be queued before generate, which is what raises it.
        if (length > 10000)
            test::prompts()
                .expectMsgBox(u"Parameters for contract message will be trimmed to 10 000 characters"_s)
                .withTitle(u"String error"_s);
        auto d = generate(1);
        const QString kept = d->section(crConsInvoiceCustomGhana::MessageSection).object(u"ContractMess"_s).text;
        EXPECT_EQ(kept.size(), 10000);
        EXPECT_EQ(kept.endsWith(u'Z'), length == 10000);
        test::prompts().verifyDone();
    }
    // One box over both passes, so the text of exactly 10000 characters raised none.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
}

// The delivery number appears for goods that are delivered and is empty for goods collected. When
// the payment terms row is missing, the label still prints with nothing after it.
TEST_F(LevyInvoiceTest, TheHeaderCarriesDeliveryTermsAndTheNoteWithoutTheInvoiceDate)
{
    contract();
    line(1, u"TRL1"_s, u"Issued = 'Deliver'"_s);
    // The note is longer than its place in the header: 250 characters go in and BankDetails holds
    // the first 200.
    Parameters()->setCustomInvoiceNote(QString(250, u'n'));
    ExecuteCompanySql(u"UPDATE CustomerMaster SET PTCode = 'P30'"_s);
    ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES ('P30', '30 days')"_s);
    auto d = generate();
    const db::RecordsetPtr& h = d->HeaderRecordset();
    EXPECT_EQ(h->fieldCount(), 39);
    // A negative index is how the recordset reports a field it does not have.
    for (const char* absent : {"ContractMess", "InvoiceDate"})
        EXPECT_LT(h->fieldIndex(QString::fromLatin1(absent)), 0) << absent;
    EXPECT_EQ(first(h, u"DeliveryNumber"_s).toString(), u"500"_s);
    EXPECT_EQ(first(h, u"PaymentTerms"_s).toString(), u"Payment Terms: 30 days"_s);
    EXPECT_EQ(first(h, u"BankDetails"_s).toString(), QString(200, u'n'));
    EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"1 March 2024"_s);
    EXPECT_EQ(first(h, u"TodayDate"_s).toString(), u"15 March 2024"_s);
    EXPECT_EQ(d->layout().missingNames(d->SectionNames(), d->ObjectNames()), QStringList());

    ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Collect'"_s);
    ExecuteCompanySql(u"DELETE FROM PaymentTerms"_s);
    auto plain = generate();
    EXPECT_EQ(first(plain->HeaderRecordset(), u"DeliveryNumber"_s).toString(), QString());
    EXPECT_EQ(first(plain->HeaderRecordset(), u"PaymentTerms"_s).toString(), u"Payment Terms: "_s);
}

} // namespace
} // namespace qb
