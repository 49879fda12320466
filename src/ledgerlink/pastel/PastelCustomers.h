#pragma once
// The customer accounts of company versions 6 to 19, the records of "accmasd.dat" found by the
// six-character code on key 0, each with its delivery-address record of the matching layout. The
// layouts share their first 1090 bytes; they differ at the end of the record, in the byte a true
// flag writes, in the default of the exclusive flag and in what a new customer keeps: those
// differences are the version's data. Until a record is loaded or started every field holds zero
// bytes, so Number matches no real code.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"
#include "ledgerlink/pastel/clsDeliveryAddresses.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class CustSuppParamRecord;
struct PastelCustomerVersion;

class PastelCustomerRecord : public PastelRecord {
public:
    // Also the delivery-address record's folder.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    // The customer of the code and its delivery address; either not found stays as it was.
    void LoadFromID(const QString& pstrCustCode);
    // Version 6 also reads the delivery address of the code the bytes hold.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    void LoadFromByteArray(ByteArray&& pbytRecordBuffer);
    void LoadFromReply(std::shared_ptr<const std::vector<std::uint8_t>> reply, std::size_t at);
    // A blank record with the package's customer defaults and a blank delivery address; the
    // four bytes at 638 are kept.
    void NewCustomer();
    // The customer and its delivery address in one transaction: both or neither. Raises
    // RecordNotSaved when nothing was written.
    void Save();

    QString Number() const;
    void setNumber(const QString& v);
    QString Description() const;
    void setDescription(const QString& v);
    // Category and CustomerCategory are one field.
    std::int16_t Category() const;
    void setCategory(std::int16_t v);
    std::int16_t CustomerCategory() const { return Category(); }
    void setCustomerCategory(std::int16_t v) { setCategory(v); }
    // Lines and fields 1 to 5; error 9 outside.
    QString Address(std::int16_t pintIndex) const;
    void setAddress(std::int16_t pintIndex, const QString& v);
    QString UserField(std::int16_t pintIndex) const;
    void setUserField(std::int16_t pintIndex, const QString& v);
    QString Freight() const;
    void setFreight(const QString& v);
    QString Ship() const;
    void setShip(const QString& v);
    // All 16 characters, untrimmed.
    QString TaxRefNo() const;
    void setTaxRefNo(const QString& v);
    std::int16_t TaxCode() const;
    void setTaxCode(std::int16_t v);
    std::int16_t SettlementTerms() const;
    void setSettlementTerms(std::int16_t v);
    std::int16_t PaymentTerms() const;
    void setPaymentTerms(std::int16_t v);
    std::int16_t Discount() const;
    void setDiscount(std::int16_t v);
    std::int16_t CurrencyCode() const;
    void setCurrencyCode(std::int16_t v);
    std::int16_t PriceList() const;
    void setPriceList(std::int16_t v);
    std::int16_t Statements() const;
    void setStatements(std::int16_t v);
    std::int16_t StatPrintOrEmail() const;
    void setStatPrintOrEmail(std::int16_t v);
    std::int16_t DocPrintOrEmail() const;
    void setDocPrintOrEmail(std::int16_t v);
    std::int32_t CreditLimit() const;
    void setCreditLimit(std::int32_t v);
    // True for any byte but 0.
    bool Blocked() const;
    void setBlocked(bool v);
    bool OpenItem() const;
    void setOpenItem(bool v);
    bool TaxExempt() const;
    void setTaxExempt(bool v);
    bool MonthOrDay() const;
    void setMonthOrDay(bool v);
    bool Exclusive() const;
    void setExclusive(bool v);

    // The delivery-address record's fields.
    QString Contact() const { return delivery().Contact(); }
    void setContact(const QString& v) { delivery().setContact(v); }
    QString Telephone() const { return delivery().Telephone(); }
    void setTelephone(const QString& v) { delivery().setTelephone(v); }
    QString CellPhone() const { return delivery().CellPhone(); }
    void setCellPhone(const QString& v) { delivery().setCellPhone(v); }
    QString Fax() const { return delivery().Fax(); }
    void setFax(const QString& v) { delivery().setFax(v); }
    QString Email() const { return delivery().Email(); }
    void setEmail(const QString& v) { delivery().setEmail(v); }
    QString SalesAnalysisCode() const { return delivery().SalesMan(); }
    void setSalesAnalysisCode(const QString& v) { delivery().setSalesMan(v); }
    QString DeliveryAddress(std::int16_t pintIndex) const { return delivery().Address(pintIndex); }
    void setDeliveryAddress(std::int16_t pintIndex, const QString& v) { delivery().setAddress(pintIndex, v); }
    void takeDefaultAddress(const DeliveryAddressRecord& from) { delivery().takeDefaultAddress(from); }
    // Number() with nothing kept: a list load keys each member by it and reads it no more.
    QString passingNumber() const;

    // The previous year and the current year up to the period; error 9 past 13.
    Currency BalanceForPeriod(std::int16_t pintPeriod) const;
    // The balance at the moment, by the periods of the company that enclose it.
    Currency BalancePerPeriod(const DateTime& pdateDate) const;
    Currency CurrentBalance() const;

protected:
    explicit PastelCustomerRecord(const PastelCustomerVersion& version);
    std::size_t first(int member) const;
    // Made when first reached, blank, on the record's folder.
    DeliveryAddressRecord& delivery() const;

private:
    bool versionFlag(int member) const;
    void setVersionFlag(int member, bool v, std::uint8_t trueByte);
    Currency periodSum(int member, std::int16_t periods) const;

    const PastelCustomerVersion& m_version;
    mutable std::unique_ptr<DeliveryAddressRecord> m_delivery;
};

// The version-9 layout.
const RecordLayout& DefineCustomerFieldsVer09();

class clsCustomerVer06 : public PastelCustomerRecord {
public:
    clsCustomerVer06();
};

class clsCustomerVer07 : public PastelCustomerRecord {
public:
    clsCustomerVer07();
};

class clsCustomerVer08 : public PastelCustomerRecord {
public:
    clsCustomerVer08();
};

class clsCustomerVer09 : public PastelCustomerRecord {
public:
    clsCustomerVer09();
};

// Versions 10 and 11 without the four delivery contacts.
class clsCustomerVer10 : public PastelCustomerRecord {
public:
    clsCustomerVer10();
};

// The contacts for documents and statements of the delivery-address record.
class PastelCustomerContactsRecord : public PastelCustomerRecord {
public:
    QString ContactDocs() const;
    void setContactDocs(const QString& v);
    QString EmailDocs() const;
    void setEmailDocs(const QString& v);
    QString ContactStmt() const;
    void setContactStmt(const QString& v);
    QString EmailStmt() const;
    void setEmailStmt(const QString& v);

protected:
    using PastelCustomerRecord::PastelCustomerRecord;

private:
    DeliveryAddressContactsRecord& contacts() const;
};

// Versions 10 and 11 with the four delivery contacts.
class clsCustomerVer12 : public PastelCustomerContactsRecord {
public:
    clsCustomerVer12();
};

// The banking details of the 1373-byte layouts; the texts read untrimmed.
class PastelCustomerBankRecord : public PastelCustomerContactsRecord {
public:
    std::uint8_t SoleProprietor() const;
    void setSoleProprietor(std::uint8_t v);
    QString CustName() const;
    void setCustName(const QString& v);
    QString CustSurname() const;
    void setCustSurname(const QString& v);
    QString CustID() const;
    void setCustID(const QString& v);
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

protected:
    using PastelCustomerContactsRecord::PastelCustomerContactsRecord;
};

// Versions 10 and 11 with the four contacts and the 12.16 layout.
class clsCustomerVer1216 : public PastelCustomerBankRecord {
public:
    clsCustomerVer1216();
};

// Versions 14 to 19; OpenItem is stored as 1 or 0.
class clsCustomerVer14 : public PastelCustomerBankRecord {
public:
    clsCustomerVer14();
};

} // namespace qb::ledgerlink::lib
