#include "ledgerlink/BackEndChoice.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString Key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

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

std::int32_t EvolutionClassVersion(const QString& evoVer)
{
    bool ok = false;
    const double number = evoVer.trimmed().left(2).toDouble(&ok);
    return ok ? static_cast<std::int32_t>(number) : 0;
}

BackEnd ActiveBackEnd()
{
    const clsPastelEvoChecker evolution;
    if (evolution.EvolutionInterface()) {
        const std::int32_t version = EvolutionClassVersion(evolution.EvolutionVer());
        return version == 6 || version == 7 || version == 10 ? BackEnd::Evolution : BackEnd::None;
    }
    return clsXeroChecker().XeroInterface() ? BackEnd::Xero : BackEnd::PastelPartner;
}

} // namespace qb::ledgerlink::lib
