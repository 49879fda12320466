#include "items/windows/frmItemCreate.h"
#include "items/windows/frmAddCategory.h"
#include "items/windows/frmAddItemSubCategory.h"
#include "items/windows/frmAddRate.h"
#include "items/windows/frmSelectItemListView.h"
#include "items/windows/frmItemSetup.h"
#include "items/windows/frmSetupCategory.h"
#include "items/windows/frmRenumberItem.h"
#include "items/windows/frmSetupItemCategory.h"
#include "items/windows/frmSetupItemSubCategory.h"
#include "items/windows/frmSetupRates.h"
#include "items/windows/frmSetupRentalDayLimits.h"
#include "items/windows/frmSetupSeason.h"
#include "items/windows/frmUpdateItemTariff.h"

#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "items/ItemsDatabase.h"
#include "support/WindowChecks.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class AdministrationWindowSizesTest : public test::ItemsDatabase {};

TEST_F(AdministrationWindowSizesTest, EachWindowFirstShowsWholeOnTheScreen)
{
    BusinessType() = business::EquipmentHire;
    Captions() = std::make_unique<clsCaptions>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"frmSetupRates", [] { return std::make_unique<frmSetupRates>(); }},
        {"frmSetupSeason", [] { return std::make_unique<frmSetupSeason>(); }},
        {"frmSetupItemCategory", [] { return std::make_unique<frmSetupItemCategory>(); }},
        {"frmSetupItemSubCategory", [] { return std::make_unique<frmSetupItemSubCategory>(); }},
        {"frmSetupRentalDayLimits", [] { return std::make_unique<frmSetupRentalDayLimits>(); }},
        {"frmUpdateItemTariff", [] { return std::make_unique<frmUpdateItemTariff>(); }},
        {"frmRenumberItem", [] { return std::make_unique<frmRenumberItem>(); }},
        {"frmItemCreate", [] { return std::make_unique<frmItemCreate>(); }},
        {"frmItemSetup", [] { return std::make_unique<frmItemSetup>(); }},
        {"frmSetupCategory", [] { return std::make_unique<frmSetupCategory>(); }},
        {"frmAddCategory", [] { return std::make_unique<frmAddCategory>(); }},
        {"frmAddItemSubCategory", [] { return std::make_unique<frmAddItemSubCategory>(); }},
        {"frmAddRate", [] { return std::make_unique<frmAddRate>(); }},
        {"frmSelectItemListView", [] { return std::make_unique<frmSelectItemListView>(); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> w = make();
        test::checkFirstSize(*w, QString::fromLatin1(name));
    }
}

} // namespace
