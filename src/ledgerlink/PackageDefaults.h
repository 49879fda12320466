#pragma once
// The package's defaults for new customers and suppliers and for new items, and one cost code to
// read, create or update: public classes whose SetDataPath chooses the class of the link and, on
// Pastel Partner, of the company's version. Members the class lacks raise error 438; without a
// class the defaults raise error 91.

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingLink/PackageLists.h"
#include "ledgerlink/BackEndChoice.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

#define QB_CUST_SUPP_INDEXED(X)                                                                                        \
    X(std::uint8_t, MonthOrDay)                                                                                        \
    X(std::int16_t, DefaultPayTerms)                                                                                   \
    X(std::int16_t, DefaultTerms)                                                                                      \
    X(std::int16_t, DefaultDocPrintOrEmail)                                                                            \
    X(std::int16_t, DefaultStatementPrintOrEmail)                                                                      \
    X(std::int16_t, DefaultAgedMessages)                                                                               \
    X(std::uint8_t, DefaultOpenItem)                                                                                   \
    X(std::uint8_t, DefaultIncExc)                                                                                     \
    X(QString, Freight)                                                                                                \
    X(QString, Ship)                                                                                                   \
    X(std::int16_t, TermDays)                                                                                          \
    X(std::int32_t, TermPercent)
#define QB_CUST_SUPP_PLAIN(X)                                                                                          \
    X(std::int16_t, DefaultPriceRegime)                                                                                \
    X(std::int16_t, DefaultInterestAfter)                                                                              \
    X(std::int32_t, DefaultCreditLimit)                                                                                \
    X(std::int16_t, DefaultDiscount)

class CustSuppParamImplementation {
public:
    virtual ~CustSuppParamImplementation() = default;
    virtual void Load() = 0;
    virtual void SetDataPath(const QString& path) = 0;
    virtual QString DefaultCategory() const = 0;
#define QB_INDEXED(Type, N) virtual Type N(std::int16_t pintIndex) const = 0;
#define QB_PLAIN(Type, N) virtual Type N() const = 0;
    QB_CUST_SUPP_INDEXED(QB_INDEXED)
    QB_CUST_SUPP_PLAIN(QB_PLAIN)
#undef QB_INDEXED
#undef QB_PLAIN
};

// Index 1 the customers' default, 2 the suppliers'; the term table runs from 1 to 32.
class CustSuppParam : public ledgerlink::_CustSuppParam, protected LinkFacade<CustSuppParamImplementation> {
public:
    CustSuppParam();

    void Load() override { implementation().Load(); }
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    void SetCustSuppParamClass();
    void SetCustSuppParamClassEvolution();
    // A numeric category as a whole number in text ("07" gives "7"), otherwise "0".
    QString DefaultCategory() const override;
#define QB_INDEXED(Type, N)                                                                                            \
    Type N(std::int16_t pintIndex) const { return implementation().N(pintIndex); }
#define QB_PLAIN(Type, N)                                                                                              \
    Type N() const { return implementation().N(); }
    QB_CUST_SUPP_INDEXED(QB_INDEXED)
    QB_CUST_SUPP_PLAIN(QB_PLAIN)
#undef QB_INDEXED
#undef QB_PLAIN
};

class InventoryParametersImplementation {
public:
    virtual ~InventoryParametersImplementation() = default;
    virtual void Load() = 0;
    virtual void SetDataPath(const QString& path) = 0;
    virtual bool Integrated() const = 0;
    virtual std::int16_t DefaultDiscountTyp() const = 0;
    virtual bool DefaultFixed() const = 0;
    virtual bool DefaultPhysical() const = 0;
    virtual bool DefaultShowQty() const = 0;
    virtual QString DefaultUnit() const = 0;
    virtual QString DftGroup() const = 0;
    virtual bool NumberPerUser() const = 0;
    virtual QString RegimeDescription(std::int16_t pintIndex) const = 0;
};

// A Xero link reads the Pastel Partner files of the folder it is given.
class InventoryParameters : protected LinkFacade<InventoryParametersImplementation> {
public:
    InventoryParameters();

    void Load() { implementation().Load(); }
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void SetInventoryParametersClass();
    // False on Evolution; only the layouts of version 10 and later have it (elsewhere error 438).
    bool Integrated() const { return m_flags.IsEvolution ? false : implementation().Integrated(); }
    std::int16_t DefaultDiscountTyp() const { return implementation().DefaultDiscountTyp(); }
    bool DefaultFixed() const { return implementation().DefaultFixed(); }
    bool DefaultPhysical() const { return implementation().DefaultPhysical(); }
    bool DefaultShowQty() const { return implementation().DefaultShowQty(); }
    QString DefaultUnit() const { return implementation().DefaultUnit(); }
    QString DftGroup() const { return implementation().DftGroup(); }
    bool NumberPerUser() const { return implementation().NumberPerUser(); }
    QString RegimeDescription(std::int16_t pintIndex) const { return implementation().RegimeDescription(pintIndex); }
};

class CostCodeImplementation {
public:
    virtual ~CostCodeImplementation() = default;
    virtual void LoadFromByteArray(const ByteArray& bytes) = 0;
    virtual void LoadFromCode(const QString& code) = 0;
    virtual void Save() = 0;
    virtual bool Blocked() const = 0;
    virtual void setBlocked(bool v) = 0;
    virtual QString Code() const = 0;
    virtual void setCode(const QString& v) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& v) = 0;
};

// On Xero there is no cost code: the methods do nothing, the texts read empty and Blocked false.
class CostCode : public ledgerlink::_CostCode, protected LinkFacade<CostCodeImplementation> {
public:
    CostCode();

    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    void LoadFromCode(const QString& pstrCode);
    void Save() override;
    void SetDataPath(const QString& pstrPath) override;

    bool Blocked() const { return hasImplementation() && implementation().Blocked(); }
    void setBlocked(bool v) override;
    // Trimmed at both ends.
    QString Code() const { return hasImplementation() ? implementation().Code().trimmed() : QString(); }
    void setCode(const QString& v) override;
    QString Description() const { return hasImplementation() ? implementation().Description().trimmed() : QString(); }
    void setDescription(const QString& v) override;

private:
    bool xero() const { return !m_flags.IsEvolution && m_flags.IsXero; }
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
#define QB_LIBRARY_CLASS(Class, Interface, Id)                                                                         \
    template <>                                                                                                        \
    struct LedgerlinkClass<lib::Class> {                                                                               \
        static constexpr const char* classId = Id;                                                                     \
        static constexpr const char* interfaceId = #Interface;                                                         \
    };
QB_LIBRARY_CLASS(InventoryParameters, _InventoryParameters, "{CB3CBFCA-D863-45D1-8F4B-BBF605760B5E}")
#undef QB_LIBRARY_CLASS
} // namespace qb::ledgerlink
