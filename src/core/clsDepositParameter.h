#pragma once
// The deposit posting parameters of the linked package: accounts, entry types, forfeiture charge
// and default forfeiture percentage. Load chooses the package's record (DepositParameter,
// DepositParameterEvo or DepositParameterXero) and the properties are passed on to it; what the
// package lacks reads a fixed value and takes no write. Failures reach the caller.

#include "core/AccountingWorkstation.h"
#include "core/PastelParameterRecord.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

enum class DepositParameterRule { All, PastelOnly, XeroOnly };

// The facade's properties in interface order: name, type, rule, fixed value.
#define QB_DEPOSIT_PARAMETERS(X)                                                                   \
    X(ControlAcc, QString, All, QString())                                                         \
    X(ForfeitAcc, QString, All, QString())                                                         \
    X(InterestAcc, QString, All, QString())                                                        \
    X(ForfeitItem, QString, All, QString())                                                        \
    X(DepositDefaultPerc, std::int16_t, All, std::int16_t(0))                                      \
    X(DueAcc, QString, All, QString())                                                             \
    X(ETRaised, std::int16_t, PastelOnly, std::int16_t(-1))                                        \
    X(ETApplied, std::int16_t, PastelOnly, std::int16_t(-1))                                       \
    X(ETRefund, std::int16_t, PastelOnly, std::int16_t(-1))                                        \
    X(ETInterest, std::int16_t, PastelOnly, std::int16_t(-1))                                      \
    X(XeroBankAccount, QString, XeroOnly, QString())

enum class DepositParameterField {
#define QB_DEPOSIT_PARAMETER_ENUM(name, type, rule, fixed) name,
    QB_DEPOSIT_PARAMETERS(QB_DEPOSIT_PARAMETER_ENUM)
#undef QB_DEPOSIT_PARAMETER_ENUM
        Count
};

// One package's deposit record over one ParameterRow; failures are raised.
class DepositParameterRecord {
public:
    virtual ~DepositParameterRecord() = default;
    bool Has(DepositParameterField field) const { return m_row.indexOf(static_cast<int>(field)) >= 0; }
    Variant Value(DepositParameterField field) const;
    void SetValue(DepositParameterField field, const Variant& value);
    // Reads the first row; without a row the values stay as they are.
    virtual void Load() = 0;
    void Refresh() { Load(); }
    // Writes the row, adding it when the table has none; Pastel Partner's record writes nothing.
    virtual void Save() = 0;

protected:
    DepositParameterRecord(const ParameterColumn* columns, std::size_t count)
        : m_row(columns, count, RowFailures::Raise)
    {
    }
    ParameterRow m_row;
};

class clsDepositParameter {
public:
    // Until the first Load the object stands for an empty Pastel Partner record.
    clsDepositParameter();
    ~clsDepositParameter();
    clsDepositParameter(const clsDepositParameter&) = delete;
    clsDepositParameter& operator=(const clsDepositParameter&) = delete;

    // Any assignment makes Load take the package of TPInterfaceToForce from then on.
    void setForceTPInterface(bool value);
    // 0 Pastel Partner, 1 Evolution, 2 Xero; any other code keeps the package last loaded.
    void setTPInterfaceToForce(std::int32_t code);
    // Makes a fresh record of the package and reads its row.
    void Load();
    void Refresh() { Load(); }
    // Evolution and Xero write their row; Pastel Partner's is written by its set-up windows.
    void Save();
    AccountingImplementation Implementation() const;
    bool IsLoaded() const { return m_loaded; }

    static bool Passes(DepositParameterRule rule, AccountingImplementation package);
    static Variant FixedValue(DepositParameterField field);
    Variant Property(DepositParameterField field) const;
    void setProperty(DepositParameterField field, const Variant& value);

#define QB_DEPOSIT_PARAMETER_ACCESSORS(name, type, rule, fixed)                                    \
    type name() const { return parameterValue<type>(Property(DepositParameterField::name)); }      \
    void set##name(ParameterArg<type> value) { setProperty(DepositParameterField::name, Variant(value)); }
    QB_DEPOSIT_PARAMETERS(QB_DEPOSIT_PARAMETER_ACCESSORS)
#undef QB_DEPOSIT_PARAMETER_ACCESSORS

private:
    std::unique_ptr<DepositParameterRecord> m_record;
    bool m_forced = false;
    std::int32_t m_interfaceToForce = 0;
    bool m_evolution = false;
    bool m_xero = false;
    bool m_loaded = false;
};

// The program's deposit parameters: empty until the accounting link sets them up.
std::unique_ptr<clsDepositParameter>& DepositParameters();

} // namespace qb
