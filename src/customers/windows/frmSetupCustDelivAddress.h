#pragma once
// The sites of one customer in a grid, and the site picker of other windows: Select (or a double
// click) takes the clicked site's ID and name and closes, Close leaves them as they were. With
// AllowEdit the sites can be added and edited through the site dialog and deleted, unless a hire
// contract uses them.

#include "customers/clsCustDelivAddress.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSetupCustDelivAddress : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCustDelivAddress(QWidget* parent = nullptr);
    ~frmSetupCustDelivAddress() override;

    // Set before Form_Load.
    QString ClientCode;
    bool AllowEdit = false;
    // Read after the window closed: the picked site; as the caller left them when none was picked.
    QString SiteID;
    QString Site;

    void Form_Load();
    void btnSelect_Click();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    const collCustDelivAddress& Sites() const { return m_sites; }

    ctlFlexGrid* cfgCustDelivAddress = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    collCustDelivAddress m_sites;
};

} // namespace qb
