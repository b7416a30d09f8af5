// Thumbnails drawn from loaded records, and what the list does with them:
// the first one of a page, tool tips, the page-corner sign, zoom, and the
// editor's next and previous sketch.

#include "Document.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetadataKeeper.h"
#include "ThumbnailListVisitor.h"
#include "ThumbsTestSupport.h"

#include <QtTest>

#include <memory>

using namespace loadertest;
using namespace sketchtest;
using namespace thumbstest;

// Tests that hand loaded records straight to a PreviewThumbnailList, without its folder loader, so
// each test decides which records arrive and in what order; init builds a fresh environment and
// folder for every test function.
class ThumbnailsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SketchEnvironment> environment;
    std::unique_ptr<SketchFolder> folder;

    // A thumbnail for each file, appended as the main window appends a saved sketch.
    void append(PreviewThumbnailList& list, const QStringList& names)
    {
        for (const QString& name : names) {
            // Each name is resolved inside the test folder, so the names passed in are bare file
            // names.
            const MetadataPtr record = loadedSketch(folder->filePath(name.toStdString()));
            // QVERIFY here returns from append only: a record that fails to load stops the
            // remaining names, and the calling test goes on with fewer thumbnails but is already
            // marked failed.
            QVERIFY(record.GetData());
            // The index is the list's current count, so each record lands at the next row, as a
            // page's next file would.
            list.handle_fileDocumentMetaDataReady(record, uint(list.count()));
        }
    }

private slots:
    void init()
    {
        environment = std::make_unique<SketchEnvironment>();
        folder = std::make_unique<SketchFolder>(*environment, "f");
        // Sixteen rows of strokes: thumbnails of about 470 x 120 pixels.
        folder->addWpiFiles("s", 3, sketchOf(400, 5));
        // The third argument gives this sketch two layers, which pageCornerSignOnlyWithLayers
        // relies on for its corner sign.
        folder->addWpi("layers.wpi", sketchOf(400, 5, 2));
    }
    void cleanup()
    {
        // The folder was constructed on the environment, so it is released first, while the
        // environment still exists.
        folder.reset();
        environment.reset();
    }

    void firstThumbnailBecomesCurrent()
    {
        PreviewThumbnailList list;
        QSignalSpy changed(&list, &QListWidget::currentItemChanged);
        QSignalSpy zoom(&list, &PreviewThumbnailList::zoomSliderPosition);
        append(list, {"s_000.wpi", "s_001.wpi"});

        QCOMPARE(list.count(), 2);
        // Only the first arrival makes an item current, so the signal fires once, with no previous
        // item.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QListWidgetItem*>(), list.item(0));
        QCOMPARE(changed.at(0).at(1).value<QListWidgetItem*>(), nullptr);
        QCOMPARE(zoom.count(), 1);
        // 270 is the 250-pixel cell of a thumbnail plus 20.
        QCOMPARE(zoom.at(0).at(0).toInt(), 270);
        QListWidgetItem* second = list.item(1);
        QCOMPARE(second->text(), QString("s_001.wpi"));
        QCOMPARE(second->sizeHint(), QSize(250, 250));
        QCOMPARE(second->background().color(), QColor(166, 173, 176, 255));
        QCOMPARE(second->data(Qt::UserRole).toString(), folder->filePath("s_001.wpi"));
        QCOMPARE(second->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
        QCOMPARE(second->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                                      | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(second->toolTip(), "File : " + folder->filePath("s_001.wpi"));
    }

    void sketchAskedForBecomesCurrentOnArrival()
    {
        PreviewThumbnailList list;
        // With this path set, the list moves the current row to the matching arrival instead of
        // staying on the first thumbnail.
        list.m_selectOnArrival = folder->filePath("s_002.wpi");
        append(list, {"s_000.wpi", "s_001.wpi", "s_002.wpi"});
        QCOMPARE(list.currentRow(), 2);
    }

    void taggedSketchNamesItsTag()
    {
        PreviewThumbnailList list;
        const MetadataPtr record = loadedSketch(folder->filePath("s_000.wpi"));
        // The tag is set on the loaded document before the record reaches the list, so the tool
        // tip is built from it on arrival.
        record->m_document->annotations["tag"] = "Park bench";
        list.handle_fileDocumentMetaDataReady(record, 0);
        QCOMPARE(list.item(0)->toolTip(),
                 "File : " + folder->filePath("s_000.wpi") + "\nTag : \"Park bench\"");
    }

    // The turned-down corner marks sketches of more than one layer.
    void pageCornerSignOnlyWithLayers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sign");
        QTest::newRow("one layer") << "s_000.wpi" << false;
        QTest::newRow("two layers") << "layers.wpi" << true;
    }
    void pageCornerSignOnlyWithLayers()
    {
        QFETCH(QString, name);
        QFETCH(bool, sign);
        PreviewThumbnailList list;
        append(list, {name});
        const QImage picture =
            dynamic_cast<DocumentMetadataKeeper*>(list.item(0))->thumbnail().toImage();
        // Both sides must exceed 60 pixels so the pixel 6 in from the bottom-right corner lies
        // inside the picture.
        QVERIFY(picture.width() > 60 && picture.height() > 60);
        const QColor corner = picture.pixelColor(picture.width() - 6, picture.height() - 6);
        // Light grey there means the turned-down corner was drawn; plain white means it was not.
        QCOMPARE(corner, sign ? QColor(227, 227, 227) : QColor(Qt::white));
    }

    // A quarter of a sketch less than 4 units wide is still one pixel: a
    // vertical line drawn 1 wide claims 3 units.
    void narrowSketchStillGetsAThumbnail()
    {
        MetadataPtr record(new DocumentMetaData(folder->filePath("narrow.hlv")));
        record->m_document = DocumentMetaData::DocumentPtr(
            new Pelm::Document(makeDocument({{{{100.0, 100.0}, {100.0, 400.0}}}})));
        record->m_paintFormat.setWidth(1.0);
        PreviewThumbnailList list;
        list.handle_fileDocumentMetaDataReady(record, 0);
        QCOMPARE(list.count(), 1);
        const QPixmap& picture = dynamic_cast<DocumentMetadataKeeper*>(list.item(0))->thumbnail();
        // A quarter of each side: 300 / 4 gives 75 rows, and 3 / 4 rounds up to a single column
        // rather than to none.
        QCOMPARE(picture.size(), QSize(1, 75));
    }

    void sceneWithoutAreaGivesNoThumbnail()
    {
        MetadataPtr record(new DocumentMetaData(folder->filePath("empty.hlv")));
        // An empty document marked as loaded still builds a scene, but one with no area to draw.
        record->m_document = DocumentMetaData::DocumentPtr(new Pelm::Document);
        record->m_document->loaded.Set(true);
        QVERIFY(record->buildScene());
        PreviewThumbnailList list;
        QSignalSpy progress(&list, &PreviewThumbnailList::setFilesProgressBarValueSignal);
        list.handle_fileDocumentMetaDataReady(record, 0);
        QCOMPARE(list.count(), 0);
        // No thumbnail is made, yet the progress still steps once, so a page's bar can complete.
        QCOMPARE(progress.count(), 1);
    }

    // Small slider moves do nothing; every zoom rescales the picture as drawn.
    void zoomRescalesThumbnails()
    {
        PreviewThumbnailList list;
        append(list, {"s_000.wpi", "s_001.wpi"});
        const QSize drawn = dynamic_cast<DocumentMetadataKeeper*>(list.item(1))->thumbnail().size();

        list.sliderMovedSlot(3);
        // Initially the icon is 230 (cell 250 minus 20); a move to 3 is too small to change it.
        QCOMPARE(list.iconSize(), QSize(230, 230));
        list.sliderMovedSlot(100);
        // At slider 100 the icon is 80 and the cell 100: the icon is always 20 less than the cell.
        QCOMPARE(list.iconSize(), QSize(80, 80));
        QCOMPARE(list.item(1)->sizeHint(), QSize(100, 100));
        list.sliderMovedSlot(103);
        // From 100, a move to 103 is again too small and leaves the size as it is.
        QCOMPARE(list.iconSize(), QSize(80, 80));
        list.handleZoomSliderKeyEvent(400, Qt::SmoothTransformation);
        QCOMPARE(list.iconSize(), QSize(380, 380));
        QCOMPARE(list.item(1)->sizeHint(), QSize(400, 400));
        const QSize shown = list.item(1)->icon().availableSizes().value(0);
        // The icon's picture is rescaled from the size it was first drawn at, kept in proportion
        // within 400 by 400.
        QCOMPARE(shown, drawn.scaled(400, 400, Qt::KeepAspectRatio));
    }

    void selectItemByNameFindsExactPath()
    {
        PreviewThumbnailList list;
        // An empty list finds nothing.
        QVERIFY(!list.selectItemByName(folder->filePath("s_002.wpi")));
        append(list, {"s_000.wpi", "s_001.wpi", "s_002.wpi"});
        QVERIFY(list.selectItemByName(folder->filePath("s_002.wpi")));
        QCOMPARE(list.currentRow(), 2);
        // The match is on the exact path, upper case differing; a failed lookup leaves the current
        // row where it was.
        QVERIFY(!list.selectItemByName(folder->path() + "/S_002.wpi"));
        QCOMPARE(list.currentRow(), 2);
    }

    void navigationStepsAndReportsTheEnds()
    {
        PreviewThumbnailList list;
        append(list, {"s_000.wpi", "s_001.wpi", "s_002.wpi"});
        QSignalSpy opened(&list, &PreviewThumbnailList::thumbnailSelectedEx);
        QSignalSpy forward(&list, &PreviewThumbnailList::canEnableForwardButton);
        QSignalSpy back(&list, &PreviewThumbnailList::canEnableBackButton);
        QSignalSpy asked(&list, &PreviewThumbnailList::checkIfSaveNeeded);
        const auto openedPath = [&] {
            // takeLast checks the latest opening and removes it, so each check sees only the step
            // just taken.
            return opened.takeLast().at(0).value<MetadataPtr>()->m_filePath;
        };

        list.navigateForward();
        QCOMPARE(openedPath(), folder->filePath("s_001.wpi"));
        // Forward availability is reported only when a step reaches the last thumbnail, where it
        // turns false.
        QCOMPARE(forward.count(), 0);
        list.navigateForward();
        QCOMPARE(openedPath(), folder->filePath("s_002.wpi"));
        QCOMPARE(forward.count(), 1);
        QCOMPARE(forward.at(0).at(0).toBool(), false);
        list.navigateBackward();
        list.navigateBackward();
        QCOMPARE(openedPath(), folder->filePath("s_000.wpi"));
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).toBool(), false);
        // The save check was raised once for each of the four steps.
        QCOMPARE(asked.count(), 4);

        opened.clear();
        // The user cancelled the save question: nothing moves, and the next
        // step asks again.
        int questions = 0;
        bool mayLeave = false;
        // The leave question replaces the save check; answering false cancels the step.
        list.setLeaveQuestion([&] {
            ++questions;
            return mayLeave;
        });
        list.navigateForward();
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(opened.count(), 0);
        mayLeave = true;
        list.navigateForward();
        // The question is asked on every attempt, the cancelled one and the one let through.
        QCOMPARE(questions, 2);
        QCOMPARE(openedPath(), folder->filePath("s_001.wpi"));
    }

    // While the editor is shown, a thumbnail arriving after the last one
    // enables its Next button again.
    void arrivalBehindTheLastEnablesForward()
    {
        PreviewThumbnailList list;
        QSignalSpy forward(&list, &PreviewThumbnailList::canEnableForwardButton);
        append(list, {"s_000.wpi"});
        // A single thumbnail gives no Next to enable.
        QCOMPARE(forward.count(), 0);
        append(list, {"s_001.wpi"});
        // The second arrival comes after the current last thumbnail, so Next is enabled with true.
        QCOMPARE(forward.count(), 1);
        QCOMPARE(forward.at(0).at(0).toBool(), true);
    }

    // The list reads no sketch to open it (its receiver reads it off the
    // GUI thread), and a sketch read for a command is a record of its own:
    // the thumbnail keeps holding no ink.
    void thumbnailsHoldNoInk()
    {
        PreviewThumbnailList list;
        append(list, {"s_000.wpi"});
        const auto* keeper = dynamic_cast<DocumentMetadataKeeper*>(list.item(0));
        QVERIFY(keeper);
        // The current file's record comes back loaded while the keeper's own record holds no
        // document.
        QVERIFY(list.getCurrentFileMetadata()->isLoaded());
        QVERIFY(!keeper->metadata()->hasDocument());

        QSignalSpy opened(&list, &PreviewThumbnailList::thumbnailSelectedEx);
        list.selectThumbnail();
        QCOMPARE(opened.count(), 1);
        const MetadataPtr record = opened.takeFirst().at(0).value<MetadataPtr>();
        QCOMPARE(record->m_filePath, folder->filePath("s_000.wpi"));
        // The record handed to the receiver also holds no document: reading it is left to that
        // receiver.
        QVERIFY(!record->hasDocument());

        QVERIFY(QFile::remove(folder->filePath("s_000.wpi")));
        // With the file gone, the current file's record comes back empty, so it is read from disk
        // each time rather than taken from the keeper.
        QVERIFY(!list.getCurrentFileMetadata().GetData());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ThumbnailsTest)
#include "tst_thumbnails.moc"
