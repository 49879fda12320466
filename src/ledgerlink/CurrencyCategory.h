#pragma once
// The public currency and customer category of the library. A currency takes its class when it
// is made and is always loaded from what its caller supplies (a Pastel Partner record, an
// Evolution or a Xero id); a category takes its class in SetDataPath. Members the class lacks
// raise error 438; a category without a class raises error 91.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/pastel/clsCurrency.h"
#include "ledgerlink/xero/clsCurrencyXero.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class Currency {
public:
    Currency();
    explicit Currency(const BackEndFlags& flags);

    // Each load acts on its own link only.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    void LoadFromIDEvo(std::int32_t plngID);
    void LoadFromIDXero(std::int32_t plngID);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);

    // On Evolution and Xero the package's numeric id.
    std::int32_t CurrCode() const;
    QString CurrDesc() const;
    // The Pastel Partner record's values; fixed values on the other links.
    double RateThis(std::int16_t pintIndex) const { return m_pastel ? m_pastel->RateThis(pintIndex) : -1; }
    double RateLast(std::int16_t pintIndex) const { return m_pastel ? m_pastel->RateLast(pintIndex) : -1; }
    QString VarianceAccount() const { return m_pastel ? m_pastel->VarianceAccount() : QString(); }
    double VariancePercentage() const { return m_pastel ? m_pastel->VariancePercentage() : 0; }
    QString FieldFormat() const { return m_pastel ? m_pastel->FieldFormat() : QString(); }
    QString EUcode() const { return m_pastel ? m_pastel->EUcode() : QString(); }
    QString EntryMethod() const { return m_pastel ? m_pastel->EntryMethod() : QStringLiteral("-1"); }
    // The Xero currency's values; fixed values on the other links.
    std::int32_t XeroCurrID() const { return m_xero ? m_xero->CurrID() : -1; }
    QString XeroCurrCode() const { return m_xero ? m_xero->CurrCode() : QString(); }
    std::int32_t XeroEnumValue() const { return m_xero ? m_xero->XeroEnumValue() : -1; }

private:
    void chooseClass();

    BackEndFlags m_flags;
    std::unique_ptr<clsCurrencyVer14> m_pastel;
    std::unique_ptr<lib::clsCurrencyEvoVer7> m_evolution;
    std::unique_ptr<clsCurrencyXero> m_xero;
};

// What one category class answers, under the class's own member names.
class CustomerCategoryImplementation {
public:
    virtual ~CustomerCategoryImplementation() = default;
    virtual void LoadFromByteArray(const ByteArray& bytes) = 0;
    virtual void LoadFromID(std::int32_t code) = 0;
    virtual void LoadFromXeroID(const QString& id) = 0;
    virtual void SetDataPath(const QString& path) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) = 0;
    virtual std::int32_t Code() const = 0;
    virtual void setCode(std::int32_t v) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& v) = 0;
    virtual QString XeroContactGroupID() const = 0;
    virtual void setXeroContactGroupID(const QString& v) = 0;
};

class CustomerCategory : protected LinkFacade<CustomerCategoryImplementation> {
public:
    CustomerCategory();
    explicit CustomerCategory(const BackEndFlags& flags);

    // Only the Pastel Partner classes take record bytes; elsewhere error 438.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers) { implementation().LoadFromByteArray(pbytRecordBuffers); }
    void LoadFromID(std::int32_t pintCode) { implementation().LoadFromID(pintCode); }
    // Xero only.
    void LoadFromXeroID(const QString& pstrXeroContactGroupID);
    // Reads the category of its own number again from the package.
    void Refresh();
    // Chooses the class of the link and, on Pastel Partner, of the folder's version; always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    // The Pastel Partner class of the stored folder's version; none keeps the earlier class.
    void SetCustomerCategoryClass();
    // Xero only.
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);

    std::int32_t Code() const { return implementation().Code(); }
    void setCode(std::int32_t v) { implementation().setCode(v); }
    QString Description() const { return implementation().Description(); }
    void setDescription(const QString& v) { implementation().setDescription(v); }
    // Xero only: empty elsewhere, and the let does nothing.
    QString XeroContactGroupID() const;
    void setXeroContactGroupID(const QString& v);

private:
    bool xero() const { return !m_flags.IsEvolution && m_flags.IsXero; }
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::Currency> {
    static constexpr const char* classId = "{E804B439-27A3-4B3E-8016-A9F091541B45}";
    static constexpr const char* interfaceId = "_Currency";
};
template <>
struct LedgerlinkClass<lib::CustomerCategory> {
    static constexpr const char* classId = "{39984D02-62E3-43D3-A10B-F3E3FF52E520}";
    static constexpr const char* interfaceId = "_CustomerCategory";
};
} // namespace qb::ledgerlink
