#include "hygiene/windows/frmSetupHygieneConsumables.h"

#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmAddHygieneConsumables.h"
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
constexpr std::int32_t flexScrollBarVertical = 2;

const globals::ResetRegistrar reset([] {
    modalHook<frmSetupHygieneConsumables>() = nullptr;
    modalHook<frmAddHygieneConsumables>() = nullptr;
});

} // namespace

frmSetupHygieneConsumables::frmSetupHygieneConsumables(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupHygieneConsumables"_s);
    setWindowTitle(u"Hygiene Consumable Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    cfgHConsumables = new ctlFlexGrid(this);
    cfgHConsumables->setObjectName(u"cfgHConsumables"_s);
    cfgHConsumables->setMinimumSize(7585 / 15, 4440 / 15);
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
    layout->addWidget(cfgHConsumables, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    Form_Load();
    SetFirstSize(*this);
}

void frmSetupHygieneConsumables::SetupGrid()
{
    ctlFlexGrid& grid = *cfgHConsumables;
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(vbcolour::ButtonFace);
    grid.setScrollBars(flexScrollBarVertical);
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.setRows(1);
    const std::int32_t widths[] = {1500, 4300, 1500};
    for (std::int32_t c = 0; c < 3; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, flexAlignLeftCenter);
    }
    grid.setTextMatrix(0, 0, u"Code"_s);
    grid.setTextMatrix(0, 1, u"Description"_s);
    grid.setTextMatrix(0, 2, u"Abbreviation"_s);
}

void frmSetupHygieneConsumables::Form_Load()
{
    SetupGrid();
    try {
        m_rows.Load();
    } catch (const std::exception& e) {
        // The consumables read before the failure are listed.
        codedialog::reportError(e);
    }
    for (const QStringList& cells : m_rows.Rows())
        AppendRow(cells);
}

void frmSetupHygieneConsumables::WriteRow(std::int32_t row, const QStringList& cells)
{
    for (std::int32_t c = 0; c < 3; ++c)
        cfgHConsumables->setTextMatrix(row, c, cells[c]);
}

void frmSetupHygieneConsumables::AppendRow(const QStringList& cells)
{
    ctlFlexGrid& grid = *cfgHConsumables;
    const std::int32_t row = grid.Rows();
    grid.setRows(row + 1);
    WriteRow(row, cells);
}

void frmSetupHygieneConsumables::ShowConsumable(const std::shared_ptr<clsHygieneConsumables>& consumable)
{
    frmAddHygieneConsumables dialog(consumable, this);
    showModal(dialog);
}

void frmSetupHygieneConsumables::btnAdd_Click()
{
    ShowConsumable(m_rows.BeginAdd());
    if (const std::optional<QStringList> cells = m_rows.EndAdd()) {
        AppendRow(*cells);
        cfgHConsumables->setTopRow(cfgHConsumables->Rows() - 1);
    }
}

void frmSetupHygieneConsumables::btnEdit_Click()
{
    const std::int32_t row = cfgHConsumables->SelectedRow();
    const auto consumable = m_rows.EntryAt(row);
    if (!consumable)
        return;
    ShowConsumable(consumable);
    WriteRow(row, m_rows.CellsAt(row));
}

void frmSetupHygieneConsumables::btnDelete_Click()
{
    const std::int32_t row = cfgHConsumables->SelectedRow();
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
    cfgHConsumables->RemoveItem(row);
}

void frmSetupHygieneConsumables::btnClose_Click() { reject(); }

void ShowSetupHygieneConsumables(QWidget* parent)
{
    frmSetupHygieneConsumables window(parent);
    showModal(window);
}

} // namespace qb
