// Every text the program shows stands out from what is painted behind it, in
// both looks: the main window's pages with their menus, the settings dialog's
// tabs, the About box and the small dialogs. Each surface is grabbed as shown
// and again with every text drawn transparent; a text's most contrasting
// pixel is compared with the same pixel of the bare surface.

#include "WindowTestSupport.h"

#include "AboutDlg.h"
#include "ApplicationLook.h"
#include "ChosenLanguage.h"
#include "CreditsDialog.h"
#include "ListWidgetPelm.h"
#include "SettingsDlg.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

using windowtest::WindowRig;

// Qt's own balloon of tray messages (shown where the desktop has no
// notification service) is private to Qt and appears only beside a tray,
// which the offscreen platform has none of. This one stands in for it,
// built as Qt builds it, under the class name a style sheet selects it by.
class QBalloonTip : public QWidget {
    Q_OBJECT

public:
    // Builds a parentless top-level tooltip window that holds a bold title above the message. It
    // fixes its window colour and black text in its own palette, so the shown and bare grabs have
    // a ground the text can be measured against.
    QBalloonTip(const QString& title, const QString& message) : QWidget(nullptr, Qt::ToolTip)
    {
        // The labels start without a parent. Adding them to the layout, which belongs to this
        // widget, makes this widget their parent and owner.
        auto* titleLabel = new QLabel(title);
        QFont bold = titleLabel->font();
        bold.setBold(true);
        titleLabel->setFont(bold);
        auto* messageLabel = new QLabel(message);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->addWidget(titleLabel);
        layout->addWidget(messageLabel);
        // The palette is copied, changed and set back whole, so only the Window and WindowText
        // roles differ from the inherited ones.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        // Has the Window colour painted behind the labels, so the bare grab shows that colour
        // where the text was.
        setAutoFillBackground(true);
    }
};

namespace {

// More than one page of sketches, so that the page strip shows.
QStringList manySketches()
{
    // Two digits, zero-padded, with odd numbers ending "wpi" and even ones "hlv": 0 gives
    // "sketch_00.hlv" and 1 gives "sketch_01.wpi", the file openEditor opens.
    QStringList names;
    for (int i = 0; i < 52; ++i)
        names << QStringLiteral("sketch_%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(i % 2 ? "wpi" : "hlv");
    return names;
}

// The lowest contrast ratio a text may show. Ratios run from 1, for two colours of equal
// luminance, to 21, for black on white.
constexpr double kLeastContrast = 3.0;

// Relative luminance of an sRGB colour.
double luminance(QRgb colour)
{
    // Undoes the sRGB transfer curve for one 0–255 channel: 0 gives 0.0 and 255 gives 1.0. Dark
    // values below the knee follow a straight line, and the rest follow the power curve.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white has luminance 1.0 and black 0.0.
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
        0.0722 * linear(qBlue(colour));
}

// Symmetric in its arguments and never below 1: the same colour gives 1, and white against black
// gives 1.05 / 0.05 = 21.
double contrast(QRgb first, QRgb second)
{
    // The 0.05 added to each side keeps black from dividing by zero.
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// Draws every text of a widget and its children transparent; the widget's
// own style sheet wins over those of its parents and of the application.
const QString kTransparentTexts = QStringLiteral(
    "\n* { color: transparent; selection-color: transparent; }"
    " QMenu::item, QMenu::item:selected, QMenu::item:disabled,"
    " QMenuBar::item, QMenuBar::item:selected, QMenuBar::item:disabled,"
    " QTabBar::tab, QTabBar::tab:selected, QTabBar::tab:disabled,"
    " QGroupBox::title, QGroupBox::title:disabled,"
    " QAbstractItemView::item, QAbstractItemView::item:selected,"
    " *:disabled, *:hover, *:pressed, *:checked { color: transparent; }");

// A text on a surface and where it is painted, in the surface's coordinates.
struct TextSpot {
    // Object or class name plus the start of the text, used in failure messages.
    QString name;
    // Already clipped to the part of the widget that is visible.
    QRect area;
    // Set when something is painted over the text.
    QString coveredBy;
    // Set for a text shown whole on one line: it and its font, so that the
    // ink it leaves can be compared with the ink it leaves drawn alone.
    QString wholeText = QString();
    // Read only when wholeText is set; otherwise it stays the default font.
    QFont font = QFont();
};

// Uses the object name when there is one, else the class name, then the text with its whitespace
// collapsed and cut to 40 characters. An unnamed label showing "Save\n  file" gives: QLabel "Save
// file".
QString nameOf(const QWidget* widget, const QString& text)
{
    const QString name = widget->objectName().isEmpty()
        ? QString::fromLatin1(widget->metaObject()->className())
        : widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.simplified().left(40));
}

// Clips the widget-local rectangle to the bounding box of what is visible of the widget, then
// moves its top-left into the surface's coordinates. Nothing visible gives an empty area.
QRect areaOn(const QWidget* surface, const QWidget* widget, const QRect& local)
{
    const QRect visible = local & widget->visibleRegion().boundingRect();
    return QRect(widget->mapTo(surface, visible.topLeft()), visible.size());
}

// Fills a group-box style option from the box so the style can place the label as it would when
// painting. The result is in the box's own coordinates.
QRect groupTitleRect(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // A flat box draws a different frame, which can move the title.
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// The first child of the box painted over its title, if any.
QString childOverTitle(const QGroupBox* box, const QRect& title)
{
    // Only direct children are checked: their geometry is in the box's coordinates, the same as
    // the title rectangle, and deeper widgets lie inside them.
    for (const QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->geometry().intersects(title))
            return nameOf(child, QString());
    }
    return QString();
}

// True when the label shows its text whole on one line.
bool showsOneWholeLine(const QLabel* label)
{
    // False for word wrap, explicit line breaks or rich text, and when the plain text is wider
    // than the contents rectangle. A text 120 px wide in contents 100 px wide gets no cut-off
    // check.
    const QString text = label->text();
    return !label->wordWrap() && !text.contains(QLatin1Char('\n')) && !Qt::mightBeRichText(text)
        && label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
}

bool showsText(const QAbstractButton* button)
{
    // A button without text adds no spot.
    if (button->text().isEmpty())
        return false;
    // A tool button in icon-only style with an icon shows no text. Every other button with text
    // counts.
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return !tool || tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

// The rows of the view that show whole, the first dozen of them.
void addItemRows(const QWidget* surface, const QAbstractItemView* view, QList<TextSpot>& spots)
{
    // The viewport's rect and the visual rects are both in viewport coordinates, so containment
    // means the row is shown whole.
    const QRect viewport = view->viewport()->rect();
    QList<QModelIndex> rows;
    // Starts at the row under a point near the viewport's top-left and walks down with indexBelow,
    // which also enters expanded children. Rows only partly shown are skipped, and the walk stops
    // at 12 rows or at the end of the tree.
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        for (QModelIndex index = tree->indexAt(QPoint(2, 2)); index.isValid() && rows.size() < 12;
             index = tree->indexBelow(index)) {
            if (viewport.contains(view->visualRect(index)))
                rows << index;
        }
    } else {
        // Other views are read by the top-level rows of column 0 under the root index. A view
        // without a model adds nothing.
        const QAbstractItemModel* model = view->model();
        for (int row = 0; model && row < model->rowCount(view->rootIndex()) && rows.size() < 12; ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (viewport.contains(view->visualRect(index)))
                rows << index;
        }
    }
    // Rows with empty display text are left out. Item rows get no whole-line check.
    for (const QModelIndex& index : rows) {
        const QString text = index.data().toString();
        if (!text.isEmpty())
            spots.append({nameOf(view, text), areaOn(surface, view->viewport(), view->visualRect(index)), {}});
    }
}

// Collects where texts are painted on the surface and all its descendants, one spot per
// text-bearing part. Which parts count depends on the widget's kind: a whole label or button, one
// spot per tab, menu-bar or menu action, a group box's title, an editor's viewport, or the shown
// rows of an item view.
QList<TextSpot> textSpots(QWidget* surface)
{
    QList<TextSpot> spots;
    QList<QWidget*> widgets = surface->findChildren<QWidget*>();
    widgets.prepend(surface);
    for (QWidget* widget : widgets) {
        // A hidden widget, or one with no visible region because it is fully covered or clipped,
        // shows no text.
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label that shows a pixmap, or whose text is only whitespace, adds no spot.
            if (!label->text().trimmed().isEmpty() && label->pixmap().isNull()) {
                TextSpot spot{nameOf(label, label->text()), areaOn(surface, label, label->rect()), {}};
                // Only a label with one whole line is later compared with the text drawn alone to
                // find clipping.
                if (showsOneWholeLine(label)) {
                    spot.wholeText = label->text();
                    spot.font = label->font();
                }
                spots.append(spot);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (showsText(button))
                spots.append({nameOf(button, button->text()), areaOn(surface, button, button->rect()), {}});
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The title area, the first child painted over it and the whole-text data with the
            // box's font all go into one spot.
            if (!box->title().isEmpty()) {
                const QRect title = groupTitleRect(box);
                spots.append({nameOf(box, box->title()), areaOn(surface, box, title), childOverTitle(box, title),
                              box->title(), box->font()});
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Each tab gets its own spot. A tab scrolled out of view gets an empty area through
            // areaOn's clipping.
            for (int i = 0; i < tabs->count(); ++i)
                spots.append({nameOf(tabs, tabs->tabText(i)), areaOn(surface, tabs, tabs->tabRect(i)), {}});
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                if (action->isVisible() && !action->text().isEmpty())
                    spots.append({nameOf(bar, action->text()),
                                  areaOn(surface, bar, bar->actionGeometry(action)), {}});
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            // Separators carry no text and are skipped, as are hidden actions.
            for (QAction* action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
                    spots.append({nameOf(menu, action->text()),
                                  areaOn(surface, menu, menu->actionGeometry(action)), {}});
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The area is the whole combo box, arrow included.
            if (!combo->currentText().isEmpty())
                spots.append({nameOf(combo, combo->currentText()), areaOn(surface, combo, combo->rect()), {}});
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->text().isEmpty())
                spots.append({nameOf(line, line->text()), areaOn(surface, line, line->rect()), {}});
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            // The viewport is measured rather than the editor, so the frame and scroll bars are
            // not part of the area.
            if (!plain->toPlainText().isEmpty())
                spots.append({nameOf(plain, plain->toPlainText()),
                              areaOn(surface, plain->viewport(), plain->viewport()->rect()), {}});
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            if (!rich->toPlainText().isEmpty())
                spots.append({nameOf(rich, rich->toPlainText()),
                              areaOn(surface, rich->viewport(), rich->viewport()->rect()), {}});
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            addItemRows(surface, view, spots);
        }
    }
    return spots;
}

// Draws the surface's texts transparent while it lives.
class TransparentTexts {
public:
    // Saves and changes the sheet of the surface and of each descendant that has a sheet of its
    // own. The surface's appended rules reach the children without a sheet; those with one would
    // otherwise override it.
    explicit TransparentTexts(QWidget* surface)
    {
        QList<QWidget*> widgets = surface->findChildren<QWidget*>();
        widgets.prepend(surface);
        for (QWidget* widget : widgets) {
            const QString sheet = widget->styleSheet();
            if (widget != surface && sheet.isEmpty())
                continue;
            sheets.append({widget, sheet});
            // A sheet of bare declarations takes one more declaration only.
            const bool bare = !sheet.isEmpty() && !sheet.contains(QLatin1Char('{'));
            widget->setStyleSheet(bare ? sheet + QStringLiteral(";color: transparent; selection-color: transparent;")
                                       : sheet + kTransparentTexts);
        }
    }
    // Puts back each saved sheet, in the order the sheets were saved.
    ~TransparentTexts()
    {
        for (const auto& [widget, sheet] : sheets)
            widget->setStyleSheet(sheet);
    }
    // Not copyable, so the saved sheets are restored once only.
    TransparentTexts(const TransparentTexts&) = delete;
    TransparentTexts& operator=(const TransparentTexts&) = delete;

private:
    // Each changed widget with the sheet it had before.
    QList<std::pair<QPointer<QWidget>, QString>> sheets;
};

// The contrast of the text's most contrasting pixel with the pixel beneath
// it, for each line of the text: runs of rows where the text left a trace.
// A line without any trace counts 1; an area without any trace is one such line.
QList<double> lineContrasts(const QImage& shown, const QImage& bare, const QRect& area)
{
    // Example: rows with row maxima 4 and 5, one row without any trace, then rows with 2.5 and 6,
    // give the lines [5, 6].
    QList<double> lines;
    bool inLine = false;
    // Clipping to both images keeps every pixel read inside them.
    const QRect inside = area & shown.rect() & bare.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        double row = 0.0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb text = shown.pixel(x, y);
            const QRgb ground = bare.pixel(x, y);
            // Only pixels that differ count. Two different colours of equal luminance still give
            // 1.0, so such a row counts as a trace with the lowest contrast.
            if (text != ground)
                row = std::max(row, contrast(text, ground));
        }
        if (row == 0.0) {
            inLine = false;
            continue;
        }
        // A trace after a row without one opens a new line. Each following row raises the line's
        // value to its own maximum.
        if (!inLine)
            lines.append(row);
        lines.last() = std::max(lines.last(), row);
        inLine = true;
    }
    // A text that left no trace at all gets 1.0, which is below kLeastContrast, so an invisible
    // text fails.
    if (lines.isEmpty())
        lines.append(1.0);
    return lines;
}

// The first and last rows of the image that hold a pixel unlike the
// ground, within `area`; an empty range (last < first) without any.
std::pair<int, int> inkRows(const QImage& image, const QImage& ground, const QRect& area)
{
    // Starts as an empty range: first below the area's bottom, last above its top. With no ink in
    // an area from row 0 to 19, the height last − first + 1 is −1 − 20 + 1 = −20.
    int first = area.bottom() + 1;
    int last = area.top() - 1;
    const QRect inside = area & image.rect() & ground.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != ground.pixel(x, y)) {
                first = std::min(first, y);
                last = std::max(last, y);
                // One differing pixel settles the row, so the rest of it is skipped.
                break;
            }
        }
    }
    return {first, last};
}

// How many rows the text's ink covers when drawn alone, unclipped, in `font`.
int wholeInkHeight(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // Leaves a margin of one line height on the left and top, and three below, so strokes that
    // reach past the font's metrics still land on the canvas.
    const QSize size(metrics.horizontalAdvance(text) + 2 * metrics.height(), 4 * metrics.height());
    QImage ground(size, QImage::Format_ARGB32_Premultiplied);
    ground.fill(Qt::white);
    // The copy shares its data until the painter writes to it, so the ground stays plain white.
    QImage drawn = ground;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text is drawn unclipped and with mnemonic markers hidden, so an '&' adds no underline
    // row to the ink.
    painter.drawText(QRect(QPoint(metrics.height(), metrics.height()), size), Qt::TextDontClip | Qt::TextHideMnemonic,
                     text);
    // Painting must end before the pixels are read.
    painter.end();
    const auto [first, last] = inkRows(drawn, ground, drawn.rect());
    // Ink in rows 20 to 31 gives 12.
    return last - first + 1;
}

// The surface as shown and with its texts drawn transparent.
struct TextGrabs {
    // Flushes posted events so pending updates are applied, then grabs the surface as shown. It
    // grabs again while the texts are transparent. The transparency ends with the constructor, so
    // the surface looks as before afterwards. The shown grab must come first.
    explicit TextGrabs(QWidget* surface)
    {
        QApplication::sendPostedEvents();
        shown = surface->grab().toImage();
        TransparentTexts transparent(surface);
        bare = surface->grab().toImage();
    }
    QImage shown;
    QImage bare;
};

// The colour of the text's pixel that stands out most from its ground.
QColor strongestTextColour(const TextGrabs& grabs, const QRect& area)
{
    // Starting at 1.0 means only pixels that differ in luminance count. With none, the colour
    // stays invalid, which the caller checks with isValid.
    double best = 1.0;
    QColor colour;
    const QRect inside = area & grabs.shown.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double ratio = contrast(grabs.shown.pixel(x, y), grabs.bare.pixel(x, y));
            if (ratio > best) {
                best = ratio;
                colour = grabs.shown.pixelColor(x, y);
            }
        }
    }
    return colour;
}

// How far the area's most striking pixel stands out from the colour that
// most of the area shows.
double standOut(const QImage& image, const QRect& area)
{
    // Counts every colour in the area and takes the most frequent as the ground. It returns the
    // highest contrast of any colour against that ground. An empty area returns 1.0.
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first in hash order wins, which is unspecified.
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), ground));
    return best;
}

// The texts of the surface that do not stand out, as readable lines.
QStringList unreadableTexts(QWidget* surface)
{
    // Posted events are handled first so the widgets' geometry is current when the spots are
    // taken.
    QApplication::sendPostedEvents();
    // The spots are collected before the grabs, while the sheets are still the surface's own.
    const QList<TextSpot> spots = textSpots(surface);
    const TextGrabs grabs(surface);
    QStringList failures;
    for (const TextSpot& spot : spots) {
        const QList<double> lines = lineContrasts(grabs.shown, grabs.bare, spot.area);
        // lineContrasts never returns an empty list, so dereferencing the minimum is valid.
        const double weakest = *std::min_element(lines.begin(), lines.end());
        if (weakest < kLeastContrast)
            failures << QStringLiteral("%1: contrast %2").arg(spot.name).arg(weakest, 0, 'f', 2);
        if (!spot.coveredBy.isEmpty())
            failures << QStringLiteral("%1: covered by %2").arg(spot.name, spot.coveredBy);
        // The cut-off check runs only for texts shown whole on one line. A whole text of 12 rows
        // that leaves ink on only 9 fails with "cut off, 9 of 12 rows shown". No ink at all gives
        // a non-positive count and fails too.
        if (!spot.wholeText.isEmpty()) {
            const auto [first, last] = inkRows(grabs.shown, grabs.bare, spot.area);
            const int shown = last - first + 1;
            const int whole = wholeInkHeight(spot.wholeText, spot.font);
            if (shown < whole)
                failures << QStringLiteral("%1: cut off, %2 of %3 rows shown").arg(spot.name).arg(shown).arg(whole);
        }
    }
    return failures;
}

// Pops the menu up, reads it and closes it again.
QStringList unreadableMenuTexts(QMenu* menu, const QPoint& at)
{
    // Pops the menu up at a global position and waits until it is exposed. A menu that never shows
    // gives one failure naming its title.
    menu->popup(at);
    if (!QTest::qWaitForWindowExposed(menu))
        return {QStringLiteral("%1 did not open").arg(menu->title())};
    QStringList failures = unreadableTexts(menu);
    // The menu is hidden so the next one can pop up.
    menu->hide();
    return failures;
}

// Checks the window itself, then pops up each menu of the menu bar at the same point near the
// window's top-left. Submenus are not opened.
QStringList unreadableMenuBar(QMainWindow& window)
{
    QStringList failures = unreadableTexts(&window);
    for (QAction* action : window.menuBar()->actions()) {
        if (QMenu* menu = action->menu())
            failures += unreadableMenuTexts(menu, window.mapToGlobal(QPoint(40, 40)));
    }
    return failures;
}

// Runs `open` and reads the modal dialog of type Dialog that it shows, then
// closes the dialog.
template <class Dialog>
QStringList unreadableModal(const std::function<void()>& open,
                            const std::function<QStringList(Dialog*)>& read =
                                [](Dialog* dialog) { return unreadableTexts(dialog); })
{
    // The single failure returned if the callback never runs while open is called.
    QStringList failures{QStringLiteral("no dialog opened")};
    testsupport::whenModal<Dialog>([&](Dialog* dialog) {
        failures = QTest::qWaitForWindowExposed(dialog) ? read(dialog)
                                                        : QStringList{QStringLiteral("dialog not shown")};
        // Rejecting closes the dialog once it has been read.
        dialog->reject();
    });
    // The handler is set before open runs, since open may not return until the dialog is closed.
    open();
    return failures;
}

// For dialogs and windows shown without a modal loop: shows, reads and hides the widget.
QStringList unreadableShown(QWidget& dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("dialog not shown")};
    QStringList failures = unreadableTexts(&dialog);
    dialog.hide();
    return failures;
}

} // namespace

// QtTest runs the private slots in their declared order, after initTestCase. One window rig is
// shared by all of them until the last slot rebuilds it.
class TestReadability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void disabledMenuEntriesLookDisabled();
    void documentArrowsShowWhichWayIsOpen();
    void playerButtonsStandOut_data();
    void playerButtonsStandOut();
    // Last: it builds the window anew in each language.
    void theEditorReadsInEveryScript_data();
    void theEditorReadsInEveryScript();

private:
    QStringList browserPage();
    QStringList browserMenus();
    QStringList editorPage(int tab);
    QStringList editorMenus();
    QStringList settingsTab(int tab);
    QStringList aboutBox();
    QStringList nameDialogs();
    QStringList messages();
    QStringList trayMessage();
    QStringList choosers();
    bool openEditor();
    void backToBrowser();

    // Built in initTestCase and rebuilt for each row of the last test.
    std::unique_ptr<WindowRig> rig;
};

// Builds the window with 52 sketches so the page strip shows. It is enlarged to 1300×900 and the
// first thumbnail is selected before any row runs.
void TestReadability::initTestCase()
{
    rig = std::make_unique<WindowRig>(manySketches());
    QVERIFY(rig->start());
    QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));
    rig->window->resize(1300, 900);
    rig->thumbnails()->setCurrentRow(0);
}

void TestReadability::everyTextStandsOut_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("view");
    // 14 views in each of the two looks give 28 rows, named after the look file's base name and
    // the view.
    const QStringList views{"browser page", "browser menus", "editor page", "editor player tab",
                            "editor menus", "settings Mapping", "settings Pen",
                            "settings Click Threshold", "settings General", "About box",
                            "name dialogs", "messages", "tray message", "choosers"};
    for (const char* look : {kStartStyleSheet, kAlternativeStyleSheet}) {
        for (const QString& view : views)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QFileInfo(look).baseName(), view)))
                << QString::fromLatin1(look) << view;
    }
}

void TestReadability::everyTextStandsOut()
{
    // Each row applies its look first, then reads one view and reports every failure at once.
    QFETCH(QString, look);
    QFETCH(QString, view);
    QVERIFY(applyApplicationLook(look));
    QStringList failures;
    if (view == "browser page")
        failures = browserPage();
    else if (view == "browser menus")
        failures = browserMenus();
    else if (view == "editor page")
        failures = editorPage(0);
    else if (view == "editor player tab")
        failures = editorPage(1);
    else if (view == "editor menus")
        failures = editorMenus();
    else if (view.startsWith("settings "))
        failures = settingsTab(QStringList{"Mapping", "Pen", "Click Threshold", "General"}.indexOf(
            view.mid(QStringLiteral("settings ").size())));
    else if (view == "About box")
        failures = aboutBox();
    else if (view == "name dialogs")
        failures = nameDialogs();
    else if (view == "messages")
        failures = messages();
    else if (view == "tray message")
        failures = trayMessage();
    else if (view == "choosers")
        failures = choosers();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Page 1 is the editor page. If the editor is not already shown, it opens sketch_01.wpi, one of
// the names manySketches made.
bool TestReadability::openEditor()
{
    if (rig->window->currentPage() == 1)
        return true;
    return rig->open(QStringLiteral("sketch_01.wpi"));
}

void TestReadability::backToBrowser()
{
    // Only clicks back when the editor page is current, so on the browser it does nothing.
    if (rig->window->currentPage() == 1)
        rig->editor()->m_back2preview_btn->click();
}

QStringList TestReadability::browserPage()
{
    backToBrowser();
    return unreadableTexts(rig->window.get());
}

QStringList TestReadability::browserMenus()
{
    backToBrowser();
    QStringList failures = unreadableMenuBar(*rig->window);
    // The thumbnails' context menu.
    PreviewThumbnailList* thumbnails = rig->thumbnails();
    // Selects and scrolls to the first thumbnail so its centre is on screen. A mouse context-menu
    // event is then sent there in viewport coordinates, with the matching global point.
    thumbnails->setCurrentRow(0);
    thumbnails->scrollToTop();
    const QPoint inside = thumbnails->visualItemRect(thumbnails->item(0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, thumbnails->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(thumbnails->viewport(), &event);
    // The menu is found as the active popup; when no popup opened, a failure is recorded instead.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        failures += QTest::qWaitForWindowExposed(menu) ? unreadableTexts(menu)
                                                       : QStringList{QStringLiteral("menu not shown")};
        menu->hide();
    } else {
        failures << QStringLiteral("no thumbnail menu");
    }
    return failures;
}

QStringList TestReadability::editorPage(int tab)
{
    if (!openEditor())
        return {QStringLiteral("editor not opened")};
    // Tab 0 is the editor page and 1 the player tab. The tab is set back to 0 afterwards, so later
    // rows start from the first tab.
    rig->editor()->m_groups_tab->setCurrentIndex(tab);
    QStringList failures = unreadableTexts(rig->window.get());
    rig->editor()->m_groups_tab->setCurrentIndex(0);
    return failures;
}

QStringList TestReadability::editorMenus()
{
    if (!openEditor())
        return {QStringLiteral("editor not opened")};
    LayerManager* editor = rig->editor();
    QStringList failures = unreadableMenuBar(*rig->window);
    // The view's and the layer list's context menus are popped up at fixed points on the editor.
    failures += unreadableMenuTexts(editor->viewContextMenu(), editor->mapToGlobal(QPoint(300, 300)));
    failures += unreadableMenuTexts(editor->layerList()->contextMenu(), editor->mapToGlobal(QPoint(60, 100)));
    return failures;
}

QStringList TestReadability::settingsTab(int tab)
{
    backToBrowser();
    // The dialog is opened through the preferences action. The read callback selects the tab
    // before reading it.
    return unreadableModal<SettingsDlg>(
        [this] { rig->action("actionPreferences")->trigger(); },
        [tab](SettingsDlg* dialog) {
            dialog->findChild<QTabWidget*>("m_settings_tab")->setCurrentIndex(tab);
            return unreadableTexts(dialog);
        });
}

QStringList TestReadability::aboutBox()
{
    backToBrowser();
    return unreadableModal<AboutDlg>([this] { rig->action("actionAbout")->trigger(); });
}

QStringList TestReadability::nameDialogs()
{
    backToBrowser();
    PreviewThumbnailList* thumbnails = rig->thumbnails();
    thumbnails->setCurrentRow(0);
    // The rename dialog for the selected first thumbnail is read first, on the browser page. The
    // tag and layer-name dialogs follow in the editor.
    QStringList failures =
        unreadableModal<QInputDialog>([thumbnails] { thumbnails->renameFileSlot(); });
    if (!openEditor())
        return failures << QStringLiteral("editor not opened");
    LayerManager* editor = rig->editor();
    failures += unreadableModal<QInputDialog>([editor] { editor->showEditTagSlot(); });
    QListWidget* layers = editor->layerList();
    // A context-menu event on the first layer row comes before the layer rename. Any menu it left
    // open is hidden so the rename dialog opens alone.
    const QPoint row = layers->visualItemRect(layers->item(0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, row, layers->viewport()->mapToGlobal(row));
    QApplication::sendEvent(layers->viewport(), &event);
    if (QMenu* menu = editor->layerList()->contextMenu(); menu->isVisible())
        menu->hide();
    failures += unreadableModal<QInputDialog>([editor] { editor->renameCurrentLayerSlot(); });
    return failures;
}

QStringList TestReadability::messages()
{
    backToBrowser();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Scrivet Dravello"),
                    QStringLiteral("Unable to save file"), QMessageBox::Ok | QMessageBox::Cancel,
                    rig->window.get());
    QStringList failures = unreadableShown(box);
    // An empty cancel text gives a progress dialog without a cancel button. The value 3 of 0–8
    // shows a partly filled bar.
    QProgressDialog progress(QStringLiteral("Saving document"), QString(), 0, 8, rig->window.get());
    progress.setValue(3);
    failures += unreadableShown(progress);
    // The credits that end the About box's credits panel.
    failures += unreadableModal<QMessageBox>(
        [this] { Dialog::aboutUs(rig->window.get(), QStringLiteral("Credits")); });
    return failures;
}

QStringList TestReadability::trayMessage()
{
    // The balloon is shown as its own top-level window, without any tray.
    QBalloonTip balloon(QStringLiteral("Scrivet Dravello"),
                        QStringLiteral("Unit was shut down due to low battery."));
    return unreadableShown(balloon);
}

QStringList TestReadability::choosers()
{
    backToBrowser();
    QFileDialog files(rig->window.get(), QStringLiteral("Open File"), rig->documents());
    // Non-native dialogs are Qt widgets that the style sheets reach and that grab can capture. The
    // same holds for the colour dialog below.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList failures = unreadableShown(files);
    QColorDialog colours(Qt::black, rig->window.get());
    colours.setOption(QColorDialog::DontUseNativeDialog);
    failures += unreadableShown(colours);
    return failures;
}

void TestReadability::disabledMenuEntriesLookDisabled()
{
    // In the alternative look with the editor open, Open must be enabled and Save disabled before
    // the two are compared.
    QVERIFY(applyApplicationLook(kAlternativeStyleSheet));
    QVERIFY(openEditor());
    QAction* open = rig->action("action_Open");
    QAction* save = rig->action("m_actionSave");
    QVERIFY(open->isEnabled());
    QVERIFY(!save->isEnabled());
    QMenu* file = rig->part<QMenu>("menuFile");
    file->popup(rig->window->mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    const TextGrabs grabs(file);
    // Each entry's strongest text colour is taken from the same pair of grabs. Both colours must
    // be valid, and their contrast must be at least 1.5 for a disabled entry to look unlike an
    // enabled one.
    const QColor enabled = strongestTextColour(grabs, file->actionGeometry(open));
    const QColor disabled = strongestTextColour(grabs, file->actionGeometry(save));
    file->hide();
    QVERIFY(enabled.isValid() && disabled.isValid());
    QVERIFY2(contrast(enabled.rgb(), disabled.rgb()) >= 1.5,
             qPrintable(enabled.name() + " enabled, " + disabled.name() + " disabled"));
}

void TestReadability::documentArrowsShowWhichWayIsOpen()
{
    QVERIFY(applyApplicationLook(kAlternativeStyleSheet));
    backToBrowser();
    // Selecting the first thumbnail opens the editor at the first document, where back is disabled
    // and forward is enabled.
    rig->thumbnails()->setCurrentRow(0);
    rig->thumbnails()->selectThumbnail();
    LayerManager* editor = rig->editor();
    QCOMPARE(rig->window->currentPage(), 1);
    QVERIFY(!editor->m_back_btn->isEnabled());
    QVERIFY(editor->m_forward_btn->isEnabled());
    QApplication::sendPostedEvents();
    const QImage window = rig->window->grab().toImage();
    // standOut compares each arrow's most striking colour with its button's main colour. The
    // enabled arrow must reach kLeastContrast, and the disabled one must stay below the enabled
    // one.
    const double open = standOut(window, areaOn(rig->window.get(), editor->m_forward_btn,
                                                editor->m_forward_btn->rect()));
    const double closed = standOut(window, areaOn(rig->window.get(), editor->m_back_btn,
                                                  editor->m_back_btn->rect()));
    QVERIFY2(open >= kLeastContrast && closed < open,
             qPrintable(QStringLiteral("enabled %1, disabled %2").arg(open).arg(closed)));
    backToBrowser();
}

void TestReadability::playerButtonsStandOut_data()
{
    QTest::addColumn<QString>("look");
    // One row per look.
    for (const char* look : {kStartStyleSheet, kAlternativeStyleSheet})
        QTest::newRow(qPrintable(QFileInfo(look).baseName())) << QString::fromLatin1(look);
}

// Each button's picture against the button behind it: the contrast of its
// middle pixel, of all the pixels the picture paints, so that an enabled
// button does not look disabled.
void TestReadability::playerButtonsStandOut()
{
    // Each button is grabbed with its icon and without it. The median contrast of the pixels that
    // differ must reach kLeastContrast.
    QFETCH(QString, look);
    QVERIFY(applyApplicationLook(look));
    QVERIFY(openEditor());
    rig->editor()->m_groups_tab->setCurrentIndex(1);
    QApplication::sendPostedEvents();
    QStringList failures;
    for (const char* name : {"m_player_first_btn", "m_player_prev_btn", "m_player_play_stop_btn",
                             "m_player_next_btn", "m_player_last_btn", "m_zoom_out_btn", "m_zoom_in_btn",
                             "m_minus_btn", "m_plus_btn"}) {
        auto* button = rig->editor()->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button && button->isEnabled() && button->isVisible(), name);
        const QImage shown = button->grab().toImage();
        const QIcon icon = button->icon();
        // The icon is removed for the bare grab and put back at once, so the button is left as it
        // was.
        button->setIcon(QIcon());
        const QImage bare = button->grab().toImage();
        button->setIcon(icon);
        QList<double> contrasts;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != bare.pixel(x, y))
                    contrasts << contrast(shown.pixel(x, y), bare.pixel(x, y));
        std::sort(contrasts.begin(), contrasts.end());
        // The element at size/2 of the sorted list; for an even count it is the upper middle.
        // [1.2, 2, 4, 5] gives 4. A button whose icon changes no pixel gets 1.0 and fails.
        const double middle = contrasts.isEmpty() ? 1.0 : contrasts.at(contrasts.size() / 2);
        if (middle < kLeastContrast)
            failures << QStringLiteral("%1: contrast %2").arg(name).arg(middle, 0, 'f', 2);
    }
    rig->editor()->m_groups_tab->setCurrentIndex(0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Two looks and four languages give 8 rows. The writing system is stored as an int and cast back
// in the test.
void TestReadability::theEditorReadsInEveryScript_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("writingSystem");
    const QList<std::pair<const char*, QFontDatabase::WritingSystem>> languages{
        {"German", QFontDatabase::Latin},
        {"Japanese", QFontDatabase::Japanese},
        {"Chinese Simplified", QFontDatabase::SimplifiedChinese},
        {"Chinese Traditional", QFontDatabase::TraditionalChinese}};
    for (const char* look : {kStartStyleSheet, kAlternativeStyleSheet}) {
        for (const auto& [language, writingSystem] : languages)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QFileInfo(look).baseName(), language)))
                << QString::fromLatin1(look) << QString::fromLatin1(language) << int(writingSystem);
    }
}

// The editor page, its player tab and its menus, with the language chosen
// in the settings on a system of another language, as the start-up does it.
void TestReadability::theEditorReadsInEveryScript()
{
    QFETCH(QString, look);
    QFETCH(QString, language);
    QFETCH(int, writingSystem);
    // A row fails when no installed font covers the language's script.
    QVERIFY2(!QFontDatabase::families(QFontDatabase::WritingSystem(writingSystem)).isEmpty(),
             "no font for the language's script is installed");
    // The shared window is destroyed before the language is chosen, so the new window is built in
    // that language.
    rig.reset();
    // Declared before the guard below, so it is destroyed after the guard has already reset the
    // window.
    const testsupport::ChosenLanguage chosen(language);
    QVERIFY2(chosen.loaded(), "the language's catalogue did not load");
    // The window goes before its language.
    const auto closeWindow = qScopeGuard([this] { rig.reset(); });
    rig = std::make_unique<WindowRig>(manySketches());
    QVERIFY(rig->start());
    rig->window->resize(1300, 900);
    // The look is applied to the new window before its pages are read.
    QVERIFY(applyApplicationLook(look));

    // The editor page, its player tab and its menus are read in the chosen language, and all
    // failures are collected before the single check.
    const QStringList failures = editorPage(0) + editorPage(1) + editorMenus();

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Creates the application object and runs the slots. The moc output included below is needed
// because both Q_OBJECT classes are declared in this file.
QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
