#pragma once
// Single package objects read or written by code or id: projects (our cost codes), currencies,
// customer codes and conversions between units of measure.

#include "core/AccountingLink/EvoLookups.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

// The look-up's object; a failing call counts as not found.
template <class Lookup>
auto lookUp(Lookup lookup) -> decltype(lookup())
{
    try {
        return lookup();
    } catch (const std::exception&) {
        return nullptr;
    }
}

class CostCodeEvo : public ledgerlink::CostCodeEvo {
public:
    CostCodeEvo() { reset(); }

    void LoadFromByteArray(const ByteArray&) override {}
    // An unknown code, or a failing look-up, resets the record, so that Save creates the project.
    void LoadFromCode(const QString& pstrCode) override;
    // Creates or updates the project; errors reach the caller.
    void Save() override;

    QString Code() const override { return m_code.trimmed(); }
    void setCode(const QString& code) override { m_code = code; }
    QString Description() const override { return m_description.trimmed(); }
    void setDescription(const QString& description) override { m_description = description; }
    bool Blocked() const override { return m_blocked; }
    void setBlocked(bool blocked) override { m_blocked = blocked; }

private:
    void reset();

    QString m_code;
    QString m_description;
    bool m_blocked = false;
    evo::ProjectPtr m_project;
};

class clsCurrencyEvoVer7 : public ledgerlink::clsCurrencyEvoVer7 {
public:
    void LoadFromID(std::int32_t plngID) override;

    std::int32_t CurrID() const override { return m_id; }
    QString CurrCode() const override { return m_code; }
    QString CurrDesc() const override { return m_description.trimmed(); }
    QString Symbol() const override { return m_symbol; }

private:
    evo::ComHelperExtended m_extended;
    std::int32_t m_id = -1;
    QString m_code;
    QString m_description;
    QString m_symbol;
};

class EvoGeneralHelper : public ledgerlink::EvoGeneralHelper {
public:
    EvoGeneralHelper() : m_flags(ReadBackEndFlags(true, false)) {}
    // False off the package's link; a failing look-up counts as not found.
    bool EvoCustomerExists(const QString& pstrCustCode) const override;

private:
    BackEndFlags m_flags;
};

class EvoUOMHelper : public ledgerlink::EvoUOMHelper {
public:
    bool UOMConversionExists(const QString& pstrFromUnitCode, const QString& pstrToUnitCode) override;
    // -1 when there is no conversion; rounded to 4 places (halves to even) when asked. Errors of
    // the conversion reach the caller.
    double GetUOMQuantity(const QString& pstrFromUnitCode, const QString& pstrToUnitCode, double pdblQty,
                          bool pblnRounded) override;

private:
    evo::UnitPtr m_from;
    evo::UnitPtr m_to;
};

} // namespace qb::ledgerlink::lib
