#pragma once
// The consolidated invoice on the company's custom layout, also the one for a company that
// names its currencies: each serial-type line's serial number in the lines sub-layout's second
// table, the recovery progress of the long-term contract, the delivery number, the customer's
// payment terms and, with both currencies set, a note converting the total at the stored rate.

#include "documents/ConsolidatedInvoiceFrame.h"

namespace qb {

class crConsolidatedInvoiceCustom : public ConsolidatedInvoiceFrame {
public:
    crConsolidatedInvoiceCustom();

    static std::vector<docfield::Field> InvoiceHeaderFields();
    static std::vector<docfield::Field> SerialNumberFields();

    const db::RecordsetPtr& SerialNumberRecordset() const { return m_serialNumbers; }

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    // The note beside the totals when both currencies are set.
    static QString ExchangeRateNote(Currency inclTotal);

    static constexpr int ExchangeNoteSection = 7;

protected:
    std::vector<docfield::Field> HeaderFields() const override { return InvoiceHeaderFields(); }
    QString HeaderDate(const DateTime& date) const override;
    void BuildExtraSets() override;
    void BindExtraSets() override;
    void BeforeLineRow(clsReservation& line, const QString& key) override;
    void BeforeBulkLine(clsReservation& line) override;
    void FillHeaderExtras(db::Recordset& header, clsCustomer& customer) override;

private:
    void recoveryNote(clsReservation& line, bool withText);
    void exchangeRateNote();
    QString serialNumberOf(const QString& key) const;

    db::RecordsetPtr m_serialNumbers;
};

} // namespace qb
