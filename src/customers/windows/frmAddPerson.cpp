/*
 * Builds the person dialog in code, fills it from the person the caller set, and writes the boxes
 * back to that person on Accept. Form_Load opens the edit and ShowPerson fills the boxes; the
 * change handlers then keep dependent fields, the Spouse tab and the Accept button in step. The
 * three references share one set of boxes, so what is typed there goes to the person whenever
 * another slot is shown. A chosen photo stays a mere path until Accept, which saves the record in
 * one transaction and copies the file after the commit. Accept and Cancel both remove the
 * temporary photo and hide the dialog.
 */
#include "customers/windows/frmAddPerson.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmImageViewer.h"
#include "core/CompanyConnection.h"
#include "core/clsSpecialFolders.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/frmAddTagNew.h"
#include "customers/PersonCodes.h"
#include "customers/PersonRules.h"
#include "customers/clsPerson.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a step that empties this dialog's modal hook, so that a hook installed earlier does
// not outlive a reset.
const globals::ResetRegistrar reset([] { modalHook<frmAddPerson>() = nullptr; });

// The order must match the captions added in the constructor and the frames array in
// sstabPerson_Click, because these values are used as tab indexes.
enum Tab { General, Photo, Spouse, Employment, Dependants, References, AccessTags };

TextBox* makeBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

QComboBox* makeList(QWidget* parent, const QString& name, bool editable = false)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(editable);
    return list;
}

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(name);
    date->setCalendarPopup(true);
    date->setDisplayFormat(regional().shortDateFormat);
    return date;
}

// A plain text edit has no length limit of its own, so the limit is enforced after each change.
// With a limit of 255, pasting 300 characters keeps the first 255 and puts the cursor at the end.
QPlainTextEdit* makeMemo(QWidget* parent, const QString& name, int maxLength)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    // Room for about four lines of text, plus 12 pixels for the frame and margins.
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
        const QString text = memo->toPlainText();
        if (text.size() > maxLength) {
            // Setting the text raises textChanged again; that second pass finds the text exactly
            // at the limit and stops there.
            memo->setPlainText(text.left(maxLength));
            memo->moveCursor(QTextCursor::End);
        }
    });
    return memo;
}

// Label and box on one row of a grid.
void addRow(QGridLayout& grid, int row, int column, const QString& caption, QWidget* box, QLabel** label = nullptr)
{
    auto* l = new QLabel(caption, grid.parentWidget());
    l->setBuddy(box);
    grid.addWidget(l, row, column);
    grid.addWidget(box, row, column + 1);
    // Asked for where the caption is enabled and disabled later together with its box, as with
    // Maiden Name and Date Married.
    if (label)
        *label = l;
}

QFrame* makeFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Window);
    return frame;
}

void blockApostrophe(TextBox* box)
{
    box->onKeyPress = [](std::int16_t& keyAscii) { keyAscii = BlockApostrophe(keyAscii); };
}

// Character 32 is the space; setting the code to 0 drops the key. This acts on typed keys, so the
// readers of these boxes still trim the text.
void blockSpace(TextBox* box)
{
    box->onKeyPress = [](std::int16_t& keyAscii) {
        if (keyAscii == 32)
            keyAscii = 0;
    };
}

// The validation handler asks whether to cancel, the opposite of what the check returns, hence the
// negation.
void validateNumber(TextBox* box)
{
    box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
}

// Slots count from 0 but are shown from 1: slot 0 with the name Smith reads "1 - Smith", and an
// empty slot 2 reads "3 - ".
QString referenceEntry(int slot, const QString& name) { return QString::number(slot + 1) + u" - "_s + name; }

} // namespace

// Creates the controls, lays them out and connects the handlers, but touches no person: Person is
// read from Form_Load onwards. Handlers that use Person must therefore not be set off from here.
frmAddPerson::frmAddPerson(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddPerson"_s);
    setWindowTitle(u"Add Person"_s);
    setModal(true);

    // Above the tabs.
    txtCode = makeBox(this, u"txtCode"_s, 10);
    txtPersonCode = makeBox(this, u"txtPersonCode"_s, 3);
    txtClientCode = makeBox(this, u"txtClientCode"_s, 6);
    // These three are filled by the program: the codes come from the person or from
    // NextFreePersonCode on Accept, and the customer code from CustCode.
    for (TextBox* box : {txtCode, txtPersonCode, txtClientCode}) {
        box->setEnabled(false);
        box->setLocked(true);
    }
    txtPersonCode->setMaximumWidth(txtPersonCode->fontMetrics().horizontalAdvance(u"00000"_s) + 12);
    lblClientDescription = new QLabel(this);
    lblClientDescription->setObjectName(u"lblClientDescription"_s);
    chkIsDefaultPerson = new QCheckBox(u"Default Contact"_s, this);
    chkIsDefaultPerson->setObjectName(u"chkIsDefaultPerson"_s);
    txtLastName = makeBox(this, u"txtLastName"_s, 50);
    txtFirstName = makeBox(this, u"txtFirstName"_s, 50);
    auto* top = new QGridLayout;
    addRow(*top, 0, 0, u"Code:"_s, txtCode);
    top->addWidget(txtPersonCode, 0, 2);
    top->addWidget(chkIsDefaultPerson, 0, 3);
    addRow(*top, 1, 0, u"Customer Code:"_s, txtClientCode);
    top->addWidget(lblClientDescription, 1, 2, 1, 2);
    addRow(*top, 2, 0, u"Last Name"_s, txtLastName);
    addRow(*top, 3, 0, u"First Name"_s, txtFirstName);
    top->setColumnStretch(3, 1);

    sstabPerson = new TabbedDialog(this);
    sstabPerson->setObjectName(u"sstabPerson"_s);
    for (const QString& caption : {u"General"_s, u"Photo"_s, u"Spouse"_s, u"Employment"_s, u"Dependants"_s,
                                   u"References"_s, u"Access Tags"_s})
        sstabPerson->AddTab(caption);
    // All seven tabs fit on one row at the start. cboMaritalStatus_Click raises this figure by one
    // when it brings the Spouse tab back.
    sstabPerson->setTabsPerRow(7);

    // General.
    frameTabGeneral = makeFrame(this, u"frameTabGeneral"_s);
    {
        auto* g = new QGridLayout(frameTabGeneral);
        cboTitle = makeList(frameTabGeneral, u"cboTitle"_s);
        txtInitials = makeBox(frameTabGeneral, u"txtInitials"_s, 10);
        txtIdNumber = makeBox(frameTabGeneral, u"txtIdNumber"_s, 15);
        dpDateOfBirth = makeDate(frameTabGeneral, u"dpDateOfBirth"_s);
        cboGender = makeList(frameTabGeneral, u"cboGender"_s);
        txtMaidenName = makeBox(frameTabGeneral, u"txtMaidenName"_s, 50);
        cboMaritalStatus = makeList(frameTabGeneral, u"cboMaritalStatus"_s);
        dpDateMarried = makeDate(frameTabGeneral, u"dpDateMarried"_s);
        addRow(*g, 0, 0, u"Title"_s, cboTitle);
        addRow(*g, 0, 2, u"Initials"_s, txtInitials);
        addRow(*g, 1, 0, u"ID Number"_s, txtIdNumber);
        addRow(*g, 1, 2, u"Date of Birth"_s, dpDateOfBirth);
        addRow(*g, 2, 0, u"Gender"_s, cboGender);
        addRow(*g, 2, 2, u"Maiden Name"_s, txtMaidenName, &lblMaidenName);
        addRow(*g, 3, 0, u"Marital Status"_s, cboMaritalStatus);
        addRow(*g, 3, 2, u"Date Married"_s, dpDateMarried, &lblDateMarried);
        g->setRowStretch(4, 1);
    }

    // Photo.
    frameTabPhoto = makeFrame(this, u"frameTabPhoto"_s);
    {
        auto* g = new QGridLayout(frameTabPhoto);
        picPhoto = new QLabel(frameTabPhoto);
        picPhoto->setObjectName(u"picPhoto"_s);
        picPhoto->setFixedSize(160, 180);
        picPhoto->setFrameShape(QFrame::StyledPanel);
        // The pixmap is stretched to the fixed 160 by 180 box, whatever its own proportions.
        picPhoto->setScaledContents(true);
        txtPhotoPath = makeBox(frameTabPhoto, u"txtPhotoPath"_s, 0);
        // The path changes through TakePhotoFile and ShowPerson, not by typing; Accept reads this
        // box to decide what happens to the stored photo.
        txtPhotoPath->setLocked(true);
        btnSelectPhoto = new QPushButton(frameTabPhoto);
        btnSelectPhoto->setObjectName(u"btnSelectPhoto"_s);
        btnSelectPhoto->setIcon(Picture(u"Search"_s));
        btnSelectPhoto->setToolTip(u"Select Photo"_s);
        btnLarge = new QPushButton(u"Large View"_s, frameTabPhoto);
        btnLarge->setObjectName(u"btnLarge"_s);
        picResizer = new QLabel(frameTabPhoto);
        picResizer->setObjectName(u"picResizer"_s);
        picResizer->hide();
        g->addWidget(picPhoto, 0, 0, 3, 1);
        g->addWidget(txtPhotoPath, 0, 1);
        g->addWidget(btnSelectPhoto, 0, 2);
        g->addWidget(btnLarge, 1, 1, Qt::AlignLeft);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }

    // Spouse.
    frameTabSpouse = makeFrame(this, u"frameTabSpouse"_s);
    {
        auto* g = new QGridLayout(frameTabSpouse);
        txtSpouseFirstName = makeBox(frameTabSpouse, u"txtSpouseFirstName"_s, 50);
        txtSpouseLastName = makeBox(frameTabSpouse, u"txtSpouseLastName"_s, 50);
        txtSpouseIdNumber = makeBox(frameTabSpouse, u"txtSpouseIdNumber"_s, 15);
        txtSpouseInitials = makeBox(frameTabSpouse, u"txtSpouseInitials"_s, 10);
        cboSpouseEmploymentType = makeList(frameTabSpouse, u"cboSpouseEmploymentType"_s, true);
        dpSpouseDateOfBirth = makeDate(frameTabSpouse, u"dpSpouseDateOfBirth"_s);
        addRow(*g, 0, 0, u"First Name"_s, txtSpouseFirstName);
        addRow(*g, 0, 2, u"Last Name"_s, txtSpouseLastName);
        addRow(*g, 1, 0, u"ID Number"_s, txtSpouseIdNumber);
        addRow(*g, 1, 2, u"Initials"_s, txtSpouseInitials);
        addRow(*g, 2, 0, u"Employment Type"_s, cboSpouseEmploymentType);
        addRow(*g, 2, 2, u"Date of Birth"_s, dpSpouseDateOfBirth);
        g->setRowStretch(3, 1);
    }

    // Employment.
    frameTabEmployment = makeFrame(this, u"frameTabEmployment"_s);
    {
        auto* g = new QGridLayout(frameTabEmployment);
        txtEmployer = makeBox(frameTabEmployment, u"txtEmployer"_s, 50);
        txtEmployerTel = makeBox(frameTabEmployment, u"txtEmployerTel"_s, 16);
        cboEmploymentType = makeList(frameTabEmployment, u"cboEmploymentType"_s, true);
        txtSalary = makeBox(frameTabEmployment, u"txtSalary"_s, 0);
        txtSalary->setAlignment(Qt::AlignRight);
        txtPrevEmployer = makeBox(frameTabEmployment, u"txtPrevEmployer"_s, 50);
        txtPrevEmployerTel = makeBox(frameTabEmployment, u"txtPrevEmployerTel"_s, 16);
        addRow(*g, 0, 0, u"Current Employer"_s, txtEmployer);
        addRow(*g, 0, 2, u"Telephone no"_s, txtEmployerTel);
        addRow(*g, 1, 0, u"Employment Type"_s, cboEmploymentType);
        addRow(*g, 1, 2, u"Salary"_s, txtSalary);
        addRow(*g, 2, 0, u"Previous Employer"_s, txtPrevEmployer);
        addRow(*g, 2, 2, u"Telephone no"_s, txtPrevEmployerTel);
        g->setRowStretch(3, 1);
    }

    // Dependants: laid out, never stored.
    frameTabDependants = makeFrame(this, u"frameTabDependants"_s);
    {
        auto* h = new QGridLayout(frameTabDependants);
        cboDependants = makeList(frameTabDependants, u"cboDependants"_s);
        vscrollDependants = new QScrollBar(Qt::Vertical, frameTabDependants);
        vscrollDependants->setObjectName(u"vscrollDependants"_s);
        pictureDependants = new QFrame(frameTabDependants);
        pictureDependants->setObjectName(u"pictureDependants"_s);
        pictureDependants->setFocusPolicy(Qt::StrongFocus);
        auto* g = new QGridLayout(pictureDependants);
        g->setContentsMargins(0, 0, 0, 0);
        txtDepLastName = makeBox(pictureDependants, u"txtDepLastName"_s, 50);
        txtDepFirstName = makeBox(pictureDependants, u"txtDepFirstName"_s, 50);
        txtDepIdNumber = makeBox(pictureDependants, u"txtDepIdNumber"_s, 50);
        txtDepAge = makeBox(pictureDependants, u"txtDepAge"_s, 50);
        txtDepRelationship = makeMemo(pictureDependants, u"txtDepRelationship"_s, 255);
        btnDepAdd = new QPushButton(u"Add"_s, pictureDependants);
        btnDepAdd->setObjectName(u"btnDepAdd"_s);
        btnDepDelete = new QPushButton(u"Delete"_s, pictureDependants);
        btnDepDelete->setObjectName(u"btnDepDelete"_s);
        addRow(*g, 0, 0, u"Last Name"_s, txtDepLastName);
        addRow(*g, 0, 2, u"First Name"_s, txtDepFirstName);
        addRow(*g, 1, 0, u"Id Number"_s, txtDepIdNumber);
        addRow(*g, 1, 2, u"Age"_s, txtDepAge);
        addRow(*g, 2, 0, u"Relationship"_s, txtDepRelationship);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(btnDepAdd);
        buttons->addWidget(btnDepDelete);
        g->addLayout(buttons, 3, 0, 1, 4);
        h->addWidget(cboDependants, 0, 0);
        h->addWidget(vscrollDependants, 0, 1, 2, 1);
        h->addWidget(pictureDependants, 1, 0);
        h->setRowStretch(2, 1);
    }

    // References: three slots shown one at a time.
    frameTabReferences = makeFrame(this, u"frameTabReferences"_s);
    {
        auto* h = new QGridLayout(frameTabReferences);
        // The list and the scroll bar both select the slot. cboReferences is the leading one: the
        // scroll bar's handler just moves the list, and the list's handler does the loading and
        // storing.
        cboReferences = makeList(frameTabReferences, u"cboReferences"_s);
        vscrollReferences = new QScrollBar(Qt::Vertical, frameTabReferences);
        vscrollReferences->setObjectName(u"vscrollReferences"_s);
        pictureReferences = new QFrame(frameTabReferences);
        pictureReferences->setObjectName(u"pictureReferences"_s);
        pictureReferences->setFocusPolicy(Qt::StrongFocus);
        auto* g = new QGridLayout(pictureReferences);
        g->setContentsMargins(0, 0, 0, 0);
        txtRefName = makeBox(pictureReferences, u"txtRefName"_s, 50);
        txtRefTel = makeBox(pictureReferences, u"txtRefTel"_s, 50);
        txtRefAddress = makeMemo(pictureReferences, u"txtRefAddress"_s, 255);
        addRow(*g, 0, 0, u"Name"_s, txtRefName);
        addRow(*g, 0, 2, u"Telephone no"_s, txtRefTel);
        addRow(*g, 1, 0, u"Address"_s, txtRefAddress);
        h->addWidget(cboReferences, 0, 0);
        h->addWidget(vscrollReferences, 0, 1, 2, 1);
        h->addWidget(pictureReferences, 1, 0);
        h->setRowStretch(2, 1);
    }

    // Access tags.
    frameTabAccessTags = makeFrame(this, u"frameTabAccessTags"_s);
    {
        auto* g = new QGridLayout(frameTabAccessTags);
        txtTagNumber = makeBox(frameTabAccessTags, u"txtTagNumber"_s, 50);
        txtTagHolderDesc = makeBox(frameTabAccessTags, u"txtTagHolderDesc"_s, 50);
        for (TextBox* box : {txtTagNumber, txtTagHolderDesc}) {
            box->setEnabled(false);
            box->setLocked(true);
        }
        txtTagId = makeBox(frameTabAccessTags, u"txtTagId"_s, 0);
        // Holds the tag's ID as text between two openings of the tag dialog; it is never shown.
        txtTagId->hide();
        btnAddTag = new QPushButton(u"Add"_s, frameTabAccessTags);
        btnAddTag->setObjectName(u"btnAddTag"_s);
        btnRemoveTag = new QPushButton(u"Remove"_s, frameTabAccessTags);
        btnRemoveTag->setObjectName(u"btnRemoveTag"_s);
        addRow(*g, 0, 0, u"Tag Number"_s, txtTagNumber);
        addRow(*g, 1, 0, u"Tag Holder Desc"_s, txtTagHolderDesc);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(btnAddTag);
        buttons->addWidget(btnRemoveTag);
        buttons->addStretch();
        g->addLayout(buttons, 2, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(3, 1);
    }

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // In a QDialog push buttons are auto-default, so Enter in a text box could press one of them.
    // The loop reaches just the buttons that exist by now, so a button created later needs the
    // same setting.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);

    auto* frames = new QGridLayout;
    // The seven frames share one grid cell, and sstabPerson_Click decides which one is visible.
    // The cell takes the size of the largest frame while they are all still visible.
    for (QFrame* frame : {frameTabGeneral, frameTabPhoto, frameTabSpouse, frameTabEmployment, frameTabDependants,
                          frameTabReferences, frameTabAccessTags})
        frames->addWidget(frame, 0, 0);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(sstabPerson);
    root->addLayout(frames, 1);
    root->addLayout(buttons);

    // Reactions.
    sstabPerson->onClick = [this](int) { sstabPerson_Click(); };
    // From here on, filling a control from code also runs its handler. Form_Load and ShowPerson
    // block signals where a half-filled list would otherwise be acted on.
    connect(cboGender, &QComboBox::currentIndexChanged, this, &frmAddPerson::cboGender_Click);
    connect(cboMaritalStatus, &QComboBox::currentIndexChanged, this, &frmAddPerson::cboMaritalStatus_Click);
    connect(txtIdNumber, &QLineEdit::textChanged, this, &frmAddPerson::txtIdNumber_Change);
    connect(txtSpouseIdNumber, &QLineEdit::textChanged, this, &frmAddPerson::txtSpouseIdNumber_Change);
    connect(txtClientCode, &QLineEdit::textChanged, this, &frmAddPerson::txtClientCode_Change);
    // The fourth box of the Accept rule, the ID number, is missing here because txtIdNumber_Change
    // calls ApplyAcceptRule itself.
    for (TextBox* box : {txtLastName, txtFirstName, txtInitials})
        connect(box, &QLineEdit::textChanged, this, &frmAddPerson::ApplyAcceptRule);
    connect(cboReferences, &QComboBox::currentIndexChanged, this, &frmAddPerson::cboReferences_Click);
    connect(vscrollReferences, &QScrollBar::valueChanged, this, &frmAddPerson::vscrollReferences_Change);
    connect(txtRefName, &QLineEdit::textChanged, this, &frmAddPerson::txtRefName_Change);
    connect(btnSelectPhoto, &QPushButton::clicked, this, &frmAddPerson::btnSelectPhoto_Click);
    connect(btnLarge, &QPushButton::clicked, this, &frmAddPerson::btnLarge_Click);
    connect(btnAddTag, &QPushButton::clicked, this, &frmAddPerson::btnAddTag_Click);
    connect(btnRemoveTag, &QPushButton::clicked, this, &frmAddPerson::btnRemoveTag_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmAddPerson::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddPerson::btnCancel_Click);
    // Needed for eventFilter, which sees the focus events of these two scroll bars and of no other
    // control.
    vscrollDependants->installEventFilter(this);
    vscrollReferences->installEventFilter(this);

    for (TextBox* box : {txtFirstName, txtLastName, txtInitials, txtMaidenName})
        blockApostrophe(box);
    // The ID numbers get two rules: spaces are dropped while typing, and the number check runs
    // when the box is validated.
    for (TextBox* box : {txtIdNumber, txtSpouseIdNumber, txtDepIdNumber})
        blockSpace(box);
    for (TextBox* box : {txtIdNumber, txtSpouseIdNumber, txtDepIdNumber, txtDepAge})
        validateNumber(box);
    txtSalary->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtSalary); };

    // Every tab's frame takes part in the first size; the selected one alone is shown.
    SetFirstSize(*this);
    sstabPerson_Click();
}

frmAddPerson::~frmAddPerson() = default;

// Prepares the dialog for the person in Person, which must be set beforehand together with
// CustCode. The lists are refilled and the reference state is reset before ShowPerson runs,
// because ShowPerson selects entries in those lists and shows the first reference.
void frmAddPerson::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    clsPerson& person = *Person;
    if (person.IsNew()) {
        setWindowTitle(u"Add Person"_s);
    } else {
        setWindowTitle(u"Edit Person"_s);
        // Opens the edit that btnCancel_Click ends with CancelEdit; a new person has none, and
        // both places make the same IsNew test.
        person.BeginEdit();
    }
    // With -1 no slot counts as shown. Otherwise the first cboReferences_Click would write what
    // the boxes held from an earlier showing into this person's reference.
    m_shownReference = -1;
    m_tempPhoto.clear();
    vscrollDependants->setMinimum(0);
    vscrollDependants->setSingleStep(1);
    // Positions 0 to 2 are the three reference slots; the same limit stands in ShowPerson and
    // cboReferences_Click and must change with it.
    vscrollReferences->setRange(0, 2);
    vscrollReferences->setSingleStep(1);
    sstabPerson_Click();
    // Clearing and refilling would run the gender and marital handlers on lists that are half
    // built. The blockers last to the end of this method, so they also cover ShowPerson, which
    // calls those two handlers directly instead.
    const QSignalBlocker titles(cboTitle), genders(cboGender), statuses(cboMaritalStatus);
    cboTitle->clear();
    cboTitle->addItems({u"Mr"_s, u"Ms"_s, u"Mrs"_s});
    cboGender->clear();
    // Position and text both matter: cboGender_Click takes the first entry as male, while
    // btnAccept_Click compares the text with "F".
    cboGender->addItems({u"M"_s, u"F"_s});
    cboMaritalStatus->clear();
    // The person stores the position in this list, so moving or inserting an entry would change
    // the meaning of saved records. Anything after the first entry counts as married.
    cboMaritalStatus->addItems(
        {u"Single"_s, u"Married in community of property"_s, u"Married out of community of property"_s});
    ShowPerson();
    // Called once more so that the button is right even when no box changed its text and so no
    // change signal came.
    ApplyAcceptRule();
}

// Copies the person into the boxes. The order matters in several places: ID numbers go in before
// the dates of birth, and the lists are set before the handlers that depend on them are called.
void frmAddPerson::ShowPerson()
{
    const clsPerson& person = *Person;
    txtCode->setText(person.Id());
    txtPersonCode->setText(person.PersonCode());
    txtClientCode->setText(CustCode);
    // Called directly because setting the text raises no signal when the box already held the same
    // code, and the description would then not be looked up again.
    txtClientCode_Change();
    txtLastName->setText(person.LastName());
    txtFirstName->setText(person.FirstName());
    txtIdNumber->setText(person.IdNumber());
    txtInitials->setText(person.Initials());
    chkIsDefaultPerson->setChecked(person.IsDefaultPerson());
    {
        // These nest inside the blockers of Form_Load; a QSignalBlocker restores the state it
        // found, so the signals stay blocked after this block ends.
        const QSignalBlocker titles(cboTitle), genders(cboGender), statuses(cboMaritalStatus);
        // The first entry is the default for a person without a title. A stored title that is not
        // in the list gives -1 from findText, and the box then shows no choice.
        cboTitle->setCurrentIndex(0);
        if (!person.Title().isEmpty())
            cboTitle->setCurrentIndex(cboTitle->findText(person.Title()));
        cboGender->setCurrentIndex(0);
        if (!person.Gender().isEmpty())
            cboGender->setCurrentIndex(cboGender->findText(person.Gender()));
        const std::int32_t status = person.MaritalStatus();
        // A stored value outside the list shows no choice: with three entries, 0 to 2 are taken as
        // they are, while 3 or -2 become -1.
        cboMaritalStatus->setCurrentIndex(status >= 0 && status < cboMaritalStatus->count() ? status : -1);
    }
    // The signals were blocked above, so the maiden name, the marriage date and the Spouse tab are
    // brought into line with the person here.
    cboGender_Click();
    cboMaritalStatus_Click();
    txtMaidenName->setText(person.MaidenName());
    txtSpouseFirstName->setText(person.SpouseFirstName());
    txtSpouseLastName->setText(person.SpouseLastName());
    txtSpouseIdNumber->setText(person.SpouseIdNumber());
    txtSpouseInitials->setText(person.SpouseInitials());
    // After the ID numbers, whose changes fill the dates of birth: the stored dates are shown.
    dpDateOfBirth->setDate(person.DateOfBirth().date());
    dpDateMarried->setDate(person.DateMarried().date());
    dpSpouseDateOfBirth->setDate(person.SpouseDateOfBirth().date());
    txtEmployer->setText(person.EmployerName());
    txtEmployerTel->setText(person.EmployerTel());
    txtPrevEmployer->setText(person.PrevEmployerName());
    txtPrevEmployerTel->setText(person.PrevEmployerTel());
    // The employment types are free text in editable lists, so the stored words go into the edit
    // line and need not match an entry.
    cboSpouseEmploymentType->setEditText(person.SpouseEmploymentType());
    cboEmploymentType->setEditText(person.EmploymentType());
    txtSalary->setText(person.Salary().toFixed(2));
    {
        // Adding the first item to an empty list selects it and would run cboReferences_Click
        // before all three names are in. It is called once below, when the list is complete.
        const QSignalBlocker references(cboReferences);
        cboReferences->clear();
        for (std::int16_t slot = 0; slot < 3; ++slot)
            cboReferences->addItem(referenceEntry(slot, person.RefName(slot)));
        cboReferences->setCurrentIndex(0);
    }
    cboReferences_Click();
    const QString photoFolder = GetPhotoPath();
    // Folder and stored name are joined as they stand, so the folder has to end with its
    // separator. The person keeps just the file name; the box shows the full path.
    const QString photo = photoFolder + person.PhotoPath();
    // A missing folder, an empty name or a vanished file all lead to an empty path box and no
    // picture.
    if (!photoFolder.isEmpty() && !person.PhotoPath().isEmpty() && QFileInfo(photo).isFile()) {
        txtPhotoPath->setText(photo);
        ShowPicture(photo);
    } else {
        txtPhotoPath->clear();
        picPhoto->clear();
    }
}

// A file that cannot be read as a picture gives a null pixmap; the box is then emptied so that the
// previous photo does not stay on show.
void frmAddPerson::ShowPicture(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        picPhoto->clear();
    else
        picPhoto->setPixmap(picture);
}

// Hides all frames before showing the selected one, so two never lie visible in their shared grid
// cell. It also serves to set the first state in the constructor and in Form_Load.
void frmAddPerson::sstabPerson_Click()
{
    QFrame* frames[] = {frameTabGeneral, frameTabPhoto, frameTabSpouse, frameTabEmployment, frameTabDependants,
                        frameTabReferences, frameTabAccessTags};
    for (QFrame* frame : frames)
        frame->setVisible(false);
    const int tab = sstabPerson->Tab();
    // An index outside the array, such as -1, leaves every frame hidden instead of reading past
    // its end.
    if (tab >= 0 && tab < static_cast<int>(std::size(frames)))
        frames[tab]->setVisible(true);
}

// Opens or closes the maiden name. Only the first entry closes it, so a list without a choice
// (index -1) leaves the box open.
void frmAddPerson::cboGender_Click()
{
    const bool male = cboGender->currentIndex() == 0;
    lblMaidenName->setEnabled(!male);
    txtMaidenName->setEnabled(!male);
    QPalette palette = txtMaidenName->palette();
    // A closed box takes the button colour as its ground. The open colour is read from the
    // application's palette, because the box's own palette may still hold the grey from the last
    // call.
    palette.setColor(QPalette::Base, male ? palette.color(QPalette::Button) : QApplication::palette().color(QPalette::Base));
    txtMaidenName->setPalette(palette);
}

// Index 0 is single and -1 is no choice; both close the marriage date and hide the Spouse tab. The
// Spouse boxes keep their text while the tab is hidden, and Accept still stores it.
void frmAddPerson::cboMaritalStatus_Click()
{
    const bool married = cboMaritalStatus->currentIndex() > 0;
    lblDateMarried->setEnabled(married);
    dpDateMarried->setEnabled(married);
    // Both branches test the current state first, since the handler also runs when nothing needs
    // to change. Going from one kind of marriage to the other, for instance, must not raise the
    // tabs per row a second time.
    if (!married && sstabPerson->TabVisible(Spouse)) {
        sstabPerson->HideTab(Spouse);
    } else if (married && !sstabPerson->TabVisible(Spouse)) {
        sstabPerson->setTabVisible(Spouse, true);
        sstabPerson->setTabsPerRow(sstabPerson->TabsPerRow() + 1);
    }
}

// Accept needs a last name, a first name, an ID number and initials; blanks alone do not count.
// The rule checks presence, not form.
void frmAddPerson::ApplyAcceptRule()
{
    btnAccept->setEnabled(!txtLastName->text().trimmed().isEmpty() && !txtFirstName->text().trimmed().isEmpty() &&
                          !txtIdNumber->text().trimmed().isEmpty() && !txtInitials->text().trimmed().isEmpty());
}

void frmAddPerson::txtIdNumber_Change()
{
    ApplyAcceptRule();
    // An ID number that yields no date, such as one still being typed, leaves the date as it is,
    // so a date set by hand survives until a number gives one.
    if (const auto born = BirthDateFromIdNumber(txtIdNumber->text()))
        dpDateOfBirth->setDate(*born);
}

void frmAddPerson::txtSpouseIdNumber_Change()
{
    if (const auto born = BirthDateFromIdNumber(txtSpouseIdNumber->text()))
        dpSpouseDateOfBirth->setDate(*born);
}

void frmAddPerson::txtClientCode_Change()
{
    lblClientDescription->setText(GetCustomerDescription(txtClientCode->text()));
}

// Writes the reference boxes to the slot they were loaded from, m_shownReference, not to the slot
// selected in the list. During a change of slot the list has already moved on, and its index would
// put the text in the wrong reference.
void frmAddPerson::StoreShownReference()
{
    if (m_shownReference < 0)
        return;
    clsPerson& person = *Person;
    const auto slot = static_cast<std::int16_t>(m_shownReference);
    person.setRefName(slot, txtRefName->text().trimmed());
    person.setRefAddress(slot, txtRefAddress->toPlainText().trimmed());
    person.setRefTel(slot, txtRefTel->text().trimmed());
}

// Changes the shown reference: the old slot is stored, the new one loaded, then remembered. Going
// from slot 0 to slot 2, StoreShownReference still sees 0 and saves the boxes there; only after
// slot 2 is in the boxes does m_shownReference become 2.
void frmAddPerson::cboReferences_Click()
{
    const int slot = cboReferences->currentIndex();
    // Clearing the list gives index -1, for which there is no reference to load.
    if (slot < 0 || slot > 2)
        return;
    {
        // The scroll bar follows the list silently, since its own handler exists to move the list.
        const QSignalBlocker scroll(vscrollReferences);
        vscrollReferences->setValue(slot);
    }
    StoreShownReference();
    const clsPerson& person = *Person;
    const auto s = static_cast<std::int16_t>(slot);
    {
        // The list entry already carries this name, so txtRefName_Change has nothing to do while a
        // slot is loaded.
        const QSignalBlocker name(txtRefName);
        txtRefName->setText(person.RefName(s));
    }
    txtRefAddress->setPlainText(person.RefAddress(s));
    txtRefTel->setText(person.RefTel(s));
    m_shownReference = slot;
}

void frmAddPerson::vscrollReferences_Change()
{
    // Moving the list runs cboReferences_Click, which stores and loads. When both already agree
    // there is nothing to page.
    if (vscrollReferences->value() != cboReferences->currentIndex())
        cboReferences->setCurrentIndex(vscrollReferences->value());
}

// Keeps the list entry in step while the name is typed; typing Smith in the first slot turns "1 -
// " into "1 - Smith". The person itself gets the name later, through StoreShownReference.
void frmAddPerson::txtRefName_Change()
{
    const int slot = cboReferences->currentIndex();
    if (slot >= 0)
        cboReferences->setItemText(slot, referenceEntry(slot, txtRefName->text().trimmed()));
}

bool frmAddPerson::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll bars pass the focus on to the fields they page.
    if (event->type() == QEvent::FocusIn) {
        if (watched == vscrollReferences)
            pictureReferences->setFocus();
        else if (watched == vscrollDependants)
            pictureDependants->setFocus();
    }
    // The focus event is passed on and not swallowed, so the scroll bar still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

void frmAddPerson::btnSelectPhoto_Click()
{
    // Accept would have no folder to copy the photo to, so the choice is refused before the file
    // dialog opens.
    if (GetPhotoPath().isEmpty()) {
        ui::prompts().msgBox(u"No Photo Path has been selected. Please go to Setup - Company"_s, ui::vbCritical,
                             u"Setup Photo Path"_s);
        return;
    }
    ui::FileDialogRequest request;
    request.title = u"Select Photo"_s;
    request.filter = u"JPEG (*.bmp,*.jpg,*.jpe,*.jpeg)|*.bmp;*.jpg;*.jpe;*.jpeg"_s;
    const QString chosen = ui::prompts().openFile(request);
    // An empty answer means no file was picked, and the present photo stays.
    if (!chosen.isEmpty())
        TakePhotoFile(chosen);
}

// Takes a picture file as the photo without changing the person. A small file is shown and used
// where it lies; a large one is replaced by a reduced JPEG copy, and from then on the path box
// names the copy.
void frmAddPerson::TakePhotoFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    // The decision rests on the file's size in bytes, not on its width and height.
    if (!PhotoNeedsScaling(file.size())) {
        ShowPicture(path);
        txtPhotoPath->setText(path);
        return;
    }
    // The large picture is drawn to the photo box's size and kept as a copy in the temporary folder.
    const QImage original(path);
    // A large file that is no readable picture is ignored: the photo and the path stay as they
    // were.
    if (original.isNull())
        return;
    picResizer->setPixmap(QPixmap::fromImage(original));
    // The copy gets exactly the photo box's size, so the picture is stretched to fit: 1600 by 900
    // pixels become 160 by 180. The white ground shows through where the picture is transparent.
    QImage drawn(picPhoto->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(drawn.rect(), original);
    }
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    // The bound is exclusive, so the number in the name runs from 0 to 10000. The clock in
    // milliseconds seeds it, which makes two choices in a row unlikely to get the same name.
    const QString copy = ScaledPhotoPath(clsSpecialFolders().GetTempFolder(), random.bounded(10001));
    QImageWriter writer(copy, "jpg");
    // When the copy cannot be written, the method leaves before the box, the path and m_tempPhoto
    // change, so the photo chosen before still holds.
    if (!writer.write(drawn)) {
        ui::prompts().msgBox(u"The photo could not be written: "_s + writer.errorString(), ui::vbExclamation);
        return;
    }
    picPhoto->setPixmap(QPixmap::fromImage(drawn));
    // Remembered so that DeleteTempPhoto can remove the copy on Accept or Cancel. A small file
    // never gets here, so the user's own picture is not deleted.
    m_tempPhoto = copy;
    txtPhotoPath->setText(copy);
}

void frmAddPerson::btnLarge_Click()
{
    // The path box may be empty or its file gone since it was chosen; the button then does
    // nothing.
    if (QFileInfo(txtPhotoPath->text()).isFile())
        ShowImageViewer(txtPhotoPath->text(), this);
}

// Opens the tag dialog with the present values and takes over its answer. Without a holder
// description it proposes one from the names, so last name Smith and first name Ann give "Smith,
// Ann"; if either name is missing, the proposal stays empty.
void frmAddPerson::btnAddTag_Click()
{
    TagDialogValues in;
    in.TagNumber = txtTagNumber->text();
    if (!txtTagHolderDesc->text().isEmpty())
        in.TagHolderDesc = txtTagHolderDesc->text();
    else if (!txtLastName->text().isEmpty() && !txtFirstName->text().isEmpty())
        in.TagHolderDesc = txtLastName->text() + u", "_s + txtFirstName->text();
    // An empty box converts to 0, the same value btnRemoveTag_Click writes.
    in.TagId = txtTagId->text().toInt();
    in.TagType = 1;
    const TagDialogValues out = RunTagDialog(in, this);
    // An empty tag number in the answer leaves the three boxes as they were.
    if (!out.TagNumber.isEmpty()) {
        txtTagId->setText(QString::number(out.TagId));
        txtTagNumber->setText(out.TagNumber);
        txtTagHolderDesc->setText(out.TagHolderDesc);
    }
}

void frmAddPerson::btnRemoveTag_Click()
{
    // Empties the boxes of this dialog; the next Add then starts again from ID 0 and a proposed
    // holder description.
    txtTagId->setText(u"0"_s);
    txtTagNumber->clear();
    txtTagHolderDesc->clear();
}

// Works for no temporary photo, an existing one and one already gone. Clearing the name makes a
// second call harmless.
void frmAddPerson::DeleteTempPhoto()
{
    if (!m_tempPhoto.isEmpty() && QFileInfo::exists(m_tempPhoto))
        QFile::remove(m_tempPhoto);
    m_tempPhoto.clear();
}

// Saves in three stages: checks and both saves inside a transaction, then any refusal message,
// then the photo file. A refusal or an error leaves the dialog open with the typed values, so the
// user can correct them and press Accept again.
void frmAddPerson::btnAccept_Click()
{
    clsPerson& person = *Person;
    // A full copy to go back to, since the setters below change the caller's own object before the
    // database has accepted anything.
    const clsPerson before = person;
    // A person without an ID counts as new here. Because a failed attempt restores the empty ID
    // from the copy, the next Accept draws a fresh code.
    const bool isNew = person.Id().isEmpty();
    const QString idNumber = txtIdNumber->text().trimmed();
    const QString photoFolder = GetPhotoPath();
    // The reason is noted inside the transaction and reported after it. A message box shown inside
    // would keep the transaction open until the user answers.
    enum class Refusal { None, IdNumberTaken, NoFreeCode } refusal = Refusal::None;
    QString copyFrom, copyTo;
    try {
        // The check that the ID number and the drawn code are free, and both saves, in one write
        // transaction: two workstations cannot take the same code.
        db::TransactionGuard guard(CompanyConnection());
        // Checked for new persons only: an existing person's own number would be found and refuse
        // every edit.
        if (isNew && clsPerson::IdNumberExists(idNumber)) {
            refusal = Refusal::IdNumberTaken;
        } else if (isNew) {
            // The drawn code goes into the locked boxes first, and the setters below read it from
            // there, so new and existing persons take the same road.
            if (const auto code = NextFreePersonCode(txtClientCode->text())) {
                txtCode->setText(code->Id);
                txtPersonCode->setText(code->Number);
            } else {
                refusal = Refusal::NoFreeCode;
            }
        }
        if (refusal == Refusal::None) {
            person.setId(txtCode->text().trimmed());
            person.setPersonCode(txtPersonCode->text().trimmed());
            person.setCustCode(txtClientCode->text().trimmed());
            person.setLastName(txtLastName->text().trimmed());
            person.setFirstName(txtFirstName->text().trimmed());
            person.setIdNumber(idNumber);
            person.setIsDefaultPerson(chkIsDefaultPerson->isChecked());
            person.setTitle(cboTitle->currentText());
            person.setGender(cboGender->currentText());
            person.setInitials(txtInitials->text().trimmed());
            person.setDateOfBirth(DateTime::fromDate(dpDateOfBirth->date()));
            // Written only for F; with any other choice the person keeps the maiden name stored
            // before. The marriage date below follows the same pattern for a single person.
            if (cboGender->currentText() == u"F"_s)
                person.setMaidenName(txtMaidenName->text().trimmed());
            // The list position is the stored value, and -1 stands for no choice; ShowPerson reads
            // it back the same way.
            person.setMaritalStatus(cboMaritalStatus->currentIndex());
            if (cboMaritalStatus->currentIndex() > 0)
                person.setDateMarried(DateTime::fromDate(dpDateMarried->date()));
            person.setSpouseFirstName(txtSpouseFirstName->text().trimmed());
            person.setSpouseLastName(txtSpouseLastName->text().trimmed());
            person.setSpouseInitials(txtSpouseInitials->text().trimmed());
            person.setSpouseIdNumber(txtSpouseIdNumber->text().trimmed());
            person.setSpouseEmploymentType(cboSpouseEmploymentType->currentText().trimmed());
            person.setSpouseDateOfBirth(DateTime::fromDate(dpSpouseDateOfBirth->date()));
            person.setEmployerName(txtEmployer->text().trimmed());
            person.setEmployerTel(txtEmployerTel->text().trimmed());
            person.setEmploymentType(cboEmploymentType->currentText().trimmed());
            person.setSalary(Variant(txtSalary->text()).toCurrency());
            person.setPrevEmployerName(txtPrevEmployer->text().trimmed());
            person.setPrevEmployerTel(txtPrevEmployerTel->text().trimmed());
            person.Save();

            // The slot on show has not been stored by a change of slot, so it is fetched here. It
            // reaches the database with the second Save, as does the photo name.
            StoreShownReference();
            const QString shown = txtPhotoPath->text();
            // Compares the path on show with the stored name: the name is emptied, left alone, or
            // replaced because a file has to be copied. Nothing on disk is touched yet.
            switch (SettlePhoto(shown, photoFolder, person.PhotoPath())) {
            case PhotoSettling::Clear:
                person.setPhotoPath(QString());
                break;
            case PhotoSettling::Keep:
                break;
            case PhotoSettling::Copy:
                // Without a photo folder or a usable name there is no copy, and the stored name
                // stays. Otherwise the name is built from the ID number, which is why the person's
                // number is set before this point.
                if (const auto name = photoFolder.isEmpty() ? std::nullopt : StoredPhotoName(person.IdNumber(), shown)) {
                    // Only noted here: a file cannot be rolled back with the transaction, so the
                    // copying waits until the commit has succeeded.
                    copyFrom = shown;
                    copyTo = *name;
                    person.setPhotoPath(*name);
                }
                break;
            }
            person.Save();
            guard.commit();
        }
    } catch (const std::exception& e) {
        // By now the guard has gone out of scope without a commit, and the caller's person is set
        // back to match what it held before Accept.
        person = before;
        // The program's own errors carry a number worth showing; other exceptions have just their
        // text.
        if (const auto* error = dynamic_cast<const Error*>(&e))
            ui::prompts().msgBox(u"Error "_s + QString::number(error->number()) + u" - "_s + error->description(),
                                 ui::vbCritical);
        else
            ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical);
        return;
    }
    switch (refusal) {
    case Refusal::IdNumberTaken:
        ui::prompts().msgBox(u"A Customer with the specified id number already exists."_s, ui::vbExclamation);
        // The ID number is on the General tab, which must be in front before its box can take the
        // focus.
        sstabPerson->setTab(General);
        txtIdNumber->setFocus();
        txtIdNumber->selectAll();
        return;
    case Refusal::NoFreeCode:
        ui::prompts().msgBox(u"Details on this error available from the Error Log"_s);
        // The message refers to the error log, so the entry for this customer code is written
        // along with it.
        LogNoFreePersonCode(txtClientCode->text());
        return;
    case Refusal::None:
        break;
    }
    // The file follows the committed name.
    // A file chosen from the photo folder under its final name is already in place.
    if (!copyTo.isEmpty() &&
        QFileInfo(copyFrom).canonicalFilePath() != QFileInfo(photoFolder + copyTo).canonicalFilePath()) {
        // An earlier photo of this person may have another extension. If a .jpeg was stored and a
        // .jpg now comes in, the old file would otherwise stay behind with nothing pointing to it.
        for (const QString& extension : {u".jpg"_s, u".jpe"_s, u".jpeg"_s})
            QFile::remove(photoFolder + person.IdNumber() + extension);
        // QFile::copy does not overwrite an existing file, so the target has to be gone first; its
        // extension may be one the loop does not cover.
        QFile::remove(photoFolder + copyTo);
        // The record is already committed at this point, so a failed copy gives a warning and the
        // dialog still closes.
        if (!QFile::copy(copyFrom, photoFolder + copyTo))
            ui::prompts().msgBox(u"The photo could not be copied to "_s + photoFolder + copyTo, ui::vbExclamation);
    }
    // Must come after the copying, because a reduced photo is copied from this temporary file.
    DeleteTempPhoto();
    hide();
}

// Drops the temporary photo and, for an existing person, ends the edit that Form_Load began. The
// photo folder needs no clean-up, since nothing is copied there before Accept.
void frmAddPerson::btnCancel_Click()
{
    DeleteTempPhoto();
    if (!Person->IsNew())
        Person->CancelEdit();
    hide();
}

// Escape and the window's close button reach a QDialog through reject. Sending them to Cancel
// makes sure the edit is ended and the temporary photo removed on those ways out too.
void frmAddPerson::reject() { btnCancel_Click(); }

} // namespace qb
