#include "core/windows/frmAddMenuCategory.h"

#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "core/clsMenuCategory.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "controls/ControlHelpers.h"
#include "core/windows/frmMDIMain.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmAddMenuCategory::frmAddMenuCategory(std::shared_ptr<clsMenuCategory> record, QWidget* parent)
    : QDialog(parent), MenuCategory(std::move(record))
{
    setObjectName(u"frmAddMenuCategory"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtCode = textBox(this, "txtCode", 6);
    chkExtra = check(this, "chkExtra", u"Extra"_s);
    txtDescription = textBox(this, "txtDescription", 40);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    grid->addWidget(txtCode, 0, 1);
    grid->addWidget(chkExtra, 0, 2);
    grid->addWidget(label(this, "lblDescription", u"Description"_s), 1, 0);
    grid->addWidget(txtDescription, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 3);
    setTabOrder(txtCode, chkExtra);
    setTabOrder(chkExtra, txtDescription);
    setTabOrder(txtDescription, btnAccept);
    setTabOrder(btnAccept, btnCancel);

    txtCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    txtDescription->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    txtCode->onGotFocus = [this] { SelectAllText(*txtCode); };
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_add = MenuCategory->IsNew();
    setWindowTitle(m_add ? u"Add Menu Category"_s : u"Edit Menu Category"_s);
    if (!m_add)
        MenuCategory->BeginEdit();
    txtCode->setEnabled(m_add);
    txtCode->setText(MenuCategory->Code());
    txtDescription->setText(MenuCategory->Description());
    chkExtra->setChecked(MenuCategory->IsExtra());
    SetFirstSize(*this);
}

void frmAddMenuCategory::btnAccept_Click()
{
    const QString code = txtCode->text();
    const QString description = txtDescription->text();
    std::optional<EntryRefusal> refusal;
    try {
        refusal = CheckCodeEntry({u"Code is required field."_s, u"Description is a required field."_s}, code, description, m_add,
                                 &clsMenuCategory::MenuCategoryExits);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (refusal) {
        ui::prompts().msgBox(refusal->message, ui::vbExclamation, u"Quellbay"_s);
        (refusal->field == EntryField::Code ? txtCode : txtDescription)->setFocus();
        return;
    }

    if (!saveCodeRecord(*MenuCategory, m_add, [&] { return clsMenuCategory::MenuCategoryExits(code); },
                        [&] {
                            MenuCategory->setCode(code);
                            MenuCategory->setDescription(description);
                            MenuCategory->setIsExtra(chkExtra->isChecked());
                            MenuCategory->Save();
                        },
                        txtCode))
        return;
    accept();
}

void frmAddMenuCategory::btnCancel_Click()
{
    if (!m_add)
        MenuCategory->CancelEdit();
    QDialog::reject();
}

void frmAddMenuCategory::reject() { btnCancel_Click(); }

} // namespace qb
