#pragma once
// Adds or edits one public holiday (number, date, description). A new holiday is numbered by the
// dialog: the highest number given plus one. The list window hands over the record, shows the
// dialog modally and reads the outcome from the record: still new means not saved.

#include <QDialog>

#include <memory>

class QDateEdit;
class QPushButton;

namespace qb {

class TextBox;
class clsPublicHoliday;

class frmAddPublicHoliday : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the record: add mode for a new record, edit mode otherwise.
    explicit frmAddPublicHoliday(std::shared_ptr<clsPublicHoliday> PublicHoliday, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsPublicHoliday> PublicHoliday;

private:
    bool m_add = false;
    TextBox* txtID = nullptr;
    QDateEdit* dtpHolidayDate = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
