#pragma once
// The bookings with remarks or notes over a range of days, within optional item, customer and (for
// property management) landlord ranges; Accept writes the page and the window stays open.

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class frmBookingCommentRemarks : public QDialog {
    Q_OBJECT
public:
    explicit frmBookingCommentRemarks(QWidget* parent = nullptr);

    void Form_Load();
    void dtpDateEnd_Validate();
    void cmdItem_Click(int index);
    void cmdCustomer_Click(int index);
    void cmdLandlord_Click(int index);
    void cmdClear_Click();
    void cmdAccept_Click();
    void cmdCancel_Click();

    QGroupBox* fraDate = nullptr;
    QDateEdit* dtpDateStart = nullptr;
    QDateEdit* dtpDateEnd = nullptr;
    QGroupBox* fraItem = nullptr;
    QLineEdit* txtItem[2] = {};
    QPushButton* cmdItem[2] = {};
    QGroupBox* fraCustomer = nullptr;
    QLineEdit* txtCustomer[2] = {};
    QPushButton* cmdCustomer[2] = {};
    QGroupBox* fraLandlord = nullptr;
    QLineEdit* txtLandlord[2] = {};
    QPushButton* cmdLandlord[2] = {};
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qb
