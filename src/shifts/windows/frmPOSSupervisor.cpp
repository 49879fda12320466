/*
 * Shows a read-only list of user shifts with a grand total, on widgets built in code. The
 * constructor makes only the controls and their layout, so the window stays empty until Form_Load
 * is called. Form_Load fills the user and shift labels, then sets up the grid, then adds the rows;
 * the grid must be set up first, because the rows are appended below its heading. Rows and grand
 * total come from one reading by CashUpAmounts, so this code adds nothing up itself.
 */
#include "shifts/windows/frmPOSSupervisor.h"

#include "controls/ctlFlexGrid.h"
#include "core/clsUser.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"
#include "shifts/CashUpAmounts.h"
#include "transactions/clsTransactionShift.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// These are the plain numbers the grid's setters take for alignment, scroll bars and line style.
constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 7;
constexpr std::int32_t BothScrollBars = 3;
constexpr std::int32_t InsetLines = 2;

QString money(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

frmPOSSupervisor::frmPOSSupervisor(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSSupervisor"_s);
    setWindowTitle(u"Supervisor Z Reading"_s);
    resize(620, 460);

    auto* head = new QGridLayout;
    head->addWidget(label(u"lblUser"_s, u"User :"_s, this), 0, 0);
    m_lblUserName = label(u"lblUserName"_s, QString(), this);
    head->addWidget(m_lblUserName, 0, 1);
    head->addWidget(label(u"lblShift"_s, u"Shift #:"_s, this), 1, 0);
    m_lblShiftNum = label(u"lblShiftNum"_s, QString(), this);
    head->addWidget(m_lblShiftNum, 1, 1);
    head->setColumnStretch(1, 1);

    m_grid = new ctlFlexGrid(this);
    m_grid->setObjectName(u"FgSuperZ"_s);

    auto* foot = new QHBoxLayout;
    foot->addWidget(label(u"lblTotalCaption"_s, u"Total :"_s, this));
    m_lblTotal = label(u"lblTotal"_s, u"0.00"_s, this);
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTotal->setMinimumWidth(120);
    foot->addWidget(m_lblTotal);
    foot->addStretch();
    auto* close = new QPushButton(u"Close"_s, this);
    close->setObjectName(u"btnClose"_s);
    foot->addWidget(close);

    auto* main = new QVBoxLayout(this);
    main->addLayout(head);
    main->addWidget(m_grid, 1);
    main->addLayout(foot);

    connect(close, &QPushButton::clicked, this, [this] { btnClose_Click(); });
}

void frmPOSSupervisor::Form_Load()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // With nobody signed in, both labels are blanked and the list is still read.
    m_lblUserName->setText(user ? user->UserName() : QString());
    // Only read: looking at the reading must not open a till shift for the supervisor.
    m_lblShiftNum->setText(user ? clsTransactionShift::GetUserShiftNumber(user->Id()) : QString());
    // The total is reset before the reading, so a reading that fails leaves 0.00 and not the sum
    // of an earlier load.
    m_lblTotal->setText(u"0.00"_s);
    SetupShiftGrid();
    FillOpenShifts();
}

void frmPOSSupervisor::btnClose_Click() { accept(); }

void frmPOSSupervisor::SetupShiftGrid()
{
    layout()->activate();   // before the first show the grid has no width of its own yet
    ctlFlexGrid& g = *m_grid;
    g.setToolTip(QString());
    g.setScrollBars(BothScrollBars);
    g.setGridLines(InsetLines);
    g.setRowHeightMin(315);
    g.setBackColorBkg(vbcolour::ButtonFace);
    g.setBackColor(vbcolour::Window);
    g.setForeColor(vbcolour::WindowText);
    g.setGridColor(vbcolour::WindowText);
    g.setCols(4);
    g.setFixedCols(0);
    g.setRows(2);
    g.setFixedRows(1);
    // Cutting the grid to its heading row drops the rows of an earlier load and lets AddItem put
    // the first shift in row 1.
    g.setRows(1);
    // The widths follow the grid's own width (twips).
    const double quarter = g.Width() / 4.0;
    // The extras sum to -20, so the four columns together stay 20 twips narrower than the grid. At
    // a width of 8000 the quarter is 2000 and the columns become 2800, 2800, 880 and 1500, which
    // is 7980.
    const struct {
        double extra;
        std::int16_t align;
        const char* header;
    } cols[] = {{800, Left, "Shift Number"}, {800, Left, "User Name"}, {-1120, Right, "Total"}, {-500, Left, "Active"}};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
        g.setColWidth(c, static_cast<std::int32_t>(std::lround(quarter + cols[c].extra)));
        g.setColAlignment(c, cols[c].align);
    }
}

void frmPOSSupervisor::FillOpenShifts()
{
    // The tabs split each text into cells, so the order of the parts must match the headings set
    // in SetupShiftGrid.
    const OpenShiftReading reading = CashUpAmounts::FillOpenShifts();
    for (const OpenShiftRow& row : reading.Rows)
        m_grid->AddItem(row.ShiftNumber + u'\t' + row.UserName + u'\t' + money(row.Total) + u'\t' +
                        (row.Active ? u"Yes"_s : u"No"_s));
    m_lblTotal->setText(money(reading.GrandTotal));
}

} // namespace qb
