#pragma once
// The A4 tax invoice of one point-of-sale transaction: all its lines in crGroupReservations with
// each line's tax worked out of its inclusive amount, the company (or a branch) block, the
// customer block, the three totals, the discount the amounts include, the cashier and shift, the
// order number and the remarks. The credit note is the same document with its own caption and
// without the counter's address overrides.

#include "documents/DocumentFrame.h"
#include "platform/types/Currency.h"

#include <cstdint>

namespace qb {

class POSConsolidatedDocument : public DocumentFrame {
public:
    // What the caller sets before GenerateReport; each is kept as given.
    std::int32_t TrnId = 0;
    QString CustomerDescription;
    QString InvoiceNumber;
    Currency Discount;
    Currency DiscountPerc;
    QString ShiftNumber;
    QString UserName;   // empty: the signed-in user
    QString CustCode;
    QString OrderNum;
    QString Remarks;
    std::int32_t WONumber = 0;
    std::int32_t BranchID = 0;

    // Builds and binds every set and writes the captions; once per instance, as the totals add up.
    void GenerateReport();

    const db::RecordsetPtr& MainRecordset() const { return m_main; }
    const db::RecordsetPtr& ReservationsRecordset() const { return m_lines; }

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    static std::vector<docfield::Field> MainFields();
    static std::vector<docfield::Field> LineFields();
    // A line's amount before tax, rounded to the cent as the document prints it.
    static Currency ExclusiveAmount(Currency inclusive, Currency taxPercent);

protected:
    POSConsolidatedDocument(const QString& layoutResource, QString workOrderCaption);

    // The corporate-customer block: the customer record's, with the counter's overrides.
    virtual void FillCorporateCustomer(db::Recordset& row, const clsCustomer& customer) const;

private:
    void SetupReservationsSubreport();
    void BuildReservationsRecordset();
    void HideAdditionalCostsSubreport();
    void BuildMainRecordset();

    QString m_workOrderCaption;
    db::RecordsetPtr m_main;
    db::RecordsetPtr m_lines;
    Currency m_inclTotal;
    Currency m_exclTotal;
};

class crPOSConsolidatedInvoice : public POSConsolidatedDocument {
public:
    crPOSConsolidatedInvoice();

    // The customer's address and tax number as typed at the counter; each one left empty falls
    // back to the customer record's.
    QString CustAddress1;
    QString CustAddress2;
    QString CustAddress3;
    QString CustAddress4;
    QString CustAddress5;
    QString CustTaxCode;

protected:
    void FillCorporateCustomer(db::Recordset& row, const clsCustomer& customer) const override;
};

} // namespace qb
