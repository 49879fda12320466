/*
 * Puts till documents together from the frame functions and checks what the preview caught. Tests
 * set the parameters or branch details they need, open a layout, fill it and print it. The
 * inherited previewer then adds the result to `documents`, where texts, rows and header sizes are
 * read. That list grows with each print, so tests that print in a loop clear it first.
 */
#include "workorders/WorkOrderDocumentFrame.h"

#include "WorkOrderDocumentsFixture.h"
#include "transactions/DataReport1.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorkOrderDocumentFrameTest : public test::WorkOrderDocuments {
protected:
    // A document without lines, as the receipts print.
    void printWithoutLines(DocumentLayout layout, TaxNumberForm form = TaxNumberForm::A)
    {
        // BeginDocument hands out a report that the next steps change in place, so the captions
        // and the choice of no lines must come before PrintDocument. The null recordset goes with
        // UseNoDocumentLines.
        report::DataReport& r = BeginDocument(layout, u"Receipt : 12"_s, form, u"RECEIPT"_s);
        EXPECT_EQ(DocumentTag(r), u"Receipt : 12"_s);
        SetFooterCaption(r, u"lblNote"_s, DocumentNote());
        UseNoDocumentLines(r, layout);
        PrintDocument(r, context, nullptr);
    }
};

TEST_F(WorkOrderDocumentFrameTest, TaxNumberFormsWithoutANumber)
{
    Parameters()->setTaxNumber(QString());
    const struct {
        TaxNumberForm form;
        const char* shown;
    } cases[] = {{TaxNumberForm::A, "VAT : "}, {TaxNumberForm::B, "VAT :"}};
    for (const auto& c : cases) {
        documents.clear();
        printWithoutLines(DocumentLayout::TillReceipt, c.form);
        ASSERT_EQ(documents.size(), 1u);
        EXPECT_EQ(documents[0].text("lblTaxNum").toStdString(), c.shown);
    }
}

TEST_F(WorkOrderDocumentFrameTest, TheBranchsAddressWhenTheCompanyUsesBranches)
{
    // The company record in the fixture has no fourth address line, so 8001 can come from the
    // branch alone. The company name stays the same either way.
    CurrentBranchDetails().Address = {u"7 Quay Street"_s, u"Harbour"_s, u"Port Town"_s, u"8001"_s, QString()};
    CurrentBranchDetails().Tel = u"044 100"_s;
    CurrentBranchDetails().Fax = u"044 101"_s;
    for (const bool useBranch : {true, false}) {
        SCOPED_TRACE(useBranch);
        documents.clear();
        Parameters()->setUseBranchAddress(useBranch);
        printWithoutLines(DocumentLayout::ThreeLevy);
        ASSERT_EQ(documents.size(), 1u);
        const test::PrintedDocument& d = documents[0];
        EXPECT_EQ(d.text("lblCompanyName"), u"Quellbay Hire"_s);
        EXPECT_EQ(d.text("lblAddress1"), useBranch ? u"7 Quay Street"_s : u"1 Dock Road"_s);
        EXPECT_EQ(d.text("lblAddress4"), useBranch ? u"8001"_s : QString());
        EXPECT_EQ(d.text("lblTelNum"), useBranch ? u"Tel : 044 100"_s : u"Tel : 021 555"_s);
        EXPECT_EQ(d.text("lblFaxNum"), useBranch ? u"Fax : 044 101"_s : u"Fax : 021 556"_s);
    }
    // Both values sit behind free functions outside the fixture object, so they are put back here
    // for the tests that follow.
    Parameters()->setUseBranchAddress(false);
    CurrentBranchDetails() = {};
}

TEST_F(WorkOrderDocumentFrameTest, AReceiptPrintsNoDetailBand)
{
    printWithoutLines(DocumentLayout::TillReceipt, TaxNumberForm::B);
    ASSERT_EQ(documents.size(), 1u);
    const test::PrintedDocument& d = documents[0];
    for (const char* gone : {"txtQty", "txtItemDesc", "txtTAX", "txtPrice", "LineDetails"})
        EXPECT_FALSE(d.printed(gone)) << gone;
    EXPECT_EQ(d.text("lblTitle"), u"RECEIPT"_s);
    EXPECT_EQ(d.text("lblTaxNum"), u"VAT :4010203040"_s);
    // The fixture stores the note with two blanks on either side, so this also checks that it is
    // trimmed.
    EXPECT_EQ(d.text("lblNote"), u"Thank you"_s);
    keep(d, u"workorder-frame-receipt"_s);
}

TEST_F(WorkOrderDocumentFrameTest, OnlyTheTillReceiptMovesItsHeaderLine)
{
    printWithoutLines(DocumentLayout::ThreeLevy);
    printWithoutLines(DocumentLayout::TillReceipt);
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].layout, u"DataReport2"_s);
    EXPECT_EQ(documents[0].headerHeight, 3435);
    // -1 is the fixture's mark for a header without Line1. On the till receipt the line ends up 65
    // units above the header's bottom edge (3435 - 3370).
    EXPECT_EQ(documents[0].headerLineTop, -1);
    EXPECT_EQ(documents[1].layout, u"DataReport1"_s);
    EXPECT_EQ(documents[1].headerHeight, 3435);
    EXPECT_EQ(documents[1].headerLineTop, 3370);
}

TEST_F(WorkOrderDocumentFrameTest, LinesAreCutToTheirFieldsAndBound)
{
    const db::RecordsetPtr lines = NewDocumentLines(DocumentLines::MoneyDocument);
    // The 11-character first value loses its last digit, the 120-character text keeps 100, and 2.5
    // is printed as 2.50.
    AddMoneyDocumentLine(*lines, u"12345678901"_s, QString(120, u'x'), u"2.5"_s, u"-17.25"_s);
    report::DataReport& r =
        BeginDocument(DocumentLayout::TillReceipt, u"Document Print : D1"_s, TaxNumberForm::A, u"TAX INVOICE"_s);
    BindDocumentLines(r, DocumentLines::MoneyDocument);
    PrintDocument(r, context, lines);
    ASSERT_EQ(documents.size(), 1u);
    const std::vector<QString> printed = rows(documents[0]);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], u"1234567890|"_s + QString(100, u'x') + u"|2.50|-17.25"_s);
    // Printing closes the recordset it was given, so a caller cannot go on reading the lines.
    EXPECT_FALSE(lines->isOpen());
}

TEST_F(WorkOrderDocumentFrameTest, AFailingDocumentIsUnloadedAndTold)
{
    report::DataReport* failed = nullptr;
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    RunTrappedDocument(DocumentLayout::ThreeLevy, [&] {
        failed = &BeginDocument(DocumentLayout::ThreeLevy, u"Document Print : D1"_s, TaxNumberForm::A, u"STALE"_s);
        SetFooterCaption(*failed, u"lblNoSuchLabel"_s, QString());
    });
    // A layout that was still loaded would show the title written before the failure.
    // DataReport2() is asked again instead of using the saved pointer, whose report may be gone.
    EXPECT_NE(DataReport2().Sections(u"ReportHeader"_s).Controls(u"lblTitle"_s).text, u"STALE"_s);

    test::prompts().expectMsgBox("Receipt was not printed: Item cannot be found in the collection corresponding to the "
                                 "requested name or ordinal.");
    RunDocument(DocumentLayout::TillReceipt, u"Receipt"_s,
                [] { HideFooterControl(DataReport1(), u"lblNoSuchLabel"_s); });
    EXPECT_TRUE(documents.empty());
}

}   // namespace
}   // namespace qb
