#include "core/windows/frmSelectAgent.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/system/Globals.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::function<void(frmSelectAgent&)>& hook()
{
    static std::function<void(frmSelectAgent&)> h;
    return h;
}

const globals::ResetRegistrar resetHook([] { hook() = nullptr; });

QString sqlFor(const QString& kind)
{
    const QString charges = u"SELECT Code, Description FROM Rates WHERE Blocked = False AND Item = False"_s;
    if (kind == u"Rate"_s)
        return charges + u" ORDER BY Code"_s;
    if (kind == u"RateTax"_s)
        return charges + u" AND AllowTax = True ORDER BY Code"_s;
    if (kind == u"RateNoTax"_s)
        return charges + u" AND AllowTax = False ORDER BY Code"_s;
    if (kind == u"List Item Category"_s)
        return u"SELECT ItemCategoryCode AS Code, Description FROM ItemCategory ORDER BY Description"_s;
    return QString();
}

} // namespace

frmSelectAgent::frmSelectAgent(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectAgent"_s);
    setModal(true);
    lvwList = new QTreeWidget(this);
    lvwList->setObjectName(u"lvwList"_s);
    lvwList->setHeaderLabels({u"Code"_s, u"Description"_s});
    lvwList->setRootIsDecorated(false);
    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwList);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectAgent::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectAgent::cmdCancel_Click);
    connect(lvwList, &QTreeWidget::itemDoubleClicked, this, &frmSelectAgent::cmdOK_Click);
}

void frmSelectAgent::Form_Load()
{
    lvwList->clear();
    const QString sql = sqlFor(ItemType);
    if (sql.isEmpty())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        new QTreeWidgetItem(lvwList, {NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString(),
                                      NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString()});
        rs->moveNext();
    }
    rs->close();
}

void frmSelectAgent::ShowModal()
{
    Form_Load();
    if (hook())
        hook()(*this);
    else
        exec();
}

void frmSelectAgent::cmdOK_Click()
{
    if (const QTreeWidgetItem* row = lvwList->currentItem()) {
        Code = row->text(0);
        Description = row->text(1);
    }
    accept();
}

void frmSelectAgent::cmdCancel_Click()
{
    Code.clear();
    Description.clear();
    reject();
}

void setSelectAgentHook(std::function<void(frmSelectAgent&)> h) { hook() = std::move(h); }

} // namespace qb
