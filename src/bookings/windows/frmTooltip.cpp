/*
 * Builds a frameless pop-up with three stacked panels, one per business type, and fills the one in
 * use from an item record. The constructor creates the widgets once and shows the matching panel;
 * DisplayItem then loads the item into m_item and hands over to a Show method that reads that
 * shared object. For a storage unit the sizes go through m_cube into m_drawing, which UnitPicture
 * reads when it next paints. Closing only fades and hides the window, so the next DisplayItem
 * works on the same widgets and the same item object.
 */
#include "bookings/windows/frmTooltip.h"

#include "controls/NamedControls.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Shared by the panels' palette and the picture's own background fill, so that the drawing blends
// into its panel.
const QColor PaleYellow(255, 255, 192);

// The drawing of the storage unit, painted from the window's last fit.
class UnitPicture : public QWidget {
public:
    // Only the reference is stored here. That matters because the owner passes *this from inside
    // its own constructor; its drawing is not read before the first paint.
    UnitPicture(const frmTooltip& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        setObjectName(u"PicUnit"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), PaleYellow);
        // Read from the owner at paint time rather than kept here, so a repaint shows whatever the
        // last ShowStorageDetails stored.
        const clsCube::Drawing& d = m_owner.UnitDrawing();
        // A unit without a size has every point on the corner: nothing to draw.
        if (d.Scale == 0.0f)
            return;
        const auto& P = d.P;
        p.setPen(palette().color(QPalette::WindowText));
        // P[0] to P[3] form one face and P[4] to P[7] the opposite one, with corner n joined to
        // corner n + 4. These nine solid edges and the three dotted ones that meet at P[5] make up
        // the 12 edges of a box, so renumbering the corners means changing both lists.
        for (const auto& [a, b] : std::array<std::pair<int, int>, 9>{
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {2, 6}, {3, 7}, {4, 7}, {7, 6}}})
            p.drawLine(P[static_cast<std::size_t>(a)], P[static_cast<std::size_t>(b)]);
        // The three edges meeting at the hidden corner.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        for (const int a : {1, 4, 6})
            p.drawLine(P[static_cast<std::size_t>(a)], P[5]);
        // Three lines through four points: the outline stays open, as nothing joins E[3] back to
        // E[0].
        p.setPen(QColor(0, 255, 0));
        p.drawLine(d.E[0], d.E[1]);
        p.drawLine(d.E[1], d.E[2]);
        p.drawLine(d.E[2], d.E[3]);
    }

private:
    const frmTooltip& m_owner;
};

// Both roles are needed: Window colours the labels and frames, Base the inside of the text boxes.
// A plain child widget does not paint its own background unless autoFillBackground is on, so the
// palette alone would not show.
void paleYellow(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, PaleYellow);
    p.setColor(QPalette::Base, PaleYellow);
    w->setPalette(p);
}

// The parent owns the returned label. Fixed captions pass an empty name and get no object name;
// labels that are filled later pass one and are kept in a member.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w = 90)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setGeometry(x, y, w, 18);
    return l;
}

// A value as VB writes it: a plain decimal number without trailing zeros.
QString plain(const Variant& v) { return v.toString(); }
// Scales by 100, rounds to a whole number and scales back. In the default rounding mode nearbyint
// takes halves to the even neighbour: 2.125 becomes 212.5, then 212, and shows as 2.12.
QString twoDecimals(float v)
{
    return plain(Variant(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0));
}

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const QString& frmTooltip::FilledMark()
{
    static const QString mark(QChar(0x25C9));   // the font's character 164, a ring with a dot
    return mark;
}

const QString& frmTooltip::EmptyMark()
{
    static const QString mark(QChar(0x25CB));   // its character 161, an empty ring
    return mark;
}

// Every widget gets a parent, so Qt deletes it with the window and the raw pointer members must
// not be deleted by hand. The three business panels share one rectangle below the top strip, which
// is why no more than one of them may be visible.
frmTooltip::frmTooltip(QWidget* parent) : QDialog(parent), m_item(std::make_unique<clsItem>())
{
    setObjectName(u"frmTooltip"_s);
    // Without a frame there is no title bar to close the window by, hence the button made below.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    paleYellow(this);
    resize(360, 300);
    lblCode = label(this, u"lblCode"_s, QString(), 6, 4, 300);
    QFont bold = lblCode->font();
    bold.setBold(true);
    lblCode->setFont(bold);
    btnClose = new QPushButton(QString(QChar(0x2715)), this);   // the symbol font's "r", a cross
    btnClose->setObjectName(u"btnClose"_s);
    btnClose->setGeometry(334, 2, 22, 22);
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    frameHospitality = new QFrame(this);
    frameHospitality->setObjectName(u"frameHospitality"_s);
    frameHospitality->setGeometry(0, 26, 360, 274);
    label(frameHospitality, QString(), u"Single Beds"_s, 6, 0);
    lblBedsSingle = label(frameHospitality, u"lblBedsSingle"_s, QString(), 96, 0, 40);
    label(frameHospitality, QString(), u"Double Beds"_s, 140, 0);
    lblBedsDouble = label(frameHospitality, u"lblBedsDouble"_s, QString(), 230, 0, 40);
    label(frameHospitality, QString(), u"Sleeps"_s, 6, 20);
    lblSleeps = label(frameHospitality, u"lblSleeps"_s, QString(), 96, 20, 40);
    label(frameHospitality, QString(), u"Detailed Description of Item"_s, 6, 42, 300);
    txtHospitalityDetailedDescription = new QPlainTextEdit(frameHospitality);
    txtHospitalityDetailedDescription->setObjectName(u"txtHospitalityDetailedDescription"_s);
    txtHospitalityDetailedDescription->setReadOnly(true);
    txtHospitalityDetailedDescription->setGeometry(6, 62, 348, 80);
    frameTabUDF = new QFrame(frameHospitality);
    frameTabUDF->setObjectName(u"frameTabUDF"_s);
    frameTabUDF->setGeometry(0, 146, 360, 124);
    // Rows are 24 pixels apart, so i = 3 sits at y = 74. The object names count differently: the
    // labels start at 1 and the fields at 0, so the first row holds lblUDF1 and txtUDF_0. Code
    // that finds them by name has to keep to that.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(frameTabUDF);
        l->setObjectName(u"lblUDF%1"_s.arg(i + 1));
        l->setGeometry(6, 2 + 24 * i, 140, 20);
        // A QLabel has no clicked signal, so eventFilter watches for the mouse release on these
        // labels instead.
        l->installEventFilter(this);
        lblUDF[static_cast<std::size_t>(i)] = l;
        auto* t = new QLineEdit(frameTabUDF);
        t->setObjectName(u"txtUDF_%1"_s.arg(i));
        t->setReadOnly(true);
        t->setGeometry(150, 2 + 24 * i, 204, 20);
        txtUDF[static_cast<std::size_t>(i)] = t;
    }

    frameStorage = new QFrame(this);
    frameStorage->setObjectName(u"frameStorage"_s);
    frameStorage->setGeometry(0, 26, 360, 274);
    // Each caption is paired with the address of the member pointer it belongs to, so the loop
    // below can set the member itself. sizeNames runs parallel to this list and must keep the same
    // order.
    const std::array<std::pair<const char*, QLabel**>, 7> sizes{{{"Height", &lblUnitHeight},
                                                                 {"Width", &lblUnitWidth},
                                                                 {"Depth", &lblUnitDepth},
                                                                 {"Door Height", &lblEntranceHeight},
                                                                 {"Door Width", &lblEntranceWidth},
                                                                 {"Area", &lblArea},
                                                                 {"Capacity", &lblCapacity}}};
    const std::array<const char*, 7> sizeNames{"lblUnitHeight", "lblUnitWidth", "lblUnitDepth", "lblEntranceHeight",
                                               "lblEntranceWidth", "lblArea", "lblCapacity"};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int y = 2 + 20 * static_cast<int>(i);
        label(frameStorage, QString(), QString::fromLatin1(sizes[i].first), 6, y);
        *sizes[i].second = label(frameStorage, QString::fromLatin1(sizeNames[i]), QString(), 96, y, 60);
    }
    // The units stand beside rows 5 and 6, Area and Capacity, at y = 102 and 122. Reordering the
    // sizes means changing these two row numbers as well.
    label(frameStorage, QString(), u"m\u00B2"_s, 158, 2 + 20 * 5, 30);
    label(frameStorage, QString(), u"m\u00B3"_s, 158, 2 + 20 * 6, 30);
    PicUnit = new UnitPicture(*this, frameStorage);
    // This size is also the input of the drawing: ShowStorageDetails passes it to FitToPicture.
    PicUnit->setGeometry(190, 2, 160, 160);

    frameProperty = new QFrame(this);
    frameProperty->setObjectName(u"frameProperty"_s);
    frameProperty->setGeometry(0, 26, 360, 274);
    // The position in this list is the index into lblLayout, and ShowPropertyDetails lists its
    // columns in the same order. A new entry has to go into both places and into layoutNames.
    const std::array<const char*, 7> layouts{"Bedrooms", "Bathrooms", "Kitchens", "Living Rooms",
                                             "Garages", "Bars", "Studies"};
    const std::array<const char*, 7> layoutNames{"lblLayoutBedRooms", "lblLayoutBathrooms", "lblLayoutKitchens",
                                                 "lblLayoutLivingRooms", "lblLayoutGarages", "lblLayoutBars",
                                                 "lblLayoutStudies"};
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const int y = 2 + 18 * static_cast<int>(i);
        label(frameProperty, QString(), QString::fromLatin1(layouts[i]), 6, y);
        lblLayout[i] = label(frameProperty, QString::fromLatin1(layoutNames[i]), QString(), 96, y, 40);
    }
    label(frameProperty, QString(), u"Yes"_s, 290, 2, 30);
    label(frameProperty, QString(), u"No"_s, 322, 2, 30);
    const std::array<const char*, 4> features{"Garden", "Granny Flat", "Loft", "Swimming Pool"};
    for (std::size_t i = 0; i < features.size(); ++i) {
        // Starts at 20 to leave room for the Yes and No headings at y = 2; the four rows then lie
        // at 20, 38, 56 and 74.
        const int y = 20 + 18 * static_cast<int>(i);
        label(frameProperty, QString(), QString::fromLatin1(features[i]), 180, y, 110);
        // Both marks start empty, which stands for not known and differs from a filled No.
        lblYes[i] = label(frameProperty, u"lblYes_%1"_s.arg(i), EmptyMark(), 294, y, 20);
        lblNo[i] = label(frameProperty, u"lblNo_%1"_s.arg(i), EmptyMark(), 326, y, 20);
    }
    label(frameProperty, QString(), u"Ownership"_s, 180, 100, 80);
    lblOwnershipStatus = label(frameProperty, u"lblOwnershipStatus"_s, QString(), 262, 100, 90);
    label(frameProperty, QString(), u"Detailed Description"_s, 6, 134, 200);
    txtPropertyDetailedDescription = new QPlainTextEdit(frameProperty);
    txtPropertyDetailedDescription->setObjectName(u"txtPropertyDetailedDescription"_s);
    txtPropertyDetailedDescription->setReadOnly(true);
    txtPropertyDetailedDescription->setGeometry(6, 154, 348, 114);

    for (QWidget* w : std::initializer_list<QWidget*>{lblCode, frameHospitality, frameTabUDF, frameStorage,
                                                      frameProperty, txtHospitalityDetailedDescription,
                                                      txtPropertyDetailedDescription})
        paleYellow(w);

    // Only the panel of the business type shows; the user-defined captions are fixed from now on.
    frameHospitality->setVisible(BusinessType() == business::EquipmentHire);
    frameStorage->setVisible(BusinessType() == business::SelfStorage);
    frameProperty->setVisible(BusinessType() == business::PropertyManagement);
    // Parameters() may be null, and the captions are then empty. An empty caption can still get a
    // text later, through lblUDF_Click.
    for (int n = 0; n < 5; ++n)
        controls::setCaption(lblUDF[static_cast<std::size_t>(n)],
            Parameters() ? EscapeAmpersand(Parameters()->ItemUDFDesc(static_cast<std::int16_t>(n))) : QString());
}

// Defaulted here and not in the header, where clsItem is only declared: unique_ptr needs the
// complete type to delete it.
frmTooltip::~frmTooltip() = default;

// btnClose_Click ends with the opacity at 0, so without this reset the window would come back
// invisible. The event still goes on to QDialog for its normal handling.
bool frmTooltip::event(QEvent* e)
{
    // Opaque again on showing too: a window manager need not activate it after the fade-out.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        setWindowOpacity(1.0);
    return QDialog::event(e);
}

// The release of any mouse button on a caption counts as a click. The event is then passed to the
// base class and not swallowed here.
bool frmTooltip::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 5; ++i)
            if (watched == lblUDF[static_cast<std::size_t>(i)])
                lblUDF_Click(i);
    }
    return QDialog::eventFilter(watched, e);
}

// Fills the window but does not show it; that is left to the caller. The heading takes the code
// back from m_item and not from the argument, so it shows what the item object holds.
void frmTooltip::DisplayItem(const QString& code)
{
    m_item->setCode(code);
    lblCode->setText(m_item->Code());
    // The constructor chose the visible panel from the same BusinessType(), so the type has to
    // stay the same while the window lives, or a hidden panel would be filled. For any other type
    // only the code is shown.
    switch (BusinessType()) {
    case business::EquipmentHire:
        ShowHospitalityDetails();
        break;
    case business::SelfStorage:
        ShowStorageDetails();
        break;
    case business::PropertyManagement:
        ShowPropertyDetails();
        break;
    default:
        break;
    }
}

void frmTooltip::ShowHospitalityDetails()
{
    txtHospitalityDetailedDescription->setPlainText(m_item->Notes());
    lblBedsSingle->setText(QString::number(m_item->BedsSingle()));
    lblBedsDouble->setText(QString::number(m_item->BedsDouble()));
    // Sleeps is the item's quantity, not a sum of the beds: 2 single and 1 double beds with a
    // quantity of 4 show 4.
    lblSleeps->setText(QString::number(m_item->Qty()));
    for (int i = 0; i < 5; ++i)
        txtUDF[static_cast<std::size_t>(i)]->setText(m_item->UserDefined(static_cast<std::int16_t>(i)));
}

void frmTooltip::ShowStorageDetails()
{
    // No column holds a unit's height and width: they read as 0 and the drawing follows the
    // depth and the door.
    const Currency height;
    const Currency width;
    lblUnitHeight->setText(plain(Variant(height)));
    lblUnitWidth->setText(plain(Variant(width)));
    lblUnitDepth->setText(plain(Variant(m_item->UnitDepth())));
    lblEntranceHeight->setText(plain(Variant(m_item->EntranceHeight())));
    lblEntranceWidth->setText(plain(Variant(m_item->EntranceWidth())));
    // Starts from a fresh cube so that nothing of the previous unit remains. The five sizes must
    // be set before Area, Capacity and FitToPicture are called on it.
    m_cube = clsCube();
    m_cube.Height = static_cast<float>(height.toDouble());
    m_cube.Width = static_cast<float>(width.toDouble());
    m_cube.Depth = static_cast<float>(m_item->UnitDepth().toDouble());
    m_cube.EntranceHeight = static_cast<float>(m_item->EntranceHeight().toDouble());
    m_cube.EntranceWidth = static_cast<float>(m_item->EntranceWidth().toDouble());
    lblArea->setText(twoDecimals(m_cube.Area()));
    lblCapacity->setText(twoDecimals(m_cube.Capacity()));
    // The drawing is stored first because update() only schedules a repaint; paintEvent runs later
    // and reads m_drawing then.
    m_drawing = m_cube.FitToPicture(PicUnit->size());
    PicUnit->update();
}

void frmTooltip::ShowPropertyDetails()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bars, Bathrooms, Bedrooms, Garages, Kitchens, LivingRooms, Studies, Garden, GrannyFlat, Loft, "
        u"SwimmingPool, OwnershipStatus FROM ItemDetailsProperty WHERE Code = ?"_s,
        {m_item->Code()}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The description comes from the item itself and not from the query, so it is set before the
    // test for a missing row and shows in either case.
    txtPropertyDetailedDescription->setPlainText(m_item->Notes());
    if (rs->eof()) {
        // Nothing is known of this one: the previous item's layout must not stay on show.
        rs->close();
        for (QLabel* l : lblLayout)
            l->clear();
        for (std::size_t i = 0; i < lblYes.size(); ++i) {
            lblYes[i]->setText(EmptyMark());
            lblNo[i]->setText(EmptyMark());
        }
        lblOwnershipStatus->clear();
        return;
    }
    // The columns in the order of lblLayout.
    const std::array<const char*, 7> counts{"Bedrooms", "Bathrooms", "Kitchens", "LivingRooms",
                                            "Garages", "Bars", "Studies"};
    for (std::size_t i = 0; i < counts.size(); ++i)
        lblLayout[i]->setText(rs->field(QString::fromLatin1(counts[i])).text());
    const std::array<const char*, 4> features{"Garden", "GrannyFlat", "Loft", "SwimmingPool"};
    for (std::size_t i = 0; i < features.size(); ++i) {
        // Any non-zero number counts as yes, so -1 does as well as 1. One of the two marks is then
        // filled and the other emptied.
        const bool yes = rs->field(QString::fromLatin1(features[i])).integer() != 0;
        lblYes[i]->setText(yes ? FilledMark() : EmptyMark());
        lblNo[i]->setText(yes ? EmptyMark() : FilledMark());
    }
    const QString status = rs->field(u"OwnershipStatus"_s).text().trimmed();
    if (status == u"0"_s)
        lblOwnershipStatus->setText(u"Owned"_s);
    else if (status == u"1"_s)
        lblOwnershipStatus->setText(u"Leased"_s);
    else if (status == u"2"_s)
        lblOwnershipStatus->setText(u"Managed"_s);
    rs->close();
}

void frmTooltip::btnClose_Click()
{
    // Fades out in 52 steps of 5, then hides: the window keeps its item for the next showing.
    for (int alpha = 255; alpha >= 0; alpha -= 5)
        setWindowOpacity(alpha / 255.0);
    hide();
}

// Gives a caption only to a label that has none, so index 2 becomes User Defined Field 3 while a
// configured caption stays. The index is not checked and must be 0 to 4; eventFilter passes only
// those.
void frmTooltip::lblUDF_Click(int index)
{
    QLabel* l = lblUDF[static_cast<std::size_t>(index)];
    if (l->text().isEmpty())
        l->setText(u"User Defined Field %1"_s.arg(index + 1));
}

} // namespace qb
