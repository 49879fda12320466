#include "accounting/windows/frmSetupEvolution/SetupLookups.h"

#include "controls/Pictures.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmMDIMain.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {

QString PickEvolutionAccount(QWidget* owner, std::int32_t typeFilter)
{
    frmSelectAgent list(owner);
    // The filter first: choosing the kind fills the list.
    list.EvoGLTypeFilter = typeFilter;
    list.ItemType = u"EvoGLAccounts"_s;
    list.ShowModal();
    return list.Code;
}

QString PickXeroAccount(QWidget* owner, bool applyFilter, std::int32_t typeFilter)
{
    frmSelectAgent list(owner);
    list.XeroGLApplyFilter = applyFilter;
    list.XeroGLTypeFilter = typeFilter;
    list.ItemType = u"XeroGLAccounts"_s;
    list.ShowModal();
    return list.Code;
}

PickedWarehouse PickWarehouse(QWidget* owner)
{
    frmSelectAgent list(owner);
    list.ItemType = u"MultiStore"_s;
    list.ShowModal();
    return {list.Code, list.Description};
}

QString PickRate(QWidget* owner)
{
    frmSelectAgent list(owner);
    list.ItemType = u"Rate"_s;
    list.ShowModal();
    return list.Code;
}

QString PickChargeFromList()
{
    const auto& open = mainWindowTargets().selectCharge;
    return open ? open() : QString();
}

QString PickCustomer(QWidget* owner, const QString& current)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return QString();
    frmCustomersKestra browser(owner);
    browser.Search = true;
    browser.Number = current.trimmed();
    browser.EnableIsInactive = false;
    show(browser);
    return browser.Number;
}

QIcon SearchPicture()
{
    const frmMDIMain* main = MainWindow();
    return main ? main->ImageListCommon.value(u"Search"_s) : Picture(u"Search"_s);
}

void ShowRefusedBox(QTabWidget& tabs, QWidget* box)
{
    if (!box)
        return;
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (tabs.widget(tab)->isAncestorOf(box) && tabs.isTabEnabled(tab))
            tabs.setCurrentIndex(tab);
    box->setFocus();
}

} // namespace qb
