/*
 * Edits the escalation percentage and month of several additional costs in one grid.
 * DisplayAddCostsEscalations fills a row for each escalation and remembers the collection. A click
 * on a percentage or month cell lays an editor over it, and changes go from the editor straight
 * into the cell; Apply writes one percentage and month into every row. The collection itself is
 * changed only by Accept, which reads the cells back and matches them by rate code. Display must
 * therefore come before Accept, and the collection must outlive the window's use of it.
 */
#include "contracts/windows/frmEscalationsAddCost.h"

#include "contracts/collAddCostEscalations.h"
#include "contracts/windows/frmEscalations.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmEscalationsAddCost>() = nullptr; });

// Only these two columns can be edited. Columns 0 and 1 hold the rate code, which Accept uses as
// the key, and its description.
constexpr int ColPercentage = 2;
constexpr int ColMonth = 3;

QSpinBox* upDown(QWidget* parent, const QString& name, TextBox* box)
{
    auto* ud = new QSpinBox(parent);
    ud->setObjectName(name);
    ud->setRange(0, 999);
    ud->setFocusPolicy(Qt::NoFocus);
    // The box is the context object of the connection, so the link ends when the box is destroyed
    // and the captured pointer is not used after that.
    QObject::connect(ud, &QSpinBox::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
    return ud;
}

TextBox* numberBox(QWidget* parent, const QString& name)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setText(u"0"_s);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Capturing the raw pointer works because the callback is a member of the same box and goes
    // when the box does.
    box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    return box;
}

// Runs a query for each call, so filling the grid costs one query per escalation. A code that is
// not in Rates gives an empty description.
QString chargeDescription(const QString& code)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Description FROM Rates WHERE Code = "_s + SqlString(code),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : rs->field(0).value().toString();
    rs->close();
    return text;
}

} // namespace

frmEscalationsAddCost::frmEscalationsAddCost(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmEscalationsAddCost"_s);
    setWindowTitle(u"Additional Cost Escalations"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    cfgAddCostEscalations = new ctlFlexGrid(this);
    cfgAddCostEscalations->setObjectName(u"cfgAddCostEscalations"_s);
    connect(cfgAddCostEscalations, &ctlFlexGrid::ItemClick, this,
            [this](std::int16_t row) { cfgAddCostEscalations_ItemClick(row); });
    connect(cfgAddCostEscalations, &ctlFlexGrid::VScroll, this, [this] { cfgAddCostEscalations_VScroll(); });

    // The editors are children of the grid, so the cell positions it reports can be used directly
    // for their geometry.
    txtEscalationPercentage = numberBox(cfgAddCostEscalations, u"txtEscalationPercentage"_s);
    udEscalationPercentage = upDown(cfgAddCostEscalations, u"udEscalationPercentage"_s, txtEscalationPercentage);
    connect(txtEscalationPercentage, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool numeric = false;
        text.toDouble(&numeric);
        // Three conditions guard the cell: the editor is showing, its text is a number and a data
        // row was clicked. Clearing the box while typing therefore leaves the last number in the
        // cell, and row 0, the heading, is never overwritten.
        if (txtEscalationPercentage->isVisible() && numeric && m_row >= 1)
            cfgAddCostEscalations->setTextMatrix(m_row, ColPercentage, text);
    });
    cboEscalationMonth = new QComboBox(cfgAddCostEscalations);
    cboEscalationMonth->setObjectName(u"cboEscalationMonth"_s);
    cboEscalationMonth->addItems(EscalationMonthNames());
    cboEscalationMonth->setCurrentIndex(-1);
    // activated is sent only when the user picks an entry. The setCurrentIndex calls in ItemClick
    // and Apply therefore do not write to a cell.
    connect(cboEscalationMonth, &QComboBox::activated, this, [this](int) {
        if (m_row >= 1)
            cfgAddCostEscalations->setTextMatrix(m_row, ColMonth, cboEscalationMonth->currentText());
    });

    fraApplyAll = new QGroupBox(u"Apply To All Escalations"_s, this);
    fraApplyAll->setObjectName(u"fraApplyAll"_s);
    txtApplyPercentage = numberBox(fraApplyAll, u"txtApplyPercentage"_s);
    udApplyPercentage = upDown(fraApplyAll, u"udApplyPercentage"_s, txtApplyPercentage);
    cboApplyMonth = new QComboBox(fraApplyAll);
    cboApplyMonth->setObjectName(u"cboApplyMonth"_s);
    cboApplyMonth->addItems(EscalationMonthNames());
    cboApplyMonth->setCurrentIndex(0);
    cmdApply = new QPushButton(u"Apply"_s, fraApplyAll);
    cmdApply->setObjectName(u"cmdApply"_s);
    auto* frame = new QHBoxLayout(fraApplyAll);
    frame->addWidget(new QLabel(u"Percentage"_s, fraApplyAll));
    frame->addWidget(txtApplyPercentage);
    frame->addWidget(udApplyPercentage);
    frame->addWidget(new QLabel(u"Month"_s, fraApplyAll));
    frame->addWidget(cboApplyMonth);
    frame->addWidget(cmdApply);

    cmdAccept = new QPushButton(u"Accept"_s, this);
    cmdAccept->setObjectName(u"cmdAccept"_s);
    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    for (QPushButton* b : {cmdApply, cmdAccept, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(cfgAddCostEscalations, 0, 0, 1, 3);
    layout->addWidget(fraApplyAll, 1, 0, 1, 3);
    layout->addWidget(cmdAccept, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    // Qt shows child widgets together with their parent unless they were hidden explicitly;
    // without this the editors would appear before any cell was clicked.
    hideEditors();
    SetFirstSize(*this, 6600, 4800);
}

void frmEscalationsAddCost::DisplayAddCostsEscalations(collAddCostEscalations& escalations)
{
    ctlFlexGrid& g = *cfgAddCostEscalations;
    g.Clear();
    g.setCols(4);
    // Leaves only the heading, so a second call replaces the rows and does not add to them.
    g.setRows(1);
    g.setFixedRows(1);
    g.setScrollBars(2);
    g.setRowHeightMin(315);
    const QString headers[] = {Captions() ? Captions()->RateCaption() : QString(), u"Description"_s,
                               u"Escalation %"_s, u"Escalation Month"_s};
    const int widths[] = {1000, 2750, 1000, 1350};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, headers[c]);
        g.setColWidth(c, widths[c]);
    }
    const QStringList months = EscalationMonthNames();
    for (const AddCostEscalationPtr& e : escalations) {
        // The count before growing is the index of the new row, so the first escalation goes into
        // row 1.
        const int row = g.Rows();
        g.setRows(row + 1);
        g.setTextMatrix(row, 0, e->RateCode);
        g.setTextMatrix(row, 1, chargeDescription(e->RateCode));
        g.setTextMatrix(row, ColPercentage, e->EscalationPercentage.toString());
        // Month 3 reads index 2, March. value() returns an empty text for an index outside the
        // list, so month 0 shows a blank cell, which Accept refuses until a month is chosen.
        g.setTextMatrix(row, ColMonth, months.value(e->EscalationMonth - 1));
    }
    // Keeps the address and not a copy: the caller's collection has to stay alive until the window
    // is finished with, as Accept writes into it.
    m_escalations = &escalations;
}

void frmEscalationsAddCost::hideEditors()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtEscalationPercentage, udEscalationPercentage, cboEscalationMonth})
        w->hide();
}

void frmEscalationsAddCost::placeOver(QWidget& editor, std::int32_t row, std::int32_t col, int width)
{
    // The grid's positions are converted to pixels and moved in by 2. The height of 315 matches
    // the minimum row height set when the grid is filled.
    editor.setGeometry(px(cfgAddCostEscalations->ColPos(col)) + 2, px(cfgAddCostEscalations->RowPos(row)) + 2, width,
                       px(315));
}

void frmEscalationsAddCost::cfgAddCostEscalations_ItemClick(std::int16_t row)
{
    // Hidden before m_row changes, so that an editor still open on the old row cannot write its
    // text into the new one.
    hideEditors();
    m_row = row;
    const int col = cfgAddCostEscalations->SelectedCol();
    const int width = px(cfgAddCostEscalations->ColWidth(col));
    if (col == ColPercentage) {
        const int ud = udEscalationPercentage->sizeHint().width();
        // The box gives up the width of the arrows so that both fit the column: 100 pixels with
        // arrows of 20 leaves 80 for the box.
        placeOver(*txtEscalationPercentage, row, col, width - ud);
        udEscalationPercentage->setGeometry(txtEscalationPercentage->geometry().right() + 1,
                                            txtEscalationPercentage->y(), ud, txtEscalationPercentage->height());
        txtEscalationPercentage->show();
        udEscalationPercentage->show();
        // Loaded from the clicked cell after m_row is set, so the write-back it triggers only puts
        // the same text into the same cell.
        txtEscalationPercentage->setText(cfgAddCostEscalations->TextMatrix(row, col));
        txtEscalationPercentage->setFocus();
    } else if (col == ColMonth) {
        placeOver(*cboEscalationMonth, row, col, width);
        // findText returns -1 for a blank or unknown month, which leaves the list with nothing
        // selected.
        cboEscalationMonth->setCurrentIndex(cboEscalationMonth->findText(cfgAddCostEscalations->TextMatrix(row, col)));
        cboEscalationMonth->show();
        cboEscalationMonth->setFocus();
    }
}

// The editors stay where they were placed while the rows move, so after a scroll they would lie
// over the wrong cell.
void frmEscalationsAddCost::cfgAddCostEscalations_VScroll() { hideEditors(); }

void frmEscalationsAddCost::cmdApply_Click()
{
    // Starts at 1 to spare the heading row.
    for (int row = 1; row < cfgAddCostEscalations->Rows(); ++row) {
        cfgAddCostEscalations->setTextMatrix(row, ColPercentage, txtApplyPercentage->text());
        cfgAddCostEscalations->setTextMatrix(row, ColMonth, cboApplyMonth->currentText());
    }
    // Brings the cell editors into line, since one may still be open and would go on showing the
    // old value. Its text handler then writes the same percentage to the row again.
    txtEscalationPercentage->setText(txtApplyPercentage->text());
    cboEscalationMonth->setCurrentIndex(cboApplyMonth->currentIndex());
}

void frmEscalationsAddCost::cmdAccept_Click()
{
    // Before anything was displayed there is no collection to write to, and Accept just closes the
    // window.
    if (m_escalations) {
        const QStringList months = EscalationMonthNames();
        for (int row = 1; row < cfgAddCostEscalations->Rows(); ++row) {
            const QString code = cfgAddCostEscalations->TextMatrix(row, 0);
            const Currency percentage = Variant(cfgAddCostEscalations->TextMatrix(row, ColPercentage)).toCurrency();
            // indexOf returns -1 for a name not in the list, so 0 after adding 1 means no valid
            // month, while March gives 2 + 1 = 3.
            const int month = months.indexOf(cfgAddCostEscalations->TextMatrix(row, ColMonth)) + 1;
            // Thrown before m_accept is set and before hide(), so the window stays open and is not
            // marked as accepted.
            if (month == 0)
                throw Error(err::InvalidProcedureCall, u"Invalid procedure call or argument"_s);
            // Entries are found by rate code and not by position, so the collection may be in
            // another order than the rows. Every entry with that code takes the values.
            for (const AddCostEscalationPtr& e : *m_escalations)
                if (e->RateCode == code) {
                    e->EscalationPercentage = percentage;
                    e->EscalationMonth = static_cast<std::int16_t>(month);
                }
        }
    }
    // Reached only when all rows were written back, and set before hide() ends a modal run.
    m_accept = true;
    hide();
}

void frmEscalationsAddCost::cmdCancel_Click()
{
    // Only the grid cells were edited, so leaving the collection untouched is all it takes to drop
    // the changes.
    m_accept = false;
    hide();
}

} // namespace qb
