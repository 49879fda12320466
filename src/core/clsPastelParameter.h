#pragma once
// The posting parameters of the linked accounting package: the one object through which the
// program reads and changes them. Load chooses the package's record (Pastel Partner, Evolution or
// Xero) and every property is passed on to it; a property the package lacks reads a fixed value
// and takes no write, so callers never ask which package is linked. The set-up windows and a few
// postings force one package to reach its record whatever the workstation is linked to.

#include "core/AccountingObjects.h"
#include "core/PastelParameterRecord.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsPastelParameter {
public:
    // Until the first Load the object stands for an empty Pastel Partner record that reads nothing.
    clsPastelParameter();
    ~clsPastelParameter();
    clsPastelParameter(const clsPastelParameter&) = delete;
    clsPastelParameter& operator=(const clsPastelParameter&) = delete;

    // Any assignment makes Load take the package of TPInterfaceToForce from then on.
    void setForceTPInterface(bool value);
    // 0 Pastel Partner, 1 Evolution, 2 Xero; any other code keeps the package last loaded.
    void setTPInterfaceToForce(std::int32_t code);
    // Makes a fresh record of the package, which reads its row; unsaved writes are dropped.
    void Load();
    // The record writes its row; a failure is told to the user, not raised.
    void Save();
    // As Save, but a failure is raised: for writes inside a transaction, where no message may show.
    void SaveOrRaise();
    AccountingImplementation Implementation() const;

    // Whether a property of that rule is passed on with that package.
    static bool Passes(PastelParameterRule rule, AccountingImplementation package);
    // A property's fixed value where the package lacks it.
    static Variant FixedValue(PastelParameterField field);

    // Any property by its field, as the typed accessors reach it.
    Variant Property(PastelParameterField field) const;
    void setProperty(PastelParameterField field, const Variant& value);

#define QB_PASTEL_PARAMETER_ACCESSORS(name, type, rule, fixed, form)                               \
    type name() const { return parameterValue<type>(Property(PastelParameterField::name)); }       \
    void set##name(ParameterArg<type> value) { setProperty(PastelParameterField::name, Variant(value)); }
    QB_PASTEL_PARAMETERS(QB_PASTEL_PARAMETER_ACCESSORS)
#undef QB_PASTEL_PARAMETER_ACCESSORS

private:
    std::unique_ptr<PastelParameterRecord> m_record;
    bool m_forced = false;
    std::int32_t m_interfaceToForce = 0;
    bool m_evolution = false;
    bool m_xero = false;
};

// Pastel Partner's account forms: "1234/567" written is stored "1234567" (the fifth of exactly eight
// characters dropped, any other length stored empty); a stored code reads with the separator.
QString PastelAccountToStored(const QString& entered);
QString PastelAccountForDisplay(const QString& stored);

// The program's posting parameters: empty until the accounting link sets them up.
std::unique_ptr<clsPastelParameter>& PastelParameters();

} // namespace qb
