#pragma once
// The dialog of one customer site: the caller sets the site and its customer, loads it, shows it
// modally and unloads it. Accept checks the GPS format, the area (ablution hire only) and the
// description, gives a new site the next free site code and saves it in one transaction with the
// drawing; Cancel leaves a new site unsaved and puts a stored one's values back.

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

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
    void btnAreaSearch_Click();
    void txtClientCode_Change();
    // The mask of both GPS boxes, for each typed key.
    void txtGPS_KeyPress(TextBox& box, std::int16_t& keyAscii);

    TextBox* txtCode = nullptr;
    TextBox* txtClientCode = nullptr;
    QLabel* lblClientDescription = nullptr;
    TextBox* txtSite = nullptr;
    TextBox* txtCustDelivCode = nullptr;
    TextBox* txtContact = nullptr;
    TextBox* txtTelephone = nullptr;
    TextBox* txtCell = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtEmail = nullptr;
    QGroupBox* FrameTabDAddress = nullptr;
    QFrame* txtDeliveryContainer = nullptr;
    std::array<TextBox*, 5> txtDelivAddress{};
    TextBox* txtAreaCode = nullptr;
    QPushButton* btnAreaSearch = nullptr;
    QLabel* lblAreaH = nullptr;
    QLabel* lblDeliverySequenceH = nullptr;
    TextBox* txtGPS1 = nullptr;
    TextBox* txtGPS2 = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;
};

} // namespace qb
