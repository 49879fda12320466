#include "core/windows/DefaultBrowsers.h"

#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Globals.h"

#include <QPointer>

namespace qb {

namespace {

QPointer<frmCustomersKestra>& customerForm()
{
    static QPointer<frmCustomersKestra> form;
    return form;
}

QPointer<frmSuppliersKestra>& supplierForm()
{
    static QPointer<frmSuppliersKestra> form;
    return form;
}

globals::ResetRegistrar resetForms([] {
    delete customerForm().data();
    delete supplierForm().data();
});

} // namespace

frmCustomersKestra& GetCustomerForm()
{
    if (!customerForm())
        customerForm() = new frmCustomersKestra();
    return *customerForm();
}

frmSuppliersKestra& GetSupplierForm()
{
    if (!supplierForm())
        supplierForm() = new frmSuppliersKestra();
    return *supplierForm();
}

void ShowSupplierList(frmSuppliersKestra& list)
{
    if (const auto& show = mainWindowTargets().showSupplierList)
        show(list);
    else
        showModal(list);
}

} // namespace qb
