/*
 * Builds each window as a local, gives it its mode and targets, loads it and runs it modally, so
 * the window is gone when the opener returns.
 */
#include "statements/windows/SupplierCodeWindows.h"

#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "statements/windows/frmSupplierCategories.h"
#include "statements/windows/frmSupplierServices.h"

#include <QString>

namespace qb {

namespace {
// Clears the hooks of both window types, so that none outlives a reset of the globals.
const globals::ResetRegistrar reset([] {
    modalHook<frmSupplierCategories>() = nullptr;
    modalHook<frmSupplierServices>() = nullptr;
});
} // namespace

void OpenSupplierCategories(QWidget* parent, QLineEdit* categoryBox)
{
    frmSupplierCategories window(parent);
    window.setAddNewCategory(categoryBox == nullptr);
    window.setCategoryBox(categoryBox);
    // Comes after the setters, so that the mode and the box are known while loading.
    window.Form_Load();
    showModal(window);
}

void OpenSupplierServices(QWidget* parent, QComboBox* services, const QString& supplierCode, bool removeFromList)
{
    frmSupplierServices window(parent);
    window.setAddNewService(services == nullptr);
    window.setServiceList(services);
    window.setSupplierCode(supplierCode);
    window.setRemoveFromList(removeFromList);
    window.Form_Load();
    showModal(window);
}

} // namespace qb
