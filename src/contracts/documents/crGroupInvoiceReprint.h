#pragma once
// A saved contract invoice or credit note printed again: the stored document's lines on the
// contract's booking lines that they charge, its other lines as additional costs, and its own
// totals; a credit note in the credit-note wording.

#include "contracts/documents/ContractDocumentFrame.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <memory>
#include <vector>

namespace qb {

class clsTransaction;
class clsTransactionLine;

class crGroupInvoiceReprint : public ContractDocumentFrame {
public:
    crGroupInvoiceReprint();

    // The contract (kept by reference, left unchanged), the money document's id, its date, and
    // the number to print when useGivenNumber is set.
    void GenerateReport(clsGroupReservation& contract, std::int32_t transactionId, const DateTime& documentDate,
                        const QString& documentNumber, bool useGivenNumber);

    static std::vector<docfield::Field> HeaderFields();
    static std::vector<docfield::Field> BookingLineFields();
    static std::vector<docfield::Field> AdditionalCostFields();

    QStringList ObjectNames() const override;

    bool IsCreditNote() const { return m_creditNote; }
    Currency TaxTotal() const { return m_tax; }
    Currency ExclTotal() const { return m_excl; }
    Currency InclTotal() const { return m_incl; }

    // True when the contract has a booking line for the charge: the item's link code for a bulk
    // item, the code itself otherwise.
    static bool IsContractHireItem(const QString& code, std::int32_t contractNumber);

protected:
    void DefineHeaderFields() override;
    void FillHeaderRecord() override;
    void DefineBookingLineFields() override;
    void FillBookingLines() override;
    void FillAdditionalCosts() override;

private:
    void ReadDocument();
    void BindDocumentCosts();
    // The item codes of the booking lines met so far, in order.
    void ClearListedItemCodes();
    void AddListedItemCode(const QString& itemCode);
    // Whether the code was listed before the one last added.
    bool IsItemCodeListedBefore(const QString& itemCode) const;

    std::int32_t m_transactionId = 0;
    DateTime m_documentDate;
    QString m_givenNumber;
    bool m_useGivenNumber = false;
    std::shared_ptr<clsTransaction> m_document;
    std::vector<const clsTransactionLine*> m_costLines;   // lines of m_document
    bool m_creditNote = false;
    QStringList m_listedCodes;
    QString m_ownNumber;
    Currency m_tax;
    Currency m_excl;
    Currency m_incl;
};

} // namespace qb
