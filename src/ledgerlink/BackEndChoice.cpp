/*
 * Turns per-user registry values into the flags that say which accounting package is linked, and
 * raises the errors shared by the public classes. ReadBackEndFlags reads only what the calling
 * class needs; ActiveBackEnd reads everything and reduces it to one answer.
 */
#include "ledgerlink/BackEndChoice.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString Key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// Trimmed, so a value of "1" with blanks around it still counts as set.
QString valueText(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, Key, name).toString().trimmed();
}

} // namespace

bool clsPastelEvoChecker::EvolutionInterface() const
{
    return valueText(u"EvoInt"_s) == u"1"_s;
}

QString clsPastelEvoChecker::EvolutionVer() const
{
    return GetRegistryValue(HKEY_CURRENT_USER, Key, u"EvoVer"_s).toString();
}

bool clsXeroChecker::XeroInterface() const
{
    return valueText(u"XeroInt"_s) == u"1"_s;
}

// "10.20" is cut to "10" and gives 10. An empty text is no number and raises the error. Two
// characters keep the result well inside 16 bits.
std::int16_t EvolutionClassVersion(const QString& evoVer)
{
    bool ok = false;
    const double number = evoVer.trimmed().left(2).toDouble(&ok);
    if (!ok)
        throw Error::typeMismatch(u"Ledgerlink"_s);
    return static_cast<std::int16_t>(std::lround(number));
}

QString InterfaceChecker::GetBaseExeName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The version stays 0 when it is not asked for, and 0 is not a served version. XeroInt is not read
// on Evolution, so both flags are never set together.
BackEndFlags ReadBackEndFlags(bool readsEvolutionVersion, bool hasXero)
{
    BackEndFlags flags;
    const clsPastelEvoChecker evolution;
    flags.IsEvolution = evolution.EvolutionInterface();
    if (flags.IsEvolution && readsEvolutionVersion)
        flags.EvolutionVersion = EvolutionClassVersion(evolution.EvolutionVer());
    if (!flags.IsEvolution && hasXero)
        flags.IsXero = clsXeroChecker().XeroInterface();
    return flags;
}

BackEnd ActiveBackEnd()
{
    const BackEndFlags flags = ReadBackEndFlags(true, true);
    // Evolution 8, for example, gives None; it does not fall through to Xero or Pastel.
    if (flags.IsEvolution)
        return flags.ServedEvolutionVersion() ? BackEnd::Evolution : BackEnd::None;
    return flags.IsXero ? BackEnd::Xero : BackEnd::PastelPartner;
}

void MemberNotSupported(const char* member)
{
    throw Error(err::MemberNotSupported,
                u"Object doesn't support this property or method: "_s + QString::fromLatin1(member), u"Ledgerlink"_s);
}

void ImplementationNotSet()
{
    throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, u"Ledgerlink"_s);
}

} // namespace qb::ledgerlink::lib
