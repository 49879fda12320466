#pragma once
// The sites of one customer to choose from: Select (or a double click) takes the site, Close
// leaves nothing chosen; with AllowEdit the sites can be added, edited and deleted here.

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
    bool AllowEdit = true;
    // Read after the window closed: empty when nothing was chosen.
    QString SiteID;
    QString Site;

    void Form_Load();
    void btnSelect_Click();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    ctlFlexGrid* fgSites = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    collCustDelivAddress m_sites;
};

} // namespace qb
