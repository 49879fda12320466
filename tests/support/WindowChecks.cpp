/*
 * Goes over the visible widgets of a shown window, turns layout faults into one line of text each,
 * and raises these as gtest failures. One walk down the widget tree reports stray, overlapping,
 * cut and squeezed controls, and records captions, boxes and buttons in window coordinates. Boxes
 * are matched to their labels only after that walk, because the matching compares them with the
 * complete lists. The free predicates in front of the walk decide from font metrics, size hints
 * and style rectangles whether a text fits. The widest entry shows the window, compares its size
 * with the screen, content and design, and then runs the geometry check and saves the picture.
 */
#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qb::test {

namespace {

// Windows that another change is laying out again: their findings are printed, not failed, and
// the lead re-checks them when that change is merged.
const QStringList kFindingsReCheckedAtMerge = {};

// Empty at the default size, so runs on two screen sizes write separate pictures and neither
// overwrites the other's.
QString screenSuffix()
{
    const QSize screen = testScreenSize();
    return screen == QSize(1024, 768) ? QString() : QStringLiteral("-%1x%2").arg(screen.width()).arg(screen.height());
}

QString describe(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(w))
        text = group->title();
    // The class name stands in for a missing object name, so an unnamed button reads as
    // QPushButton "&Save". The text keeps its ampersand and is limited to 40 characters.
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return name;
}

// Qt gives helper children such as a scroll area's viewport names with this prefix. The walk
// reports nothing about them but still goes through them to the controls inside.
bool internal(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// Controls whose own children are drawn and placed by the control itself.
bool composite(const QWidget* w)
{
    // QScrollArea is itself a QAbstractScrollArea, so it has to be let out before the test below.
    // Its content is ordinary widgets that need checking.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QScrollBar*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w);
}

// Tells which widgets need a label. Date and time edits count too, as they derive from
// QAbstractSpinBox.
bool isBox(const QWidget* w)
{
    // A value shown in a sunken styled panel (as a read-only box looks) is a box too.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->frameShadow() == QFrame::Sunken && label->frameShape() == QFrame::StyledPanel;
    // The edit inside a spin box or an editable combo is part of that control, not a second box
    // wanting its own label.
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) &&
               !qobject_cast<const QComboBox*>(edit->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// With AutoText the label picks the format from its text, so the same Qt guess is asked here.
// Empty text counts as not plain.
bool plainText(const QLabel* label)
{
    if (label->text().isEmpty())
        return false;
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The room a label's text needs, as its own size hint measures it (margins and indent included).
bool labelCut(const QLabel* label)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
        return false;
    // The height of wrapped or rich text depends on the width, so it is asked for the present
    // width. A wrapped label 30 high passes with a need of 31 and is cut at 32. Unwrapped rich
    // text is reported only when it is both too tall and too wide.
    if (label->wordWrap() || !plainText(label)) {
        const int need = label->heightForWidth(label->width());
        return need > label->height() + 1 && !label->wordWrap() ? label->sizeHint().width() > label->width() + 1
                                                                  : need > label->height() + 1;
    }
    const QSize need = label->sizeHint();
    // With a line height of 16 and a hint of 20, a label 12 high passes (12 + 8 = 20) and one 11
    // high is cut.
    const int lineHeight = label->fontMetrics().height();
    // The foot of the descenders may be lost on a tight row; half a line is a cut.
    return need.width() > label->width() + 1 || label->height() + lineHeight / 2 < need.height();
}

bool buttonCut(const QAbstractButton* button)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return false;
    // The size hint of these two includes the indicator beside the text, which the plain text
    // measure below would miss.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return button->sizeHint().width() > button->width() + 1;
    QString shown = text;
    // The ampersand marks the shortcut letter and is not drawn, so it must not add to the width.
    shown.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
    // A 60 pixel text with a 16 pixel icon needs 60 + 20 + 4 = 84, so a button 84 wide passes and
    // one 83 wide is cut.
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return widest + iconRoom + 4 > button->width();
}

bool comboCut(const QComboBox* combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return false;
    // The style works out the text field without the arrow and frame. initFrom fills in only the
    // general widget state, so the two combo settings that shape the field are set by hand.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(text) > field.width() + 1;
}

// Tabs are cut when one is narrower than its text, or when together they are longer than the side
// of the tab widget they run along.
bool tabsCut(const QTabWidget* tabs)
{
    const QTabBar* bar = tabs->tabBar();
    if (!bar->isVisible() || bar->count() == 0)
        return false;
    int need = 0;
    const bool horizontal = tabs->tabPosition() == QTabWidget::North || tabs->tabPosition() == QTabWidget::South;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const int textWidth = bar->fontMetrics().horizontalAdvance(QString(bar->tabText(i)).remove(QLatin1Char('&')));
        const QRect rect = bar->tabRect(i);
        // Only tabs along the top or bottom are compared with their text width. At the left or
        // right the text runs along the tab's height, and just the sum of the heights is tested.
        if (horizontal && rect.width() < textWidth)
            return true;
        need += horizontal ? rect.width() : rect.height();
    }
    return horizontal ? need > tabs->width() : need > tabs->height();
}

// The headings of a list's shown columns that are narrower than their text.
QStringList cutHeadings(const QAbstractItemView* view)
{
    // Stays null for a hidden header and for views that are neither tree nor table, which then
    // yield no cut headings.
    const QHeaderView* header = nullptr;
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        header = tree->isHeaderHidden() ? nullptr : tree->header();
    else if (const auto* table = qobject_cast<const QTableView*>(view))
        header = table->horizontalHeader()->isVisible() ? table->horizontalHeader() : nullptr;
    QStringList cut;
    if (!header || !header->model())
        return cut;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
        // Six pixels are kept for the margins: a 50 pixel heading fits a section of 56 and is
        // reported at 55.
        if (!text.isEmpty() && header->sectionSize(i) < header->fontMetrics().horizontalAdvance(text) + 6)
            cut << text;
    }
    return cut;
}

// geometry() is relative to the parent, so a common coordinate system is needed to compare a label
// and a box that sit in different containers.
struct Placed {
    QWidget* widget;
    QRect rect; // in the window's coordinates
};

// Made for one run: findings and recorded widgets pile up in the members and are not cleared, so a
// second run on the same object would repeat them.
class Inspector {
public:
    Inspector(QWidget& window, const QStringList& unlabelled) : m_window(window), m_unlabelled(unlabelled) {}

    QStringList run()
    {
        // This order matters. A box seen early may have its label, or the neighbour it continues,
        // recorded much later in the walk.
        walk(&m_window, false);
        checkLabels();
        return m_findings;
    }

private:
    // Checks the direct children against the parent, goes down into them, and then compares the
    // siblings with each other. With parentScrolls set, a child may be larger than its parent, as
    // scrolled content is.
    void walk(QWidget* parent, bool parentScrolls)
    {
        std::vector<QWidget*> controls;
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Skipping a child skips all that is in it, so the pages behind the current tab are
            // not checked. In a window that is not shown, no child is visible and nothing is
            // found.
            if (!child || child->isWindow() || !child->isVisible() || child->size().isEmpty())
                continue;
            if (!internal(child)) {
                controls.push_back(child);
                // One pixel over each edge is allowed: a child at x = -1 passes and one at x = -2
                // is reported.
                if (!parentScrolls && !parent->rect().adjusted(-1, -1, 1, 1).contains(child->geometry()))
                    m_findings << QStringLiteral("%1 lies outside %2 (%3,%4 %5x%6 in %7x%8)")
                                      .arg(describe(child), describe(parent))
                                      .arg(child->x())
                                      .arg(child->y())
                                      .arg(child->width())
                                      .arg(child->height())
                                      .arg(parent->width())
                                      .arg(parent->height());
                inspect(child);
            }
            // Such a control has been inspected and still takes part in the overlap test; only its
            // inside is left alone.
            if (qobject_cast<QMdiArea*>(child) || composite(child))
                continue;
            // Applies to the viewport's direct children only. The controls on the scrolled content
            // are again held to the content's own area.
            const bool scrolls = child->objectName() == QLatin1String("qt_scrollarea_viewport");
            walk(child, scrolls);
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (backdrop(controls[i]) || backdrop(controls[j]))
                    continue;
                // Siblings share their parent's coordinates, so no mapping is needed. A common
                // edge one pixel wide is not an overlap.
                const QRect both = controls[i]->geometry() & controls[j]->geometry();
                if (both.width() > 1 && both.height() > 1)
                    m_findings << QStringLiteral("%1 overlaps %2").arg(describe(controls[i]), describe(controls[j]));
            }
    }

    // A plain shape that lets the mouse through, drawn behind the controls on it (a list row's
    // highlight): lying under them is its design.
    static bool backdrop(const QWidget* w)
    {
        // The exact class is compared because a cast would also accept subclasses such as QLabel,
        // and their overlaps would go unreported.
        return w->metaObject() == &QFrame::staticMetaObject && w->testAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Tests one control by its kind and files it in the lists that checkLabels reads. A widget can
    // do both, as a cut label is still recorded as a caption.
    void inspect(QWidget* w)
    {
        const QRect rect(w->mapTo(&m_window, QPoint(0, 0)), w->size());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label drawn as a box shows a value and needs a caption itself, so it must not
            // serve as one for its neighbours.
            if (!label->text().trimmed().isEmpty() && !isBox(w))
                m_labels.push_back({w, rect});
            if (labelCut(label))
                m_findings << QStringLiteral("%1 is cut (%2x%3, needs %4x%5)")
                                  .arg(describe(w))
                                  .arg(w->width())
                                  .arg(w->height())
                                  .arg(label->sizeHint().width())
                                  .arg(label->sizeHint().height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // An option's caption names the boxes beside it ("Between" two dates).
            if (qobject_cast<QRadioButton*>(w) && !button->text().trimmed().isEmpty())
                m_labels.push_back({w, rect});
            // Kept because a button between two boxes may link them in checkLabels.
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))
                m_buttons.push_back({w, rect});
            if (buttonCut(button))
                m_findings << QStringLiteral("%1 is cut (%2 wide)").arg(describe(w)).arg(w->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (comboCut(combo))
                m_findings << QStringLiteral("%1 shows \"%2\" cut").arg(describe(w), combo->currentText());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            for (const QString& heading : cutHeadings(view))
                m_findings << QStringLiteral("%1 shows its column \"%2\" cut").arg(describe(w), heading);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            if (tabsCut(tabs))
                m_findings << QStringLiteral("%1 shows its tabs cut").arg(describe(w));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // The 12 pixels leave room for the frame beside the title: an 80 pixel title fits a
            // group 92 wide and is reported at 91.
            const int need = group->fontMetrics().horizontalAdvance(group->title()) + 12;
            if (!group->title().isEmpty() && need > group->width())
                m_findings << QStringLiteral("%1 title is cut").arg(describe(w));
        }
        if (squeezed(w))
            m_findings << QStringLiteral("%1 is squeezed to %2x%3").arg(describe(w)).arg(w->width()).arg(w->height());
        if (isBox(w))
            m_boxes.push_back({w, rect});
    }

    // A bordered control or a box left a few pixels by its layout shows as a sliver.
    static bool squeezed(const QWidget* w)
    {
        const auto* frame = qobject_cast<const QFrame*>(w);
        // Lines are frames too, but are thin by design and would otherwise always be reported.
        const bool bordered = frame && frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::HLine &&
                              frame->frameShape() != QFrame::VLine;
        if (!bordered && !isBox(w))
            return false;
        return w->width() < 12 || w->height() < 8;
    }

    // A group's title names a box only if it is the sole box inside; with two, it would not tell
    // them apart. The nearest group decides, so an untitled one ends the search even if a titled
    // group lies further out.
    bool labelledByGroup(const QWidget* box) const
    {
        for (const QWidget* up = box->parentWidget(); up && up != &m_window; up = up->parentWidget())
            if (const auto* group = qobject_cast<const QGroupBox*>(up)) {
                if (group->title().isEmpty())
                    return false;
                int boxes = 0;
                for (const Placed& other : m_boxes)
                    boxes += group->isAncestorOf(other.widget) ? 1 : 0;
                return boxes == 1;
            }
        return false;
    }

    // The label must end at most 220 pixels left of the box and share at least half of the lower
    // one's height. For a box on rows 98 to 119, a label on rows 110 to 125 passes (9 against 8)
    // and one on rows 112 to 127 does not (7).
    bool besideLeft(const QRect& label, const QRect& box) const
    {
        const int gap = box.left() - label.right();
        const int overlap = std::min(label.bottom(), box.bottom()) - std::max(label.top(), box.top());
        if (gap < -2 || gap > 220 || overlap < std::min(label.height(), box.height()) / 2)
            return false;
        // A box standing between the two on the same rows takes the label for itself.
        for (const Placed& other : m_boxes)
            if (other.rect != box && other.rect.left() >= label.right() && other.rect.right() <= box.left() &&
                std::min(other.rect.bottom(), box.bottom()) > std::max(other.rect.top(), box.top()))
                return false;
        return true;
    }

    // A label above the box, or a column heading with only boxes of its column between them.
    bool above(const QRect& label, const QRect& box) const
    {
        // Two rectangles are in one column when they share more than half the width of the
        // narrower one.
        const auto sameColumn = [&box](const QRect& r) {
            return std::min(r.right(), box.right()) - std::max(r.left(), box.left()) > std::min(r.width(), box.width()) / 2;
        };
        if (label.bottom() > box.top() + 2 || !(label.left() < box.right() && label.right() > box.left()))
            return false;
        // A nearer label in the column takes over from this one, so a heading does not reach past
        // the next heading.
        for (const Placed& other : m_labels)
            if (other.rect != label && other.rect.top() >= label.bottom() && other.rect.bottom() <= box.top() &&
                sameColumn(other.rect))
                return false;
        std::vector<QRect> between;
        for (const Placed& other : m_boxes)
            if (other.rect.top() > label.bottom() && other.rect.bottom() < box.top() && sameColumn(other.rect))
                between.push_back(other.rect);
        std::sort(between.begin(), between.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        // Follows the stack of boxes down from the label, allowing 24 pixels at each step. With
        // the label ending at 40 and boxes at 50 to 70 and 80 to 100, a box starting at 110 is
        // reached. Without the second box the last step would be 40, and the label would not
        // count.
        int reached = label.bottom();
        for (const QRect& r : between) {
            if (r.top() - reached > 24)
                return false;
            reached = std::max(reached, r.bottom());
        }
        return box.top() - reached <= 24;
    }

    bool labelledDirectly(const Placed& box) const
    {
        // A box exempted by its object name counts as labelled, so boxes that continue it are
        // accepted as well.
        if (m_unlabelled.contains(box.widget->objectName()) || labelledByGroup(box.widget))
            return true;
        // A buddy set on a label counts wherever the label stands, which covers captions that the
        // position rules miss.
        for (const Placed& label : m_labels)
            if (besideLeft(label.rect, box.rect) || above(label.rect, box.rect))
                return true;
            else if (const auto* caption = qobject_cast<const QLabel*>(label.widget); caption && caption->buddy() == box.widget)
                return true;
        return false;
    }

    void checkLabels()
    {
        // Runs parallel to m_boxes: the same index means the same box.
        std::vector<bool> labelled;
        for (const Placed& box : m_boxes)
            labelled.push_back(labelledDirectly(box));
        // A box that continues a labelled box on its row (a code's description, a date's time) or
        // below it (the further lines of an address) shares its label.
        for (bool grew = true; grew;) {
            // A box may come before the one it continues in the list, so passes repeat until one
            // adds nothing. Labels are only ever added, so the loop ends.
            grew = false;
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                if (labelled[i])
                    continue;
                const QRect& box = m_boxes[i].rect;
                for (std::size_t j = 0; j < m_boxes.size() && !labelled[i]; ++j) {
                    const QRect& left = m_boxes[j].rect;
                    const int gap = box.left() - left.right();
                    const int drop = box.top() - left.bottom();
                    const bool sameRow = std::abs(left.center().y() - box.center().y()) <= box.height() / 2;
                    // A look-up button may stand between the code and its description.
                    const bool bridged = std::any_of(m_buttons.begin(), m_buttons.end(), [&](const Placed& b) {
                        return std::abs(b.rect.center().y() - box.center().y()) <= box.height() / 2 &&
                               b.rect.left() - left.right() >= -1 && b.rect.left() - left.right() <= 24 &&
                               box.left() - b.rect.right() >= -1 && box.left() - b.rect.right() <= 24;
                    });
                    // If the code box ends at 100, a button covers 104 to 124 and the description
                    // starts at 128, the direct gap of 28 is too wide, but the button bridges it
                    // with 4 on either side.
                    const bool continuesRow = sameRow && ((gap >= -1 && gap <= 24) || bridged);
                    // Left edge and width must agree within two pixels, so that an unrelated box
                    // below does not inherit the label.
                    const bool continuesColumn = drop >= -1 && drop <= 24 && std::abs(left.left() - box.left()) <= 2 &&
                                                 std::abs(left.width() - box.width()) <= 2;
                    if (labelled[j] && j != i && (continuesRow || continuesColumn))
                        labelled[i] = grew = true;
                }
            }
        }
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            if (!labelled[i])
                m_findings << QStringLiteral("%1 has no label beside it").arg(describe(m_boxes[i].widget));
    }

    QWidget& m_window;
    // A reference, not a copy: the list has to outlive the Inspector. geometryFindings makes and
    // uses the object within one expression, so even a default argument lives long enough.
    const QStringList& m_unlabelled;
    QStringList m_findings;
    std::vector<Placed> m_labels;
    std::vector<Placed> m_boxes;
    std::vector<Placed> m_buttons;
};

} // namespace

// QB_TEST_SCREEN is read as width, a small x and height. Unset, "1280", "0x800" and "1280X800" all
// fall back to the default, because they do not give two positive numbers.
QSize testScreenSize()
{
    const QByteArray asked = qgetenv("QB_TEST_SCREEN");
    const QList<QByteArray> sides = asked.split('x');
    if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0)
        return QSize(sides[0].toInt(), sides[1].toInt());
    return QSize(1024, 768);
}

// A failed ASSERT leaves only this function, which must return void for that; the calling test
// goes on.
void saveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name + screenSuffix() + QStringLiteral(".png");
    ASSERT_TRUE(window.grab().save(path)) << name.toStdString();
    // The picture is read back from disk, so the check below covers the file that was written and
    // not just the grab in memory.
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    // A picture counts as drawn once a sampled pixel differs from the top left corner. Every
    // second pixel in both directions is sampled, and a window of one colour fails.
    const QRgb first = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 2)
        for (int x = 0; x < image.width() && !drawn; x += 2)
            drawn = image.pixel(x, y) != first;
    EXPECT_TRUE(drawn) << name.toStdString();
}

QStringList geometryFindings(QWidget& window, const QStringList& unlabelled)
{
    // Neither shows the window nor handles events, so the caller must have it shown and laid out
    // first.
    return Inspector(window, unlabelled).run();
}

void checkGeometry(QWidget& window, const QString& name, const QStringList& unlabelled)
{
    const QStringList findings = geometryFindings(window, unlabelled);
    // The name must match an entry exactly. Findings of a listed window go to the output and leave
    // the test passing.
    if (kFindingsReCheckedAtMerge.contains(name)) {
        for (const QString& finding : findings)
            std::printf("[re-check at merge] %s: %s\n", qPrintable(name), qPrintable(finding));
        return;
    }
    // ADD_FAILURE does not stop the test, so one run reports all the findings of a window.
    for (const QString& finding : findings)
        ADD_FAILURE() << name.toStdString() << ": " << finding.toStdString();
}

void checkFirstSize(QWidget& window, const QString& name, QSize designTwips, const QStringList& unlabelled)
{
    const std::string label = name.toStdString();
    const QSize screen = testScreenSize();
    // The sizes below are judged against the requested screen, so the check stops here if Qt runs
    // on a different one.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), screen);
    window.show();
    // Lets the pending show and layout events take effect before any size is read.
    QCoreApplication::processEvents();
    const QSize size = window.size();
    EXPECT_LE(window.frameGeometry().width(), screen.width()) << label;
    EXPECT_LE(window.frameGeometry().height(), screen.height()) << label;
    // A window with a scroll area of this name may be smaller than its content, so the content and
    // design comparisons are left out for it.
    const bool scrolled = window.findChild<QScrollArea*>(QStringLiteral("scrollContent")) != nullptr;
    if (!scrolled) {
        const QSize content = window.minimumSizeHint().expandedTo(window.minimumSize());
        EXPECT_GE(size.width(), content.width()) << label;
        EXPECT_GE(size.height(), content.height()) << label;
        // The default QSize is invalid, which means there is no design size to compare with.
        if (designTwips.isValid()) {
            // At 96 dots per inch a pixel is 15 twips, so 9600 by 7200 becomes 640 by 480. If the
            // content needs 700 by 400, the expected size is 700 by 480.
            const QSize design = designTwips / 15;
            EXPECT_EQ(size, design.expandedTo(content)) << label;
        }
    }
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QHeaderView* header = nullptr;
        if (const auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (const auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        // length() adds up the column widths; more than the viewport's width would mean scrolling
        // sideways. Columns under a hidden header are measured too, since their cells are still
        // shown.
        if (header && header->count() > 0 && view->isVisible()) {
            EXPECT_LE(header->length(), view->viewport()->width()) << label << " " << view->objectName().toStdString();
        }
    }
    // Findings here are not fatal, so the picture is still saved for a window that fails.
    checkGeometry(window, name, unlabelled);
    saveScreenshot(window, name);
}

} // namespace qb::test
