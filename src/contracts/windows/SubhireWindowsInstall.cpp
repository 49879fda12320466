#include "contracts/windows/SubhireWindowsInstall.h"

#include "contracts/windows/frmSubhire.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/SubhireWindows.h"

namespace qb {

void InstallSubhireWindows()
{
    subhireWindowOpeners().subhire = &ShowSubhire;
    subhireWindowOpeners().propertySubhire = &ShowPropertySubhire;
}

} // namespace qb
