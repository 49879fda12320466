/*
 * Shows the serial settings of the tag reader in five drop-down lists and writes them back on
 * Accept. The constructor builds the lists, loads a clsTagReader and copies its values into them
 * through ShowSettings. The lists then hold the user's choices, and the reader object takes them
 * over only in btnAccept_Click, just before it is saved. Restore Defaults swaps in a new reader
 * and shows it the same way, without saving.
 */
#include "core/windows/frmSetupTagReader.h"

#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSetupTagReader>() = nullptr; });

} // namespace

frmSetupTagReader::frmSetupTagReader(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupTagReader"_s);
    setWindowTitle(u"Tag Reader Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"sstabPortSettings"_s);
    auto* frame = new QFrame;
    frame->setObjectName(u"framePortSettings"_s);
    tabs->addTab(frame, u"Port Settings"_s);
    // The order counts: btnAccept_Click takes the port number from the position in this list, so
    // COM1 must come first and no number may be left out.
    cboPortNumber = dropDown(frame, "cboPortNumber", {u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s});
    cboBitsPerSec = dropDown(frame, "cboBitsPerSec",
                             {u"110"_s, u"300"_s, u"600"_s, u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s, u"14400"_s,
                              u"19200"_s, u"28800"_s, u"38400"_s, u"56000"_s, u"57600"_s, u"115200"_s, u"128000"_s,
                              u"256000"_s});
    cboDataBits = dropDown(frame, "cboDataBits", {u"5"_s, u"6"_s, u"7"_s, u"8"_s});
    // The parity words themselves are passed to and from the reader, so changing one here changes
    // what is stored.
    cboParity = dropDown(frame, "cboParity", {u"Even"_s, u"Odd"_s, u"None"_s, u"Mark"_s, u"Space"_s});
    cboStopBits = dropDown(frame, "cboStopBits", {u"1"_s, u"1.5"_s, u"2"_s});
    auto* grid = new QGridLayout(frame);
    const std::pair<const char*, QComboBox*> rows[] = {{"Serial Port Number :", cboPortNumber},
                                                       {"Bits Per Second :", cboBitsPerSec},
                                                       {"Data Bits :", cboDataBits},
                                                       {"Parity :", cboParity},
                                                       {"Stop Bits :", cboStopBits}};
    int row = 0;
    // Each pair becomes one grid row, the caption on the left and its list on the right; row moves
    // on after the second cell.
    for (const auto& [caption, list] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), frame), row, 0);
        grid->addWidget(list, row++, 1);
    }
    grid->setColumnStretch(1, 1);

    btnRestoreDefaults = button(this, "btnRestoreDefaults", u"Restore Defaults"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    // Enter accepts the settings.
    btnAccept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRestoreDefaults);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(tabs);
    box->addLayout(buttons);
    connect(btnRestoreDefaults, &QPushButton::clicked, this, [this] { btnRestoreDefaults_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_reader = std::make_unique<clsTagReader>();
    try {
        m_reader->LoadTagReaderSetup();
    } catch (const std::exception& e) {
        // A damaged file: the defaults are shown, and Accept writes them over it.
        reportError(e);
        // A load that failed halfway may have set some values already, so a new reader replaces
        // the old one instead of being shown half filled.
        m_reader = std::make_unique<clsTagReader>();
    }
    ShowSettings();
    SetFirstSize(*this);
}

// Selects the reader's values in the lists by text, so each value has to be written exactly as its
// list entry: port 2 becomes COM2, and stop bits of 1.5 become 1.5 while 1 stays 1 without
// decimals.
void frmSetupTagReader::ShowSettings()
{
    cboPortNumber->setCurrentText(u"COM"_s + QString::number(m_reader->PortNumber()));
    cboBitsPerSec->setCurrentText(QString::number(m_reader->BitsPerSec()));
    cboDataBits->setCurrentText(QString::number(m_reader->DataBits()));
    cboParity->setCurrentText(m_reader->Parity());
    cboStopBits->setCurrentText(QString::number(static_cast<double>(m_reader->StopBits())));
}

void frmSetupTagReader::btnRestoreDefaults_Click()
{
    // A newly made reader that has loaded nothing carries the defaults. The stored settings stay
    // as they are until Accept.
    m_reader = std::make_unique<clsTagReader>();
    ShowSettings();
}

void frmSetupTagReader::btnAccept_Click()
{
    // Positions count from 0 and ports from 1: COM3 is at position 2 and gives port 3.
    m_reader->setPortNumber(static_cast<std::uint8_t>(cboPortNumber->currentIndex() + 1));
    m_reader->setBitsPerSec(cboBitsPerSec->currentText().toInt());
    m_reader->setDataBits(static_cast<std::uint8_t>(cboDataBits->currentText().toInt()));
    m_reader->setParity(cboParity->currentText());
    m_reader->setStopBits(cboStopBits->currentText().toFloat());
    // When saving fails the error is reported and the window stays open with the choices still in
    // the lists, for another try or Cancel.
    try {
        m_reader->Save();
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    accept();
}

void frmSetupTagReader::btnCancel_Click() { reject(); }

void ShowSetupTagReader(QWidget* parent)
{
    // The window lives on the stack, so it is destroyed as soon as the modal call returns.
    frmSetupTagReader window(parent);
    showModal(window);
}

} // namespace qb
