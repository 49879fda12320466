#pragma once
// The supplier services: kept in set-up mode (the booking chart's Edit menu), or, from the open
// supplier window, services added to or removed from its service list.

#include "statements/windows/SupplierCodeListWindow.h"

class QComboBox;

namespace qb {

class frmSupplierServices : public SupplierCodeListWindow {
    Q_OBJECT
public:
    explicit frmSupplierServices(QWidget* parent = nullptr);

    // Set before Form_Load.
    void setSupplierCode(const QString& code) { m_supplierCode = code; }
    // True for set-up mode, false for one of the two link modes.
    void setAddNewService(bool value) { m_addNew = value; }
    // In a link mode: true lists the supplier's services for removal, false those that can be added.
    void setRemoveFromList(bool value) { m_remove = value; }
    // The supplier window's service list that the link modes change.
    void setServiceList(QComboBox* services) { m_services = services; }

    // Fixes the mode and fills its list.
    void Form_Load();
    void LoadServices();
    void LoadSelectableServices();
    void cmdSelect_Click();
    void lvwSelectServices_DblClick();

    ListView* lvwServices = nullptr;
    ListView* lvwSelectServices = nullptr;
    QPushButton* cmdSelect = nullptr;

private:
    QStringList entries() const;

    QString m_supplierCode;
    bool m_addNew = true;
    bool m_remove = false;
    QComboBox* m_services = nullptr;
};

} // namespace qb
