/*
 * Checks how the A4 invoice and credit note of a shop sale reach the screen, both through
 * PrintPOSDocument() and through the two printer hooks that DocumentsWindowsInstall() fills. The
 * fixture stores a single sale of 114.00 for the documents to print, and a recording previewer
 * keeps the captions and the texts. The hooks are shared by the whole program, so a test that
 * installs them clears them again.
 */
#include "documents/windows/DocumentsWindowsInstall.h"

#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/Workstation.h"
#include "documents/crPOSConsolidatedCreditNote.h"
#include "documents/crPOSConsolidatedInvoice.h"
#include "platform/report/Output.h"
#include "pos/PosCreditNote.h"
#include "pos/SaleSlip.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class POSDocumentPrinting : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, InvoiceNum, PaymentDate) VALUES "_s
                          u"(1, 1, 'INV0012', #20 March 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                          u"('TEA', 'Tea urn', True, 1, 1)"_s);
        // The amount includes 14 percent tax, so the documents split 114.00 into 100.00 and 14.00.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount) VALUES "_s
                          u"(1, 'TEA', 1, 114, 14, 0)"_s);
        WorkstationPrinters() = {u"Laser"_s, u"Slip"_s, u"PDF"_s, QString()};
        // Captions pile up, one for each preview, while shown holds the texts of the latest report
        // alone.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            // What the viewer would show, laid out while the report is shown.
            shown = r.report->layoutPages().texts();
        });
    }
    void TearDown() override
    {
        // The previewer holds this and has to go before the fixture does.
        report::setPreviewer({});
        HireDocumentsFixture::TearDown();
    }

    QStringList captions;
    QStringList shown;
};

TEST_F(POSDocumentPrinting, ToTheScreenTheGeneratedDocumentOpensInTheViewer)
{
    crPOSConsolidatedInvoice invoice;
    invoice.TrnId = 1;
    invoice.InvoiceNumber = u"INV0012"_s;
    // Only the code is given here; the name Kaya Builders expected below has to be looked up from
    // it.
    invoice.CustCode = u"C1"_s;
    PrintPOSDocument(invoice, u"Screen Print"_s, 2);
    ASSERT_EQ(captions, QStringList{u"Consolidated Invoice"_s});
    for (const char* text : {"TAX INVOICE", "INV0012", "Kaya Builders", "Tea urn", "100.00", "14.00", "114.00"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;

    // Every report goes to the screen when the workstation prints nothing.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    crPOSConsolidatedCreditNote note;
    note.TrnId = 1;
    note.InvoiceNumber = u"CRN0003"_s;
    // The laser printer is asked for, yet the fourth workstation entry sends the document to the
    // viewer. On this route the caption is Screen Print and not the title of the document.
    PrintPOSDocument(note, u"Laser"_s, 1);
    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions.last(), u"Screen Print"_s);
    EXPECT_TRUE(shown.contains(u"CREDIT NOTE"_s));
    EXPECT_TRUE(shown.contains(u"CRN0003"_s));
}

TEST_F(POSDocumentPrinting, TheShopSaleSeamPrintsTheA4InvoiceWithTheSaleParameters)
{
    DocumentsWindowsInstall();
    // The hook is called below, so the test has to stop here if it is empty.
    ASSERT_TRUE(POSConsolidatedInvoicePrinter());
    POSConsolidatedInvoiceParameters p;
    p.TrnId = 1;
    p.InvoiceNumber = u"INV0012"_s;
    p.CustCode = u"C1"_s;
    // The name and address of the sale itself must appear on the invoice, although a customer code
    // is given too.
    p.CustomerDescription = u"Counter customer"_s;
    p.CustAddress[0] = u"9 Quay Street"_s;
    POSConsolidatedInvoicePrinter()(p, u"Screen Print"_s, 1);
    // Cleared so that later tests do not find the hook installed.
    POSConsolidatedInvoicePrinter() = nullptr;
    ASSERT_EQ(captions, QStringList{u"Consolidated Invoice"_s});
    for (const char* text : {"TAX INVOICE", "INV0012", "Counter customer", "9 Quay Street", "114.00"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
}


TEST_F(POSDocumentPrinting, TheCreditNoteSeamPrintsTheA4CreditNoteWithTheWindowsParameters)
{
    DocumentsWindowsInstall();
    ASSERT_TRUE(POSConsolidatedCreditNotePrinter());
    POSConsolidatedCreditNoteParameters p;
    p.TrnId = 1;
    p.InvoiceNumber = u"CRN0007"_s;
    p.CustomerDescription = u"Cash refund"_s;
    // A work order number changes both the number and its label: CRN0007 is printed as CRN0007 /
    // 42. The credit note in the first test has none and prints its number alone.
    p.WONumber = 42;
    POSConsolidatedCreditNotePrinter()(p, u"Screen Print"_s);
    POSConsolidatedCreditNotePrinter() = nullptr;
    // The install fills this hook as well, so it is cleared even though this test does not call
    // it.
    POSConsolidatedInvoicePrinter() = nullptr;
    ASSERT_EQ(captions.size(), 1);
    for (const char* text : {"CREDIT NOTE", "CRN0007 / 42", "Credit Note / Work Order :", "Cash refund", "114.00"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
}

} // namespace
} // namespace qb
