/*
 * Produces the discount matrix reports, numbered 1 to 5: rates per customer and per customer
 * category, then items per customer, customer category and customer site. setReportType shapes the
 * window for one number and has to run before the window is used. The pickers fill the code and
 * description boxes, and for types 1 and 2 also the list of rates to tick. Choice gathers that
 * state, and Write turns it into a page in a temporary file and opens it. RunDiscountMatrixReport
 * shows the window for types 1 and 2 but writes 3 to 5 straight away.
 */
#include "items/windows/frmReportDiscountMatrix.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/windows/frmSetupItemPriceMatrices.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Hands the widget back with its own type, so creating, naming and assigning fit in one
// expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmReportDiscountMatrix::frmReportDiscountMatrix(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportDiscountMatrix"_s);
    setWindowIcon(MainWindowIcon());
    frameRadio = named(new QGroupBox(u"Display On Report"_s, this), "frameRadio");
    frameCustomers = named(new QGroupBox(frameRadio), "frameCustomers");
    radAllCustomers = named(new QRadioButton(u"All Customers"_s, frameCustomers), "radAllCustomers");
    radSelectedCustomer = named(new QRadioButton(u"Selected Customer"_s, frameCustomers), "radSelectedCustomer");
    // Has to be set before setReportType runs, because ShowCustomerSelection reads this button to
    // decide on Accept.
    radAllCustomers->setChecked(true);
    radShowAll = named(new QRadioButton(u"Show All Discounts"_s, frameRadio), "radShowAll");
    radAll = named(new QRadioButton(u"All Item Categories"_s, frameRadio), "radAll");
    radSelected = named(new QRadioButton(u"Selected  Item Categories"_s, frameRadio), "radSelected");
    // Two option groups, one inside the other's frame: each keeps its own choice.
    auto* scope = new QButtonGroup(this);
    scope->addButton(radAllCustomers);
    scope->addButton(radSelectedCustomer);
    auto* display = new QButtonGroup(this);
    for (QRadioButton* r : {radShowAll, radAll, radSelected})
        display->addButton(r);
    lblCustomerH = named(new QLabel(u"Customer:"_s, frameRadio), "lblCustomerH");
    txtCustomerCode = named(new QLineEdit(frameRadio), "txtCustomerCode");
    txtCustomerCode->setReadOnly(true);
    txtCustomerCode->setMaximumWidth(150);
    lblCustomerDesc = named(new QLabel(frameRadio), "lblCustomerDesc");
    lblCustomerDesc->setFrameShape(QFrame::Box);
    lblCustomerDesc->setMinimumWidth(220);
    const auto pick = [this](const char* name) {
        auto* b = named(new QPushButton(frameRadio), name);
        b->setFixedSize(28, 24);
        // With auto default on, Enter in the dialog could press a picker.
        b->setAutoDefault(false);
        return b;
    };
    btnSelectCustomer = pick("btnSelectCustomer");
    btnSelectCustomerCategory = pick("btnSelectCustomerCategory");
    btnSelectCustomerSite = pick("btnSelectCustomerSite");
    lvSelected = named(new ListView(frameRadio), "lvSelected");
    lvSelected->setCheckBoxes(true);
    lvSelected->setMinimumSize(320, 200);
    btnAccept = named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancel = named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    btnAccept->setAutoDefault(false);

    auto* customers = new QHBoxLayout(frameCustomers);
    customers->addWidget(radAllCustomers);
    customers->addWidget(radSelectedCustomer);
    customers->addStretch();
    auto* choice = new QHBoxLayout;
    choice->addWidget(lblCustomerH);
    choice->addWidget(txtCustomerCode);
    choice->addWidget(lblCustomerDesc, 1);
    for (QPushButton* b : {btnSelectCustomer, btnSelectCustomerCategory, btnSelectCustomerSite})
        choice->addWidget(b);
    auto* inFrame = new QVBoxLayout(frameRadio);
    inFrame->addWidget(frameCustomers);
    inFrame->addLayout(choice);
    auto* options = new QHBoxLayout;
    for (QRadioButton* r : {radShowAll, radAll, radSelected})
        options->addWidget(r);
    options->addStretch();
    inFrame->addLayout(options);
    inFrame->addWidget(lvSelected, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameRadio, 1);
    layout->addLayout(buttons);

    // A radio button emits clicked for a user's click and not for setChecked, so code can preset a
    // choice without running its handler.
    connect(radAllCustomers, &QRadioButton::clicked, this, [this] { radAllCustomers_Click(); });
    connect(radSelectedCustomer, &QRadioButton::clicked, this, [this] { radSelectedCustomer_Click(); });
    connect(radAll, &QRadioButton::clicked, this, [this] { radAll_Click(); });
    connect(radSelected, &QRadioButton::clicked, this, [this] { radSelected_Click(); });
    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnSelectCustomerCategory, &QPushButton::clicked, this, [this] { btnSelectCustomerCategory_Click(); });
    connect(btnSelectCustomerSite, &QPushButton::clicked, this, [this] { btnSelectCustomerSite_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Only the check boxes carry the choice.
    connect(lvSelected, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { item->setSelected(false); });

    // The window's Load.
    lvSelected->AddColumnHeader(u"Code"_s, 1300);
    lvSelected->AddColumnHeader(u"Description"_s, 2900);
    for (QPushButton* b : {btnSelectCustomer, btnSelectCustomerCategory, btnSelectCustomerSite})
        b->setIcon(Picture(u"Search"_s));
    radShowAll->setChecked(true);
    SetFirstSize(*this);
}

frmReportDiscountMatrix::~frmReportDiscountMatrix() = default;

// Starts from everything hidden and disabled, then brings back what the type needs. A number
// outside 1 to 5 stops there, with no picker in view and the title left as it was.
void frmReportDiscountMatrix::setReportType(std::int32_t type)
{
    m_reportType = type;
    for (QWidget* w : std::initializer_list<QWidget*>{lblCustomerH, txtCustomerCode, lblCustomerDesc})
        w->hide();
    for (QPushButton* b : {btnSelectCustomer, btnSelectCustomerCategory, btnSelectCustomerSite}) {
        b->hide();
        b->setEnabled(false);
    }
    if (type < 1 || type > 5)
        return;
    // Types 1 and 2 speak of rates, 3 to 5 of items, in the configured wording when there are
    // captions. Without them type 2 gets the title List Rates and type 4 List Items.
    const QString plural = Captions() ? (type <= 2 ? Captions()->RateCaptionPlural() : Captions()->ItemCaptionPlural())
                                      : (type <= 2 ? u"Rates"_s : u"Items"_s);
    setWindowTitle(u"List "_s + plural);
    radAll->setText(u"All "_s + plural);
    radSelected->setText(u"Selected "_s + plural);
    frameCustomers->setVisible(type == 1);
    if (type == 1) {
        lblCustomerH->setText(u"Customer"_s);
        // Hides the customer row, yet leaves Accept enabled while All Customers is checked. The
        // picker is enabled next although hidden, so radSelectedCustomer_Click need only show it.
        ShowCustomerSelection(false);
        btnSelectCustomer->setEnabled(true);
        return;
    }
    // Types 2 to 5 get one picker each: customer category for 2 and 4, customer for 3, customer
    // site for 5. The label below follows the same split, so both must change together.
    QPushButton* picker = type == 2 || type == 4 ? btnSelectCustomerCategory
                          : type == 3            ? btnSelectCustomer
                                                 : btnSelectCustomerSite;
    lblCustomerH->setText(type == 2 || type == 4 ? u"Customer Category"_s
                          : type == 3            ? u"Customer"_s
                                                 : u"Customer Site"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCustomerH, txtCustomerCode, lblCustomerDesc, picker})
        w->show();
    picker->setEnabled(true);
    // These types open with no code picked, so Accept starts disabled.
    btnAccept->setEnabled(false);
}

void frmReportDiscountMatrix::ShowCustomerSelection(bool show)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblCustomerH, txtCustomerCode, btnSelectCustomer, lblCustomerDesc})
        w->setVisible(show);
    // All Customers needs no code, a selected customer does. Switching to Selected Customer with
    // an empty box therefore turns Accept off, and btnSelectCustomer_Click turns it on once a
    // customer is picked.
    btnAccept->setEnabled(radAllCustomers->isChecked() || !txtCustomerCode->text().isEmpty());
}

void frmReportDiscountMatrix::EnableSelectionList(bool enable) { lvSelected->setEnabled(enable); }

void frmReportDiscountMatrix::radAllCustomers_Click()
{
    // The code is emptied as well as hidden, because Choice reads the box whether or not it is
    // visible. All customers is thus passed on as an empty code.
    txtCustomerCode->clear();
    lblCustomerDesc->clear();
    ShowCustomerSelection(false);
}

void frmReportDiscountMatrix::radSelectedCustomer_Click() { ShowCustomerSelection(true); }
void frmReportDiscountMatrix::radAll_Click() { EnableSelectionList(false); }
void frmReportDiscountMatrix::radSelected_Click() { EnableSelectionList(true); }

// Writes chosen and name only when it returns true, so callers can leave their boxes untouched on
// false. False covers a browser that is not installed, nothing chosen and an inactive customer; of
// these, only the last brings up a message here.
bool frmReportDiscountMatrix::PickCustomer(const QString& number, const QString& description, QString& chosen,
                                           QString& name)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return false;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = number;
    browser.Description = description;
    browser.EnableIsInactive = false;
    show(browser);
    if (browser.Number.isEmpty())
        return false;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return false;
    }
    chosen = browser.Number;
    name = browser.Description;
    return true;
}

void frmReportDiscountMatrix::btnSelectCustomer_Click()
{
    QString number, name;
    if (!PickCustomer(txtCustomerCode->text(), lblCustomerDesc->text(), number, name))
        return;
    txtCustomerCode->setText(number);
    lblCustomerDesc->setText(name);
    btnAccept->setEnabled(true);
    // The code box must be filled by now, since FillCustomerRateList reads the customer from it.
    if (m_reportType == 1)
        FillCustomerRateList();
}

void frmReportDiscountMatrix::btnSelectCustomerCategory_Click()
{
    if (XeroInterface())
        return;
    QString code, description;
    {
        // The picker is destroyed at the end of this block, before the code is checked and the
        // list filled.
        frmSelectAgent pick(this);
        pick.ItemType = u"CustomerCategories"_s;
        pick.ShowModal();
        code = pick.Code;
        description = pick.Description;
    }
    if (code.isEmpty())
        return;
    // Evolution codes are kept as they come. Otherwise the code must be a number and is shown with
    // at least two digits: 7 becomes 07, while 12 and 123 stay as they are. Other text brings up
    // the message and leaves the boxes unchanged.
    if (EvolutionInterface()) {
        txtCustomerCode->setText(code);
    } else if (const Variant number(code); number.isNumeric()) {
        txtCustomerCode->setText(vbFormat(number, u"00"_s));
    } else {
        ui::prompts().msgBox(u"Please Select The Correct Interface."_s, ui::vbCritical, u"Quellbay"_s);
        return;
    }
    lblCustomerDesc->setText(description);
    btnAccept->setEnabled(true);
    if (m_reportType == 2)
        FillCategoryRateList();
}

// Works in two steps, first the customer and then one of that customer's sites. The box ends up
// with the site id, not a customer number, so the customer search starts from empty strings and
// not from the box.
void frmReportDiscountMatrix::btnSelectCustomerSite_Click()
{
    QString customer, name;
    if (!PickCustomer(QString(), QString(), customer, name) || !ItemMatrixSitePicker())
        return;
    QString siteId, site;
    // A cancelled pick or an empty id leaves the earlier site standing.
    if (ItemMatrixSitePicker()(this, customer.trimmed(), siteId, site) && !siteId.isEmpty()) {
        txtCustomerCode->setText(siteId);
        lblCustomerDesc->setText(site);
    }
}

// Lists the rates priced for one customer or one customer category, all unticked. table and
// keyColumn go into the statement as they stand, so the two callers pass fixed names; key is data
// and goes through SqlString.
void frmReportDiscountMatrix::FillRateList(const QString& table, const QString& keyColumn, const QString& key)
{
    // Emptied first: entry n stands for row n of the report.
    lvSelected->ClearListItems();
    // The left join keeps prices whose rate code has no row in Rates. Their code is still listed,
    // because it is read from the price row, and only the description is null. The ORDER BY
    // settles which rate each position stands for, so changing it changes the pairing with the
    // report.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT P.RateCode, Rates.Code, Rates.Description FROM "_s + table +
            u" AS P LEFT JOIN Rates ON P.RateCode = Rates.Code WHERE P."_s + keyColumn + u" = "_s + SqlString(key) +
            u" ORDER BY P.RateCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* entry = lvSelected->AddListItem(NzTyped(rs->value(u"RateCode"_s), u"STRING"_s).toString());
        entry->setSubItems(1, NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
        entry->setChecked(false);
    }
    rs->close();
}

void frmReportDiscountMatrix::FillCustomerRateList()
{
    FillRateList(u"CustomerRatePrices"_s, u"CustomerCode"_s, txtCustomerCode->text());
}

void frmReportDiscountMatrix::FillCategoryRateList()
{
    QString category = txtCustomerCode->text();
    // Undoes the two-digit display: the box shows 07, while the query is given 7. The interface
    // test mirrors btnSelectCustomerCategory_Click, so Evolution codes pass unchanged.
    if (!EvolutionInterface() && !XeroInterface() && Variant(category).isNumeric())
        category = QString::number(Variant(category).toInt32());
    FillRateList(u"CustomerCategoryRatePrices"_s, u"CustomerCategory"_s, category);
}

MatrixReportChoice frmReportDiscountMatrix::Choice() const
{
    MatrixReportChoice c;
    c.Code = txtCustomerCode->text();
    c.Description = lblCustomerDesc->text();
    // The three buttons share one group, so when neither of the first two is checked the choice is
    // taken as Selected.
    c.Show = radShowAll->isChecked() ? MatrixReportChoice::Display::ShowAll
             : radAll->isChecked()   ? MatrixReportChoice::Display::All
                                     : MatrixReportChoice::Display::Selected;
    // List positions count from 1. Unticked entries go along with their flag, since leaving them
    // out would shift the ones after them. For types 3 to 5 the loop adds nothing, as the list is
    // filled for types 1 and 2 only.
    for (int i = 1; i <= lvSelected->ListItemCount(); ++i)
        c.Entries.emplace_back(lvSelected->ListItems(i)->Text(), lvSelected->ListItems(i)->Checked());
    return c;
}

void frmReportDiscountMatrix::Write(std::int32_t type)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString path = WriteTempReport(MatrixReportPage(type, Choice()));
        // Restored before the document is opened, so the wait cursor covers just the making of the
        // page.
        QApplication::restoreOverrideCursor();
        OpenDocument(path);
    } catch (const Error& e) {
        // Taken off before the message box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"WriteReport: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, u"Quellbay"_s);
    }
}

// These three pass a fixed number and do not look at m_reportType, so the numbers have to agree
// with the cases in setReportType.
void frmReportDiscountMatrix::WriteReportCustomerItem() { Write(3); }
void frmReportDiscountMatrix::WriteReportCustomerCategoryItem() { Write(4); }
void frmReportDiscountMatrix::WriteReportCustomerSiteItem() { Write(5); }

void frmReportDiscountMatrix::btnAccept_Click()
{
    // Both buttons are off while the page is made, so a second click cannot start another report
    // or cancel midway. Write handles an Error itself, so the buttons come back after such a
    // failure too, and the window stays open for a further report.
    btnAccept->setEnabled(false);
    btnCancel->setEnabled(false);
    if (m_reportType >= 1 && m_reportType <= 5)
        Write(m_reportType);
    btnAccept->setEnabled(true);
    btnCancel->setEnabled(true);
}

void frmReportDiscountMatrix::btnCancel_Click()
{
    hide();
    reject();
}

// Types 3 to 5 are written from a new window that is not shown, so Choice gives an empty code, the
// show-all display and no entries. A number above 5 writes nothing.
void RunDiscountMatrixReport(QWidget* parent, std::int32_t reportType)
{
    frmReportDiscountMatrix window(parent);
    window.setReportType(reportType);
    if (reportType <= 2) {
        showModal(window);
        return;
    }
    window.radShowAll->setChecked(true);
    if (reportType == 3)
        window.WriteReportCustomerItem();
    else if (reportType == 4)
        window.WriteReportCustomerCategoryItem();
    else if (reportType == 5)
        window.WriteReportCustomerSiteItem();
}

} // namespace qb
