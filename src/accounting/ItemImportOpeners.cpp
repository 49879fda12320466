/*
 * Holds the one shared set of import-window openers and tells the user when the current Xero
 * organisation cannot take new items.
 */
#include "accounting/ItemImportOpeners.h"

#include "core/modGeneral/AccountingInterface.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

ItemImportOpeners& itemImportOpeners()
{
    // Built on first use, so start-up code can fill it without depending on the initialisation
    // order of other statics.
    static ItemImportOpeners openers;
    return openers;
}

bool XeroOrganisationActive()
{
    const ledgerlink::XeroOrganisationPtr organisation = GetXeroOrganisation();
    if (IsXeroOrganisationActive(organisation))
        return true;
    QString text = u"Please note that the current Xero Organization"_s;
    if (organisation)
        text += u" ("_s + organisation->Name + u")"_s;
    ui::prompts().msgBox(text + u" is inactive and "_s + u"no new inventory items can be imported to this "_s +
                             u"organization until it is activated."_s,
                         ui::vbExclamation, u"Quellbay"_s);
    return false;
}

} // namespace qb
