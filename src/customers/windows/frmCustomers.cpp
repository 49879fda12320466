#include "customers/windows/frmCustomers.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmAddCustomer>() = nullptr; });

constexpr std::int32_t RowsPerTick = 20;
constexpr std::int32_t vbHighlight = static_cast<std::int32_t>(0x8000000D);
constexpr std::int32_t vbHighlightText = static_cast<std::int32_t>(0x8000000E);
constexpr std::int32_t vbWindowBackground = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t vbWindowText = static_cast<std::int32_t>(0x80000008);

QString customerWord() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }

} // namespace

frmCustomers::frmCustomers(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomers"_s);
    setModal(true);
    setWindowTitle(u"Customer List"_s);
    auto* root = new QGridLayout(this);

    frameCustomerType = new QGroupBox(this);
    frameCustomerType->setObjectName(u"frameCustomerType"_s);
    radCustAll = new QRadioButton(u"All"_s, frameCustomerType);
    radCustAll->setObjectName(u"radCustAll"_s);
    radCustCorporate = new QRadioButton(u"Corporate"_s, frameCustomerType);
    radCustCorporate->setObjectName(u"radCustCorporate"_s);
    radCustNormal = new QRadioButton(u"Normal"_s, frameCustomerType);
    radCustNormal->setObjectName(u"radCustNormal"_s);
    auto* types = new QHBoxLayout(frameCustomerType);
    for (QRadioButton* r : {radCustAll, radCustCorporate, radCustNormal})
        types->addWidget(r);
    root->addWidget(frameCustomerType, 0, 0);

    fgCustomers = new ctlFlexGrid(this);
    fgCustomers->setObjectName(u"fgCustomers"_s);
    fgCustomers->setMinimumSize(440, 300);
    root->addWidget(fgCustomers, 1, 0, 1, 2);

    frameRadio = new QGroupBox(u"Search"_s, this);
    frameRadio->setObjectName(u"frameRadio"_s);
    lblSearchFor = new QLabel(u"Search For"_s, frameRadio);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    txtSearch = new TextBox(frameRadio);
    txtSearch->setObjectName(u"txtSearch"_s);
    radSearchByCode = new QRadioButton(u"Code"_s, frameRadio);
    radSearchByCode->setObjectName(u"radSearchByCode"_s);
    radSearchByDesc = new QRadioButton(u"Description"_s, frameRadio);
    radSearchByDesc->setObjectName(u"radSearchByDesc"_s);
    auto* search = new QHBoxLayout(frameRadio);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSearchFor, txtSearch, radSearchByCode, radSearchByDesc})
        search->addWidget(w);
    root->addWidget(frameRadio, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    const std::pair<QPushButton**, std::pair<const char*, const char*>> made[] = {
        {&btnSelect, {"btnSelect", "Select <F7>"}},   {&btnCancel, {"btnCancel", "Cancel"}},
        {&btnRefresh, {"btnRefresh", "&Refresh"}},    {&btnAddNew, {"btnAddNew", "Add New  <F6>"}},
        {&btnEdit, {"btnEdit", "Edit"}},              {&btnDelete, {"btnDelete", "Delete"}},
    };
    for (const auto& [member, names] : made) {
        *member = new QPushButton(QString::fromUtf8(names.second), this);
        (*member)->setObjectName(QString::fromLatin1(names.first));
        buttons->addWidget(*member);
    }
    root->addLayout(buttons, 3, 0, 1, 2);

    tmrLoadGrid = new QTimer(this);
    tmrLoadGrid->setObjectName(u"tmrLoadGrid"_s);

    connect(tmrLoadGrid, &QTimer::timeout, this, &frmCustomers::tmrLoadGrid_Timer);
    connect(btnRefresh, &QPushButton::clicked, this, &frmCustomers::btnRefresh_Click);
    connect(btnAddNew, &QPushButton::clicked, this, &frmCustomers::btnAddNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmCustomers::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmCustomers::btnDelete_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmCustomers::btnSelect_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmCustomers::btnCancel_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmCustomers::txtSearch_Change);
    connect(radSearchByCode, &QRadioButton::clicked, this, [this] { radSearch_Click(true); });
    connect(radSearchByDesc, &QRadioButton::clicked, this, [this] { radSearch_Click(false); });
    connect(radCustAll, &QRadioButton::clicked, this, [this] { radCustType_Click(5); });
    connect(radCustCorporate, &QRadioButton::clicked, this, [this] { radCustType_Click(1); });
    connect(radCustNormal, &QRadioButton::clicked, this, [this] { radCustType_Click(0); });
    connect(fgCustomers, &ctlFlexGrid::ItemClick, this, [this](std::int16_t row) { SelectRow(row); });
    connect(fgCustomers, &ctlFlexGrid::DblClick, this, [this] {
        if (m_selectedRow > 0)
            btnEdit_Click();
    });
    txtSearch->onKeyPress = [this](std::int16_t& key) {
        if (m_searchByCode && key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
        if (key == 13 && selectAllowed())
            btnSelect_Click();
    };

    m_customerWindow = std::make_unique<frmAddCustomer>(this);
    SetFirstSize(*this);
}

frmCustomers::~frmCustomers() { closeRows(); }

void frmCustomers::CustomerType(std::int32_t type)
{
    if (BusinessType() == business::EquipmentHire)
        m_customerType = type;
}

void frmCustomers::applyCaption(std::int32_t type)
{
    const QString word = customerWord();
    switch (type) {
    case 0:
    case 2: setWindowTitle(u"Normal "_s + word + u" List"_s); break;
    case 1:
    case 3: setWindowTitle(u"Corporate "_s + word + u" List"_s); break;
    default: setWindowTitle(word + u" List"_s); break;
    }
}

void frmCustomers::Form_Load()
{
    static const char* const headers[] = {"Code", "Description", "Telephone", "Fax", ""};
    static const std::int32_t widths[] = {900, 2000, 1470, 1470, 0};
    fgCustomers->setRows(1);
    fgCustomers->setCols(5);
    fgCustomers->setFixedRows(1);
    fgCustomers->setFixedCols(0);
    for (int c = 0; c < 5; ++c) {
        fgCustomers->setColWidth(c, widths[c]);
        fgCustomers->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
    setButtonsEnabled(false);
    btnSelect->setVisible(Search);
    btnCancel->setText(Search ? u"Cancel"_s : u"Close"_s);
    btnDelete->setVisible(!UsePastelInterface());
    switch (m_customerType) {
    case 0:
    case 2: radCustNormal->setChecked(true); break;
    case 1:
    case 3: radCustCorporate->setChecked(true); break;
    default: radCustAll->setChecked(true); break;
    }
    frameCustomerType->setVisible(m_customerType == 0 || m_customerType == 1 || m_customerType == 4);
    applyCaption(m_customerType);
    frameCustomerType->setTitle(customerWord() + u" Type"_s);
    radSearchByCode->setChecked(true);
    radSearch_Click(true);
    tmrLoadGrid->setInterval(10);
    Reload(false);
}

void frmCustomers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus();
}

void frmCustomers::setButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {btnEdit, btnDelete, btnSelect})
        b->setEnabled(enabled);
}

bool frmCustomers::selectAllowed() const { return !btnSelect->isHidden() && btnSelect->isEnabled(); }

void frmCustomers::closeRows()
{
    if (m_rows && m_rows->isOpen())
        m_rows->close();
    m_rows.reset();
}

void frmCustomers::Reload(bool hourglass)
{
    tmrLoadGrid->stop();
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    closeRows();
    m_rows = OpenCompanyRecordset(u"SELECT * FROM CustomerMaster ORDER BY Number"_s, db::CursorType::ForwardOnly,
                                  db::LockType::ReadOnly);
    m_corporate.clear();
    const db::RecordsetPtr corporate = OpenCompanyRecordset(u"SELECT ClientCode FROM CorporateCustomer"_s,
                                                            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !corporate->eof(); corporate->moveNext())
        m_corporate.insert(NzTyped(corporate->value(u"ClientCode"_s), u"STRING"_s).toString().toUpper());
    corporate->close();
    setButtonsEnabled(false);
    m_selectedRow = 0;
    fgCustomers->setRows(1);
    tmrLoadGrid->start();
    if (hourglass)
        QApplication::restoreOverrideCursor();
}

void frmCustomers::btnRefresh_Click() { Reload(true); }

bool frmCustomers::passesType(const QString& code)
{
    switch (m_customerType) {
    case 0:
    case 2: return !m_corporate.contains(code.toUpper());
    case 1:
    case 3: return m_corporate.contains(code.toUpper());
    default: return true;
    }
}

void frmCustomers::tmrLoadGrid_Timer()
{
    if (!m_rows) {
        tmrLoadGrid->stop();
        return;
    }
    for (int added = 0; added < RowsPerTick && !m_rows->eof(); m_rows->moveNext()) {
        const auto text = [this](const char* column) {
            return NzTyped(m_rows->value(QString::fromLatin1(column)), u"STRING"_s).toString().trimmed();
        };
        const QString code = text("Number");
        if (code.isEmpty() || !passesType(code))
            continue;
        const bool inactive = NzTyped(m_rows->value(u"IsInactive"_s), u"BOOLEAN"_s).toBool();
        if (EnableIsInactive && inactive == DisplayActive)
            continue;
        fgCustomers->AddItem(QStringList{code, text("Description"), text("Telephone"), text("Fax"),
                                         inactive ? u"True"_s : u"False"_s}
                                 .join(u'\t'));
        ++added;
        if (!m_selectedCode.isEmpty() && code == m_selectedCode)
            SelectRow(fgCustomers->Rows() - 1);
    }
    if (m_rows->eof()) {
        tmrLoadGrid->stop();
        closeRows();
    }
}

void frmCustomers::SelectRow(std::int32_t row)
{
    if (row < 1 || row >= fgCustomers->Rows())
        return;
    if (m_selectedRow > 0 && m_selectedRow < fgCustomers->Rows())
        fgCustomers->HighlightRow(m_selectedRow, vbWindowBackground, vbWindowText);
    m_selectedRow = row;
    fgCustomers->HighlightRow(row, vbHighlight, vbHighlightText);
    m_selectedCode = fgCustomers->TextMatrix(row, 0);
    if (row > fgCustomers->TopRow() + RowsPerTick - 1 || row < fgCustomers->TopRow())
        fgCustomers->setTopRow(row);
    setButtonsEnabled(true);
}

void frmCustomers::txtSearch_Change()
{
    const QString wanted = txtSearch->text().trimmed().toUpper();
    if (wanted.isEmpty())
        return;
    const int column = m_searchByCode ? 0 : 1;
    int best = 0, bestLength = 0;
    for (int row = 1; row < fgCustomers->Rows(); ++row) {
        const QString cell = fgCustomers->TextMatrix(row, column).toUpper();
        if (cell.isEmpty() || cell.at(0) != wanted.at(0))
            continue;
        int length = 0;
        while (length < wanted.size() && length < cell.size() && cell.at(length) == wanted.at(length))
            ++length;
        if (length > bestLength) {
            best = row;
            bestLength = length;
        }
    }
    if (best > 0) {
        SelectRow(best);
        fgCustomers->setTopRow(best);
    }
}

void frmCustomers::radSearch_Click(bool byCode)
{
    m_searchByCode = byCode;
    if (fgCustomers->Rows() > 2) {
        fgCustomers->setCol(byCode ? 0 : 1);
        fgCustomers->setSort(byCode ? flexsort::StringNoCaseAscending : flexsort::StringAscending);
    }
    if (m_selectedRow > 0) {
        for (int row = 1; row < fgCustomers->Rows(); ++row) {
            if (fgCustomers->TextMatrix(row, 0) == m_selectedCode) {
                SelectRow(row);
                break;
            }
        }
    }
    txtSearch->clear();
    if (isVisible())
        txtSearch->setFocus();
    txtSearch_Change();
}

void frmCustomers::radCustType_Click(std::int32_t type)
{
    if (!isVisible())
        return;
    m_customerType = type;
    applyCaption(type);
    Reload(false);
}

void frmCustomers::btnAddNew_Click()
{
    tmrLoadGrid->stop();
    frmAddCustomer& window = *m_customerWindow;
    window.NewContract = NewContract;
    window.setCustomerCode(QString());
    showModal(window);
    if (!window.CustomerCode().isEmpty()) {
        m_selectedCode = window.CustomerCode();
        Reload(true);
    }
}

void frmCustomers::btnEdit_Click()
{
    tmrLoadGrid->stop();
    frmAddCustomer& window = *m_customerWindow;
    window.NewContract = NewContract;
    window.setCustomerCode(m_selectedCode);
    showModal(window);
    if (!window.CustomerCode().isEmpty())
        Reload(true);
}

void frmCustomers::btnDelete_Click()
{
    tmrLoadGrid->stop();
    if (m_selectedRow < 1 || m_selectedRow >= fgCustomers->Rows())
        return;
    const QString code = fgCustomers->TextMatrix(m_selectedRow, 0);
    const db::RecordsetPtr bookings =
        OpenCompanyRecordset(u"SELECT ClientCode FROM Bookings WHERE ClientCode = "_s + SqlString(code),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool linked = !bookings->eof();
    bookings->close();
    if (linked && ui::prompts().msgBox(u"The customer is linked to a reservation. Delete anyway ?"_s,
                                       ui::vbQuestion | ui::vbYesNo, u"Delete Client"_s) == ui::vbNo)
        return;
    ExecuteCompanySql(u"DELETE FROM CustomerMaster WHERE Number = "_s + SqlString(code));
    if (fgCustomers->Rows() == 2)
        fgCustomers->setRows(1);
    else
        fgCustomers->RemoveItem(m_selectedRow);
    setButtonsEnabled(false);
    m_selectedRow = 0;
}

void frmCustomers::btnSelect_Click()
{
    if (m_selectedRow < 1 || m_selectedRow >= fgCustomers->Rows())
        return;
    tmrLoadGrid->stop();
    m_selectedDesc = fgCustomers->TextMatrix(m_selectedRow, 1);
    IsInactive = fgCustomers->TextMatrix(m_selectedRow, 4) == u"True"_s;
    hide();
}

void frmCustomers::btnCancel_Click()
{
    tmrLoadGrid->stop();
    m_selectedCode.clear();
    m_selectedDesc.clear();
    IsInactive = false;
    hide();
}

void frmCustomers::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5: btnRefresh_Click(); return;
    case Qt::Key_F6: btnAddNew_Click(); return;
    case Qt::Key_F7:
        if (selectAllowed())
            btnSelect_Click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void frmCustomers::closeEvent(QCloseEvent* event)
{
    event->ignore();
    btnCancel_Click();
}

} // namespace qb
