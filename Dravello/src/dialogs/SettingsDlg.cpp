/*
 * A settings dialog whose tabs edit the paper mapping, the pen colours, the receiver's click
 * threshold and general options. Controls write into member texts or the chooser states; Apply and
 * OK copy them into the ApplSettings singleton and write the settings file. The threshold tab
 * talks to the receiver through the observer. After a plug it waits for the receiver to settle,
 * reads the threshold, retries once, and keeps the controls and Apply disabled meanwhile. Apply is
 * enabled only when a change was made and no threshold wait is running.
 */
#include "SettingsDlg.h"

#include "FileErrorText.h"
#include "ReceiverPosition.h"
#include "ScrivetDeviceObserver.h"
#include "Translations.h"
#include "UserPrompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPixmap>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// This is the resource prefix for every picture and icon the dialog loads by name.
const QString kPictureFolder = QStringLiteral(":/settings/Resources/settings/");

// The receiver needs a moment after it was announced before it answers the
// threshold reliably; an out-of-range answer is asked again after a shorter one.
constexpr auto kThresholdSettleTime = 7000ms;
// The shorter wait is used for the single retry after an out-of-range reading.
constexpr auto kThresholdRetryTime = 2000ms;
// This is the upper limit for processing pending events before the threshold is read back.
constexpr int kReadBackEventTimeMs = 1000;
// This is the index of the click-threshold tab, which the dialog switches to when the user chooses
// to apply an untested threshold.
constexpr int kThresholdTab = 2;

QPixmap picture(const QString& name) { return QPixmap(kPictureFolder + name); }

// Gives the space-separated text stored under rgba_color; for example, opaque red gives "255 0 0
// 255".
QString colourText(const QColor& colour)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// Wraps askUser and returns the button that was chosen; by default only Ok is offered and no
// default button is set.
QMessageBox::StandardButton tell(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    PromptRequest request = PromptRequest::message(icon, text);
    request.parent = parent;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return askUser(request);
}

} // namespace

// Each entry links a settings entry to its button, through a pointer to a ui member, and to the
// text field that holds its value. The order must match the Brush, Highlight, ScrubberLeft,
// ScrubberMiddle and ScrubberRight indices that the colour slots use.
const std::array<SettingsDlg::PenColour, 5>& SettingsDlg::penColours()
{
    static const std::array<PenColour, 5> colours{{
        {"visuality_properties/default_pen", &Ui_QtSettingsDlg::m_brush_color_btn,
         &SettingsDlg::m_penColorText},
        {"visuality_properties/highlight_pen", &Ui_QtSettingsDlg::m_highlight_color_btn,
         &SettingsDlg::m_highlightColorText},
        {"visuality_properties/scrubber_left_pen", &Ui_QtSettingsDlg::m_scrubber_left_color_btn,
         &SettingsDlg::m_scrubberLeftColorText},
        {"visuality_properties/scrubber_middle_pen",
         &Ui_QtSettingsDlg::m_scrubber_middle_color_btn, &SettingsDlg::m_scrubberMiddleColorText},
        {"visuality_properties/scrubber_right_pen", &Ui_QtSettingsDlg::m_scrubber_right_color_btn,
         &SettingsDlg::m_scrubberRightColorText},
    }};
    return colours;
}

SettingsDlg::SettingsDlg(ScrivetDeviceObserver* observer, QWidget* parent)
    : QDialog(parent), m_settings(Singleton<ApplSettings>::instance()), m_observer(observer)
{
    // The ui must exist before the tabs are filled, because every init reads or writes its
    // widgets.
    ui.setupUi(this);
    setIndividualStyle();
    ui.m_settings_tab->setCurrentIndex(0);
    initMappingTab();
    initPenTab();
    initTipSensitivityTab();
    initGeneralTab();
    // Filling the mapping tab calls showOrientation, which marks the look as changed; this line
    // clears that flag so that only user edits count.
    m_lookChanged = false;
    // The language follows the system; the chooser stays reachable only
    // through its slot.
    ui.label_3->hide();
    ui.m_lang_cbx->hide();
}

// --- look of the buttons ---------------------------------------------------

void SettingsDlg::setIndividualStyle()
{
    // The same table that drives loading and saving gives each colour button its style.
    for (const PenColour& pen : penColours())
        (ui.*pen.button)->setStyleSheet(QStringLiteral("border-color: grey;"));
    ui.m_dir_btn->setStyleSheet(QStringLiteral("border-color: grey;"));
    ui.m_dir_le->setStyleSheet(QStringLiteral("border: 1px solid grey;"));
    ui.m_default_brush_sz_spin->setStyleSheet(QStringLiteral("border: 1px solid grey;"));
    ui.m_date_timeedit->setStyleSheet(
        QStringLiteral("color: white; background-color: black; border: 1px solid grey;"));
    // Apply starts out enabled.
    applyEnabledForUser(true);
}

// Records whether the user asked for Apply; showApply decides whether it can be used now.
void SettingsDlg::applyEnabledForUser(bool on)
{
    m_applyAsked = on;
    showApply();
}

void SettingsDlg::showApply()
{
    // A running threshold wait keeps Apply disabled even after a change, so no threshold is sent
    // before the receiver's own value is known.
    const bool on = m_applyAsked && !m_waitingForThreshold;
    ui.m_apply_btn->setStyleSheet(
        on ? QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 2, "
                            "stop: 0 black, stop: 1 white)")
           : QStringLiteral("background: grey;"));
    ui.m_apply_btn->setEnabled(on);
}

// --- Mapping tab -----------------------------------------------------------

void SettingsDlg::initMappingTab()
{
    ui.m_portrait_lbl->setPixmap(picture(QStringLiteral("port_um_rpos.png")));
    ui.m_landscape_lbl->setPixmap(picture(QStringLiteral("land_um_rpos.png")));
    ui.m_paper_sz_cbox->setCurrentIndex(m_settings->getPaperSizeEnum());
    // The slot is called with true to draw the saved orientation, which also sets
    // m_orientationText.
    if (m_settings->getOrientation() == ApplSettings::Landscape)
        setLandscapeOrientationSlot(true);
    else
        setPortraitOrientationSlot(true);

    m_settings->getAttrValueStr("page_properties/page", "angle", m_angleText);
    // The position is computed again here, now that the angle text is read. The call inside
    // showOrientation ran while the text was still empty.
    m_receiverPosition = ReceiverPosition::getRposViaAngle(m_angleText.toInt());
    updateReseiverPos(m_settings->getOrientation());

    QString paper;
    // The saved size text, matched exactly and case-sensitively, takes precedence over the enum
    // index set above; findText gives -1 for a text that is not listed.
    if (m_settings->getAttrValueStr("page_properties/page", "size", paper))
        ui.m_paper_sz_cbox->setCurrentIndex(
            ui.m_paper_sz_cbox->findText(paper, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Only the button being switched on acts, so the other button's switch-off signal does nothing.
void SettingsDlg::setPortraitOrientationSlot(bool val)
{
    if (val)
        showOrientation(ApplSettings::Portrait);
}

void SettingsDlg::setLandscapeOrientationSlot(bool val)
{
    if (val)
        showOrientation(ApplSettings::Landscape);
}

void SettingsDlg::showOrientation(ApplSettings::Orientation orientation)
{
    const bool landscape = orientation == ApplSettings::Landscape;
    ui.m_landscape_btn->setIcon(
        picture(landscape ? QStringLiteral("landscape_on.png") : QStringLiteral("landscape_off.png")));
    ui.m_portrait_btn->setIcon(
        picture(landscape ? QStringLiteral("portrait_off.png") : QStringLiteral("portrait_on.png")));
    // Page 1 holds the landscape picture and page 0 the portrait one; event relies on only the
    // shown page being visible.
    ui.m_orient_stacked_wgt->setCurrentIndex(landscape ? 1 : 0);
    // This text is compared against "Portrait" both here and in storeGuiValues; any other value
    // counts as landscape.
    m_orientationText = landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait");
    updateRposAndPaperOrientation();
    m_lookChanged = true;
    applyEnabledForUser(true);
}

void SettingsDlg::updateRposAndPaperOrientation()
{
    m_receiverPosition = ReceiverPosition::getRposViaAngle(m_angleText.toInt());
    updateReseiverPos(m_orientationText == QLatin1String("Portrait") ? ApplSettings::Portrait
                                                                      : ApplSettings::Landscape);
}

void SettingsDlg::updateReseiverPos(ApplSettings::Orientation orientation)
{
    const bool landscape = orientation == ApplSettings::Landscape;
    // The name combines the orientation with the position's letters. For example, letters "um" in
    // portrait give port_um_rpos.png, the picture the tab starts with.
    const QString name = QStringLiteral("%1_%2_rpos.png")
                             .arg(landscape ? QStringLiteral("land") : QStringLiteral("port"),
                                  ReceiverPosition::letters(m_receiverPosition));
    (landscape ? ui.m_landscape_lbl : ui.m_portrait_lbl)->setPixmap(picture(name));
}

bool SettingsDlg::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Presses anywhere in the dialog reach this point; only those that fall inside a picture
        // move the receiver.
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // Only the shown page's picture counts: the pages lie on top of each other.
        const std::pair<QLabel*, ApplSettings::Orientation> pictures[] = {
            {ui.m_landscape_lbl, ApplSettings::Landscape},
            {ui.m_portrait_lbl, ApplSettings::Portrait},
        };
        for (const auto& [label, orientation] : pictures) {
            const QPoint local = label->mapFromGlobal(global);
            if (label->isVisible() && label->rect().contains(local)) {
                setReceiverPos(orientation, local.x(), local.y(), label->height(), label->width());
                m_lookChanged = true;
                break;
            }
        }
    }
    // The event is always passed on, so the dialog's own handling of the press continues.
    return QDialog::event(event);
}

void SettingsDlg::setReceiverPos(ApplSettings::Orientation orientation, int x, int y, int height,
                                 int width)
{
    // The click is measured within the label, so the position depends only on where in the picture
    // the user clicked.
    m_receiverPosition = ReceiverPosition::positionAt(x, y, width, height);
    getAngleName(m_receiverPosition);
    updateReseiverPos(orientation);
    applyEnabledForUser(true);
}

// Despite its name, this writes the angle text for the position into m_angleText and returns
// nothing.
void SettingsDlg::getAngleName(int position) { m_angleText = ReceiverPosition::angleText(position); }

void SettingsDlg::paperSizeChangedSlot(QString)
{
    // What is saved is the chooser's index.
    m_lookChanged = true;
    applyEnabledForUser(true);
}

// --- Pen tab ---------------------------------------------------------------

void SettingsDlg::initPenTab()
{
    // One colour serves all five: a text that does not parse shows the
    // colour before it (black for the first).
    QColor colour;
    // Each pass reads a text through the table's pointer into this dialog's matching member and
    // parses it into the shared colour.
    for (const PenColour& pen : penColours()) {
        m_settings->getAttrValueStr(pen.entry, "rgba_color", this->*pen.text);
        m_settings->str2Color(this->*pen.text, colour);
        showColour(pen, colour);
    }

    m_settings->getAttrValueStr("visuality_properties/default_pen", "width", m_penWidthText);
    // A width text that is not a number gives 0, which QSpinBox clamps to its minimum.
    ui.m_default_brush_sz_spin->setValue(m_penWidthText.toInt());
    m_settings->getAttrValueStr("visuality_properties/default_pen", "ball_point_size",
                                m_ballPointText);
    const int ballPoint = ui.m_ball_pt_diameter_cbox->findText(
        m_ballPointText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unlisted diameter leaves the chooser on its current item.
    if (ballPoint >= 0)
        ui.m_ball_pt_diameter_cbox->setCurrentIndex(ballPoint);
}

void SettingsDlg::showColour(const PenColour& pen, const QColor& colour)
{
    QPixmap square(16, 16);
    // The 16-pixel swatch shows black for an invalid colour.
    square.fill(colour.isValid() ? colour : QColor(Qt::black));
    (ui.*pen.button)->setIcon(square);
}

void SettingsDlg::chooseColour(const PenColour& pen)
{
    const QColor colour = QColorDialog::getColor(Qt::black, this);
    // A cancelled dialog gives an invalid colour, so nothing changes and Apply is not touched.
    if (!colour.isValid())
        return;
    showColour(pen, colour);
    // The chosen colour is kept as text, in the form that storeGuiValues writes.
    this->*pen.text = colourText(colour);
    m_lookChanged = true;
    applyEnabledForUser(true);
}

void SettingsDlg::setBrushColor() { chooseColour(penColours()[Brush]); }
void SettingsDlg::setHighlightColor() { chooseColour(penColours()[Highlight]); }
void SettingsDlg::setScrubberLeftColorSlot() { chooseColour(penColours()[ScrubberLeft]); }
void SettingsDlg::setScrubberMiddleColorSlot() { chooseColour(penColours()[ScrubberMiddle]); }
void SettingsDlg::setScrubberRightColorSlot() { chooseColour(penColours()[ScrubberRight]); }

void SettingsDlg::defaultWidthChangedSlot(int value)
{
    // The width is kept as decimal text, for example 3 gives "3".
    m_penWidthText = QStringLiteral("%1").arg(value);
    m_lookChanged = true;
    applyEnabledForUser(true);
}

void SettingsDlg::setBallpointDiameterSlot(QString diameter_val_str)
{
    m_ballPointText = diameter_val_str;
    m_lookChanged = true;
    applyEnabledForUser(true);
}

// --- Click Threshold tab ---------------------------------------------------

void SettingsDlg::initTipSensitivityTab()
{
    // Each bound is read as text and converted with toInt, so a missing or non-numeric value
    // becomes 0.
    QString text;
    m_settings->getAttrValueStr("receiver_properties/receiver", "low_pressure", text);
    m_lowPressure = text.toInt();
    ui.m_sensitivity_slider->setMinimum(m_lowPressure);
    text.clear();
    m_settings->getAttrValueStr("receiver_properties/receiver", "high_pressure", text);
    m_highPressure = text.toInt();
    ui.m_sensitivity_slider->setMaximum(m_highPressure);
    text.clear();
    m_settings->getAttrValueStr("receiver_properties/receiver", "default_pressure", text);
    m_defaultPressure = text.toInt();
    ui.m_sensitivity_slider->setValue(m_defaultPressure);
    // The range is set again after the value, so the slider ends up with the configured bounds
    // whatever order the earlier calls clamped in.
    ui.m_sensitivity_slider->setRange(m_lowPressure, m_highPressure);

    // A receiver already present when the dialog opens gets the same settle wait as one that was
    // just plugged in.
    if (m_observer && m_observer->isReady())
        hidDevicePlugSlot();
    else
        hidDeviceUnplugSlot();
}

void SettingsDlg::hidDevicePlugSlot()
{
    // After the dialog is closed, plug and unplug signals are ignored.
    if (m_closed)
        return;
    m_receiverConnected = true;
    waitForThreshold(kThresholdSettleTime, false);
}

void SettingsDlg::waitForThreshold(std::chrono::milliseconds wait, bool retry)
{
    // The controls and Apply wait with the reading, so that its answer
    // cannot replace a value the user is setting, and no value is sent before
    // the receiver's own is known.
    if (!m_waitingForThreshold) {
        // The tab's state is saved only on the first wait. The retry therefore does not overwrite
        // it with the disabled state this block sets up.
        m_waitingForThreshold = true;
        m_tabBeforeWait = {ui.m_sensitivity_slider->isEnabled(), m_thresholdNotTested,
                           ui.m_ms_label->text()};
        setThresholdControlsEnabled(false);
        m_thresholdNotTested = false;
        ui.m_ms_label->clear();
        showApply();
        setCursor(Qt::BusyCursor);
    }
    // Starting again re-arms the wait; the retry flag reaches the reading when the wait ends.
    m_thresholdWait.start(wait, [this, retry] { readWaitedThreshold(retry); });
}

void SettingsDlg::readWaitedThreshold(bool retry)
{
    unsigned short threshold = 0;
    // A failed read has already shown the message and switched the tab to the unplugged state.
    if (!readThresholdOrDisconnect(threshold))
        return;
    if (!thresholdInRange(threshold)) {
        // For example, with bounds 10 to 200, a first reading of 0 waits the retry time and reads
        // once more.
        if (!retry) {
            waitForThreshold(kThresholdRetryTime, true);
            return;
        }
        // Still out of range: the tab shows what it showed before.
        endThresholdWait();
        setThresholdControlsEnabled(m_tabBeforeWait.controlsEnabled);
        m_thresholdNotTested = m_tabBeforeWait.notTested;
        ui.m_ms_label->setText(m_tabBeforeWait.message);
        return;
    }
    endThresholdWait();
    // The slider now holds the receiver's own value, so nothing is left untested.
    ui.m_sensitivity_slider->setValue(threshold);
    m_thresholdNotTested = false;
    setThresholdControlsEnabled(true);
    ui.m_tip_sens_wgt->clearImage();
    ui.m_ms_label->setText(tr("Draw here to test your pen's click threshold"));
}

// Also called when no wait is running, on unplug and close; it then only re-shows Apply and
// restores the cursor.
void SettingsDlg::endThresholdWait()
{
    m_thresholdWait.cancel();
    m_waitingForThreshold = false;
    showApply();
    unsetCursor();
}

void SettingsDlg::setThresholdControlsEnabled(bool enabled)
{
    ui.m_sensitivity_slider->setEnabled(enabled);
    ui.m_tip_sens_wgt->setEnabled(enabled);
}

void SettingsDlg::hidDeviceUnplugSlot()
{
    if (m_closed)
        return;
    endThresholdWait();
    m_receiverConnected = false;
    // The slider falls back to the lower bound and the test pad is emptied.
    ui.m_sensitivity_slider->setValue(m_lowPressure);
    ui.m_tip_sens_wgt->clearImage();
    setThresholdControlsEnabled(false);
    ui.m_ms_label->setText(
        tr("Connect Scrivet to your computer to adjust the click threshold \nThe click threshold "
           "controls the pressure required to record your strokes"));
    // With the flag cleared, saving neither asks about testing nor sends a threshold.
    m_thresholdNotTested = false;
}

bool SettingsDlg::readThresholdOrDisconnect(unsigned short& threshold)
{
    if (m_observer && m_observer->getPressureThreshold(&threshold))
        return true;
    // The message has no parent, and the tab is then treated as unplugged.
    tell(nullptr, QMessageBox::Critical, tr("Failed to retrieve the pressure value."));
    hidDeviceUnplugSlot();
    return false;
}

bool SettingsDlg::thresholdInRange(unsigned short threshold) const
{
    // Both bounds are inclusive.
    return threshold >= m_lowPressure && threshold <= m_highPressure;
}

void SettingsDlg::setValueAfterMoveSlot(int value)
{
    ui.m_sensitivity_slider->setValue(value);
    sliderValueChanged();
}

void SettingsDlg::setValueFromSliderSlot() { sliderValueChanged(); }

void SettingsDlg::sliderValueChanged()
{
    ui.m_tip_sens_wgt->clearImage();
    ui.m_ms_label->setText(tr("You must first Apply the new setting before testing it."));
    // An untested change makes the next Apply or OK send the slider's value to the receiver.
    m_thresholdNotTested = true;
    applyEnabledForUser(true);
}

bool SettingsDlg::sendThreshold()
{
    // The slider's range comes from the settings bounds; its value is narrowed to the protocol's
    // unsigned short.
    const auto threshold = static_cast<unsigned short>(ui.m_sensitivity_slider->value());
    if (m_observer && m_observer->setPressureThreshold(threshold))
        return true;
    tell(this, QMessageBox::Critical,
         tr("Failed to send the click threshold to the receiver. Check that it is connected "
            "and try again."));
    return false;
}

void SettingsDlg::readThresholdBack()
{
    // Pending events run for at most kReadBackEventTimeMs before the receiver is asked again.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kReadBackEventTimeMs);
    unsigned short threshold = 0;
    // If the read-back fails, the slider keeps the value that was sent.
    if (m_observer && m_observer->getPressureThreshold(&threshold))
        ui.m_sensitivity_slider->setValue(threshold);
    m_thresholdNotTested = false;
    // The receiver has the setting now: it can be tried on the pad.
    ui.m_ms_label->setText(tr("Draw here to test your pen's click threshold"));
}

// --- General tab -----------------------------------------------------------

void SettingsDlg::initGeneralTab()
{
    m_settings->getAttrValueStr("startup_directory/directory", "path", m_startupDirectory);
    ui.m_dir_le->setText(m_startupDirectory);
    m_settings->getAttrValueStr("translator/language", "name", m_languageName);
    // The chooser shows the language the start-up chose by that name.
    const int language = ui.m_lang_cbx->findText(knownLanguageName(m_languageName),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (language >= 0)
        ui.m_lang_cbx->setCurrentIndex(language);
    // The receiver's clock takes the local wall time; the edit holds it
    // without conversion to its fixed UTC offset.
    const QDateTime now = QDateTime::currentDateTime();
    ui.m_date_timeedit->setDateTime(QDateTime(now.date(), now.time(), Qt::OffsetFromUTC, 0));
}

void SettingsDlg::setRealTimeClock()
{
    // This relies on the flag set by the plug and unplug slots, not on asking the observer.
    if (!m_receiverConnected) {
        tell(this, QMessageBox::Warning,
             tr("The receiver is not connected to USB port, can't update Real-time clock."));
        return;
    }
    const QDateTime clock = ui.m_date_timeedit->dateTime();
    const QMessageBox::StandardButton answer =
        tell(this, QMessageBox::Question,
             QCoreApplication::translate("QObject",
                                         "Would you like to apply clock setting to the receiver?"),
             QMessageBox::Ok | QMessageBox::Cancel);
    // Only an explicit Ok sends the clock.
    if (answer != QMessageBox::Ok)
        return;
    if (m_observer && m_observer->setRtc(clock))
        applyEnabledForUser(true);
    else
        tell(this, QMessageBox::Critical, tr("Failed to update Real-time clock!"));
}

void SettingsDlg::rtcChangedSlot(QDateTime) { applyEnabledForUser(true); }

void SettingsDlg::dirChangedSlot()
{
    const QString folder = QDir::toNativeSeparators(QFileDialog::getExistingDirectory(
        this, tr("Select Working Directory"), QDir::rootPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
    // A cancelled folder dialog returns an empty text, which keeps the field as it was; Apply is
    // enabled either way.
    if (!folder.isEmpty())
        ui.m_dir_le->setText(folder);
    applyEnabledForUser(true);
}

void SettingsDlg::handleLanguagesComboSlot(QString name)
{
    m_languageName = name;
    // The status is set in the settings at once. The name that is saved later is the chooser's
    // current text.
    m_settings->setAttrValueStr("translator/language", "status", "1");
    tell(QApplication::activeWindow(), QMessageBox::Information,
         QStringLiteral("In order to apply your language selection you have to click \"OK\"\n on "
                        "\"Setting\" dialog and re-start application"));
    applyEnabledForUser(true);
}

// --- saving ----------------------------------------------------------------

void SettingsDlg::userClickedOkSlot()
{
    // The dialog closes only when saving fully succeeded.
    if (updateSettingsWithGuiValues(true))
        accept();
}

void SettingsDlg::userClickedApplySlot() { updateSettingsWithGuiValues(false); }

void SettingsDlg::done(int result)
{
    // The flag is set before the base close, so threshold signals arriving afterwards do nothing.
    // Ending the wait also stops its pending reading.
    m_closed = true;
    endThresholdWait();
    QDialog::done(result);
}

// The values go into the settings first, then an untested threshold is handled, then the file is
// written. A false result leaves the dialog open and Apply enabled.
bool SettingsDlg::updateSettingsWithGuiValues(bool fromOk)
{
    storeGuiValues();
    if (m_thresholdNotTested) {
        if (fromOk) {
            const QMessageBox::StandardButton answer = tell(
                this, QMessageBox::Question,
                tr("You changed the tip sensitivity and did not test \nthe current setting. Click "
                   "\"OK\" without \ntesting. Click \"Apply\" to apply the setting\n and test it. "),
                QMessageBox::Ok | QMessageBox::Apply | QMessageBox::Cancel, QMessageBox::Ok);
            // Apply sends the threshold, switches to its tab and restarts the settle wait to read
            // it back, while the dialog stays open for testing.
            if (answer == QMessageBox::Apply) {
                sendThreshold();
                ui.m_settings_tab->setCurrentIndex(kThresholdTab);
                if (m_receiverConnected)
                    hidDevicePlugSlot();
                else
                    hidDeviceUnplugSlot();
                return false;
            }
            // Cancel returns without writing the file, although the values are already in the
            // in-memory settings.
            if (answer != QMessageBox::Ok)
                return false;
        }
        // A failed send has shown its message; the file is still written.
        if (sendThreshold())
            readThresholdBack();
    }
    if (!writeSettingsFile())
        return false;
    applyEnabledForUser(false);
    return true;
}

void SettingsDlg::storeGuiValues()
{
    for (const PenColour& pen : penColours())
        m_settings->setAttrValueStr(pen.entry, "rgba_color", this->*pen.text);
    m_settings->setAttrValueStr("visuality_properties/default_pen", "width", m_penWidthText);
    m_settings->setAttrValueStr("visuality_properties/default_pen", "ball_point_size",
                                m_ballPointText);
    // The chooser's items must stay in the order of ApplSettings::PaperSize, because the index is
    // cast directly to it.
    m_settings->setPaperSizeEnum(
        static_cast<ApplSettings::PaperSize>(ui.m_paper_sz_cbox->currentIndex()));
    m_settings->setOrientation(m_orientationText == QLatin1String("Portrait")
                                   ? ApplSettings::Portrait
                                   : ApplSettings::Landscape);
    // The angle text is derived again from the last chosen position, so the saved angle matches
    // the picture.
    getAngleName(m_receiverPosition);
    m_settings->setAttrValueStr("page_properties/page", "angle", m_angleText);
    // The folder saved is the field's text, including a folder the user just picked.
    m_settings->setAttrValueStr("startup_directory/directory", "path", ui.m_dir_le->text());
    m_settings->setAttrValueStr("translator/language", "name", ui.m_lang_cbx->currentText());
}

bool SettingsDlg::writeSettingsFile()
{
    Pelm::FileError why;
    // On failure, the user sees the path together with the reason that writeApplSettings reported.
    if (m_settings->writeApplSettings(m_settingsFilePath, &why))
        return true;
    tell(this, QMessageBox::Critical,
         withFileErrorReason(tr("The settings could not be saved to the file \n%1").arg(m_settingsFilePath), why));
    return false;
}
