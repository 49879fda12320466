/*
 * Searches past shifts, lists them in a grid and opens one shift at a time to show its documents
 * in a second grid floating over the first. Form_Load has to run after construction, because it
 * gives the grids their columns and the panels their places. A search turns the ticked options
 * into criteria, fills the shift grid and may open the first shift. The opened row is kept in
 * m_expandedShiftRow, with 0 for none, and its number in m_lblShiftNumber, which the report
 * buttons read. Reprints work from the current row of the document grid and the printer chosen in
 * the list.
 */
#include "pos/windows/frmShiftHistory.h"

#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/ShiftReportSeams.h"
#include "pos/ShiftSummaryReport.h"
#include "pos/clsShiftCashTrnsReport.h"
#include "transactions/windows/ReceiptReprints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// These values have the top bit set and do not fit a positive signed 32-bit integer, hence the
// unsigned literal and the cast: 0x80000005 becomes -2147483643.
constexpr std::int32_t WindowBackground = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008u);
constexpr std::int32_t Highlight = static_cast<std::int32_t>(0x8000000Du);
constexpr std::int32_t HighlightText = static_cast<std::int32_t>(0x8000000Eu);
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int16_t Centre = 4;
constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 7;
// Widgets are measured in pixels and the grids in twips, so a size passing between them is
// multiplied or divided by this: a 260-pixel panel is 3900 twips wide.
constexpr int TwipsPerPixel = 15;
constexpr int PanelWidth = 260;
constexpr int OptionHeight = 24;
constexpr int Margin = 6;

// The highlight-coloured bar that heads a panel.
void headerBar(QLabel& label)
{
    // A label does not paint its own background by default, so without this the palette's Window
    // colour would not show.
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    label.setPalette(palette);
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    label.setContentsMargins(Margin, 0, 0, 0);
    // This geometry counts for the search panel's heading, which is in no layout. The shift
    // report's heading is added to a grid layout, which places it again.
    label.setGeometry(0, 0, PanelWidth, OptionHeight);
}

// Handlers catch exceptions and pass them here, so that they do not escape into Qt's event loop.
// The program's own Error supplies a description; other exceptions supply what(), read as UTF-8.
void report(const std::exception& e)
{
    const auto* error = dynamic_cast<const Error*>(&e);
    ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical);
}

// Widens a column whose texts the designed width would cut (the designed widths are for a
// smaller font than the desktop's).
void fitColumns(ctlFlexGrid& g)
{
    // Widths only grow, and the heading in row 0 is measured too. Column 0 keeps its designed
    // width. A widest text of 100 pixels needs (100 + 12 + 4) * 15 = 1740 twips, so a column of
    // 1000 is widened and one of 2200 is left alone.
    const QFontMetrics metrics(g.font());
    for (std::int32_t c = 1; c < g.Cols(); ++c) {
        int widest = 0;
        for (std::int32_t r = 0; r < g.Rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(g.TextMatrix(r, c)));
        const std::int32_t needed = (widest + 2 * Margin + 4) * TwipsPerPixel;
        if (needed > g.ColWidth(c))
            g.setColWidth(c, needed);
    }
}

} // namespace

// Builds the controls and connects them, but sets no defaults and no grid columns; Form_Load does
// that. Children belong to their Qt parents, so there is nothing to delete by hand.
frmShiftHistory::frmShiftHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmShiftHistory"_s);
    setWindowTitle(u"Shift History"_s);
    resize(1100, 640);

    auto* left = new QVBoxLayout;
    auto* heading = new QLabel(u"Search in Shift History"_s, this);
    heading->setObjectName(u"Label1"_s);
    left->addWidget(heading);

    // The search panel places its options itself: a criterion's boxes show only while it is
    // ticked, and the sort options follow the last of them.
    m_frameSearch = new QFrame(this);
    m_frameSearch->setObjectName(u"frameSearch"_s);
    m_frameSearch->setFrameShape(QFrame::StyledPanel);
    m_frameSearch->setFixedWidth(PanelWidth);
    m_lblSearchOptions = new QLabel(u"Search Options <<"_s, m_frameSearch);
    m_lblSearchOptions->setObjectName(u"lblSearchOptions"_s);
    headerBar(*m_lblSearchOptions);
    const char* options[] = {"Date", "Shifts", "Location"};
    for (int i = 0; i < 3; ++i) {
        m_chkParentOption[i] = new QCheckBox(QString::fromUtf8(options[i]), m_frameSearch);
        m_chkParentOption[i]->setObjectName(u"chkParentOption%1"_s.arg(i));
        // The zero is a placeholder for the vertical position, which ArrangeSearchOptions works
        // out from the ticks above.
        m_chkParentOption[i]->setGeometry(Margin, 0, PanelWidth - 2 * Margin, OptionHeight);
        m_FrameSublingOption[i] = new QWidget(m_frameSearch);
        m_FrameSublingOption[i]->setObjectName(u"FrameSublingOption%1"_s.arg(i));
    }
    // Second names for the first two array entries: the layout code walks the array by index,
    // while Criteria() reads the ticks by name. The third option is disabled, so the user cannot
    // open its panel.
    m_chkDate = m_chkParentOption[0];
    m_chkShifts = m_chkParentOption[1];
    m_chkParentOption[2]->setEnabled(false);

    // Giving the layout its panel as parent installs it there, so the panel owns it and can report
    // a size hint once its boxes are in.
    const auto panelGrid = [](QWidget* panel) {
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(3 * Margin, 2, Margin, 2);
        grid->setVerticalSpacing(4);
        return grid;
    };
    QGridLayout* dates = panelGrid(m_FrameSublingOption[0]);
    m_start = new QDateEdit(m_FrameSublingOption[0]);
    m_start->setObjectName(u"DTPickerStartDate"_s);
    m_end = new QDateEdit(m_FrameSublingOption[0]);
    m_end->setObjectName(u"DTPickerEndDate"_s);
    for (QDateEdit* d : {m_start, m_end})
        d->setCalendarPopup(true);
    dates->addWidget(new QLabel(u"Between"_s, m_FrameSublingOption[0]), 0, 0);
    dates->addWidget(m_start, 0, 1);
    dates->addWidget(new QLabel(u"And"_s, m_FrameSublingOption[0]), 1, 0);
    dates->addWidget(m_end, 1, 1);

    QGridLayout* shifts = panelGrid(m_FrameSublingOption[1]);
    m_txtStartShift = new QLineEdit(m_FrameSublingOption[1]);
    m_txtStartShift->setObjectName(u"txtStartShift"_s);
    m_txtEndShift = new QLineEdit(m_FrameSublingOption[1]);
    m_txtEndShift->setObjectName(u"txtEndShift"_s);
    auto* startBrowse = new QPushButton(m_FrameSublingOption[1]);
    startBrowse->setObjectName(u"btnStartShiftBrowse"_s);
    auto* endBrowse = new QPushButton(m_FrameSublingOption[1]);
    endBrowse->setObjectName(u"btnEndShiftBrowse"_s);
    for (QPushButton* browse : {startBrowse, endBrowse}) {
        browse->setIcon(Picture(u"Search"_s));
        browse->setToolTip(u"Search"_s);
    }
    shifts->addWidget(new QLabel(u"Start"_s, m_FrameSublingOption[1]), 0, 0);
    shifts->addWidget(m_txtStartShift, 0, 1);
    shifts->addWidget(startBrowse, 0, 2);
    shifts->addWidget(new QLabel(u"End"_s, m_FrameSublingOption[1]), 1, 0);
    shifts->addWidget(m_txtEndShift, 1, 1);
    shifts->addWidget(endBrowse, 1, 2);

    QGridLayout* location = panelGrid(m_FrameSublingOption[2]);
    m_comboLocation = new QComboBox(m_FrameSublingOption[2]);
    m_comboLocation->setObjectName(u"ComboLocation"_s);
    location->addWidget(m_comboLocation, 0, 0);
    // The search frame has no layout, so its panels need explicit sizes. This must come after the
    // boxes are added, since the height is taken from the size hint and ArrangeSearchOptions later
    // stacks the panels by that height.
    for (QWidget* panel : m_FrameSublingOption) {
        panel->resize(PanelWidth - 2 * Margin, panel->sizeHint().height());
        panel->hide();
    }

    m_frameSortBy = new QGroupBox(u"Sort By"_s, m_frameSearch);
    m_frameSortBy->setObjectName(u"frameSortBy"_s);
    auto* sortLayout = new QVBoxLayout(m_frameSortBy);
    // The order matters: Criteria() maps these buttons to ShiftSort values by index, so a change
    // here needs the same change in its sorts table.
    const char* sortNames[] = {"None", "Location", "3rd Party Invoice", "Waitron", "Supervisor"};
    for (int i = 0; i < 5; ++i) {
        m_sort[i] = new QRadioButton(QString::fromUtf8(sortNames[i]), m_frameSortBy);
        sortLayout->addWidget(m_sort[i]);
    }
    m_chkTransaction = new QCheckBox(u"Display Transaction"_s, m_frameSortBy);
    m_chkTransaction->setObjectName(u"chkTransaction"_s);
    sortLayout->addWidget(m_chkTransaction);
    m_frameSortBy->resize(PanelWidth - 2 * Margin, m_frameSortBy->sizeHint().height());
    left->addWidget(m_frameSearch);
    left->addSpacing(OptionHeight / 14);
    auto* btnSearch = new QPushButton(u"Search Now"_s, this);
    btnSearch->setObjectName(u"btnSearch"_s);
    left->addWidget(btnSearch);

    m_frameShiftReport = new QGroupBox(this);
    m_frameShiftReport->setObjectName(u"FrameShiftReport"_s);
    m_frameShiftReport->setFixedWidth(PanelWidth);
    auto* rl = new QGridLayout(m_frameShiftReport);
    rl->setContentsMargins(0, 0, Margin, Margin);
    auto* reportHeader = new QLabel(u"Shift Report <<"_s, m_frameShiftReport);
    reportHeader->setObjectName(u"Label2"_s);
    headerBar(*reportHeader);
    rl->addWidget(reportHeader, 0, 0, 1, 2);
    rl->addWidget(new QLabel(u"Shift #:"_s, m_frameShiftReport), 1, 0);
    m_lblShiftNumber = new QLabel(m_frameShiftReport);
    m_lblShiftNumber->setObjectName(u"lblShiftNumber"_s);
    rl->addWidget(m_lblShiftNumber, 1, 1);
    auto* btnDaily = new QPushButton(u"Daily Takings"_s, m_frameShiftReport);
    btnDaily->setObjectName(u"btnDailyTakings"_s);
    m_btnShiftSummary = new QPushButton(u"Shift Summary"_s, m_frameShiftReport);
    m_btnShiftSummary->setObjectName(u"Command1"_s);
    m_btnDetailed = new QPushButton(u"Detailed Shift Report"_s, m_frameShiftReport);
    m_btnDetailed->setObjectName(u"cmdDetailedShift"_s);
    rl->addWidget(btnDaily, 2, 0, 1, 2);
    rl->addWidget(m_btnShiftSummary, 3, 0, 1, 2);
    rl->addWidget(m_btnDetailed, 4, 0, 1, 2);
    left->addWidget(m_frameShiftReport);

    auto* print = new QGroupBox(this);
    print->setObjectName(u"framePrint"_s);
    auto* pl = new QHBoxLayout(print);
    pl->addWidget(new QLabel(u"Print to :"_s, print));
    m_cboPrinter = new QComboBox(print);
    m_cboPrinter->setObjectName(u"cboPrinter"_s);
    pl->addWidget(m_cboPrinter, 1);
    left->addWidget(print);
    left->addStretch();
    auto* btnClose = new QPushButton(u"Close"_s, this);
    btnClose->setObjectName(u"btnClose"_s);
    left->addWidget(btnClose);

    // The label and both grids sit in this widget without a layout. That lets the document grid
    // lie on top of the shift grid, and it is why their positions are set by hand with Move.
    m_results = new QWidget(this);
    m_results->setObjectName(u"PictureSearchResults"_s);
    m_lblSearchResult = new QLabel(m_results);
    m_lblSearchResult->setObjectName(u"lblSearchResult"_s);
    m_lblSearchResult->move(10, 10);
    m_lblSearchResult->resize(400, 24);
    m_shiftFlex = new ctlFlexGrid(m_results);
    m_shiftFlex->setObjectName(u"ShiftFlex"_s);
    m_transactionFlex = new ctlFlexGrid(m_results);
    m_transactionFlex->setObjectName(u"TransactionFlex"_s);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(m_results, 1);

    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(startBrowse, &QPushButton::clicked, this, [this] { btnStartShiftBrowse_Click(); });
    connect(endBrowse, &QPushButton::clicked, this, [this] { btnEndShiftBrowse_Click(); });
    connect(btnDaily, &QPushButton::clicked, this, [this] { btnDailyTakings_Click(); });
    connect(m_btnShiftSummary, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(m_btnDetailed, &QPushButton::clicked, this, [this] { cmdDetailedShift_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The reprint menu of a document row; it stays open while the window goes on.
    m_mnuTransactionSummary = new QMenu(u"Print Transaction Summary"_s, this);
    m_mnuTransactionSummary->setObjectName(u"mnuTransactionSummary"_s);
    QAction* reprint = m_mnuTransactionSummary->addAction(u"Print Transaction"_s);
    reprint->setObjectName(u"mnuTransSummary"_s);
    connect(reprint, &QAction::triggered, this, [this] { mnuTransSummary_Click(); });
    // A tick changes the height of the stack, so the whole panel is placed again whichever option
    // was toggled, by the user or by code.
    for (QCheckBox* option : m_chkParentOption)
        connect(option, &QCheckBox::toggled, this, [this] { ArrangeSearchOptions(); });
    // The picker that was just changed gives way to the other: with the end on 5 May, a start of
    // 10 May becomes 5 May. The inner setDate raises the signal again, but the dates are then
    // equal, so it stops there.
    connect(m_start, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (d > m_end->date())
            m_start->setDate(m_end->date());
    });
    connect(m_end, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (d < m_start->date())
            m_end->setDate(m_start->date());
    });
    connect(m_shiftFlex, &ctlFlexGrid::MouseDown, this,
            [this](int button, int shift, float x, float y) { ShiftFlex_MouseDown(button, shift, x, y); });
    // The document grid does not scroll with the shift grid beneath it, so once the top row
    // changes it would hang beside the wrong shift. It is closed instead and the row's marker set
    // back. The report panel keeps the shift it was showing.
    connect(m_shiftFlex, &ctlFlexGrid::VScroll, this, [this] {
        if (m_shiftFlex->TopRow() != m_lastTopRow) {
            if (m_expandedShiftRow != 0) {
                m_transactionFlex->hide();
                ExpandShiftRow(0);
            }
            m_lastTopRow = m_shiftFlex->TopRow();
        }
    });
    // The handler runs when the button is pressed, although its name speaks of the release.
    connect(m_transactionFlex, &ctlFlexGrid::MouseDown, this,
            [this](int button, int shift, float x, float y) { TransactionFlex_MouseUp(button, shift, x, y); });
}

// Puts the window into its starting state. The order of the last steps matters: the document grid
// takes its left edge and width from the shift grid, so the shift grid has to be set up first.
void frmShiftHistory::Form_Load()
{
    LoadPrinterChoices();
    {
        // Both start on today; the pickers give way to each other only when the user changes one.
        const QSignalBlocker startBlocker(m_start);
        const QSignalBlocker endBlocker(m_end);
        // With signals on, the first call would fail: a new picker holds 1 January 2000, so
        // setting the start to today would exceed the end and be pulled back to 2000.
        m_start->setDate(clock::today());
        m_end->setDate(clock::today());
    }
    m_txtStartShift->clear();
    m_txtEndShift->clear();
    m_comboLocation->clear();
    m_comboLocation->addItems({u"Restaurant"_s, u"Bar"_s, u"Front Desk"_s});
    m_comboLocation->setCurrentIndex(0);
    // One sort button is checked from the outset, and radio buttons in one group keep it so, which
    // gives Criteria() a sort to find.
    m_sort[0]->setChecked(true);
    // With this ticked, a search that finds anything opens its first shift straight away.
    m_chkTransaction->setChecked(true);
    m_lblSearchResult->clear();
    m_shiftFlex->hide();
    m_transactionFlex->hide();
    m_frameShiftReport->hide();
    // The cash-up's reports are offered once it has installed them.
    m_btnShiftSummary->setVisible(HasPrintShiftPreImportSummary());
    // A self-storage business gets the button even when no detailed summary is installed, because
    // cmdDetailedShift_Click can also write a summary that does not depend on that installed
    // routine.
    m_btnDetailed->setVisible(BusinessType() == business::SelfStorage || HasPrintDetailedShiftSummary());
    SetupShiftGrid();
    SetupTransactionGrid();
    ArrangeSearchOptions();
}

// Stacks the options from the top, opening a gap under a ticked one for its panel. With 24-pixel
// options and nothing ticked, the stack starts at 8 + 24 = 32, the options stand at 32, 56 and 80,
// and the sort frame at 104. A ticked option moves everything below it down by its panel's height.
void frmShiftHistory::ArrangeSearchOptions()
{
    const int h = m_chkParentOption[0]->height();
    int y = h / 3 + m_lblSearchOptions->height();
    for (int i = 0; i < 3; ++i) {
        m_chkParentOption[i]->move(m_chkParentOption[i]->x(), y);
        y += m_chkParentOption[i]->height();
        QWidget* panel = m_FrameSublingOption[i];
        if (m_chkParentOption[i]->isChecked()) {
            panel->move(Margin, y);
            panel->show();
            y += panel->height();
        } else {
            panel->hide();
        }
    }
    PlaceSortFrame();
    // After the loop y is the bottom of the options, where the sort frame begins. Adding that
    // frame's height and a third of an option leaves a small margin below it.
    m_frameSearch->setFixedHeight(h / 3 + y + m_frameSortBy->height());
    // The buttons under the panel move at once, not on the next pass of the event loop.
    if (layout())
        layout()->activate();
}

void frmShiftHistory::PlaceSortFrame()
{
    // The tick is asked rather than the panel's visibility, because isVisible() is false for a
    // child as long as the dialog itself is not shown.
    const QWidget* last = m_chkParentOption[2]->isChecked() ? m_FrameSublingOption[2]
                                                           : static_cast<QWidget*>(m_chkParentOption[2]);
    m_frameSortBy->move(m_chkParentOption[2]->x(), last->y() + last->height());
}

// Offers the screen alone when the fourth workstation entry says so, otherwise the screen followed
// by the first three entries. Either way the screen is first and becomes the default. The text
// itself is handed to the reprint calls, so it must stay the printer's exact name.
void frmShiftHistory::LoadPrinterChoices()
{
    m_cboPrinter->clear();
    const auto& printers = WorkstationPrinters();
    if (printers[3] == u"Screen Print"_s)
        m_cboPrinter->addItem(u"Screen Print"_s);
    else
        m_cboPrinter->addItems({u"Screen Print"_s, printers[0], printers[1], printers[2]});
    m_cboPrinter->setCurrentIndex(0);
}

// Sets up an empty grid with nine columns. Column 0 carries the + or - marker and column 1 the
// shift number, and both are read back from the grid by the click handlers, so moving them means
// changing those handlers and FillShiftGrid too.
void frmShiftHistory::SetupShiftGrid()
{
    ctlFlexGrid& g = *m_shiftFlex;
    g.setAppearance(0);
    g.setBorderStyle(0);
    g.setScrollBars(3);
    g.setGridLines(0);
    g.setMergeCells(0);
    g.setBackColorBkg(WindowBackground);
    g.setBackColor(WindowBackground);
    g.setGridColorFixed(WindowBackground);
    g.setGridColor(0xFFFFFF);
    g.setForeColor(WindowText);
    g.setCols(9);
    g.setFixedCols(1);
    g.setFixedRows(1);
    // One row means the heading alone; btnSearch_Click takes that count as an empty result.
    g.setRows(1);
    g.setRowHeightMin(330);
    g.Move(0, 0, m_results->width() * TwipsPerPixel, m_results->height() * TwipsPerPixel);
    // Widths are in twips, so 1000 is about 66 pixels; fitColumns then widens those whose headings
    // would not fit.
    const struct { int width; std::int16_t align; const char* header; } cols[] = {
        {300, Centre, ""}, {1000, Left, "Shift Number"}, {1000, Left, "User Name"}, {1000, Right, "Shift Total"},
        {1500, Centre, "Invoice"}, {2200, Left, "Shift Start"}, {2200, Left, "Shift End"}, {1000, Left, "Location"},
        {1000, Left, "Supervisor"},
    };
    for (int c = 0; c < 9; ++c) {
        g.setColWidth(c, cols[c].width);
        g.setColAlignment(c, cols[c].align);
        g.setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
    }
    fitColumns(g);
}

// Prepares the floating document grid. Column 0, the id, and column 3, the transaction type, are
// read back when a document is reprinted.
void frmShiftHistory::SetupTransactionGrid()
{
    ctlFlexGrid& g = *m_transactionFlex;
    g.setCols(6);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setRows(1);
    g.setRowHeightMin(300);
    const std::int32_t leftTwips = m_shiftFlex->ColPos(1);
    // The grid starts at the shift grid's second column, which keeps the + and - markers uncovered
    // and clickable while it is open. Its height of 3600 twips is 240 pixels, and
    // PlaceTransactionGrid keeps that height.
    g.Move(leftTwips, 0, m_shiftFlex->Width() - leftTwips, 3600);
    const struct { int width; std::int16_t align; const char* header; } cols[] = {
        {1000, Centre, "Id"}, {1500, Left, "Payment Type"}, {1500, Left, "Total Price"},
        {1500, Left, "Transaction Type"}, {1500, Left, "Document Number"}, {3000, Left, "Created"},
    };
    for (int c = 0; c < 6; ++c) {
        g.setColWidth(c, cols[c].width);
        g.setColAlignment(c, cols[c].align);
        g.setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
    }
    fitColumns(g);
}

// Takes a snapshot of the search panel. Dates and shift numbers are copied whether or not their
// option is ticked; byDate and byShifts tell the search which of them count.
ShiftSearchCriteria frmShiftHistory::Criteria() const
{
    ShiftSearchCriteria c;
    c.byDate = m_chkDate->isChecked();
    c.startDate = m_start->date();
    c.endDate = m_end->date();
    c.byShifts = m_chkShifts->isChecked();
    c.startShift = m_txtStartShift->text();
    c.endShift = m_txtEndShift->text();
    // These come from members that the browse handlers fill, as the text boxes hold only the shift
    // numbers.
    c.startShiftDate = m_startShiftDate;
    c.endShiftDate = m_endShiftDate;
    // Index for index the same order as the sort buttons built in the constructor.
    const ShiftSort sorts[] = {ShiftSort::None, ShiftSort::Location, ShiftSort::Invoice, ShiftSort::Waitron,
                               ShiftSort::Supervisor};
    for (int i = 0; i < 5; ++i)
        if (m_sort[i]->isChecked())
            c.sort = sorts[i];
    return c;
}

// Lets the user pick the first shift of the range from a modal list. The item type has to be set
// before the list is shown, and an empty code afterwards means nothing was picked, so the earlier
// choice stays.
void frmShiftHistory::btnStartShiftBrowse_Click()
{
    frmSelectAgent list(this);
    list.ItemType = u"Shifts"_s;
    showModal(list);
    if (list.Code.isEmpty())
        return;
    m_txtStartShift->setText(list.Code);
    m_startShiftDate = list.ShiftStart;
}

void frmShiftHistory::btnEndShiftBrowse_Click()
{
    frmSelectAgent list(this);
    list.ItemType = u"Shifts"_s;
    showModal(list);
    if (list.Code.isEmpty())
        return;
    m_txtEndShift->setText(list.Code);
    // Self-storage takes the moment the picked shift ended. Other businesses take its start, so
    // both bounds of their range are then shift starts.
    m_endShiftDate = BusinessType() == business::SelfStorage ? list.ShiftEnd : list.ShiftStart;
}

// Runs a search from check to display. An invalid shift range stops it before anything is touched,
// so the previous results stay on screen. The range is checked only while its option is ticked.
void frmShiftHistory::btnSearch_Click()
{
    if (m_chkShifts->isChecked() && !ShiftHistorySearch::ShiftRangeIsValid(Criteria())) {
        ui::prompts().msgBox(ShiftHistorySearch::InvalidShiftSelectionText(), ui::vbExclamation);
        return;
    }
    m_lblSearchResult->setText(u"Searching..."_s);
    m_shiftFlex->hide();
    m_transactionFlex->hide();
    // Row numbers of the old results mean nothing in the new ones, so the opened row is forgotten
    // before the grid is refilled.
    m_expandedShiftRow = 0;
    try {
        FillShiftGrid();
    } catch (const std::exception& e) {
        report(e);
        // A failure part way may leave some rows behind. Cutting back to the heading makes it
        // count as no results, so the user sees the error and then the zero-results text.
        m_shiftFlex->setRows(1);
    }
    // Filling may have moved the top row; noting it here keeps the scroll handler from taking the
    // old position for a scroll.
    m_lastTopRow = m_shiftFlex->TopRow();
    if (m_shiftFlex->Rows() == 1) {
        m_lblSearchResult->setText(u"The search returned 0 results."_s);
        return;
    }
    // The grid fills the results area and was created after the label, so showing it covers the
    // search text.
    m_shiftFlex->show();
    if (m_chkTransaction->isChecked())
        ShowFirstShiftTransactions();
}

// Replaces the listed shifts with those matching the current criteria. Errors are left to
// btnSearch_Click, which reports them and clears the rows.
void frmShiftHistory::FillShiftGrid()
{
    ctlFlexGrid& g = *m_shiftFlex;
    g.setRows(1);
    // The results area may have changed size since Form_Load or the last search, so the grid is
    // fitted to it again.
    g.Move(0, 0, m_results->width() * TwipsPerPixel, m_results->height() * TwipsPerPixel);
    for (const ShiftGridRow& r : ShiftHistorySearch::FillShiftGrid(Criteria())) {
        const std::int32_t row = g.Rows();
        g.setRows(row + 1);
        // The order follows the columns in SetupShiftGrid. The plus sign is more than decoration:
        // ShiftFlex_MouseDown reads it to tell a closed row from an open one.
        const QString cells[] = {u"+"_s, r.ShiftNumber, r.UserName, r.ShiftTotal, r.InvoiceNum,
                                 r.ShiftStart, r.ShiftEnd, r.Location, r.Supervisor};
        for (int c = 0; c < 9; ++c)
            g.setTextMatrix(row, c, cells[c]);
        // Cell formatting applies to the current cell, so the marker cell has to be selected
        // before it is made bold.
        g.setRow(row);
        g.setCol(0);
        g.setCellFontBold(true);
    }
    fitColumns(g);
}

// Fills the document grid for one shift, without showing or placing it; the callers do that.
void frmShiftHistory::FillTransactionGrid(const QString& shiftNumber)
{
    ctlFlexGrid& g = *m_transactionFlex;
    g.setRows(1);
    std::vector<ShiftDocumentRow> rows;
    try {
        rows = ShiftDocumentRows::FillTransactionGrid(shiftNumber);
    } catch (const std::exception& e) {
        report(e);
        // One blank row stands in for the documents after an error, matching the empty last row
        // that TransactionFlex_MouseUp refuses to select.
        rows.assign(1, ShiftDocumentRow{});
    }
    // The extra row is the heading, so the document at index 0 goes to row 1.
    g.setRows(static_cast<std::int32_t>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < ShiftDocumentRow::ColumnCount; ++c)
            g.setTextMatrix(static_cast<std::int32_t>(i) + 1, c, rows[i].text(c));
    fitColumns(g);
    HighlightTransactionRow(1);
}

// Colours a whole shift row, cell by cell, through the grid's current cell. That moves the current
// cell to the row's last column, so a caller that then formats a cell must select it again. The
// heading row and rows beyond the end are ignored.
void frmShiftHistory::PaintShiftRow(std::int32_t row, std::int32_t colour)
{
    if (row <= 0 || row >= m_shiftFlex->Rows())
        return;
    m_shiftFlex->setRow(row);
    for (std::int32_t c = 0; c < m_shiftFlex->Cols(); ++c) {
        m_shiftFlex->setCol(c);
        m_shiftFlex->setCellBackColor(colour);
    }
}

// Finds the shift row under a height given in twips, or 0 when there is none; 0 is free for that
// because it is the heading. Both edges count as inside, so a shared edge belongs to the upper
// row: with row 1 from 330 to 660, a click at 660 gives row 1.
std::int16_t frmShiftHistory::ShiftRowAtY(float y) const
{
    for (std::int32_t r = m_shiftFlex->TopRow(); r < m_shiftFlex->Rows(); ++r) {
        // Rows run downwards from the top one, so the first that is out of sight ends the search.
        if (!m_shiftFlex->RowIsVisible(r))
            return 0;
        const std::int32_t top = m_shiftFlex->RowPos(r);
        if (top <= y && y <= top + m_shiftFlex->RowHeight(r))
            return static_cast<std::int16_t>(r);
    }
    return 0;
}

// Marks a row as open, or with 0 closes the one that is open. It handles only the colour, the
// marker and m_expandedShiftRow; the document grid is shown and hidden by the callers. Opening a
// row does not close an earlier one, so callers close that first.
void frmShiftHistory::ExpandShiftRow(std::int16_t row)
{
    if (row != 0) {
        PaintShiftRow(row, Highlight);
        m_shiftFlex->setTextMatrix(row, 0, u"-"_s);
    } else if (m_expandedShiftRow > 0 && m_expandedShiftRow < m_shiftFlex->Rows()) {
        PaintShiftRow(m_expandedShiftRow, WindowBackground);
        m_shiftFlex->setRow(m_expandedShiftRow);
        m_shiftFlex->setCol(0);
        // PaintShiftRow has just coloured the marker cell like the rest, so it gets its button
        // colour back afterwards.
        m_shiftFlex->setCellBackColor(ButtonFace);
        m_shiftFlex->setTextMatrix(m_expandedShiftRow, 0, u"+"_s);
    }
    m_expandedShiftRow = row;
}

// Opens the document grid level with the given shift row. With results 9000 twips high and a grid
// of 3600, a row at 5000 fits, as 8600 is within the area. A row at 6000 would reach 9600, so the
// grid goes to 2400 and ends at 6000, just above the row.
void frmShiftHistory::PlaceTransactionGrid(std::int32_t row)
{
    const std::int32_t rowTop = m_shiftFlex->RowPos(row);
    const std::int32_t height = m_transactionFlex->Height();
    // Near the bottom of the results the grid opens upwards, ending at the top of the row.
    const bool upwards = rowTop + height > m_results->height() * TwipsPerPixel;
    const std::int32_t leftTwips = m_shiftFlex->ColPos(1);
    m_transactionFlex->Move(leftTwips, upwards ? rowTop - height : rowTop, m_shiftFlex->Width() - leftTwips, height);
}

// Opens or closes a shift when its marker is clicked. Clicks in other columns do nothing, and the
// mouse button makes no difference.
void frmShiftHistory::ShiftFlex_MouseDown(int, int, float x, float y)
{
    const std::int16_t row = ShiftRowAtY(y);
    if (row == 0)
        return;
    const std::int32_t colLeft = m_shiftFlex->ColPos(0);
    if (x < colLeft || x > colLeft + m_shiftFlex->ColWidth(0))
        return;
    if (m_shiftFlex->TextMatrix(row, 0) == u"+"_s) {
        // Only one shift is open at a time, because there is a single document grid and
        // m_expandedShiftRow holds one number.
        if (m_expandedShiftRow != 0)
            ExpandShiftRow(0);
        ExpandShiftRow(row);
        PlaceTransactionGrid(row);
        m_frameShiftReport->show();
        // The label is the record of the chosen shift: the grid is filled from it here and the
        // report buttons read it later.
        m_lblShiftNumber->setText(m_shiftFlex->TextMatrix(row, 1));
        FillTransactionGrid(m_lblShiftNumber->text());
        m_transactionFlex->show();
        // Both grids are children of the same widget, so the document grid has to be brought to
        // the front to lie over the shifts.
        m_transactionFlex->raise();
    } else {
        m_frameShiftReport->hide();
        m_lblShiftNumber->clear();
        ExpandShiftRow(0);
        m_transactionFlex->hide();
    }
}

// Opens the first result as if its marker had been clicked. Row 1 must exist and no row may be
// open; btnSearch_Click sees to both by returning on an empty result and resetting the opened row.
// The first row is near the top, so the grid simply opens downwards.
void frmShiftHistory::ShowFirstShiftTransactions()
{
    const std::int32_t leftTwips = m_shiftFlex->ColPos(1);
    m_transactionFlex->Move(leftTwips, m_shiftFlex->RowPos(1), m_shiftFlex->Width() - leftTwips,
                            m_transactionFlex->Height());
    FillTransactionGrid(m_shiftFlex->TextMatrix(1, 1));
    m_transactionFlex->show();
    m_transactionFlex->raise();
    m_frameShiftReport->show();
    m_lblShiftNumber->setText(m_shiftFlex->TextMatrix(1, 1));
    ExpandShiftRow(1);
}

// Callers may pass row 1 without checking that there is a document; a row outside the list is
// ignored.
void frmShiftHistory::HighlightTransactionRow(std::int32_t row)
{
    if (row <= 0 || row >= m_transactionFlex->Rows())
        return;
    m_transactionFlex->HighlightRow(row, Highlight, HighlightText);
}

// Selects the document under the pointer and, for button 2 on a type that can be reprinted, offers
// the menu. m_menuOffered is cleared first, so it stays false on the early returns before the
// offer.
void frmShiftHistory::TransactionFlex_MouseUp(int button, int, float x, float y)
{
    m_menuOffered = false;
    ctlFlexGrid& g = *m_transactionFlex;
    std::int32_t found = 0;
    for (std::int32_t r = 1; r < g.Rows(); ++r) {
        const std::int32_t top = g.RowPos(r);
        // Edges do not count here, so a click exactly between two rows selects neither.
        if (top < y && y < top + g.RowHeight(r)) {
            // With five rows in the grid, rows 1 to 3 can be selected and row 4, the last, cannot.
            if (r + 1 == g.Rows())
                return; // the empty last row
            found = r;
            break;
        }
    }
    if (found == 0)
        return;
    // The menu handler takes its document from the current row, so the row must be set before the
    // menu opens.
    g.setRow(found);
    HighlightTransactionRow(found);
    if (button != 2 || !ShiftDocumentRows::OffersReprint(g.TextMatrix(found, 3)))
        return;
    m_menuOffered = true;
    if (modalHook<frmShiftHistory>())
        return; // headless: the test chooses the entry itself
    // The mouse position arrives in twips relative to the grid, while Qt wants pixels on the
    // screen.
    const QPoint at(static_cast<int>(x) / TwipsPerPixel, static_cast<int>(y) / TwipsPerPixel);
    m_mnuTransactionSummary->popup(g.mapToGlobal(at));
}

// Reprints the current document on the chosen printer. The row is checked again because the menu
// does not block the window, so the grid may have been refilled since it opened.
void frmShiftHistory::mnuTransSummary_Click()
{
    ctlFlexGrid& g = *m_transactionFlex;
    const std::int32_t row = g.Row();
    if (row <= 0 || row >= g.Rows())
        return;
    // Text that is not a number gives 0 here.
    const std::int32_t id = g.TextMatrix(row, 0).toInt();
    const QString printer = m_cboPrinter->currentText();
    try {
        // The transaction type decides between the two reprint routines; a type that has neither
        // does nothing.
        switch (ShiftDocumentRows::ReprintChoiceFor(g.TextMatrix(row, 3))) {
        case ReprintChoice::SaleDocument: ReprintSaleDocument(id, printer); break;
        case ReprintChoice::PaymentReceipt: ReprintPaymentReceipt(id, printer); break;
        case ReprintChoice::None: break;
        }
    } catch (const std::exception& e) {
        report(e);
    }
}

// Prints for the shift in the label. The button sits in the panel that appears once a shift is
// opened, which is when the label is filled.
void frmShiftHistory::btnDailyTakings_Click()
{
    try {
        clsShiftCashTrnsReport().GenerateReport(m_lblShiftNumber->text());
    } catch (const std::exception& e) {
        report(e);
    }
}

// Form_Load hides this button unless the routine called here has been installed.
void frmShiftHistory::Command1_Click()
{
    try {
        PrintShiftPreImportSummary(m_lblShiftNumber->text());
    } catch (const std::exception& e) {
        report(e);
    }
}

// Lets ChooseDetailedShiftReport pick the route from the shift number and the business type, so
// the rules for that choice stay out of the window.
void frmShiftHistory::cmdDetailedShift_Click()
{
    const QString shift = m_lblShiftNumber->text();
    try {
        switch (ChooseDetailedShiftReport(shift, BusinessType())) {
        case DetailedShiftChoice::SelectShift:
            ui::prompts().msgBox(SelectShiftText(), ui::vbExclamation);
            break;
        case DetailedShiftChoice::OwnSummary:
            // A false result is not an error: it leads to the message that there are no
            // transactions, whereas real failures arrive as exceptions below.
            if (!ShiftSummaryReport::WriteShiftSummaryReport(shift))
                ui::prompts().msgBox(ShiftSummaryReport::NoTransactionsText(), ui::vbInformation, u"Quellbay"_s);
            break;
        case DetailedShiftChoice::DetailedSummary:
            PrintDetailedShiftSummary(shift);
            break;
        }
    } catch (const std::exception& e) {
        report(e);
    }
}

} // namespace qb
