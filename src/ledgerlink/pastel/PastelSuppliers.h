#pragma once
// The supplier accounts of company versions 6 and later, the records of "accmasc.dat" found by
// the six-character code on key 0. Unlike a customer, a supplier holds its telephone, contact,
// e-mail and delivery lines itself. The layouts differ in a category number in front (version 10
// and later), the type of some flags and amounts, the date at the end and the banking details of
// the 12.16 layout: those differences are the version's data. Until a record is loaded, started or
// given a folder every field holds zero bytes.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

struct PastelSupplierVersion;

class PastelSupplierRecord : public PastelRecord {
public:
    // Keeps the folder and lays the package's supplier defaults over the current fields; 0.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    // The supplier of the code; none found leaves every field as it was.
    void LoadFromID(const QString& pstrSupplierCode);
    // A blank record with the package's supplier defaults; the four-byte number at 634 is kept.
    void NewSupplier();

    QString Number() const;
    void setNumber(const QString& v);
    QString Description() const;
    void setDescription(const QString& v);
    // Lines 1 to 5; error 9 outside.
    QString Address(std::int16_t pintIndex) const;
    void setAddress(std::int16_t pintIndex, const QString& v);
    QString Telephone() const;
    void setTelephone(const QString& v);
    QString Fax() const;
    void setFax(const QString& v);
    QString Contact() const;
    void setContact(const QString& v);
    bool TaxExempt() const;
    void setTaxExempt(bool v);
    std::int16_t SettlementTerms() const;
    void setSettlementTerms(std::int16_t v);
    QString DeliveryAddress(std::int16_t pintIndex) const;
    void setDeliveryAddress(std::int16_t pintIndex, const QString& v);
    bool Blocked() const;
    void setBlocked(bool v);
    bool Exclusive() const;
    void setExclusive(bool v);
    std::int16_t Statements() const;
    void setStatements(std::int16_t v);
    bool OpenItem() const;
    void setOpenItem(bool v);
    std::int16_t CurrencyCode() const;
    void setCurrencyCode(std::int16_t v);
    std::int16_t PaymentTerms() const;
    void setPaymentTerms(std::int16_t v);
    std::int32_t CreditLimit() const;
    void setCreditLimit(std::int32_t v);
    QString UserField(std::int16_t pintIndex) const;
    void setUserField(std::int16_t pintIndex, const QString& v);
    bool MonthOrDay() const;
    void setMonthOrDay(bool v);
    std::int16_t StatPrintOrEmail() const;
    void setStatPrintOrEmail(std::int16_t v);
    std::int16_t DocPrintOrEmail() const;
    void setDocPrintOrEmail(std::int16_t v);
    QString CellPhone() const;
    void setCellPhone(const QString& v);
    QString Email() const;
    void setEmail(const QString& v);
    QString Freight() const;
    void setFreight(const QString& v);
    QString Ship() const;
    void setShip(const QString& v);
    std::int16_t TaxCode() const;
    void setTaxCode(std::int16_t v);
    Currency CurrentBalance() const;
    // Last year's periods up to the one of the date, then this year's; all 26 in neither year.
    Currency BalancePerPeriod(const DateTime& pdateDate) const;

protected:
    explicit PastelSupplierRecord(const PastelSupplierVersion& version);
    std::size_t first(int member) const;

private:
    bool has(int member) const;
    // A flag stored as a byte, a boolean or (versions 8 and 9) a one-character text.
    bool versionFlag(int member) const;
    void setVersionFlag(int member, bool v);
    void setDefaultFlag(int member, std::uint8_t stored);
    void applyDefaults();
    Currency periodSum(int member, std::int16_t periods) const;

    const PastelSupplierVersion& m_version;
};

class clsSupplierVer06 : public PastelSupplierRecord {
public:
    clsSupplierVer06();
};

class clsSupplierVer07 : public PastelSupplierRecord {
public:
    clsSupplierVer07();
};

class clsSupplierVer08 : public PastelSupplierRecord {
public:
    clsSupplierVer08();
};

class clsSupplierVer09 : public PastelSupplierRecord {
public:
    clsSupplierVer09();
};

// Every later version whose company is not of the 12.16 layout.
class clsSupplierVer10 : public PastelSupplierRecord {
public:
    clsSupplierVer10();
};

// The banking details of the 1614-byte layout; their texts read untrimmed.
class clsSupplierVer1216 : public PastelSupplierRecord {
public:
    clsSupplierVer1216();

    std::uint8_t SoleProprietor() const;
    void setSoleProprietor(std::uint8_t v);
    QString SupName() const;
    void setSupName(const QString& v);
    QString SupSurname() const;
    void setSupSurname(const QString& v);
    QString SupID() const;
    void setSupID(const QString& v);
    QString BankName() const;
    void setBankName(const QString& v);
    std::int16_t BankType() const;
    void setBankType(std::int16_t v);
    QString BankBranch() const;
    void setBankBranch(const QString& v);
    QString BankAccNumber() const;
    void setBankAccNumber(const QString& v);
    QString GUID() const;
    void setGUID(const QString& v);
    std::int16_t BankAccRelation() const;
    void setBankAccRelation(std::int16_t v);
    QString ThirdPartyID() const;
    void setThirdPartyID(const QString& v);
    QString Passport() const;
    void setPassport(const QString& v);
};

} // namespace qb::ledgerlink::lib
