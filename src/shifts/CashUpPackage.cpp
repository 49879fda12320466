/*
 * Keeps one shared accounting package for the whole process, which has to be installed before it
 * is asked for, and names the package kinds.
 */
#include "shifts/CashUpPackage.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
std::shared_ptr<CashUpPackage>& installed()
{
    static std::shared_ptr<CashUpPackage> package;
    return package;
}
} // namespace

QString CashUpInterfaceName(CashUpInterface link)
{
    switch (link) {
    case CashUpInterface::Evolution:
        return u"Evolution"_s;
    case CashUpInterface::Xero:
        return u"Xero"_s;
    case CashUpInterface::Pastel:
        break;
    }
    return u"Pastel"_s;
}

CashUpPackage& InstalledCashUpPackage()
{
    if (!installed())
        throw Error(5, u"The accounting package cannot be read on this workstation."_s);
    // Don't hold this reference across InstallCashUpPackage, which gives up this slot's ownership
    // of the old package.
    return *installed();
}

void InstallCashUpPackage(std::shared_ptr<CashUpPackage> package)
{
    installed() = std::move(package);
}

} // namespace qb
