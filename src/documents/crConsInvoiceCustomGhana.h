#pragma once
// The contract invoice of a company under the Ghana tax system: the consolidated invoice with its
// line and cost amounts without tax, the service charge left out of the costs, and a levy summary
// of sales and services on the invoices. The same layout prints the hire contract (DocType 1)
// with the contract message and without the summary.

#include "documents/ConsolidatedInvoiceFrame.h"

namespace qb {

class crConsInvoiceCustomGhana : public ConsolidatedInvoiceFrame {
public:
    crConsInvoiceCustomGhana();

    // 0 the tax or pro-forma invoice, 1 the hire contract.
    void setDocType(std::int32_t docType) override { DocType = static_cast<std::int16_t>(docType); }

    static std::vector<docfield::Field> InvoiceHeaderFields();
    // What the contract discount took off, worked back from the grand total; 0 without a
    // discount below 100.
    static Currency LevyDiscountAmount(Currency discountPercent, Currency grandTotal);

    QStringList ObjectNames() const override;

    static constexpr int MessageSection = 5;
    static constexpr int ContractSection = 6;
    static constexpr int LevySection = 7;
    static constexpr std::int32_t ContractMessageSize = 10000;

protected:
    void SetTitle(bool proForma) override;
    std::vector<docfield::Field> HeaderFields() const override { return InvoiceHeaderFields(); }
    QString HeaderDate(const DateTime& date) const override;
    void BindExtraSets() override { FillLevySummary(); }
    void FillHeaderExtras(db::Recordset& header, clsCustomer& customer) override;
    void DefineAdditionalCostFields() override;
    bool ListsCost(clsAddCost& cost) const override;
    void CostRowExtras(clsAddCost& cost) override;
    void BeforeLineRow(clsReservation& line, const QString& key) override;
    void MovementRowExtras(clsReservation& line) override;

private:
    void FillLevySummary();

    std::int16_t DocType = 0;
};

} // namespace qb
