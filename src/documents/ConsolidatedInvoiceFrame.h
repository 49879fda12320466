#pragma once
// What the three contract invoice layouts share: the title, the contract's lines in
// crGroupReservations (the consolidated invoices' line rows), the contract's own costs, the logo and a one-row header of
// company, customer, invoice number, totals and discount. The layouts differ in their extra
// fields and notes, which they add through the hooks below.

#include "contracts/ContractDocumentFactory.h"
#include "contracts/documents/ConsolidatedLinesFrame.h"
#include "platform/types/DateTime.h"

namespace qb {

class clsCustomer;
class clsReservation;

class ConsolidatedInvoiceFrame : public ConsolidatedLinesFrame, public IContractDocument {
public:
    explicit ConsolidatedInvoiceFrame(const QString& layoutResource);

    void GenerateReport(clsGroupReservation& contract, bool proForma = false);

    report::CrystalReport& Report() override { return *this; }
    void setInvoicePicturePath(const QString& path) override { UseInvoicePicturePath(path); }
    void setRunRows(const ContractRunRows& rows) override { m_runRows = rows; }
    void GenerateContractDocument(clsGroupReservation& contract, bool proForma) override
    {
        GenerateReport(contract, proForma);
    }

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    static QString Title(bool proForma) { return proForma ? QStringLiteral("PRO-FORMA INVOICE") : QStringLiteral("TAX INVOICE"); }
    // What a contract discount took off the discounted inclusive total; 0 when there is no
    // discount to work back from (none, a negative one, one of 100 percent or more, a zero total).
    static Currency DiscountAmount(Currency discountPercent, Currency inclTotal);
    // The payment date of the contract invoice of that number as regional date text, or "".
    static QString InvoiceDateOf(const QString& invoiceNumber);
    // The same from the invoice's PaymentDate as read.
    static QString InvoiceDateText(const Variant& paymentDate);
    // The invoice date: the contract invoice's own, else what the company's invoice date method gives.
    static QString ContractInvoiceDate(const QString& invoiceNumber, const DateTime& start, const DateTime& end);
    // A date as the workstation writes it: its short date, and its time when it has one.
    static QString RegionalDate(const DateTime& date);

protected:
    void DefineHeaderFields() override;
    void FillHeaderRecord() override;
    void DefineBookingLineFields() override;

    virtual std::vector<docfield::Field> HeaderFields() const = 0;
    virtual std::vector<docfield::Field> BookingLineFields() const { return LineFields(); }
    // ContractInvoiceDate with the invoice's date as the run read it, when it read that number's.
    QString InvoiceDate(const QString& invoiceNumber, const DateTime& start, const DateTime& end) const;
    // The contract's dates in the header.
    virtual QString HeaderDate(const DateTime& date) const { return RegionalDate(date); }

    // The title in the page header.
    virtual void SetTitle(bool proForma);

    // Hooks of the layouts, all empty here (the line rows' hooks are the lines frame's).
    virtual void BuildExtraSets() {}
    virtual void BindExtraSets() {}
    virtual void FillHeaderExtras(db::Recordset& /*header*/, clsCustomer& /*customer*/) {}

private:
    void fillIssuingAddress(db::Recordset& header);
    // The invoice's own date, else what the company's invoice date method gives.
    static QString DateOrMethod(const QString& invoiceDate, const DateTime& start, const DateTime& end);

    ContractRunRows m_runRows;
};

} // namespace qb
