#pragma once
// The consolidated invoice of one contract on pre-printed stationery, as tax or pro-forma
// invoice: no logo; a bulk line printed as one row per movement that carries hire days; each
// printed line followed by its off-hire (rain) days and their total when the company shows them;
// the contract's own invoice totals and the company's invoice note.

#include "contracts/ContractDocumentFactory.h"
#include "contracts/documents/ContractDocumentFrame.h"

namespace qb {

class clsReservation;

class crConsInvoicePreprint : public ContractDocumentFrame, public IContractDocument {
public:
    crConsInvoicePreprint();

    void GenerateReport(clsGroupReservation& contract, bool proForma = false);

    report::CrystalReport& Report() override { return *this; }
    void GenerateContractDocument(clsGroupReservation& contract, bool proForma) override
    {
        GenerateReport(contract, proForma);
    }

    static std::vector<docfield::Field> HeaderFields();
    static std::vector<docfield::Field> BookingLineFields();

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    bool RainDaysShown() const { return m_rainDays; }

protected:
    void DefineHeaderFields() override;
    void FillHeaderRecord() override;
    void DefineBookingLineFields() override;
    void FillBookingLines() override;

private:
    void FillBookingLines(report::CrystalReport& lines);
    void addHireLine(clsReservation& line, const QString& key);
    void addMovement(clsReservation& line, db::Recordset& movement, const QString& key);
    void addLineStart(clsReservation& line, const QString& key);
    void addRainDays(std::int32_t bookingNumber, const QString& key);

    bool m_rainDays = false;
};

} // namespace qb
