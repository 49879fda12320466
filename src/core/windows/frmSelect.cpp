/*
 * Shows a modal list from which the user picks one row. The caller fills the grid through
 * forwarding methods, may widen the window, then calls ShowModal and reads the outcome from the
 * selected row, which is -1 after a cancel. Sizes are kept in twips and turned into pixels in
 * place(). Select, Cancel, Escape and the window's close button all hide the dialog instead of
 * destroying it, so its contents remain available to the caller.
 */
#include "core/windows/frmSelect.h"

#include "controls/WindowSize.h"
#include "controls/ctlSelectGrid.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace qb {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr std::int32_t MinimumWidth = 5000;
constexpr std::int32_t Margin = 150;
constexpr std::int32_t FormHeight = 7200;
constexpr std::int32_t ButtonsWidth = 2700;
constexpr std::int32_t ButtonsHeight = 600;

// One hook serves all instances; as a function-local static it is constructed on first use,
// whatever the order of static initialisation.
std::function<void(frmSelect&)>& showHook()
{
    static std::function<void(frmSelect&)> hook;
    return hook;
}

const globals::ResetRegistrar reset([] { showHook() = nullptr; });

} // namespace

void frmSelect::setShowHook(std::function<void(frmSelect&)> hook) { showHook() = std::move(hook); }

frmSelect::frmSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QStringLiteral("Select"));
    setModal(true);

    m_grid = new ctlSelectGrid(this);
    m_grid->setObjectName(QStringLiteral("ctlSelectGrid"));
    frameButtons = new QFrame(this);
    frameButtons->setObjectName(QStringLiteral("frameButtons"));
    btnSelect = new QPushButton(QStringLiteral("Select"), frameButtons);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), frameButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Push buttons in a QDialog are auto-default; turning that off keeps Return from pressing one
    // of them.
    for (QPushButton* button : {btnSelect, btnCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(frameButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnCancel);

    connect(btnSelect, &QPushButton::clicked, this, &frmSelect::btnSelect_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelect::btnCancel_Click);
    connect(m_grid, &ctlSelectGrid::ItemClicked, this, &frmSelect::ctlSelectGrid_ItemClicked);

    // The grid and the button frame must exist by now, because SetFormWidth ends in place(), which
    // positions both.
    SetFormWidth(MinimumWidth + 2 * Margin);
    Form_Load();
    SetFirstSize(*this);
}

void frmSelect::Form_Load()
{
    // Without a main window the dialog keeps its default icon.
    if (const frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    frameButtons->setAutoFillBackground(true);
    QPalette face = frameButtons->palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Window));
    frameButtons->setPalette(face);
    // Stays disabled until the grid reports a clicked item.
    btnSelect->setEnabled(false);
}

// This and the methods below pass straight to the grid; the dialog keeps no copy of columns or
// rows.
void frmSelect::AddColumnHeader(const QString& caption, std::int16_t width, std::int32_t alignment,
                                std::int32_t dataType, const QString& format)
{
    m_grid->AddColumnHeader(caption, width, alignment, dataType, format);
}

void frmSelect::AddItem() { m_grid->AddItem(); }
void frmSelect::RefreshGrid() { m_grid->RefreshGrid(); }
void frmSelect::SetOrderByField(const QString& caption) { m_grid->SetOrderByField(caption); }
void frmSelect::ListImage(const QString& path) { m_grid->ListImage(path); }
QString frmSelect::OrderByField() const { return m_grid->OrderByField(); }
std::int16_t frmSelect::Rows() const { return m_grid->Rows(); }
void frmSelect::setSearch(const QString& text) { m_grid->setSearch(text); }
void frmSelect::setSortOrder(std::int32_t order) { m_grid->setSortOrder(order); }
QString frmSelect::TextMatrix(std::int16_t row, std::int16_t col) const { return m_grid->TextMatrix(row, col); }

void frmSelect::setTextMatrix(std::int16_t row, std::int16_t col, const QString& value)
{
    m_grid->setTextMatrix(row, col, value);
}

void frmSelect::SetFormWidth(std::int32_t width)
{
    // Narrower requests are raised to the minimum: 4000 becomes 5000, giving a form of 5150, a
    // grid of 4700 and buttons starting at 2150. Grid and buttons then share the right edge 4850.
    width = std::max(width, MinimumWidth);
    m_formWidth = width + Margin;
    m_gridLeft = Margin;
    m_gridWidth = width - 2 * Margin;
    m_buttonsLeft = width - Margin - ButtonsWidth;
    place();
}

void frmSelect::place()
{
    const int gridTop = Margin / TwipsPerPixel;
    // (7200 - 600 - 150) / 15 puts the buttons at pixel 430; with the grid's top at 10 and a gap
    // of 10, the grid is 410 high.
    const int buttonsTop = (FormHeight - ButtonsHeight - Margin) / TwipsPerPixel;
    resize(m_formWidth / TwipsPerPixel, FormHeight / TwipsPerPixel);
    m_grid->setGeometry(m_gridLeft / TwipsPerPixel, gridTop, m_gridWidth / TwipsPerPixel,
                        buttonsTop - gridTop - Margin / TwipsPerPixel);
    frameButtons->setGeometry(m_buttonsLeft / TwipsPerPixel, buttonsTop, ButtonsWidth / TwipsPerPixel,
                              ButtonsHeight / TwipsPerPixel);
}

void frmSelect::ShowModal()
{
    // A hook replaces exec() entirely, so no event loop is started here and the hook must drive
    // the dialog itself.
    if (showHook())
        showHook()(*this);
    else
        exec();
}

void frmSelect::ctlSelectGrid_ItemClicked(std::int16_t) { btnSelect->setEnabled(true); }

void frmSelect::btnSelect_Click()
{
    // The row is read when Select is pressed, not at the click, so the grid's latest selection
    // counts.
    m_selectedRow = m_grid->SelectedRow();
    hide();
}

void frmSelect::btnCancel_Click()
{
    m_selectedRow = -1;
    hide();
}

void frmSelect::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Mode 0 stands for a close by the user; other modes leave cancel untouched and let the close
    // go on.
    if (unloadMode != 0)
        return;
    // The close is refused and replaced by hiding, with the same result as Cancel.
    cancel = true;
    m_selectedRow = -1;
    hide();
}

void frmSelect::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    // A close() from code gets mode 1 and goes to QDialog::closeEvent, which calls reject() if the
    // dialog is still visible. On a hidden dialog the selected row is left as it was.
    Form_QueryUnload(cancel, event->spontaneous() ? 0 : 1);
    if (cancel)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Escape ends here, so it also sets the row to -1.
void frmSelect::reject() { btnCancel_Click(); }

} // namespace qb
