#pragma once
// The consolidated invoice of one contract on pre-printed stationery, as tax or pro-forma
// invoice: no logo; a bulk line printed as one row per movement that carries hire days; each
// printed line followed by its off-hire (rain) days and their total when the company shows them;
// the contract's own invoice totals and the company's invoice note.

#include "contracts/ContractDocumentFactory.h"
#include "contracts/documents/ConsolidatedLinesFrame.h"

namespace qb {

class crConsInvoicePreprint : public ConsolidatedLinesFrame, public IContractDocument {
public:
    crConsInvoicePreprint();

    void GenerateReport(clsGroupReservation& contract, bool proForma = false);

    report::CrystalReport& Report() override { return *this; }
    void setInvoicePicturePath(const QString& path) override { UseInvoicePicturePath(path); }
    void GenerateContractDocument(clsGroupReservation& contract, bool proForma) override
    {
        GenerateReport(contract, proForma);
    }

    static std::vector<docfield::Field> HeaderFields();
    static std::vector<docfield::Field> BookingLineFields();

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

protected:
    void DefineHeaderFields() override;
    void FillHeaderRecord() override;
    void DefineBookingLineFields() override;
};

} // namespace qb
