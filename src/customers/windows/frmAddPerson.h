#pragma once
// The dialog of one person of a customer: name, identity, marriage and spouse, employment, three
// references, a photo and an access tag, on seven tabs. The caller sets the person and its
// customer, loads it, shows it modally and unloads it. Accept refuses a new person's taken ID
// number, draws a new person's free code and saves the person (values, then the reference shown
// and the photo name) in one write transaction; the photo is copied into the photo folder once
// that is committed. Cancel leaves a new person unsaved and puts a stored one's values back.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qb {

class TabbedDialog;
class TextBox;
class clsPerson;

class frmAddPerson : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPerson(QWidget* parent = nullptr);
    ~frmAddPerson() override;

    // Set before Form_Load.
    std::shared_ptr<clsPerson> Person;
    QString CustCode;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();
    void sstabPerson_Click();
    void cboGender_Click();
    void cboMaritalStatus_Click();
    void txtIdNumber_Change();
    void txtSpouseIdNumber_Change();
    void txtClientCode_Change();
    void cboReferences_Click();
    void txtRefName_Change();
    void vscrollReferences_Change();
    void btnSelectPhoto_Click();
    // Takes a chosen photo file: shown as it is, or through a scaled copy when it is large.
    void TakePhotoFile(const QString& path);
    void btnLarge_Click();
    void btnAddTag_Click();
    void btnRemoveTag_Click();
    // Accept is offered once last name, first name, ID number and initials hold more than blanks.
    void ApplyAcceptRule();

    // The reference slot the reference boxes show; -1 for none.
    int ShownReference() const { return m_shownReference; }
    // The scaled copy of a large photo in the temporary folder; empty when none.
    QString TempPhotoCopy() const { return m_tempPhoto; }

    TabbedDialog* sstabPerson = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabPhoto = nullptr;
    QFrame* frameTabSpouse = nullptr;
    QFrame* frameTabEmployment = nullptr;
    QFrame* frameTabDependants = nullptr;
    QFrame* frameTabReferences = nullptr;
    QFrame* frameTabAccessTags = nullptr;

    TextBox* txtCode = nullptr;
    TextBox* txtPersonCode = nullptr;
    TextBox* txtClientCode = nullptr;
    QLabel* lblClientDescription = nullptr;
    QCheckBox* chkIsDefaultPerson = nullptr;
    TextBox* txtLastName = nullptr;
    TextBox* txtFirstName = nullptr;

    QComboBox* cboTitle = nullptr;
    TextBox* txtInitials = nullptr;
    TextBox* txtIdNumber = nullptr;
    QDateEdit* dpDateOfBirth = nullptr;
    QComboBox* cboGender = nullptr;
    QLabel* lblMaidenName = nullptr;
    TextBox* txtMaidenName = nullptr;
    QComboBox* cboMaritalStatus = nullptr;
    QLabel* lblDateMarried = nullptr;
    QDateEdit* dpDateMarried = nullptr;

    QLabel* picPhoto = nullptr;
    TextBox* txtPhotoPath = nullptr;
    QPushButton* btnSelectPhoto = nullptr;
    QPushButton* btnLarge = nullptr;
    QLabel* picResizer = nullptr;

    TextBox* txtSpouseFirstName = nullptr;
    TextBox* txtSpouseLastName = nullptr;
    TextBox* txtSpouseIdNumber = nullptr;
    TextBox* txtSpouseInitials = nullptr;
    QComboBox* cboSpouseEmploymentType = nullptr;
    QDateEdit* dpSpouseDateOfBirth = nullptr;

    TextBox* txtEmployer = nullptr;
    TextBox* txtEmployerTel = nullptr;
    QComboBox* cboEmploymentType = nullptr;
    TextBox* txtSalary = nullptr;
    TextBox* txtPrevEmployer = nullptr;
    TextBox* txtPrevEmployerTel = nullptr;

    QComboBox* cboDependants = nullptr;
    QScrollBar* vscrollDependants = nullptr;
    QFrame* pictureDependants = nullptr;
    TextBox* txtDepLastName = nullptr;
    TextBox* txtDepFirstName = nullptr;
    TextBox* txtDepIdNumber = nullptr;
    TextBox* txtDepAge = nullptr;
    QPlainTextEdit* txtDepRelationship = nullptr;
    QPushButton* btnDepAdd = nullptr;
    QPushButton* btnDepDelete = nullptr;

    QComboBox* cboReferences = nullptr;
    QScrollBar* vscrollReferences = nullptr;
    QFrame* pictureReferences = nullptr;
    TextBox* txtRefName = nullptr;
    TextBox* txtRefTel = nullptr;
    QPlainTextEdit* txtRefAddress = nullptr;

    TextBox* txtTagNumber = nullptr;
    TextBox* txtTagHolderDesc = nullptr;
    TextBox* txtTagId = nullptr;
    QPushButton* btnAddTag = nullptr;
    QPushButton* btnRemoveTag = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPerson();
    void StoreShownReference();
    void DeleteTempPhoto();
    void ShowPicture(const QString& path);

    int m_shownReference = -1;
    QString m_tempPhoto;
};

} // namespace qb
