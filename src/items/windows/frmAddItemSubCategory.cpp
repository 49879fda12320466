#include "items/windows/frmAddItemSubCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/clsItemSubCategory.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::int32_t number(const TextBox* box)
{
    const Variant v(box->text().trimmed());
    return v.isNumeric() ? v.toInt32() : 0;
}

} // namespace

frmAddItemSubCategory::frmAddItemSubCategory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddItemSubCategory"_s);
    setWindowIcon(MainWindowIcon());
    auto box = [this](const char* name, int maxLength) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(maxLength);
        return b;
    };
    txtItemSubCategoryCode = box("txtItemSubCategoryCode", 6);
    txtItemSubCategoryCode->setLocked(true);
    txtItemSubCategoryCode->setEnabled(false);
    txtItemCategoryCode = box("txtItemCategoryCode", 0);
    txtItemCategoryCode->setLocked(true);
    lblItemCategoryH = new QLabel(this);
    lblItemCategoryH->setObjectName(u"lblItemCategoryH"_s);
    txtDescription = box("txtDescription", 30);
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Code"_s, this), 0, 0);
    grid->addWidget(txtItemSubCategoryCode, 0, 1);
    grid->addWidget(new QLabel(u"Item Category"_s, this), 1, 0);
    grid->addWidget(txtItemCategoryCode, 1, 1);
    grid->addWidget(lblItemCategoryH, 1, 2);
    grid->addWidget(new QLabel(u"Description"_s, this), 2, 0);
    grid->addWidget(txtDescription, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

void frmAddItemSubCategory::setItemSubCategory(std::shared_ptr<clsItemSubCategory> record)
{
    m_record = std::move(record);
    if (!m_record->IsNew())
        m_record->BeginEdit();
    const std::int32_t category = m_record->ItemCategoryCode() != 0 ? m_record->ItemCategoryCode() : ItemCategoryCode;
    txtItemSubCategoryCode->setText(QString::number(m_record->ItemSubCategoryCode()));
    txtItemCategoryCode->setText(QString::number(category));
    lblItemCategoryH->setText(GetItemCategoryDescription(category));
    txtDescription->setText(m_record->Description());
}

std::int32_t frmAddItemSubCategory::GetLastSubCategoryCode() const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 ItemSubCategoryCode FROM ItemSubCategory WHERE ItemCategoryCode = "_s +
            QString::number(number(txtItemCategoryCode)) + u" ORDER BY ItemSubCategoryCode DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t last = rs->eof() ? 0 : rs->value(u"ItemSubCategoryCode"_s).toInt32();
    rs->close();
    return last;
}

void frmAddItemSubCategory::btnAccept_Click()
{
    const auto& p = Parameters();
    if (p && p->SyncSlave()) {
        ui::prompts().msgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    if (number(txtItemSubCategoryCode) == 0)
        txtItemSubCategoryCode->setText(QString::number(GetLastSubCategoryCode() + 1));
    TextBox* failed = nullptr;
    QString message;
    if (number(txtItemCategoryCode) == 0) {
        failed = txtItemCategoryCode;
        message = u"Item Category Code is a required field."_s;
    } else if (txtDescription->text().isEmpty()) {
        failed = txtDescription;
        message = u"Description is a required field."_s;
    }
    if (failed) {
        ui::prompts().msgBox(message, ui::vbExclamation, u"Quellbay"_s);
        failed->setFocus();
        return;
    }
    m_record->setItemCategoryCode(number(txtItemCategoryCode));
    m_record->setItemSubCategoryCode(number(txtItemSubCategoryCode));
    m_record->setDescription(txtDescription->text());
    m_record->setChangeTimeStamp(clock::now());
    m_record->Save();
    if (p && p->SyncMaster())
        FlagSyncChange(3);
    hide();
    QDialog::accept();
}

void frmAddItemSubCategory::btnCancel_Click()
{
    if (m_record && !m_record->IsNew())
        m_record->CancelEdit();
    hide();
    QDialog::reject();
}

void frmAddItemSubCategory::reject() { btnCancel_Click(); }

} // namespace qb
