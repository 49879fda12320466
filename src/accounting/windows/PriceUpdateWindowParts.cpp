/*
 * Keeps the store choice of a price window in step with its controls, and supplies what surrounds
 * a run: the question, the lock, the bar and the messages. StoreFrames builds three hidden frames,
 * and Open shows one of them and sets Choice; after that the radio buttons and the picker change
 * Choice, which is what the caller reads. A run creates a RunLock before it works and lets it go
 * out of scope to release the window. While the lock holds, StepProgressBar can let events through
 * without a click reaching the locked buttons.
 */
#include "accounting/windows/PriceUpdateWindowParts.h"

#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ControlHelpers.h"
#include "controls/modCloseBtn.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* note(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

class PercentBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // Waits for the next turn of the event loop: a mouse press gives the focus first and sets
        // the cursor afterwards, which would undo a selection made right here. With the box as
        // context, the call is dropped if the box is destroyed before then.
        QTimer::singleShot(0, this, [this] { SelectAllText(*this); });
    }
};

} // namespace

StoreFrames::StoreFrames(QWidget* window, const QString& prices) : m_window(window)
{
    auto* none = frame(window, "frameNoMultiStores", u"Multi Stores not Present"_s);
    lblNoMultiStores = note(none, "lblNoMultiStores",
                            u"Quellbay is setup not to use Multi-Stores. "_s + prices +
                                u" Prices will be updated from the default Multi-Store."_s);
    (new QVBoxLayout(none))->addWidget(lblNoMultiStores);
    frameNoMultiStores = none;

    // Only the exact text "Cost" gives the cost name; any other text gives the selling name.
    auto* one = frame(window, prices == u"Cost"_s ? "frameCostPricesFromOneMS" : "frameSellingPricesFromOneMS",
                      prices + u" Prices from one Multi Store"_s);
    Label1 = note(one, "Label1",
                  u"Quellbay is setup  to use one specific Multi-Store for all "_s + prices +
                      u" Prices. Updates will only be done from this Multi-Store."_s);
    (new QVBoxLayout(one))->addWidget(Label1);
    frameFromOneMS = one;

    auto* select = frame(window, "frameMultiStoreSelect", u"Multi Store Selection"_s);
    radAllMultiStores = new QRadioButton(u"Update All  Multi Store"_s, select);
    radAllMultiStores->setObjectName(u"radAllMultiStores"_s);
    radSpecificMultiStore = new QRadioButton(u"Update Specific Multi Store"_s, select);
    radSpecificMultiStore->setObjectName(u"radSpecificMultiStore"_s);
    btnMultiStore = new QPushButton(select);
    btnMultiStore->setObjectName(u"btnMultiStore"_s);
    btnMultiStore->setIcon(SearchPicture());
    btnMultiStore->setToolTip(u"Pick a store"_s);
    btnMultiStore->setAutoDefault(false);
    txtMultiStoreCode = new QLineEdit(select);
    txtMultiStoreCode->setObjectName(u"txtMultiStoreCode"_s);
    txtMultiStoreCode->setReadOnly(true);
    txtMultiStoreCode->setMaxLength(3);
    txtMultiStoreCode->setFixedWidth(60);
    lblMultiStoreDesc = new QLabel(select);
    lblMultiStoreDesc->setObjectName(u"lblMultiStoreDesc"_s);
    lblMultiStoreDesc->setFrameShape(QFrame::Box);
    lblMultiStoreDesc->setMinimumWidth(200);
    auto* grid = new QGridLayout(select);
    grid->addWidget(radAllMultiStores, 0, 0, 1, 3);
    grid->addWidget(radSpecificMultiStore, 1, 0, 1, 3);
    grid->addWidget(btnMultiStore, 2, 0);
    grid->addWidget(txtMultiStoreCode, 2, 1);
    grid->addWidget(lblMultiStoreDesc, 2, 2);
    grid->setColumnStretch(2, 1);
    frameMultiStoreSelect = select;

    // The handlers hold the address of this StoreFrames, so it must stay in place while the
    // window's buttons can still send signals. Changing the choice toggles both radio buttons, one
    // off and one on; only the one going on acts.
    QObject::connect(radAllMultiStores, &QRadioButton::toggled, window, [this](bool on) {
        if (on)
            AllStoresChosen();
    });
    QObject::connect(radSpecificMultiStore, &QRadioButton::toggled, window, [this](bool on) {
        if (on)
            SpecificStoreChosen();
    });
    QObject::connect(btnMultiStore, &QPushButton::clicked, window, [this] { ChooseStore(); });
    // Hidden until Open picks one; after OpenWithoutFrames all three stay hidden.
    for (QGroupBox* f : {frameNoMultiStores, frameFromOneMS, frameMultiStoreSelect})
        f->hide();
}

void StoreFrames::Open(bool multiStore, bool useDefaultMultiStore, const QString& settingsStore)
{
    // This start value lasts only in the NoStores mode: the settings' store replaces it, and the
    // choice between stores clears it.
    Choice.SelectedStore = u"001"_s;
    Choice.Mode = StoreModeOfSettings(multiStore, useDefaultMultiStore);
    switch (Choice.Mode) {
    case StoreMode::NoStores:
        frameNoMultiStores->show();
        break;
    case StoreMode::SettingsStore:
        frameFromOneMS->show();
        Choice.SelectedStore = settingsStore;
        break;
    default:
        frameMultiStoreSelect->show();
        radSpecificMultiStore->setChecked(false);
        // A radio button that is already checked sends no toggled signal, so the handler is called
        // directly; otherwise setChecked reaches it through the signal. Either way the mode
        // becomes AllStores with an empty store.
        if (radAllMultiStores->isChecked())
            AllStoresChosen();
        else
            radAllMultiStores->setChecked(true);
        break;
    }
}

void StoreFrames::OpenWithoutFrames(StoreMode mode, const QString& store)
{
    Choice.Mode = mode;
    Choice.SelectedStore = store;
}

void StoreFrames::AllStoresChosen()
{
    txtMultiStoreCode->clear();
    lblMultiStoreDesc->clear();
    btnMultiStore->setEnabled(false);
    Choice.Mode = StoreMode::AllStores;
    Choice.SelectedStore.clear();
}

void StoreFrames::SpecificStoreChosen()
{
    txtMultiStoreCode->clear();
    btnMultiStore->setEnabled(true);
    Choice.Mode = StoreMode::PickedStore;
    // PickedStore goes with an empty store code until ChooseStore fills it, so a caller has to
    // expect that state.
    Choice.SelectedStore.clear();
}

void StoreFrames::ChooseStore()
{
    const PickedWarehouse store = PickWarehouse(m_window);
    // An empty code means nothing was picked; an earlier pick stays in the box and in Choice.
    if (store.code.isEmpty())
        return;
    txtMultiStoreCode->setText(store.code);
    Choice.SelectedStore = store.code;
    lblMultiStoreDesc->setText(store.description);
}

void StoreFrames::AddTo(QBoxLayout& layout) const
{
    // Hidden widgets take no room in a Qt layout, so the frames can share one place in the column.
    layout.addWidget(frameNoMultiStores);
    layout.addWidget(frameFromOneMS);
    layout.addWidget(frameMultiStoreSelect);
}

QLineEdit* percentBox(QWidget* parent, const char* name)
{
    auto* box = new PercentBox(u"0.00"_s, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(90);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QProgressBar* RunProgressBar(QWidget* window)
{
    auto* bar = new QProgressBar(window);
    bar->setObjectName(u"prgSupervisorGeneral"_s);
    bar->setTextVisible(false);
    return bar;
}

void StepProgressBar(QProgressBar& bar, std::int32_t count)
{
    // A count of 40 sets the maximum to 40 and the value to 0; forty calls with 0 then fill the
    // bar. Further calls leave it full but still repaint and let events run.
    if (count >= 1) {
        bar.setMaximum(count);
        bar.setValue(0);
        return;
    }
    if (bar.value() < bar.maximum())
        bar.setValue(bar.value() + 1);
    bar.repaint();
    QApplication::processEvents();
}

// Takes effect on construction, so create it only after the questions and checks that may end the
// method early.
RunLock::RunLock(QWidget* window, std::initializer_list<QPushButton*> buttons, bool closeBoxBackAtEnd)
    : m_window(window), m_buttons(buttons), m_closeBoxBack(closeBoxBackAtEnd)
{
    EnableCloseButton(m_window, false);
    for (QPushButton* b : m_buttons)
        b->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RunLock::~RunLock()
{
    // Runs on every way out of the scope, an exception or early return included. Qt stacks
    // override cursors, so this takes off exactly the one the constructor put on.
    QApplication::restoreOverrideCursor();
    // Enables each listed button without regard to its state before the run, so list only those
    // that should be usable afterwards.
    for (QPushButton* b : m_buttons)
        b->setEnabled(true);
    if (m_closeBoxBack)
        EnableCloseButton(m_window, true);
}

void PriceMessage(const QString& text, int icon) { ui::prompts().msgBox(text, icon, u"Quellbay"_s); }

bool AskToProceed()
{
    // Any answer other than Yes counts as a refusal.
    return ui::prompts().msgBox(u"Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) ==
           ui::vbYes;
}

void ReportRunFailure(const std::exception& e)
{
    // The cast on a pointer gives null for other exception types instead of throwing. An Error
    // with number 5 and description "No disk" reads "Error 5 - No disk"; any other exception gives
    // its what() text.
    const auto* error = dynamic_cast<const Error*>(&e);
    const QString why = error ? u"Error %1 - %2"_s.arg(error->number()).arg(error->description()) : QString::fromUtf8(e.what());
    PriceMessage(u"The run stopped: "_s + why + u"\r\nWhat it changed before stays changed."_s, ui::vbCritical);
}

void ReportSkippedCharges(const std::vector<SkippedCharge>& skipped)
{
    const QString text = SkippedChargesText(skipped);
    // An empty text means there is nothing to tell, and no box appears.
    if (!text.isEmpty())
        PriceMessage(text, ui::vbExclamation);
}

} // namespace qb
