/*
 * Searches the customers by one chosen column, lists the hits and prints them to a preview or a
 * workbook. Form_Load must run before a search, as it loads m_all and fills m_copy from it.
 * cmdSearch_Click searches m_copy and puts the hits in lvwCustomers, and both kinds of printing
 * start from the rows of that list, not from a new search. The print controls are enabled only
 * while the last search found something.
 */
#include "reports/windows/frmCustomerReports.h"

#include "contracts/clsDepositInterestEntry.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/report/Output.h"
#include "platform/ui/Prompts.h"
#include "reports/crCustomerListing.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// The search options' places in their frame, in twips.
constexpr int kOptionLeft = 120;
constexpr int kOptionTop = 300;
constexpr int kOptionStep = 300;
constexpr int kOptionWidth = 3600;
constexpr int kOptionHeight = 255;
constexpr int kPackageShift = 120;

// Holds the wait pointer for the length of a scope. Copying is barred because each restore must
// pair with exactly one set.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void placeOption(QWidget* w, int top) { w->setGeometry(px(kOptionLeft), px(top), px(kOptionWidth), px(kOptionHeight)); }

// Gives an option's top in twips. Index 5 stands at 300 + 5 * 300 = 1800; index 6 skips a step for
// the label and stands at 300 + 7 * 300 = 2400.
int optionTop(int index)
{
    // The user-defined options stand under their label, below the six standard ones.
    return index < 6 ? kOptionTop + index * kOptionStep : kOptionTop + (index + 1) * kOptionStep;
}

} // namespace

// Builds the whole dialog with printing disabled and loads no data; that is left to Form_Load.
frmCustomerReports::frmCustomerReports(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomerReports"_s);
    setWindowTitle(u"Customer Reports"_s);
    if (QWidget* main = ProgramMainWindow())
        setWindowIcon(main->windowIcon());

    make(fraSearchBy, u"fraSearchBy"_s, this, u"Search By"_s);
    // The last option has its top at 300 + 11 * 300 = 3600, so one more step and 60 spare give a
    // height of 3960.
    fraSearchBy->setFixedSize(px(kOptionLeft * 2 + kOptionWidth), px(optionTop(10) + kOptionStep + 60));
    const char16_t* captions[] = {u"Code", u"Description", u"Telephone", u"Cell Phone", u"Email Address",
                                  u"Blocked (Values: True / False)"};
    // An option's index is also its search column: cmdSearch_Click casts it to
    // CustomerSearchColumn, so the captions must keep that enumeration's order. Rows 6 to 10 are
    // captioned User Defined Field1 to 5.
    for (int i = 0; i < 11; ++i) {
        const QString caption = i < 6 ? QString::fromUtf16(captions[i]) : u"User Defined Field"_s + QString::number(i - 5);
        make(optSearch[static_cast<std::size_t>(i)], u"optSearch_"_s + QString::number(i), fraSearchBy, caption);
        placeOption(optSearch[static_cast<std::size_t>(i)], optionTop(i));
    }
    // Radio buttons with the same parent exclude one another, so with one checked from the start
    // there is always a column to search by. The print options have their own frame and so form a
    // separate group.
    optSearch[0]->setChecked(true);
    namedLabel(lblUserDefined, u"lblUserDefined"_s, u"User Defined Fields:"_s, fraSearchBy);
    // The label takes the step left free above option 6, at 2400 - 300 = 2100.
    placeOption(lblUserDefined, optionTop(6) - kOptionStep);

    make(txtSearch, u"txtSearch"_s, this);
    make(cmdSearch, u"cmdSearch"_s, this, u"Search >>"_s);
    // Enter in the search box starts the search. The other buttons have autoDefault turned off so
    // that they do not take over Enter when they have the focus.
    cmdSearch->setDefault(true);
    make(lvwCustomers, u"lvwCustomers"_s, this);
    // The column order is relied on elsewhere: the code is the row's text and the rest are
    // sub-items 1 to 4, both when rows are added and when they are exported.
    for (const auto& [caption, width] : {std::pair{u"Code"_s, 1200.f}, std::pair{u"Description"_s, 3000.f},
                                         std::pair{u"Tel"_s, 1500.f}, std::pair{u"Cell"_s, 1500.f},
                                         std::pair{u"Email"_s, 2600.f}})
        lvwCustomers->AddColumnHeader(caption, width);
    lvwCustomers->setMinimumWidth(px(9900));
    namedLabel(lblNumRecords, u"lblNumRecords"_s, u"Number Of Entries Found : 0"_s, this);

    make(fraPrint, u"fraPrint"_s, this, u"Print Options"_s);
    make(optPrint[0], u"optPrint_0"_s, fraPrint, u"To Screen"_s);
    make(optPrint[1], u"optPrint_1"_s, fraPrint, u"To Excel"_s);
    optPrint[0]->setChecked(true);
    make(cmdPrint, u"cmdPrint"_s, fraPrint, u"Print"_s);
    cmdPrint->setAutoDefault(false);
    auto* printRow = new QHBoxLayout(fraPrint);
    printRow->addWidget(optPrint[0]);
    printRow->addWidget(optPrint[1]);
    printRow->addStretch();
    printRow->addWidget(cmdPrint);
    namedLabel(lblPrint, u"lblPrint"_s, u"Printing... Please wait."_s, this);
    make(prgPrint, u"prgPrint"_s, this);
    lblPrint->hide();
    prgPrint->hide();
    make(cmdClose, u"cmdClose"_s, this, u"Close"_s);
    cmdClose->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    auto* right = new QVBoxLayout;
    right->addLayout(searchRow);
    right->addWidget(lvwCustomers, 1);
    right->addWidget(lblNumRecords);
    auto* top = new QHBoxLayout;
    top->addWidget(fraSearchBy, 0, Qt::AlignTop);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraPrint, 1);
    bottom->addWidget(lblPrint);
    bottom->addWidget(prgPrint);
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(bottom);
    setPrintEnabled(false);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Names the user-defined options, adapts the layout and loads the customers. It comes before the
// first search.
void frmCustomerReports::Form_Load()
{
    // All five start disabled, and only those with a description are enabled below. If the
    // Parameter table has no row, they all stay disabled.
    for (int i = 6; i < 11; ++i)
        optSearch[static_cast<std::size_t>(i)]->setEnabled(false);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT UDFDesc1, UDFDesc2, UDFDesc3, UDFDesc4, UDFDesc5 FROM Parameter"_s, db::CursorType::Static,
        db::LockType::ReadOnly);
    if (!rs->eof())
        for (int i = 1; i <= 5; ++i) {
            // UDFDesc1 belongs to option 6 and UDFDesc5 to option 10, hence i + 5. A null or empty
            // description leaves the option disabled under its numbered caption.
            const Variant v = rs->value(u"UDFDesc"_s + QString::number(i));
            if (v.isNull() || v.toString().isEmpty())
                continue;
            QRadioButton* o = optSearch[static_cast<std::size_t>(i + 5)];
            o->setText(v.toString());
            o->setEnabled(true);
        }
    rs->close();
    // Without a linked package the Blocked option is hidden, and its gap is shared out: the first
    // five options move down by 120 and the label moves up by 120, from 2100 to 1980.
    if (!AccountingPackageLinked()) {
        for (int i = 0; i < 5; ++i)
            placeOption(optSearch[static_cast<std::size_t>(i)], optionTop(i) + kPackageShift);
        placeOption(lblUserDefined, optionTop(6) - kOptionStep - kPackageShift);
        optSearch[5]->hide();
    }
    // The order matters, because m_copy is filled from m_all. Searching uses m_copy, while
    // printToScreen looks customers up in m_all.
    m_all.LoadAllCustomers();
    m_copy.Load(m_all);
}

void frmCustomerReports::setPrintEnabled(bool enabled)
{
    fraPrint->setEnabled(enabled);
    optPrint[0]->setEnabled(enabled);
    optPrint[1]->setEnabled(enabled);
    cmdPrint->setEnabled(enabled);
}

void frmCustomerReports::cmdSearch_Click()
{
    const WaitCursor wait;
    // The old hits go first, so the list holds the rows of the latest search alone.
    lvwCustomers->ClearListItems();
    int column = 0;
    for (int i = 0; i < 11; ++i)
        if (optSearch[static_cast<std::size_t>(i)]->isChecked())
            column = i;
    std::int16_t count = 0;
    for (const CustomerSearchRow& r : m_copy.Search(static_cast<CustomerSearchColumn>(column), txtSearch->text())) {
        // The trimmed code becomes the row's text, which printToScreen later uses as the key for
        // finding the customer.
        ListItem* row = lvwCustomers->AddListItem(r.Code.trimmed());
        row->setSubItems(1, r.Description.trimmed());
        row->setSubItems(2, r.Tel.trimmed());
        row->setSubItems(3, r.Cell.trimmed());
        row->setSubItems(4, r.Email.trimmed());
        ++count;
    }
    lblNumRecords->setText(u"Number Of Entries Found : "_s + QString::number(count));
    // Kept for printToExcel, which sizes its progress bar by it.
    m_entriesFound = count;
    // A search without hits disables printing again, even if an earlier one had enabled it.
    setPrintEnabled(count > 0);
}

void frmCustomerReports::cmdPrint_Click()
{
    const WaitCursor wait;
    if (optPrint[0]->isChecked())
        printToScreen();
    else
        printToExcel();
}

// Turns the listed codes back into customer objects and previews a report on them. List rows count
// from 1, and a code that m_all does not find is left out.
void frmCustomerReports::printToScreen()
{
    collCustomers listed;
    for (int i = 1; i <= lvwCustomers->ListItemCount(); ++i)
        if (std::shared_ptr<ICustomer> c = m_all.GetCustomer(lvwCustomers->ListItems(i)->Text()))
            listed.Add(c);
    crCustomerListing report;
    report.setPaperOrientation(report::crPortrait);
    report.ReportType = 1;
    // The report holds a pointer to the collection, not a copy. As listed is declared before
    // report, it is destroyed after it.
    report.Customers = &listed;
    report.GenerateReport();
    if (!report.DisplayReport())
        return;
    const QString word = Captions() ? Captions()->CustomerCaption() : QString();
    report::showPreview({&report, word + u" List"_s, false});
}

// The name is fixed, so each export goes to the same path in the temporary folder.
QString frmCustomerReports::WorkbookPath() { return QDir(QDir::tempPath()).filePath(u"Customer Search.xlsx"_s); }

void frmCustomerReports::printToExcel()
{
    lblPrint->show();
    prgPrint->show();
    // The range starts at 1, and the max keeps the upper end from falling below that. With three
    // entries the bar starts at 1, moves to 2 and 3, and the test in the loop stops the third row
    // from pushing it past the end.
    prgPrint->setRange(1, std::max<int>(1, m_entriesFound));
    prgPrint->setValue(1);
    QList<QStringList> rows;
    for (int i = 1; i <= lvwCustomers->ListItemCount(); ++i) {
        const ListItem* r = lvwCustomers->ListItems(i);
        // Exports the text as it is listed, so no customer has to be looked up.
        rows.push_back({r->Text(), r->SubItems(1), r->SubItems(2), r->SubItems(3), r->SubItems(4)});
        if (prgPrint->value() < prgPrint->maximum())
            prgPrint->setValue(prgPrint->value() + 1);
    }
    const QString path = WorkbookPath();
    QString why;
    const bool saved = CustomerSearch::WriteWorkbook(rows, path, &why);
    // The progress display is hidden before the result is tested, so it is gone whether or not the
    // workbook was saved.
    prgPrint->hide();
    lblPrint->hide();
    if (!saved) {
        ui::prompts().msgBox(u"Excel is currently not installed."_s, ui::vbExclamation, u"Error Occured"_s);
        return;
    }
    OpenDocument(path);
}

void frmCustomerReports::cmdClose_Click() { close(); }

} // namespace qb
