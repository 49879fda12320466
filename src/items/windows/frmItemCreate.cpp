#include "items/windows/frmItemCreate.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "items/ItemCopies.h"
#include "items/windows/BranchChoices.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

} // namespace

frmItemCreate::frmItemCreate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmItemCreate"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Create Item"_s);
    txtItemCode = new TextBox(this);
    txtItemCode->setObjectName(u"txtItemCode"_s);
    txtItemCode->setLocked(true);
    lblItemDescription = new QLabel(this);
    lblItemDescription->setObjectName(u"lblItemDescription"_s);
    btnSearchItem = new QPushButton(this);
    btnSearchItem->setObjectName(u"btnSearchItem"_s);
    btnSearchItem->setIcon(Picture(u"Search"_s));
    cboBranches = new QComboBox(this);
    cboBranches->setObjectName(u"cboBranches"_s);
    shapeBranch = new QFrame(this);
    shapeBranch->setObjectName(u"shapeBranch"_s);
    shapeBranch->setAutoFillBackground(true);
    shapeBranch->setFixedSize(24, 24);
    txtCopies = new TextBox(this);
    txtCopies->setObjectName(u"txtCopies"_s);
    txtCopies->onGotFocus = [this] { SelectAllText(*txtCopies); };
    btnCreateCopies = new QPushButton(u"Auto Create"_s, this);
    btnCreateCopies->setObjectName(u"btnCreateCopies"_s);
    btnClose = new QPushButton(u"Close"_s, this);
    btnClose->setObjectName(u"btnClose"_s);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Branch"_s, this), 0, 0);
    grid->addWidget(cboBranches, 0, 1);
    grid->addWidget(shapeBranch, 0, 2);
    grid->addWidget(new QLabel(u"Item Code :"_s, this), 1, 0);
    grid->addWidget(txtItemCode, 1, 1);
    grid->addWidget(btnSearchItem, 1, 2);
    grid->addWidget(lblItemDescription, 2, 1, 1, 2);
    grid->addWidget(new QLabel(u"Number of Copies :"_s, this), 3, 0);
    grid->addWidget(txtCopies, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCreateCopies);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 4, 0, 1, 3);

    FillBranchList();
    connect(cboBranches, &QComboBox::activated, this, [this] { cboBranches_Click(); });
    connect(btnSearchItem, &QPushButton::clicked, this, [this] { btnSearchItem_Click(); });
    connect(txtCopies, &QLineEdit::textChanged, this, [this] { txtCopies_Change(); });
    connect(btnCreateCopies, &QPushButton::clicked, this, [this] { btnCreateCopies_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    SetFirstSize(*this);
}

frmItemCreate::~frmItemCreate() = default;

void frmItemCreate::setBranchColour(std::int32_t colour)
{
    m_branchColour = colour;
    PaintBranchSwatch(*shapeBranch, colour);
}

void frmItemCreate::FillBranchList()
{
    FillBranchChoices(*cboBranches);
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    SelectBranchChoice(*cboBranches, branch);
    setBranchColour(branch);
}

void frmItemCreate::cboBranches_Click()
{
    const int index = cboBranches->currentIndex();
    if (index >= 0 && static_cast<std::size_t>(index) + 1 < BranchTable().size())
        setBranchColour(BranchTable()[static_cast<std::size_t>(index) + 1].Id);
}

void frmItemCreate::btnSearchItem_Click()
{
    frmSelectListView picker(this);
    picker.setWindowTitle(u"Available Items"_s);
    picker.AddColumnHeader(u"Code"_s, 2000);
    picker.AddColumnHeader(u"Description"_s, 5000);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM Item WHERE Branch = "_s + SqlNumber(m_branchColour) +
            u" AND [Code] NOT LIKE 'ZGR%' AND IsLinkCode = False ORDER BY [Code]"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* row = picker.AddListItem(rs->value(u"Code"_s).toString());
        row->setSubItems(1, rs->value(u"Description"_s).toString());
    }
    rs->close();
    picker.Display();
    // With several rows chosen the last in list order wins.
    const ListItem* chosen = nullptr;
    for (int i = 1; i <= picker.ListItemCount(); ++i)
        if (picker.ListItems(i)->Selected())
            chosen = picker.ListItems(i);
    if (!chosen)
        chosen = picker.SelectedItem();
    if (!chosen)
        return;
    txtItemCode->setText(chosen->Text());
    lblItemDescription->setText(chosen->SubItems(1));
}

void frmItemCreate::txtCopies_Change()
{
    if (Variant(txtCopies->text()).isNumeric() && !txtCopies->text().trimmed().isEmpty())
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
    txtCopies->setFocus();
}

void frmItemCreate::btnCreateCopies_Click()
{
    if (txtItemCode->text().isEmpty()) {
        ui::prompts().msgBox(u"Please select an Item"_s, ui::vbExclamation, Title);
        return;
    }
    const Variant copies(txtCopies->text());
    if (txtCopies->text().trimmed().isEmpty() || !copies.isNumeric()) {
        ui::prompts().msgBox(u"Number of Copies must be Numeric"_s, ui::vbExclamation, Title);
        return;
    }
    if (ui::prompts().msgBox(u"Continue with process of creating Items ?"_s, ui::vbQuestion | ui::vbYesNo, Title) !=
        ui::vbYes)
        return;
    btnCreateCopies->setEnabled(false);
    btnClose->setEnabled(false);
    setCursor(Qt::WaitCursor);
    CreateItemCopies();
    btnCreateCopies->setEnabled(true);
    btnClose->setEnabled(true);
    unsetCursor();
}

void frmItemCreate::CreateItemCopies()
{
    const double wanted = std::nearbyint(Variant(txtCopies->text()).toDouble());
    // A count beyond the 16-bit range is refused rather than wrapped.
    if (wanted > 32767) {
        ui::prompts().msgBox(u"Number of Copies must be Numeric"_s, ui::vbExclamation, Title);
        return;
    }
    try {
        const ItemCopyRun run = MakeItemCopies(txtItemCode->text(), static_cast<std::int32_t>(wanted));
        if (run.Failure)
            ReportItemCodeFailure(*run.Failure);
    } catch (const Error& e) {
        // The copies saved before the failure stay.
        ui::prompts().msgBox(u"CreateItemCopies: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, Title);
    }
}

void frmItemCreate::btnClose_Click()
{
    hide();
    accept();
}

void OpenItemCopies(QWidget* parent)
{
    frmItemCreate window(parent);
    showModal(window);
}

} // namespace qb
