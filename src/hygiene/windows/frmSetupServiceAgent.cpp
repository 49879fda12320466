#include "hygiene/windows/frmSetupServiceAgent.h"

#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmAddServiceAgent.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t flexAlignLeftCenter = 1;
constexpr std::int16_t flexAlignCenterCenter = 4;
constexpr std::int32_t flexScrollBarVertical = 2;

const globals::ResetRegistrar reset([] {
    modalHook<frmSetupServiceAgent>() = nullptr;
    modalHook<frmAddServiceAgent>() = nullptr;
});

} // namespace

frmSetupServiceAgent::frmSetupServiceAgent(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupServiceAgent"_s);
    setWindowTitle(u"Service Agent Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    cfgServiceAgent = new ctlFlexGrid(this);
    cfgServiceAgent->setObjectName(u"cfgServiceAgent"_s);
    cfgServiceAgent->setMinimumSize(6585 / 15, 4440 / 15);
    btnAdd = codedialog::button(this, "btnAdd", u"Add"_s);
    btnEdit = codedialog::button(this, "btnEdit", u"Edit"_s);
    btnDelete = codedialog::button(this, "btnDelete", u"Delete"_s);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(1140 / 15);
        if (b == btnClose)
            buttons->addStretch();
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cfgServiceAgent, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    Form_Load();
    SetFirstSize(*this);
}

void frmSetupServiceAgent::SetupGrid()
{
    ctlFlexGrid& grid = *cfgServiceAgent;
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(vbcolour::ButtonFace);
    grid.setScrollBars(flexScrollBarVertical);
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setRows(1);
    // The code column a little wider than the design's 1000 and the name narrower, so that the
    // heading "Agent Code" shows whole in this platform's font.
    const std::int32_t widths[] = {1150, 4350, 800};
    for (std::int32_t c = 0; c < 3; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, c == 2 ? flexAlignCenterCenter : flexAlignLeftCenter);
    }
    grid.setTextMatrix(0, 0, u"Agent Code"_s);
    grid.setTextMatrix(0, 1, u"Agent Name"_s);
    grid.setTextMatrix(0, 2, u"Active"_s);
}

void frmSetupServiceAgent::Form_Load()
{
    SetupGrid();
    try {
        m_rows.Load();
    } catch (const std::exception& e) {
        // The agents read before the failure are listed.
        codedialog::reportError(e);
    }
    for (const QStringList& cells : m_rows.Rows())
        AppendRow(cells);
}

void frmSetupServiceAgent::WriteRow(std::int32_t row, const QStringList& cells)
{
    for (std::int32_t c = 0; c < 3; ++c)
        cfgServiceAgent->setTextMatrix(row, c, cells[c]);
}

void frmSetupServiceAgent::AppendRow(const QStringList& cells)
{
    ctlFlexGrid& grid = *cfgServiceAgent;
    const std::int32_t row = grid.Rows();
    grid.setRows(row + 1);
    WriteRow(row, cells);
    grid.setRow(row);
    grid.setCol(2);
    grid.setCellFontSize(10);
}

void frmSetupServiceAgent::ShowAgent(const std::shared_ptr<clsServiceAgent>& agent)
{
    frmAddServiceAgent dialog(agent, this);
    showModal(dialog);
}

void frmSetupServiceAgent::btnAdd_Click()
{
    ShowAgent(m_rows.BeginAdd());
    if (const std::optional<QStringList> cells = m_rows.EndAdd()) {
        AppendRow(*cells);
        cfgServiceAgent->setTopRow(cfgServiceAgent->Rows() - 1);
    }
}

void frmSetupServiceAgent::btnEdit_Click()
{
    const std::int32_t row = cfgServiceAgent->SelectedRow();
    const auto agent = m_rows.EntryAt(row);
    if (!agent)
        return;
    ShowAgent(agent);
    WriteRow(row, m_rows.CellsAt(row));
}

void frmSetupServiceAgent::btnDelete_Click()
{
    const std::int32_t row = cfgServiceAgent->SelectedRow();
    if (!m_rows.EntryAt(row))
        return;
    if (ui::prompts().msgBox(m_rows.DeleteQuestion(row), ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    try {
        m_rows.Delete(row);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    cfgServiceAgent->RemoveItem(row);
}

void frmSetupServiceAgent::btnClose_Click() { reject(); }

void ShowSetupServiceAgent(QWidget* parent)
{
    frmSetupServiceAgent window(parent);
    showModal(window);
}

} // namespace qb
