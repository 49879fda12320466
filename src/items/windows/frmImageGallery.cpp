/*
 * Shows the picture files of one folder as a scrolling grid of labels and lets the user add,
 * delete, mark and open them. The first show reads the folder and lays out the grid; a timer then
 * paints one thumbnail per tick. File names, unmarked pixmaps and labels share one index, so an
 * insert or removal has to keep all three in step. Mouse events reach the labels through the event
 * filter, change the selected or highlighted index and redraw the labels concerned. Dir must be
 * set before the first show, because loading reads it.
 */
#include "items/windows/frmImageGallery.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/frmImageViewer.h"
#include "core/WorkstationSettings.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/ItemPictures.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int BottomRowHeight = 20;
// The longest web image path that is recorded, counted over folder, separator and file name: 250
// characters pass, 251 are refused.
constexpr int MaxWebImagePath = 250;

const QString kFilter = u"Image types (*.bmp;*.jpg;*.jpeg;*.jpe)|*.bmp;*.jpg;*.jpeg;*.jpe"_s;

// Outlines the square picture part of a thumbnail, above its caption. The pen is two pixels wide
// and centred on the coordinates, so the line at y = 1 covers rows 0 and 1 and the one at y = 124
// covers rows 123 and 124. It paints over what is there, so showThumbnail passes a copy.
void drawFrame(QPixmap& pixmap, const QColor& c)
{
    QPainter painter(&pixmap);
    painter.setPen(QPen(c, 2));
    painter.drawLine(0, 1, 125, 1);
    painter.drawLine(1, 0, 1, 124);
    painter.drawLine(124, 0, 124, 124);
    painter.drawLine(0, 124, 125, 124);
}

} // namespace

// Creates the widgets without a Qt layout; arrangePanels gives the panels their places on each
// resize. All of them hang below the dialog in the parent tree, so Qt deletes them with it.
frmImageGallery::frmImageGallery(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmImageGallery"_s);
    toolbarTop = new QToolBar(this);
    toolbarTop->setObjectName(u"toolbarTop"_s);
    buttonAdd = toolbarTop->addAction(u"Add Image"_s);
    buttonRemove = toolbarTop->addAction(u"Remove Image"_s);
    connect(buttonAdd, &QAction::triggered, this, [this] { toolbarTop_ButtonClick(2); });
    connect(buttonRemove, &QAction::triggered, this, [this] { toolbarTop_ButtonClick(3); });

    pictureWindow = new QWidget(this);
    pictureWindow->setObjectName(u"pictureWindow"_s);
    pictureWindow->setAutoFillBackground(true);
    // The strip that carries the labels is a child of pictureWindow and is clipped by it:
    // scrolling moves the strip behind that fixed frame.
    pictureThumbnails = new QWidget(pictureWindow);
    pictureThumbnails->setObjectName(u"pictureThumbnails"_s);
    pictureThumbnails->setAutoFillBackground(true);
    // Without mouse tracking Qt sends move events only while a button is held, and the highlight
    // could not follow the bare pointer.
    pictureThumbnails->setMouseTracking(true);
    pictureThumbnails->installEventFilter(this);
    QPalette windowColour = pictureWindow->palette();
    windowColour.setColor(QPalette::Window, palette().color(QPalette::Base));
    pictureWindow->setPalette(windowColour);
    pictureThumbnails->setPalette(windowColour);
    // One label exists from the start and RemovePicture keeps the last one, so the vector of
    // labels is never empty, even for a folder without pictures.
    addThumbnailElement();

    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(u"scrollV"_s);
    scrollV->setFocusPolicy(Qt::NoFocus);
    connect(scrollV, &QScrollBar::valueChanged, this, [this] { scrollV_Change(); });

    pictureFileCount = new QLabel(this);
    pictureFileCount->setObjectName(u"pictureFileCount"_s);
    pictureFileSize = new QLabel(this);
    pictureFileSize->setObjectName(u"pictureFileSize"_s);
    pictureProgressBar = new QFrame(this);
    pictureProgressBar->setObjectName(u"pictureProgressBar"_s);
    for (QFrame* panel : {static_cast<QFrame*>(pictureFileCount), static_cast<QFrame*>(pictureFileSize),
                          pictureProgressBar})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblProgress = new QLabel(pictureProgressBar);
    lblProgress->setObjectName(u"lblProgress"_s);
    lblProgress->setAutoFillBackground(true);
    QPalette bar = lblProgress->palette();
    bar.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    lblProgress->setPalette(bar);
    lblProgressPerc = new QLabel(pictureProgressBar);
    lblProgressPerc->setObjectName(u"lblProgressPerc"_s);
    lblProgressPerc->setAlignment(Qt::AlignCenter);

    timerPopulate = new QTimer(this);
    timerPopulate->setObjectName(u"timerPopulate"_s);
    timerPopulate->setInterval(1);
    connect(timerPopulate, &QTimer::timeout, this, [this] { timerPopulate_Timer(); });

    SetFirstSize(*this, 12300, 9000);
}

// Form_Load runs on the first show only and has to come before Form_Activate, since it fills
// m_files and resets the flag by which Form_Activate limits itself to one run.
void frmImageGallery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_isLoaded)
        Form_Load();
    Form_Activate();
}

// A new size moves the panels and renews the scroll range; the column count stays as LayOutGallery
// worked it out.
void frmImageGallery::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    arrangePanels();
}

void frmImageGallery::Form_Load()
{
    m_files.clear();
    m_unmarked.clear();
    m_loaded = 0;
    m_selected = -1;
    m_highlighted = -1;
    m_activated = false;
    m_isLoaded = true;
    LayOutGallery();
}

// Reads the folder and prepares an empty grid for it; no picture is decoded here. The labels stay
// hidden until PaintThumbnail has something to show in them.
void frmImageGallery::LayOutGallery()
{
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Image Gallery - "_s + Dir);
    m_files = ListPictureFiles(Dir);
    // A null pixmap stands for a picture that has not been painted; showThumbnail hides the label
    // of such an entry.
    m_unmarked.assign(std::size_t(m_files.size()), QPixmap());
    // The panels are placed first because the column count is taken from the width this gives the
    // strip.
    arrangePanels();
    m_columns = GalleryColumns(pictureThumbnails->width());
    lblProgress->setGeometry(0, 0, 0, pictureProgressBar->contentsRect().height());
    lblProgressPerc->setGeometry(pictureProgressBar->contentsRect());
    // The percentage is raised after the bar, so its text lies on top of the growing colour.
    for (QLabel* l : {lblProgress, lblProgressPerc}) {
        l->raise();
        l->setVisible(false);
    }
    timerPopulate->stop();
    // Labels are only added here, up to one per file; a label left over for an empty folder stays
    // hidden.
    while (pictureThumbnail.size() < std::size_t(m_files.size()))
        addThumbnailElement();
    placeThumbnails();
    pictureThumbnails->resize(pictureThumbnails->width(), ThumbnailAreaHeight(int(m_files.size()), m_columns));
    scrollV->setSingleStep(50);
    scrollV->setPageStep(pictureWindow->height());
    scrollV->setMinimum(0);
    setScrollRange();
    // setScrollRange may just have enabled the bar, as the timer is stopped at this point. It is
    // switched off until finishPopulation decides again.
    scrollV->setEnabled(false);
    buttonRemove->setEnabled(false);
}

// Places the toolbar on top, the grid and scroll bar below it and three panels in the bottom row.
// With a width of 800 and a scroll bar of 16, the progress panel gets (800 - 16) / 2 = 392 and the
// other two 196 each, starting at 0, 196 and 392. The count panel takes what the divisions leave
// over, so the row has no gap.
void frmImageGallery::arrangePanels()
{
    const int w = width();
    const int h = height();
    const int scrollWidth = scrollV->sizeHint().width();
    const int top = toolbarTop->sizeHint().height();
    toolbarTop->setGeometry(0, 0, w, top);
    const int bottom = h - BottomRowHeight;
    const int progressWidth = (w - scrollWidth) / 2;
    const int sizeWidth = (w - scrollWidth - progressWidth) / 2;
    pictureProgressBar->setGeometry(w - scrollWidth - progressWidth, bottom, progressWidth, BottomRowHeight);
    pictureFileSize->setGeometry(w - scrollWidth - progressWidth - sizeWidth, bottom, sizeWidth, BottomRowHeight);
    pictureFileCount->setGeometry(0, bottom, w - scrollWidth - progressWidth - sizeWidth, BottomRowHeight);
    pictureWindow->setGeometry(0, top, w - scrollWidth, std::max(0, bottom - top));
    // The strip keeps its y, which is the current scroll offset, and its height, which depends on
    // the number of pictures.
    pictureThumbnails->setGeometry(0, pictureThumbnails->y(), pictureWindow->width(), pictureThumbnails->height());
    scrollV->setGeometry(w - scrollWidth, top, scrollWidth, pictureWindow->height());
    setScrollRange();
}

// Matches the scroll bar to the part of the strip that does not fit. A strip of 1000 in a window
// of 600 gives a maximum of 400. The bar stays disabled while the timer is still painting.
void frmImageGallery::setScrollRange()
{
    const int excess = pictureThumbnails->height() - pictureWindow->height();
    if (excess > 0) {
        scrollV->setMaximum(excess);
        scrollV->setEnabled(!timerPopulate->isActive());
    } else {
        // Lowering the maximum also pulls the value back to 0, and the resulting valueChanged
        // moves the strip to the top again.
        scrollV->setMaximum(0);
        scrollV->setEnabled(false);
        // A strip shorter than the window is stretched to fill it, so the pointer is still over
        // the strip in the empty space below the last row and clears the highlight there.
        pictureThumbnails->resize(pictureThumbnails->width(), pictureWindow->height());
    }
}

// Appends one hidden label; its position in the vector is its picture index. It has no place in
// the grid until placeThumbnails runs.
void frmImageGallery::addThumbnailElement()
{
    auto* thumb = new QLabel(pictureThumbnails);
    thumb->setObjectName(u"pictureThumbnail(%1)"_s.arg(pictureThumbnail.size()));
    thumb->resize(ThumbnailWidth, ThumbnailHeight);
    thumb->setMouseTracking(true);
    thumb->installEventFilter(this);
    thumb->setVisible(false);
    pictureThumbnail.push_back(thumb);
}

void frmImageGallery::placeThumbnails()
{
    for (std::size_t i = 0; i < pictureThumbnail.size(); ++i)
        pictureThumbnail[i]->move(ThumbnailPosition(int(i), m_columns));
}

// Starts the painting once the window is up. An empty folder starts no timer, so no progress is
// shown.
void frmImageGallery::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    if (m_files.isEmpty())
        return;
    lblProgress->setVisible(true);
    lblProgressPerc->setVisible(true);
    pictureWindow->setEnabled(false);
    timerPopulate->start();
}

// Paints the next picture and advances the progress display. AddPicture and RemovePicture also
// call it in a loop to finish the work at once; that loop ends because each call raises m_loaded
// and the last one stops the timer.
void frmImageGallery::timerPopulate_Timer()
{
    const int count = int(m_files.size());
    if (m_loaded >= count) {
        finishPopulation();
        return;
    }
    PaintThumbnail(m_loaded);
    const int room = pictureProgressBar->contentsRect().width();
    // The remaining room is shared among the remaining pictures, so rounding never adds up. With a
    // room of 100 and three pictures the bar grows to 33, then 33 + 67 / 2 = 66, then 66 + 34 =
    // 100. The divisor is at least 1, since m_loaded is below count here.
    const int grown = lblProgress->width() + (room - lblProgress->width()) / (count - m_loaded);
    lblProgress->resize(grown, lblProgress->height());
    ++m_loaded;
    lblProgressPerc->setText(QString::number(std::nearbyint(double(m_loaded) / count * 100)) + u" %"_s);
    showFileCount(m_loaded);
    if (m_loaded == count)
        finishPopulation();
}

void frmImageGallery::finishPopulation()
{
    timerPopulate->stop();
    lblProgress->setVisible(false);
    lblProgressPerc->setVisible(false);
    pictureWindow->setEnabled(true);
    scrollV->setEnabled(scrollV->maximum() > 0);
}

void frmImageGallery::showFileCount(int count) { pictureFileCount->setText(QString::number(count) + u" Image(s)"_s); }

// Builds the unmarked thumbnail of one file: picture, raised border and file name. A file that has
// vanished keeps its null pixmap and stays hidden; one that cannot be decoded still gets a border
// and a name, so it can be selected and removed.
void frmImageGallery::PaintThumbnail(int index)
{
    const QString path = Dir + u'/' + m_files.at(index);
    if (!QFileInfo::exists(path))
        return;
    QImageReader reader(path);
    const QImage image = reader.read();
    QPixmap pixmap(ThumbnailWidth, ThumbnailHeight);
    pixmap.fill(pictureThumbnails->palette().color(QPalette::Window));
    QPainter painter(&pixmap);
    if (!image.isNull())
        painter.drawImage(ThumbnailPictureRect(image.size()), image);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, 124, 0);
    painter.drawLine(0, 0, 0, 124);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(124, 0, 124, 124);
    painter.drawLine(0, 124, 125, 124);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(painter.font());
    // The name is centred in the 25 pixels below the picture part. drawText wants the baseline,
    // hence the ascent: a font 15 high with an ascent of 12 gives 5 + 125 + 12 = 142.
    painter.drawText(0, (25 - metrics.height()) / 2 + 125 + metrics.ascent(), m_files.at(index));
    // Painting is ended before the pixmap is copied into m_unmarked, so the stored copy is taken
    // from a finished picture.
    painter.end();
    m_unmarked[std::size_t(index)] = pixmap;
    showThumbnail(index);
}

// Marks are drawn on a copy, and m_unmarked stays as it was. A mark is therefore removed by
// changing the index and calling this again. Selection wins over highlight when both fall on one
// picture.
void frmImageGallery::showThumbnail(int index)
{
    QLabel* thumb = pictureThumbnail.at(std::size_t(index));
    QPixmap shown = m_unmarked.at(std::size_t(index));
    if (!shown.isNull()) {
        if (index == m_selected)
            // The desktop has no title-bar colour of its own to take: a deeper highlight marks the choice.
            drawFrame(shown, palette().color(QPalette::Highlight).darker(160));
        else if (index == m_highlighted)
            drawFrame(shown, palette().color(QPalette::Highlight));
    }
    thumb->setPixmap(shown);
    thumb->setToolTip(m_files.at(index));
    thumb->setVisible(!shown.isNull());
}

// The new index is stored before the old label is redrawn, otherwise the old one would be drawn
// with its mark again.
void frmImageGallery::pictureThumbnail_MouseMove(int index)
{
    if (index == m_selected || index == m_highlighted)
        return;
    const int before = m_highlighted;
    m_highlighted = index;
    if (before >= 0 && before < int(m_files.size()))
        showThumbnail(before);
    showThumbnail(index);
}

// The pointer is on the strip between the labels, so no picture is highlighted.
void frmImageGallery::pictureThumbnails_MouseMove()
{
    const int before = m_highlighted;
    m_highlighted = -1;
    if (before >= 0 && before < int(m_files.size()))
        showThumbnail(before);
}

// Selects a picture in the same order as the highlight: index first, then the old and the new
// label. Pressing the selected one again does not deselect it.
void frmImageGallery::pictureThumbnail_MouseDown(int index)
{
    if (index == m_selected)
        return;
    const int before = m_selected;
    m_selected = index;
    if (before >= 0 && before < int(m_files.size()))
        showThumbnail(before);
    showThumbnail(index);
    buttonRemove->setEnabled(true);
}

// Qt sends a press before the double click, so the picture is normally selected by the time this
// runs.
void frmImageGallery::pictureThumbnail_DblClick(int index)
{
    if (m_selected < 0 || index != m_selected)
        return;
    const QString path = Dir + u'/' + m_files.at(m_selected);
    if (QFileInfo::exists(path))
        ShowImageViewer(path, this);
}

void frmImageGallery::scrollV_Change() { pictureThumbnails->move(0, -scrollV->value()); }

// Handles the mouse for the strip and its labels. The loop is bounded by the file count as well,
// because one label may exist without a picture.
bool frmImageGallery::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (watched == pictureThumbnails) {
        if (type == QEvent::MouseMove)
            pictureThumbnails_MouseMove();
        return false;
    }
    for (std::size_t i = 0; i < pictureThumbnail.size() && int(i) < int(m_files.size()); ++i) {
        if (watched != pictureThumbnail[i])
            continue;
        if (type == QEvent::MouseMove)
            pictureThumbnail_MouseMove(int(i));
        else if (type == QEvent::MouseButtonPress)
            pictureThumbnail_MouseDown(int(i));
        else
            pictureThumbnail_DblClick(int(i));
        // The event is consumed here. Passed on, a move would travel from the label to the strip,
        // whose handler would clear the highlight just set.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmImageGallery::toolbarTop_ButtonClick(int index)
{
    if (index == 2)
        AddPicture();
    else if (index == 3 && m_selected >= 0)
        RemovePicture(m_selected);
}

// Copies a chosen file into the folder and inserts it at the place InsertPictureName returns. If
// the copy fails, the lists are still untouched and the error is reported.
void frmImageGallery::AddPicture()
{
    ui::FileDialogRequest request;
    request.filter = kFilter;
    request.flags = ui::cdlOFNFileMustExist;
    const QString chosen = ui::prompts().openFile(request);
    if (chosen.isEmpty())
        return;
    // The pictures still waiting for the timer are painted first, so positions stay in step.
    while (timerPopulate->isActive())
        timerPopulate_Timer();
    QString name;
    try {
        name = AddPictureFile(Dir, chosen, clock::now());
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    const int p = InsertPictureName(m_files, name);
    // The pixmap slot has to go in at the same position as the name before anything is drawn by
    // index.
    m_unmarked.insert(m_unmarked.begin() + p, QPixmap());
    pictureThumbnails->setVisible(false);
    // The list grew by one, so at most one label is missing. It is added at the end, since labels
    // belong to positions and not to pictures.
    if (pictureThumbnail.size() < std::size_t(m_files.size()))
        addThumbnailElement();
    placeThumbnails();
    m_loaded = int(m_files.size());
    PaintThumbnail(p);
    pictureThumbnails->resize(pictureThumbnails->width(), ThumbnailAreaHeight(int(m_files.size()), m_columns));
    setScrollRange();
    m_selected = p;
    m_highlighted = p;
    // Every picture from the insert position on has moved one label further, so all labels get
    // their pixmap and tool tip again.
    for (int i = 0; i < int(m_files.size()); ++i)
        showThumbnail(i);
    buttonRemove->setEnabled(true);
    pictureThumbnails->setVisible(true);
    showFileCount(int(m_files.size()));

    const QString code = WebImageItemCode(Dir);
    if (code.isEmpty())
        return;
    // The picture is already in the folder and the grid at this point; a path that is too long
    // only keeps it from being recorded.
    if ((Dir + u'/' + name).size() > MaxWebImagePath) {
        ui::prompts().msgBox(u"Limitation of 250 characters in total for Path and Filename. Web Image Path not saved."_s,
                             ui::vbExclamation, u"Invalid Input"_s);
        return;
    }
    try {
        RecordWebImageChange(code, true, name);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

// Deletes the file and then drops its entry. All waiting pictures are painted first, because
// taking out an entry would shift the position the timer goes on from.
void frmImageGallery::RemovePicture(int index)
{
    while (timerPopulate->isActive())
        timerPopulate_Timer();
    const QString path = Dir + u'/' + m_files.at(index);
    // A file that is already gone counts as removed. When deletion fails, nothing has been changed
    // yet and the picture stays.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        ui::prompts().msgBox(u"The picture could not be removed: "_s + path, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    m_files.removeAt(index);
    m_unmarked.erase(m_unmarked.begin() + index);
    // The highlight follows its picture: with picture 2 removed, a highlight on 5 becomes 4, and
    // one on the removed picture is dropped.
    if (m_highlighted == index || m_highlighted == m_selected)
        m_highlighted = -1;
    else if (m_highlighted > index)
        --m_highlighted;
    m_selected = -1;
    // The last label goes, whichever picture was removed; the redraw below deals the remaining
    // pictures out again. The only label left is hidden instead of deleted.
    QLabel* last = pictureThumbnail.back();
    last->setVisible(false);
    if (pictureThumbnail.size() > 1) {
        pictureThumbnail.pop_back();
        delete last;
    }
    m_loaded = int(m_files.size());
    for (int i = 0; i < int(m_files.size()); ++i)
        showThumbnail(i);
    pictureThumbnails->resize(pictureThumbnails->width(), ThumbnailAreaHeight(int(m_files.size()), m_columns));
    setScrollRange();
    buttonRemove->setEnabled(false);
    showFileCount(int(m_files.size()));

    const QString code = WebImageItemCode(Dir);
    try {
        RecordWebImageChange(code, false, QString());
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

// Each check that fails returns before a window is made. True means that the gallery was shown,
// not that a picture was changed.
bool ShowItemImageGallery(const QString& itemCode, bool webImage, QWidget* parent)
{
    const QString imagesPath = ReadImagesPath();
    // A stored path of "0" is treated like a path that is not set.
    if (imagesPath.isEmpty() || imagesPath == u"0"_s) {
        ui::prompts().msgBox(u"Invalid images path."_s, ui::vbInformation);
        return false;
    }
    const QString folder = ItemPictureFolder(imagesPath, itemCode, webImage);
    if (folder.isEmpty()) {
        ui::prompts().msgBox(u"The item code \""_s + itemCode + u"\" cannot name a picture folder."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    if (!EnsureFolderExists(folder))
        return false;
    frmImageGallery gallery(parent ? parent : ProgramMainWindow());
    gallery.Dir = folder;
    showModal(gallery);
    return true;
}

} // namespace qb
