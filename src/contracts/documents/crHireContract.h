#pragma once
// The hire contract of one contract: company (or branch) and logo, customer, site and delivery
// address, dates and numbers, the contract's invoice totals and contract message, its lines and
// its own additional costs. The discount and custom layouts take its sets and change a little.

#include "contracts/ContractDocumentFactory.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "platform/types/DateTime.h"

#include <vector>

namespace qb {

class clsReservation;

class crHireContract : public ContractDocumentFrame, public IContractDocument {
public:
    crHireContract();

    // Builds every set from the contract, which is kept by reference and left unchanged.
    void GenerateReport(clsGroupReservation& contract);

    report::CrystalReport& Report() override { return *this; }
    void setInvoicePicturePath(const QString& path) override { UseInvoicePicturePath(path); }
    void GenerateContractDocument(clsGroupReservation& contract, bool /*proForma*/) override { GenerateReport(contract); }

    static std::vector<docfield::Field> HeaderFields(std::int32_t contractMessageSize = 2500);
    static std::vector<docfield::Field> BookingLineFields();

    // The notes of the item with exactly that code; empty for an empty code or no such item.
    static QString GetItemNotes(const QString& itemCode);
    // The arrival time of the contract's first line by arrival date and time, deposit container
    // left out; the zero date-time when there is none.
    static DateTime GetFirstArrivalTime(std::int32_t contractNumber);
    // The text of a billing interval; empty for one the documents do not name.
    static QString BillingText(std::int16_t interval);
    // The identity number of the customer's default person, or "None recorded".
    static QString DefaultPersonIdNumber(const QString& customerCode);
    // The same of a customer found without a default person.
    static QString NoDefaultPersonIdNumber() { return QStringLiteral("None recorded"); }

protected:
    explicit crHireContract(const QString& layoutResource);

    void DefineHeaderFields() override;
    void FillHeaderRecord() override;
    void DefineBookingLineFields() override;
    void FillBookingLines() override;

    // What a layout adds to a line's row after its notes, before its quantity.
    virtual void FillLineExtras(clsReservation& line);
    // The longest contract message this layout prints, and the warning when it is cut.
    virtual std::int32_t ContractMessageSize() const { return 2500; }
    virtual QString ContractMessageWarning() const;
    // Whether a corporate customer's default person prints its identity number.
    virtual bool PersonIdOfCorporate() const { return true; }

    // The line's amount by its item type: monthly fixed, plant hours, bulk quantity or the price.
    static Currency LineAmount(clsReservation& line);
};

} // namespace qb
