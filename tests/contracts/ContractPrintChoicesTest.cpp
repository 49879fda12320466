/*
 * Checks two sets of choices made before a contract is printed. The first builds the printer lists
 * for the POS and report boxes from the four printer names of a workstation. The second maps a
 * document button and the layout settings to the name of a report design, a document type and a
 * pro-forma flag, with a separate function for the summary. The functions work on the values
 * passed in, so each case builds its own settings from the defaults.
 */
#include "contracts/ContractPrintChoices.h"
#include "contracts/ContractDocumentChoice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ContractPrintChoicesTest, ThePrinterListsOfTheWorkstation)
{
    // The position decides the use: the second name goes to the POS list, the first to the report
    // list and the third to both. Screen Print is put in front of each list.
    const std::array<QString, 4> printers{u"Office"_s, QString(), u"PDF"_s, u"Demo"_s};
    const PrinterChoices pos = POSPrinterChoices(printers);
    EXPECT_EQ(pos.Entries, (QStringList{u"Screen Print"_s, QString(), u"PDF"_s}));
    // An empty printer name keeps its place in the list, so entry 1 is still the one selected.
    EXPECT_EQ(pos.Selected, 1);   // the empty POS printer
    const PrinterChoices reports = ReportPrinterChoices(printers);
    EXPECT_EQ(reports.Entries, (QStringList{u"Screen Print"_s, u"Office"_s, u"PDF"_s}));
    EXPECT_EQ(reports.Selected, 1);

    // Screen Print as the fourth name cuts both lists down to that one entry, so the selection
    // moves from 1 to 0. Any other text there, such as Demo, has no such effect.
    const std::array<QString, 4> screenOnly{u"Office"_s, u"Till"_s, u"PDF"_s, u"Screen Print"_s};
    EXPECT_EQ(POSPrinterChoices(screenOnly).Entries, QStringList{u"Screen Print"_s});
    EXPECT_EQ(ReportPrinterChoices(screenOnly).Selected, 0);
    // The screen-only test is exact.
    const std::array<QString, 4> spaced{u"Office"_s, u"Till"_s, u"PDF"_s, u"screen print"_s};
    // The lower-case spelling does not match, which leaves all three entries in the list.
    EXPECT_EQ(ReportPrinterChoices(spaced).Entries.size(), 3);
}

// Each settings object changes as little as possible from the defaults, so a row shows what one
// switch does. Only the foreign one sets two, to show that its discount counts for the pro-forma
// but not for the invoice.
TEST(ContractPrintChoicesTest, TheLayoutOfEachDocumentButton)
{
    using B = ContractDocumentButton;
    ContractLayoutSettings ghana;
    ghana.UseGhanaVAT = true;
    ContractLayoutSettings foreign;
    foreign.ForeignCurrency = u"USD"_s;
    foreign.DisplayMXDiscount = true;
    ContractLayoutSettings custom;
    custom.UseCustomHireContract = true;
    ContractLayoutSettings standard;
    ContractLayoutSettings discount;
    discount.DisplayMXDiscount = true;
    ContractLayoutSettings preprint;
    preprint.InvoicePreprint = 1;
    ContractLayoutSettings customInvoice;
    customInvoice.InvoicePreprint = 2;
    ContractLayoutSettings unknown;
    unknown.InvoicePreprint = 3;
    // The document type is -1 except for the Ghana layout, which uses one design for all three
    // buttons and tells them apart by type and pro-forma flag: 1 for the contract, 0 for both
    // invoices.
    const struct {
        const char* name;
        B button;
        ContractLayoutSettings settings;
        QString designer;
        std::int32_t docType;
        bool proForma;
    } cases[] = {
        {"ghana contract", B::Contract, ghana, u"crConsInvoiceCustomGhana"_s, 1, false},
        {"ghana pro-forma", B::ProFormaInvoice, ghana, u"crConsInvoiceCustomGhana"_s, 0, true},
        {"ghana invoice", B::Invoice, ghana, u"crConsInvoiceCustomGhana"_s, 0, false},
        {"foreign contract", B::Contract, foreign, u"crHireContractCustom"_s, -1, false},
        {"foreign pro-forma with discount", B::ProFormaInvoice, foreign, u"crConsolidatedInvDisc"_s, -1, true},
        {"foreign invoice ignores the discount", B::Invoice, foreign, u"crConsolidatedInvoiceCustom"_s, -1, false},
        {"custom hire contract", B::Contract, custom, u"crHireContractCustom"_s, -1, false},
        {"custom hire contract, standard invoice", B::Invoice, custom, u"crConsolidatedInvoice"_s, -1, false},
        {"standard contract", B::Contract, standard, u"crHireContract"_s, -1, false},
        {"standard invoice", B::Invoice, standard, u"crConsolidatedInvoice"_s, -1, false},
        {"discount contract", B::Contract, discount, u"crHireContractDiscount"_s, -1, false},
        {"discount pro-forma", B::ProFormaInvoice, discount, u"crConsolidatedInvDisc"_s, -1, true},
        {"pre-printed contract", B::Contract, preprint, u"crHireContractWendover"_s, -1, false},
        {"pre-printed invoice", B::Invoice, preprint, u"crConsInvoicePreprint"_s, -1, false},
        {"custom layout contract", B::Contract, customInvoice, u"crHireContract"_s, -1, false},
        {"custom layout pro-forma", B::ProFormaInvoice, customInvoice, u"crConsolidatedInvoiceCustom"_s, -1, true},
        {"unknown layout takes the standard invoice", B::Invoice, unknown, u"crConsolidatedInvoice"_s, -1, false},
        {"unknown layout takes the standard contract", B::Contract, unknown, u"crHireContract"_s, -1, false},
    };
    // UseCustomHireContract affects the contract button alone, so its invoice stays standard.
    // InvoicePreprint 1 changes both contract and invoice, while 2 changes the invoices and leaves
    // the contract standard. The value 3 matches no layout and gives the same designs as the
    // defaults.
    for (const auto& c : cases) {
        const ContractLayoutChoice choice = ChooseContractLayout(c.button, c.settings);
        EXPECT_EQ(choice.Designer, c.designer) << c.name;
        EXPECT_EQ(choice.DocType, c.docType) << c.name;
        if (!c.designer.isEmpty()) {
            EXPECT_EQ(choice.ProForma, c.proForma) << c.name;
        }
    }
}

// The summary has no button to choose from; the settings alone decide.
TEST(ContractPrintChoices, SummaryLayout)
{
    // Both switches are on to fix their order: the Ghana layout wins over the discount one.
    ContractLayoutSettings ghana;
    ghana.UseGhanaVAT = true;
    ghana.DisplayMXDiscount = true;
    ContractLayoutSettings discount;
    discount.DisplayMXDiscount = true;
    const ContractLayoutChoice g = ChooseSummaryLayout(ghana);
    EXPECT_EQ(g.Designer, u"crConsInvoiceCustomGhana"_s);
    EXPECT_EQ(g.DocType, 0);
    // Only the Ghana summary is marked as pro-forma; the default one is not.
    EXPECT_TRUE(g.ProForma);
    EXPECT_EQ(ChooseSummaryLayout(discount).Designer, u"crDepartGrStatementDisc"_s);
    EXPECT_EQ(ChooseSummaryLayout({}).Designer, u"crDepartGroupStatement"_s);
    EXPECT_FALSE(ChooseSummaryLayout({}).ProForma);
}

} // namespace
} // namespace qb
