// The editor view: zoom, rotation, keys, context menu, navigation and the
// player tab.

#include "CornerMarks.h"
#include "EditorTestSupport.h"
#include "EnvironmentOverride.h"
#include "IEMailClient.h"
#include "InstalledAppsProbe.h"
#include "PlayerDocument.h"
#include "RecordingFileManager.h"
#include "ScratchDir.h"
#include "SketchInkWriter.h"
#include "SketchMail.h"
#include "WhenModal.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>
#include <functional>

using namespace editortest;
using namespace sketchtest;

namespace {

QPointF firstInkPoint(const DocumentMetaData& record)
{
    // Each at(index, out) call fills its out-parameter, so the point is reached in three steps:
    // layer 0, then stroke 0 of that layer, then point 0 of that stroke.
    Pelm::Layer layer;
    Pelm::Stroke stroke;
    Pelm::Point point;
    record.m_document->at(0, layer);
    layer.at(0, stroke);
    stroke.at(0, point);
    return QPointF(point.x.Get(), point.y.Get());
}

void rightClickAt(LayerManager& editor, const QPoint& global)
{
    // The event carries the editor-local position mapped from the global point as well as the
    // global point, with reason Mouse, as a real right click would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, editor.mapFromGlobal(global), global);
    // sendEvent delivers the event synchronously, so callers can check the menu's visibility on
    // the very next line.
    QApplication::sendEvent(&editor, &event);
}

// Takes the mail in place of the mail program.
class RecordingMailer : public IEMailClient {
public:
    // status is what each mailing call returns, so a test picks success (0) or a failure code such
    // as -50.
    explicit RecordingMailer(int status) : status(status) {}
    int EmailAttachedDcoument(std::string path) override
    {
        // Every call is recorded, so a test can tell "mailed once with this path" from "never
        // mailed".
        paths.push_back(path);
        const QString attachment = QFile::decodeName(QByteArray::fromStdString(path));
        // Checked during the call: the editor must have written the PDF before handing it over.
        attachmentWasThere = QFile::exists(attachment);
        // The hook runs while the attachment still exists, before the editor gets status back and
        // cleans up.
        if (whileMailing)
            whileMailing(attachment);
        return status;
    }
    int status;
    std::vector<std::string> paths;
    bool attachmentWasThere = false;
    std::function<void(const QString&)> whileMailing;
};

// Answers the next file dialog with the path.
void answerFileDialog(const QString& path)
{
    // The handler is armed before the dialog opens, so a slot that runs a modal file dialog finds
    // its answer instead of blocking the test.
    testsupport::whenModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        // done() is protected in QFileDialog but public in QDialog; calling it through the base
        // pointer still dispatches virtually to QFileDialog's override.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so a failed export fails the later
    // contains() check instead of aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when some pixel is the pen's red blended with white or the paper,
// and none carries another hue (the highlight's orange, the scrubber's
// blue): red on white keeps green and blue equal.
bool drawnInRedOnly(const QImage& picture)
{
    bool red = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Fully transparent pixels carry no ink and are skipped.
            if (c.alpha() == 0)
                continue;
            // Example: orange (255,140,0) has green-blue 140, above 8, so the picture fails at
            // once; a pink blend (255,128,128) has green-blue 0 and passes.
            if (std::abs(c.green() - c.blue()) > 8)
                return false;
            // That pink blend has red-green 127, above 60, so it counts as red; a picture of only
            // white or grey pixels returns false.
            red = red || c.red() - c.green() > 60;
        }
    return red;
}

} // namespace

// Tests the sketch editor's view with an EditorFixture per test: zoom limits, wheel steps,
// rotation and its save state, keys, the context menu, navigation, the player tab, mailing as PDF,
// exports and showing the file's folder.
class EditorViewTest : public QObject {
    Q_OBJECT

private slots:
    void zoomStopsBeyondItsLimits()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        // 40 steps are more than enough to hit the upper limit.
        for (int i = 0; i < 40; ++i)
            f.editor->zoomViewIn();
        const double largest = f.editor->fitScale();
        // The two checks bound where zooming stops: the scale passed 10, but by no more than one
        // 1.5 step (e.g. 12 passes, 16 fails because 16/1.5 > 10).
        QVERIFY(largest > 10.0);
        QVERIFY(largest / 1.5 <= 10.0);
        // The view's actual horizontal scale must match what fitScale reports.
        QCOMPARE(f.editor->m_layers_graphics_view->transform().m11(), largest);

        for (int i = 0; i < 80; ++i)
            f.editor->zoomViewOut();
        const double smallest = f.editor->fitScale();
        // Likewise the lower stop lies below 0.06 but within one 0.6 step of it.
        QVERIFY(smallest < 0.06);
        QVERIFY(smallest / 0.6 >= 0.06);
    }

    void wheelStepsZoomByTheirOwnFactors()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        const double start = f.editor->fitScale();
        f.editor->verticalScrollBarMovedSlot(ZoomInStep);
        // A ZoomInStep multiplies the scale by 1.1; e.g. start 2 gives 2.2.
        QCOMPARE(f.editor->fitScale(), start * double(1.1f));
        f.editor->verticalScrollBarMovedSlot(ZoomOutStep);
        // A ZoomOutStep then multiplies by 0.8: 2.2 becomes 1.76, not 2.
        QCOMPARE(f.editor->fitScale(), start * double(1.1f) * double(0.8f));
    }

    void rotationAsksToSaveWhileTheSketchIsTurned()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        QSignalSpy saveEnable(f.editor.get(), &LayerManager::signalSaveEnable);
        f.editor->rotateClockwise();
        f.editor->rotateClockwise();
        f.editor->rotateCounterclockwise();
        f.editor->rotateCounterclockwise();
        // Two turns each way cancel, so the rotation is back to 0 and the last save-enable signal
        // turns saving off.
        QCOMPARE(f.editor->getRotation(), 0);
        QCOMPARE(saveEnable.last()[0].toBool(), false);
        f.editor->rotateCounterclockwise();
        // Turns are 45-degree steps; one counterclockwise turn from 0 gives -45, and the graphic
        // model paints with the same angle.
        QCOMPARE(f.editor->getRotation(), -45);
        QCOMPARE(f.record->m_graphicModel->paintRotation(), -45);
        QVERIFY(f.editor->isDocumentChanged());

        // A whole turn is no turn: the scene holds the one turn that the
        // editor, Save and Save As read.
        EditorFixture g;
        g.open(numberedSketch({1}));
        QSignalSpy fullTurn(g.editor.get(), &LayerManager::signalSaveEnable);
        // Eight clockwise 45-degree steps make 360, which must read back as 0 everywhere, with
        // nothing left to save.
        for (int i = 0; i < 8; ++i)
            g.editor->rotateClockwise();
        QCOMPARE(g.editor->getRotation(), 0);
        QCOMPARE(g.record->m_graphicModel->paintRotation(), 0);
        QCOMPARE(sceneRotation(*g.record.GetData()), 0);
        QCOMPARE(fullTurn.last()[0].toBool(), false);
        QVERIFY(!g.editor->isDocumentChanged());
    }

    void turnedSketchIsWholeOnTheSheetInViewAndPlayer_data()
    {
        QTest::addColumn<int>("steps");
        // Rows cover 0, 45, 90, 180 and 270 degrees.
        for (int steps : {0, 1, 2, 4, 6})
            QTest::addRow("%d degrees", steps * 45) << steps;
    }

    // After each turn the editor's view shows the turned paper whole, every
    // corner mark on it; the player shows every mark too.
    void turnedSketchIsWholeOnTheSheetInViewAndPlayer()
    {
        QFETCH(int, steps);
        EditorFixture f;
        // The corner-marks record replaces the usual sketch so each paper corner carries a mark to
        // look for.
        f.record = cornerMarksRecord(QStringLiteral("/sketches/marks.hlv"));
        f.editor->init(f.record);
        f.editor->show();
        // Grabbing the viewport needs the window exposed, otherwise the grabbed image may be
        // blank.
        QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
        for (int i = 0; i < steps; ++i)
            f.editor->rotateClockwise();
        const int degrees = steps * 45;
        QCOMPARE(f.editor->getRotation(), degrees);

        QGraphicsView* view = f.editor->m_layers_graphics_view;
        const QImage shown = view->viewport()->grab().toImage();
        const QTransform toView = view->viewportTransform();
        const QRectF page = toView.mapRect(turnedPaperBox(degrees));
        // cornerMarkFaults returns one text per missing or misplaced mark, so a failing row names
        // what went wrong.
        QStringList faults = cornerMarkFaults(shown, degrees, page, toView);
        // The sheet turned: white just inside each corner of the paper.
        const double x = kPaperWidth / 2 - 30;
        const double y = kPaperHeight / 2 - 30;
        for (const QPointF& corner : {QPointF(-x, -y), QPointF(x, -y), QPointF(x, y), QPointF(-x, y)}) {
            const QPoint at = toView.map(turn(degrees).map(corner)).toPoint();
            if (!shown.rect().contains(at) || shown.pixelColor(at) != QColor(Qt::white))
                faults << QStringLiteral("no paper at (%1, %2)").arg(at.x()).arg(at.y());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

        // Tab index 1 is the player; jumping to the last stroke makes every mark drawn.
        f.editor->m_groups_tab->setCurrentIndex(1);
        f.editor->m_player_wgt->gotoLastStrokePlayerSlot();
        QGraphicsView* player = f.editor->m_player_view;
        // Lets the player repaint before its viewport is grabbed.
        QCoreApplication::processEvents();
        const QImage played = player->viewport()->grab().toImage();
        const QTransform toPlayer = player->viewportTransform();
        faults = cornerMarkFaults(played, degrees, toPlayer.mapRect(turnedPaperBox(degrees)), toPlayer);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void turningBackKeepsOtherChangesSavable()
    {
        EditorFixture f;
        f.open(numberedSketch({1, 1}));
        // Deleting a selected item leaves a real change behind.
        f.select({0});
        f.editor->deleteSelectedItems();
        QSignalSpy saveEnable(f.editor.get(), &LayerManager::signalSaveEnable);
        f.editor->rotateClockwise();
        f.editor->rotateCounterclockwise();
        // Undoing the turn must not switch saving off while that deletion is still unsaved.
        QCOMPARE(saveEnable.last()[0].toBool(), true);
    }

    void backspaceLeavesUnlessASpinBoxHasTheFocus()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        QSignalSpy back(f.editor.get(), &LayerManager::backToPreviewTab);
        // Enter-key handling off means a Backspace release must not leave the editor.
        emit f.editor->m_left_spin->enableEnterKeyHandling(false);
        QTest::keyRelease(f.editor.get(), Qt::Key_Backspace);
        QCOMPARE(back.size(), 0);
        // Turned back on, one release emits backToPreviewTab exactly once.
        emit f.editor->m_left_spin->enableEnterKeyHandling(true);
        QTest::keyRelease(f.editor.get(), Qt::Key_Backspace);
        QCOMPARE(back.size(), 1);
    }

    void controlSwitchesWheelZoom()
    {
        EditorFixture f;
        QSignalSpy zoom(f.editor.get(), &LayerManager::switchZoomOnSignal);
        QTest::keyPress(f.editor.get(), Qt::Key_Control);
        QTest::keyRelease(f.editor.get(), Qt::Key_Control);
        // Press turns wheel zoom on and release turns it off: two emissions, in that order.
        QCOMPARE(zoom.size(), 2);
        QCOMPARE(zoom[0][0].toBool(), true);
        QCOMPARE(zoom[1][0].toBool(), false);
    }

    void contextMenuOnlyOverTheEditorView()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        f.editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
        QMenu* menu = f.editor->viewContextMenu();
        QGraphicsView* view = f.editor->m_layers_graphics_view;

        // A right click over the layer management group must not open the view's menu.
        rightClickAt(*f.editor, f.editor->m_layer_manage_group->mapToGlobal(QPoint(5, 5)));
        QVERIFY(!menu->isVisible());
        rightClickAt(*f.editor, view->mapToGlobal(view->rect().center()));
        QVERIFY(menu->isVisible());
        // Hidden again so the next check sees only what the player-tab click does.
        menu->hide();

        f.editor->m_groups_tab->setCurrentIndex(1);
        // On the player tab the same point over the view opens no menu.
        rightClickAt(*f.editor, view->mapToGlobal(view->rect().center()));
        QVERIFY(!menu->isVisible());
    }

    void menuReturnsToThePreview()
    {
        EditorFixture f;
        QSignalSpy back(f.editor.get(), &LayerManager::backToPreviewTab);
        // No document is needed: the first menu action alone emits backToPreviewTab once.
        f.editor->viewContextMenu()->actions().first()->trigger();
        QCOMPARE(back.size(), 1);
    }

    void navigationPutsTheOpeningViewBack()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        const QTransform opened = f.editor->m_layers_graphics_view->transform();
        f.editor->zoomViewIn();
        // Both navigation button calls restore the opening transform after a zoom, and set their
        // button's enabled state as passed.
        f.editor->enableForwardButton(false);
        QCOMPARE(f.editor->m_layers_graphics_view->transform(), opened);
        QVERIFY(!f.editor->m_forward_btn->isEnabled());
        f.editor->zoomViewIn();
        f.editor->enableBackButton(true);
        QCOMPARE(f.editor->m_layers_graphics_view->transform(), opened);
        QVERIFY(f.editor->m_back_btn->isEnabled());
    }

    void playerTabPlaysACopyAndLeavesTheSketchInPlace()
    {
        EditorFixture f;
        f.open(numberedSketch({2, 1}));
        // Recorded before the player opens, to prove playing does not move the sketch's own ink.
        const QPointF before = firstInkPoint(*f.record.GetData());
        QSignalSpy toolBar(f.editor.get(), &LayerManager::signalToolBarEnable);
        QSignalSpy permit(f.editor.get(), &LayerManager::permitRmbClickSignal);

        // Switching to the player shows stacked page 1 and turns off editing: layer group, back
        // button, toolbar and right-click.
        f.editor->m_groups_tab->setCurrentIndex(1);
        QCOMPARE(f.editor->m_stacked_wgt->currentIndex(), 1);
        QVERIFY(!f.editor->m_layer_manage_group->isEnabled());
        QVERIFY(!f.editor->m_back_btn->isEnabled());
        QCOMPARE(toolBar.last()[0].toBool(), false);
        QCOMPARE(permit.last()[0].toBool(), false);
        QGraphicsScene* played = f.editor->m_player_view->scene();
        QVERIFY(played);
        // The player shows a scene separate from the record's graphic model.
        QVERIFY(played != f.record->m_graphicModel.GetData());
        QCOMPARE(firstInkPoint(*f.record.GetData()), before);
        // No override cursor may be left set once the player is ready.
        QVERIFY(!QApplication::overrideCursor());

        // Going back restores tab 0, page 0 and every control the player turned off.
        f.editor->backBtnClicked();
        QCOMPARE(f.editor->m_groups_tab->currentIndex(), 0);
        QCOMPARE(f.editor->m_stacked_wgt->currentIndex(), 0);
        QVERIFY(f.editor->m_layer_manage_group->isEnabled());
        QCOMPARE(toolBar.last()[0].toBool(), true);
        QCOMPARE(permit.last()[0].toBool(), true);
    }

    void mailsThePdfUnderItsOwnName()
    {
        EditorFixture f;
        testsupport::ScratchDir temp;
        // TMPDIR points at a scratch folder, so the PDF is written there and removed with it.
        testsupport::EnvironmentOverride tmpdir("TMPDIR", temp.path().c_str());
        // The non-ASCII file name checks that the attachment keeps the sketch's name, with .pdf
        // added after the full name.
        f.record = recordOf(numberedSketch({1}), QString::fromUtf8("/sketches/Skizze \xc3\xa4.hlv"));
        f.editor->init(f.record);
        RecordingMailer mailer(0);
        QVERIFY(f.editor->emailDocumentasPDF(mailer));
        const QString pdf = mailAttachmentPath(*f.record.GetData());
        QCOMPARE(QFileInfo(pdf).fileName(), QString::fromUtf8("Skizze \xc3\xa4.hlv.pdf"));
        // The mailer receives the path in the file system's encoding, exactly once.
        QCOMPARE(mailer.paths, std::vector<std::string>({QFile::encodeName(pdf).toStdString()}));
        QVERIFY(mailer.attachmentWasThere);
        // The attachment existed while mailing and is gone afterwards, with no message shown.
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.environment.prompt.requests.isEmpty());
    }

    void mailFailuresAreReported()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        testsupport::ScratchDir temp;
        {
            testsupport::EnvironmentOverride tmpdir("TMPDIR", temp.path().c_str());
            RecordingMailer unreachable(-50);
            // A nonzero status makes the call fail, reports the code, and still removes the PDF.
            QVERIFY(!f.editor->emailDocumentasPDF(unreachable));
            QCOMPARE(f.environment.prompt.texts(), QStringList({"Unable to hand the document to Mail (error -50)."}));
            QVERIFY(!QFile::exists(mailAttachmentPath(*f.editor->getCurrentMetaDataPtr().GetData())));
        }
        f.environment.prompt.clear();
        // A folder in the attachment's place: no PDF can be written there.
        QVERIFY(QDir().mkpath(mailAttachmentPath(*f.editor->getCurrentMetaDataPtr().GetData())));
        RecordingMailer mailer(0);
        QVERIFY(!f.editor->emailDocumentasPDF(mailer));
        QVERIFY(mailer.paths.empty());
        QCOMPARE(f.environment.prompt.requests.size(), 1);
    }

    // What the editor writes out is the sketch's own ink in its pen: the
    // selection's highlight and the scrubber's colours stay on the screen.
    void exportsDrawTheSketchsOwnInk_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("scrubbed");
        QTest::newRow("SVG of a selected layer") << "svg" << false;
        QTest::newRow("SVG of a scrubbed range") << "svg" << true;
        QTest::newRow("PNG of a selected layer") << "png" << false;
        QTest::newRow("PNG of a scrubbed range") << "png" << true;
    }

    void exportsDrawTheSketchsOwnInk()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, scrubbed);
        EditorFixture f;
        f.open(numberedSketch({4, 3}));
        f.select({0});
        if (scrubbed) {
            // The spin boxes set a scrubbed range of strokes 1 to 3, which switches the group to
            // per-stroke pens.
            f.editor->m_left_spin->setValue(1);
            f.editor->m_right_spin->setValue(3);
        }
        // The on-screen colours are kept so the test can check the export changes none of them.
        const QColor shownLayer = f.group(0)->paintFormat().penColor();
        const QList<QColor> shownStrokes = strokeColours(*f.group(0));
        testsupport::ScratchDir out;
        const QString path = QString::fromStdString(out.file("sketch." + suffix.toStdString()));
        // Armed before the slot runs, since the slot opens the file dialog itself.
        answerFileDialog(path);

        f.editor->saveAsDifferentFormatSlot();

        if (suffix == "svg") {
            const QByteArray svg = contentOf(path);
            // The SVG must hold the pen's red and none of the other colours listed below.
            QVERIFY(svg.contains("#ff0000"));
            for (const char* other : {"#ff8c00", "#0000ff", "#c8c8c8"})
                QVERIFY2(!svg.contains(other), other);
        } else {
            QVERIFY(drawnInRedOnly(QImage(path)));
        }
        QCOMPARE(f.group(0)->paintFormat().penColor(), shownLayer);
        // After export the group is back in the pen mode it had: stroke pens when scrubbed, the
        // layer pen otherwise.
        QCOMPARE(f.group(0)->drawMode(),
                 scrubbed ? GraphicsItemsGroup::StrokePenMode : GraphicsItemsGroup::LayerPenMode);
        QCOMPARE(strokeColours(*f.group(0)), shownStrokes);
        // The selection also survives the export.
        QVERIFY(f.list().item(0)->isSelected());
    }

    void leftoverMailAttachmentIsReportedUnderTheProgramsTitle()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        testsupport::ScratchDir temp;
        testsupport::EnvironmentOverride tmpdir("TMPDIR", temp.path().c_str());
        RecordingMailer mailer(0);
        // A folder in the attachment's place cannot be removed as a file.
        mailer.whileMailing = [](const QString& attachment) {
            QFile::remove(attachment);
            QDir().mkpath(attachment + "/inside");
        };
        // Mailing itself still succeeds; only the leftover file is reported, once, under the
        // program's title.
        QVERIFY(f.editor->emailDocumentasPDF(mailer));
        QCOMPARE(f.environment.prompt.requests.size(), 1);
        QCOMPARE(f.environment.prompt.requests[0].title, QString("Scrivet Dravello"));
        QVERIFY(f.environment.prompt.requests[0].text.startsWith("Cannot delete file : "));
    }

    void exportMenuListsTheKnownApplications()
    {
        EditorFixture f;
        const QList<QAction*> actions = f.editor->viewContextMenu()->actions();
        // The second-to-last action is the export to a different format.
        QCOMPARE(actions.at(actions.size() - 2)->text(), QString("&Save Document as Different Format"));
        // The test's system root has no applications installed.
        QVERIFY(installedApplications().isEmpty());
        // With no applications found, the menu ends on the separator that would precede them.
        QVERIFY(actions.last()->isSeparator());
    }

    void openFileLocationShowsTheSketchInItsFolder()
    {
        EditorFixture f;
        testsupport::RecordingFileManager fileManager;
        // With no document open there is no folder to show, so the call fails.
        QVERIFY(!f.editor->openFileLocation(fileManager));
        f.open(numberedSketch({1}));
        QVERIFY(f.editor->openFileLocation(fileManager));
        // The file manager is asked to show the sketch's own path, and nothing is reported.
        QCOMPARE(fileManager.shown, QStringList{"/sketches/a.hlv"});
        QVERIFY(f.environment.prompt.requests.isEmpty());

        // When the file manager refuses, the call fails and the user is told why.
        fileManager.outcome = testsupport::RecordingFileManager::Outcome::Refused;
        QVERIFY(!f.editor->openFileLocation(fileManager));
        QCOMPARE(f.environment.prompt.texts(),
                 QStringList{"The folder of /sketches/a.hlv could not be shown: no file manager could be "
                             "reached."});
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(EditorViewTest)
#include "tst_editorview.moc"
