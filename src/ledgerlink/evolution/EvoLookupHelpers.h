#pragma once
// Single package objects read or written by code or id: projects (our cost codes), currencies,
// customer codes and conversions between units of measure.

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class CostCodeEvo {
public:
    CostCodeEvo() { reset(); }

    void LoadFromByteArray(const QByteArray&) {}
    // An unknown code, or a failing look-up, resets the record, so that Save creates the project.
    void LoadFromCode(const QString& pstrCode);
    // Creates or updates the project; errors reach the caller.
    void Save();

    QString Code() const { return m_code.trimmed(); }
    void setCode(const QString& code) { m_code = code; }
    QString Description() const { return m_description.trimmed(); }
    void setDescription(const QString& description) { m_description = description; }
    bool Blocked() const { return m_blocked; }
    void setBlocked(bool blocked) { m_blocked = blocked; }

private:
    void reset();

    QString m_code;
    QString m_description;
    bool m_blocked = false;
    evo::ProjectPtr m_project;
};

class clsCurrencyEvoVer7 {
public:
    void LoadFromID(std::int32_t plngID);

    std::int32_t CurrID() const { return m_id; }
    const QString& CurrCode() const { return m_code; }
    QString CurrDesc() const { return m_description.trimmed(); }
    const QString& Symbol() const { return m_symbol; }

private:
    evo::ComHelperExtended m_extended;
    std::int32_t m_id = -1;
    QString m_code;
    QString m_description;
    QString m_symbol;
};

class EvoGeneralHelper {
public:
    EvoGeneralHelper() : m_flags(ReadBackEndFlags(true, false)) {}
    // False off the package's link; a failing look-up counts as not found.
    bool EvoCustomerExists(const QString& pstrCustCode) const;

private:
    BackEndFlags m_flags;
};

class EvoUOMHelper {
public:
    bool UOMConversionExists(const QString& pstrFromUnitCode, const QString& pstrToUnitCode);
    // -1 when there is no conversion; rounded to 4 places (halves to even) when asked. Errors of
    // the conversion reach the caller.
    double GetUOMQuantity(const QString& pstrFromUnitCode, const QString& pstrToUnitCode, double pdblQty,
                          bool pblnRounded);

private:
    evo::UnitPtr m_from;
    evo::UnitPtr m_to;
};

} // namespace qb::ledgerlink::lib
