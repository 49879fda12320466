#pragma once
// What the code-list set-up windows share: a grid of the list's entries over the buttons Add,
// Edit, Delete and Close; an entry added or edited through its dialog, deleted after a question,
// each change written at once. Each window gives its title, grid and columns.

#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/CodeSetupRows.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qb {

struct CodeSetupLayout {
    QString objectName;
    QString title;
    QString gridName;
    int gridWidthTwips = 0;
    std::array<std::int32_t, 3> widths{};
    std::array<QString, 3> headings;
    // The third column centred and its text larger (a tick), else left like the others.
    bool tickColumn = false;
};

template <class List, class Dialog>
class CodeSetupWindow : public QDialog {
public:
    void btnAdd_Click()
    {
        showEntry(m_rows.BeginAdd());
        if (const std::optional<QStringList> cells = m_rows.EndAdd()) {
            AppendRow(*cells);
            m_grid->setTopRow(m_grid->Rows() - 1);
        }
    }

    void btnEdit_Click()
    {
        const std::int32_t row = m_grid->SelectedRow();
        const auto entry = m_rows.EntryAt(row);
        if (!entry)
            return;
        showEntry(entry);
        WriteRow(row, m_rows.CellsAt(row));
    }

    void btnDelete_Click()
    {
        const std::int32_t row = m_grid->SelectedRow();
        if (!m_rows.EntryAt(row))
            return;
        try {
            if (const std::optional<DeleteRefusal> refusal = m_rows.RefusalToDelete(row)) {
                ui::prompts().msgBox(refusal->text, ui::vbCritical, refusal->title);
                return;
            }
        } catch (const std::exception& e) {
            codedialog::reportError(e);
            return;
        }
        if (ui::prompts().msgBox(m_rows.DeleteQuestion(row), ui::vbYesNo | ui::vbQuestion, QStringLiteral("Quellbay")) !=
            ui::vbYes)
            return;
        try {
            m_rows.Delete(row);
        } catch (const std::exception& e) {
            codedialog::reportError(e);
            return;
        }
        m_grid->RemoveItem(row);
    }

    void btnClose_Click() { reject(); }

    const CodeSetupRows<List>& rows() const { return m_rows; }

protected:
    // Loads the window: the grid set up and filled from the list in code order.
    CodeSetupWindow(QWidget* parent, CodeSetupLayout layout) : QDialog(parent), m_layout(std::move(layout))
    {
        setObjectName(m_layout.objectName);
        setWindowTitle(m_layout.title);
        if (frmMDIMain* main = MainWindow())
            setWindowIcon(main->windowIcon());
        m_grid = new ctlFlexGrid(this);
        m_grid->setObjectName(m_layout.gridName);
        m_grid->setMinimumSize(m_layout.gridWidthTwips / 15, 4440 / 15);
        btnAdd = codedialog::button(this, "btnAdd", QStringLiteral("Add"));
        btnEdit = codedialog::button(this, "btnEdit", QStringLiteral("Edit"));
        btnDelete = codedialog::button(this, "btnDelete", QStringLiteral("Delete"));
        btnClose = codedialog::button(this, "btnClose", QStringLiteral("Close"));
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) {
            b->setAutoDefault(false);
            b->setMinimumWidth(1140 / 15);
            if (b == btnClose)
                buttons->addStretch();
            buttons->addWidget(b);
        }
        auto* box = new QVBoxLayout(this);
        box->addWidget(m_grid, 1);
        box->addLayout(buttons);
        connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
        connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
        connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
        connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
        Form_Load();
        SetFirstSize(*this);
    }

private:
    static constexpr std::int16_t flexAlignLeftCenter = 1;
    static constexpr std::int16_t flexAlignCenterCenter = 4;
    static constexpr std::int32_t flexScrollBarVertical = 2;

    void SetupGrid()
    {
        ctlFlexGrid& grid = *m_grid;
        grid.setRowHeightMin(315);
        grid.setAppearance(0);
        grid.setBorderStyle(0);
        grid.setBackColorBkg(vbcolour::ButtonFace);
        grid.setScrollBars(flexScrollBarVertical);
        grid.setCols(3);
        grid.setFixedCols(0);
        grid.setRows(1);
        for (std::int32_t c = 0; c < 3; ++c) {
            grid.setColWidth(c, m_layout.widths[static_cast<std::size_t>(c)]);
            grid.setColAlignment(c, c == 2 && m_layout.tickColumn ? flexAlignCenterCenter : flexAlignLeftCenter);
            grid.setTextMatrix(0, c, m_layout.headings[static_cast<std::size_t>(c)]);
        }
    }

    void Form_Load()
    {
        SetupGrid();
        try {
            m_rows.Load();
        } catch (const std::exception& e) {
            // The entries read before the failure are listed.
            codedialog::reportError(e);
        }
        for (const QStringList& cells : m_rows.Rows())
            AppendRow(cells);
    }

    void WriteRow(std::int32_t row, const QStringList& cells)
    {
        for (std::int32_t c = 0; c < 3; ++c)
            m_grid->setTextMatrix(row, c, cells[c]);
    }

    void AppendRow(const QStringList& cells)
    {
        ctlFlexGrid& grid = *m_grid;
        const std::int32_t row = grid.Rows();
        grid.setRows(row + 1);
        WriteRow(row, cells);
        if (m_layout.tickColumn) {
            grid.setRow(row);
            grid.setCol(2);
            grid.setCellFontSize(10);
        }
    }

    template <class Entry>
    void showEntry(const Entry& entry)
    {
        Dialog dialog(entry, this);
        showModal(dialog);
    }

    CodeSetupLayout m_layout;
    ctlFlexGrid* m_grid = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    CodeSetupRows<List> m_rows;
};

} // namespace qb
