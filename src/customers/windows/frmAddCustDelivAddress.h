#pragma once
// The dialog of one customer site: the caller sets the site and its customer, shows it modally
// and unloads it. Accept gives a new site the next site code and its ID and saves it; Cancel
// leaves a new site unsaved and puts a stored one's values back.

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

namespace qb {

class TextBox;
class clsCustDelivAddress;

class frmAddCustDelivAddress : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCustDelivAddress(QWidget* parent = nullptr);

    // Set before Form_Load.
    std::shared_ptr<clsCustDelivAddress> CustDelivAddress;
    QString ClientCode;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();

    TextBox* txtSite = nullptr;
    TextBox* txtContact = nullptr;
    TextBox* txtTelephone = nullptr;
    TextBox* txtCell = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtEmail = nullptr;
    std::array<TextBox*, 5> txtDelAddress{};
};

} // namespace qb
