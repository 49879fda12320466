#pragma once
// Where the hire contract window prints and which layout each of its document buttons makes:
// the entries of its two printer lists, and the designer chosen from the company's settings for
// "Contract", "Pro-Forma Invoice" and "Invoice". Nothing here prints.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qb {

struct PrinterChoices {
    QStringList Entries;   // added after any already in the list
    int Selected = 0;      // the list index to select
};
// From the workstation's four printers (general, POS, PDF, screen): the POS list offers the POS
// printer, the report list the general printer.
PrinterChoices POSPrinterChoices(const std::array<QString, 4>& workstationPrinters);
PrinterChoices ReportPrinterChoices(const std::array<QString, 4>& workstationPrinters);

enum class ContractDocumentButton { Contract, ProFormaInvoice, Invoice };

struct ContractLayoutSettings {
    bool UseGhanaVAT = false;
    QString OwnCurrency;
    QString ForeignCurrency;
    bool UseCustomHireContract = false;
    bool DisplayMXDiscount = false;
    std::int16_t InvoicePreprint = 0;   // a value other than 0 to 2 reads as 0
};

struct ContractLayoutChoice {
    QString Designer;       // empty: nothing is printed
    std::int32_t DocType = -1;   // set on the designer when not -1
    bool ProForma = false;
};
ContractLayoutChoice ChooseContractLayout(ContractDocumentButton button, const ContractLayoutSettings& settings);

} // namespace qb
