#pragma once
// The package's customer groups, the defaults it gives new customers and suppliers, and its
// agents shown as accounting users.

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsCustCategoryEvoVer6 {
public:
    // An unknown group keeps the values; an error of the look-up reaches the caller.
    void LoadFromID(std::int32_t plngID);
    std::int16_t SetDataPath(const QString&) { return 0; }

    std::int32_t Code() const { return m_code; }
    void setCode(std::int32_t code) { m_code = code; }
    QString Description() const { return m_description.trimmed(); }
    void setDescription(const QString& description) { m_description = description; }

private:
    std::int32_t m_code = 0;
    QString m_description;
};

// Kind 1 is customers, 2 suppliers; other indexes fail with error 9.
class clsCustSuppParamEvoVer6 {
public:
    // Reads the default payment terms and price list; a failing query leaves its values. A term
    // or price-list id beyond 16 bits fails with error 6.
    void Load();
    void SetDataPath(const QString& pstrPath) { m_dataPath = pstrPath; }

    std::int16_t DefaultPayTerms(std::int32_t kind) const { return m_payTerms[slot(kind)]; }
    std::uint8_t MonthOrDay(std::int32_t kind) const { return m_monthOrDay[slot(kind)]; }
    std::int16_t DefaultPriceRegime() const { return m_priceRegime; }
    std::int16_t DefaultInterestAfter() const { return 0; }
    std::int32_t DefaultCreditLimit() const { return 0; }
    std::int16_t DefaultDiscount() const { return 0; }
    std::int16_t DefaultTerms(std::int32_t kind) const { return (void)slot(kind), std::int16_t(0); }
    std::int16_t DefaultDocPrintOrEmail(std::int32_t kind) const { return (void)slot(kind), std::int16_t(0); }
    std::int16_t DefaultStatementPrintOrEmail(std::int32_t kind) const { return (void)slot(kind), std::int16_t(0); }
    std::int16_t DefaultAgedMessages(std::int32_t kind) const { return (void)slot(kind), std::int16_t(0); }
    std::uint8_t DefaultOpenItem(std::int32_t kind) const { return m_openItem[slot(kind)]; }
    std::uint8_t DefaultIncExc(std::int32_t kind) const { return (void)slot(kind), std::uint8_t(0); }
    // The stored category is never set, so this reads "0".
    QString DefaultCategory() const;
    QString DefaultSupplierCategory() const { return QString(); }
    QString Freight(std::int32_t kind) const { return (void)slot(kind), QString(); }
    QString Ship(std::int32_t kind) const { return (void)slot(kind), QString(); }
    std::int16_t TermDays(std::int32_t index) const;
    std::int32_t TermPercent(std::int32_t index) const;
    bool UseGRN() const { return false; }

private:
    static std::size_t slot(std::int32_t kind);

    clsPastelEvoDML m_dml;
    QString m_dataPath;
    QString m_category;
    std::array<std::int16_t, 2> m_payTerms{};
    std::array<std::uint8_t, 2> m_monthOrDay{};
    std::array<std::uint8_t, 2> m_openItem{};
    std::int16_t m_priceRegime = 0;
};

class clsAccountUserEvoVer6 {
public:
    // An id without an agent keeps the values; an error of the agent look-up reaches the caller.
    void LoadFromID(std::uint8_t pbytID);
    // Agents are kept in the package: nothing is written.
    void Save() {}
    std::int16_t SetDataPath(const QString&) { return 0; }
    void UpdateLastDate();

    // Error 6 for an agent id above 255.
    std::uint8_t ID() const;
    const QString& NextNumber(std::int32_t index) const { return m_nextNumber[slot(index)]; }
    void setNextNumber(std::int32_t index, const QString& number) { m_nextNumber[slot(index)] = number; }
    const DateTime& LastDate() const { return m_lastDate; }
    const QString& Password() const { return m_password; }
    const QString& UserDesc() const { return m_userDesc; }

private:
    static std::size_t slot(std::int32_t index);

    std::int32_t m_id = 0;
    DateTime m_lastDate = today();
    std::array<QString, 11> m_nextNumber{};
    QString m_password;
    QString m_userDesc;

    static DateTime today();
};

} // namespace qb::ledgerlink::lib
