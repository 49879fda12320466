#pragma once
// The dialog of one person of a customer: the caller sets the person and its customer, shows it
// modally and unloads it. Accept gives a new person the next person code and its ID and saves
// it; Cancel saves nothing.

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;

namespace qb {

class TextBox;
class clsPerson;

class frmAddPerson : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPerson(QWidget* parent = nullptr);

    // Set before Form_Load.
    std::shared_ptr<clsPerson> Person;
    QString CustCode;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();

    TextBox* txtIdNumber = nullptr;
    QComboBox* cboTitle = nullptr;
    TextBox* txtInitials = nullptr;
    TextBox* txtLastName = nullptr;
    TextBox* txtFirstName = nullptr;
};

} // namespace qb
