#pragma once
// The hire contract on the company's custom layout: the hire contract's sets with a second table
// of the lines sub-layout (each printed line's item code and serial number), the recovery
// progress of the long-term contract a line came from, an exchange-rate note for a company that
// quotes in two currencies, and a contract message of up to 10000 characters.

#include "contracts/documents/crHireContract.h"

namespace qb {

class crHireContractCustom : public crHireContract {
public:
    crHireContractCustom();

    void GenerateReport(clsGroupReservation& contract);
    void GenerateContractDocument(clsGroupReservation& contract, bool /*proForma*/) override { GenerateReport(contract); }

    const db::RecordsetPtr& SerialNumberRecordset() const { return m_serialNumbers; }
    static std::vector<docfield::Field> SerialNumberFields();

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    // The note under the totals when both currencies are set.
    static QString ExchangeRateNote();

protected:
    void FillLineExtras(clsReservation& line) override;
    std::int32_t ContractMessageSize() const override { return 10000; }
    QString ContractMessageWarning() const override;

private:
    void DefineSerialNumberFields();
    void BindSerialNumbers();
    QString SerialNumberOf(const QString& itemCode) const;

    db::RecordsetPtr m_serialNumbers;
};

} // namespace qb
