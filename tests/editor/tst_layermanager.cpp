// The editor page: list and drawing of layers, the scrubber, names and tags.

#include "EditorTestSupport.h"
#include "GraphicsInkPathItem.h"
#include "LimitedInputDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace editortest;

namespace {

// kLeft is the colour the scrubber test writes into the settings for the left pen (rgba 10 20 30
// 255); kMiddle and kRight are the colours that test expects for strokes between the handles and
// for strokes from the right handle on.
const QColor kLeft(10, 20, 30);
const QColor kMiddle(0, 0, 255);
const QColor kRight(200, 200, 200);

// Answers the next name or tag dialog with `text` (OK) or cancels it.
void answerNextDialog(const QString& text, bool accept = true)
{
    // The zero-delay timer runs only once an event loop is spinning, which is the modal dialog's
    // own loop, so this must be called before the slot that opens the dialog; called after, it
    // would wait for a dialog that has already closed. If no modal LimitedInputDialog is open,
    // qFatal ends the whole test run.
    QTimer::singleShot(0, [text, accept] {
        auto* dialog = qobject_cast<LimitedInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no name dialog is open");
        dialog->setTextValue(text);
        accept ? dialog->accept() : dialog->reject();
    });
}

// Reaches the protected receiver count of the list's signals (through a
// member pointer: the list is no SignalPeek).
struct SignalPeek : QListWidget {
    using QObject::receivers;
};

} // namespace

// Drives LayerManager through EditorFixture: filling the layer list, tool enabling, the scrubber
// and its stroke colours, renaming, tagging and the cost of checking every row.
class LayerManagerTest : public QObject {
    Q_OBJECT

private slots:
    void opensASketchAsCheckedNamedRows()
    {
        EditorFixture f;
        sketchtest::SketchSpec sketch = numberedSketch({1, 2, 3});
        MetadataPtr record = recordOf(sketch);
        Pelm::Layer* second = nullptr;
        // The pointer form of at() lets the test write a tag into the stored layer before init
        // reads it; init is then called directly instead of through f.open for the same reason.
        record->m_document->at(1, &second);
        // The name is given as UTF-8 bytes and compared through fromUtf8, so the row text must be
        // decoded as UTF-8; a layer without a tag shows as "layer N".
        second->annotations["tag"] = "Trees \xc3\xa4";
        record->m_document->annotations["tag"] = "Park";
        f.record = record;
        f.editor->init(record);

        QCOMPARE(f.rowTexts(), QStringList({"layer 1", QString::fromUtf8("Trees \xc3\xa4"), "layer 3"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.list().item(i)->checkState(), Qt::Checked);
            QVERIFY(!f.list().item(i)->isSelected());
            QVERIFY(!f.list().item(i)->icon().isNull());
        }
        QVERIFY(!f.editor->m_delete_layer_btn->isEnabled());
        QVERIFY(!f.editor->m_merge_layer_btn->isEnabled());
        QVERIFY(!f.editor->m_split_layer_btn->isEnabled());
        // The group title joins the record's path and the document's tag, with the tag quoted.
        QCOMPARE(f.editor->m_edit_group->title(), QString("File : /sketches/a.hlv Tag : \"Park\""));
        QCOMPARE(f.editor->m_layers_graphics_view->scene(), record->m_graphicModel.GetData());
        // Filling the list on open does not count as a change to the sketch.
        QVERIFY(!f.editor->isDocumentChanged());
    }

    void anEmptySketchGivesAnEmptyList()
    {
        EditorFixture f;
        f.open({});
        QCOMPARE(f.list().count(), 0);
        QVERIFY(!f.editor->m_delete_layer_btn->isEnabled());
        QVERIFY(!f.editor->m_split_layer_btn->isEnabled());
    }

    void aFailedLoadLeavesNothingOfTheLastSketch()
    {
        EditorFixture f;
        f.open(numberedSketch({1, 1}));
        // A record whose document does not load must clear the old rows and detach the view from
        // the old scene.
        f.editor->init(MetadataPtr(new DocumentMetaData(QStringLiteral("/sketches/broken.wpi"))));
        QCOMPARE(f.list().count(), 0);
        QVERIFY(!f.editor->m_layers_graphics_view->scene());
    }

    void listSignalsAreConnectedOnce()
    {
        EditorFixture f;
        f.open(numberedSketch({1, 1}));
        // A second init, then an explicit connect call, must not stack up duplicate connections.
        f.editor->init(f.record);
        f.editor->connectDetailedLayerList(true);
        // The using-declaration in SignalPeek gives the member pointer the type of QObject's own
        // member, so it can be applied to the list, which is a plain QListWidget.
        const auto receivers = &SignalPeek::receivers;
        QCOMPARE((f.list().*receivers)(SIGNAL(itemChanged(QListWidgetItem*))), 1);
        QCOMPARE((f.list().*receivers)(SIGNAL(itemSelectionChanged())), 1);
    }

    void selectionEnablesTheLayerTools()
    {
        EditorFixture f;
        f.open(numberedSketch({4, 1, 1}));
        f.select({0});
        QVERIFY(f.editor->m_split_layer_btn->isEnabled());
        QVERIFY(f.editor->m_delete_layer_btn->isEnabled());
        QVERIFY(!f.editor->m_merge_layer_btn->isEnabled());
        // The maximum is the layer's stroke count, here 4, and the tick interval is half of it, 2.
        QCOMPARE(f.editor->m_scrubber->maximum(), 4);
        QCOMPARE(f.editor->m_scrubber->tickInterval(), 2);
        f.select({1, 2});
        QVERIFY(!f.editor->m_split_layer_btn->isEnabled());
        // Two selected layers disable the scrubber and split but enable merge.
        QVERIFY(!f.editor->m_scrubber->isEnabled());
        QVERIFY(f.editor->m_merge_layer_btn->isEnabled());
        f.select({});
        QVERIFY(!f.editor->m_delete_layer_btn->isEnabled());
    }

    void oddStrokeCountsGetOneTick()
    {
        EditorFixture f;
        f.open(numberedSketch({5}));
        f.select({0});
        // An odd count of 5 cannot be halved evenly, so the interval is the whole range, 5, which
        // gives one tick.
        QCOMPARE(f.editor->m_scrubber->tickInterval(), 5);
    }

    void spinBoxesCannotCrossTheHandles()
    {
        EditorFixture f;
        f.open(numberedSketch({10}));
        f.select({0});
        f.editor->m_left_spin->setValue(4);
        // 3 lies below the left value 4, so the right spin keeps its start value, the maximum 10;
        // likewise 7 lies above the right value 6 below.
        f.editor->m_right_spin->setValue(3);
        QCOMPARE(f.editor->m_right_spin->value(), 10);
        QCOMPARE(f.editor->rightPosition(), 10);
        f.editor->m_right_spin->setValue(6);
        f.editor->m_left_spin->setValue(7);
        QCOMPARE(f.editor->m_left_spin->value(), 4);
        QCOMPARE(f.editor->leftPosition(), 4);
        QCOMPARE(f.editor->m_scrubber->lowerValue(), 4);
        QCOMPARE(f.editor->m_scrubber->upperValue(), 6);
    }

    void scrubberColoursTheStrokesOfTheSelectedLayer()
    {
        EditorFixture f;
        ApplSettings::instance()->setAttrValueStr(QStringLiteral("visuality_properties/scrubber_left_pen"),
                                                 QStringLiteral("rgba_color"), QStringLiteral("10 20 30 255"));
        f.open(numberedSketch({5, 2, 2}));
        f.list().item(1)->setCheckState(Qt::Unchecked);
        f.list().item(2)->setCheckState(Qt::Unchecked);
        f.select({0});
        // Until a handle moves the layer is drawn in the highlight pen.
        QCOMPARE(f.group(0)->drawMode(), GraphicsItemsGroup::LayerPenMode);
        // The right handle already sits at the maximum 5, so setting 5 alone would not be a move;
        // stepping to 4 first makes the change.
        f.editor->m_right_spin->setValue(4);
        f.editor->m_right_spin->setValue(5);
        QCOMPARE(f.group(0)->drawMode(), GraphicsItemsGroup::StrokePenMode);
        QCOMPARE(strokeColours(*f.group(0)), QList<QColor>(5, kMiddle));

        f.editor->m_left_spin->setValue(2);
        f.editor->m_right_spin->setValue(4);
        // With left 2 and right 4, stroke indices 0 and 1 lie before the left handle, 2 and 3
        // between the handles, and 4 from the right handle on.
        QCOMPARE(strokeColours(*f.group(0)), QList<QColor>({kLeft, kLeft, kMiddle, kMiddle, kRight}));
        QVERIFY(f.group(0)->isPainted());
        // Layer 2 is neither checked nor selected, so it is not drawn.
        QVERIFY(!f.group(2)->isPainted());

        // Selected but unchecked layers are drawn in the scrubber colours too.
        f.list().item(0)->setCheckState(Qt::Unchecked);
        f.select({1});
        f.editor->m_left_spin->setValue(1);
        QCOMPARE(strokeColours(*f.group(1)), QList<QColor>({kLeft, kMiddle}));
        QVERIFY(f.group(1)->isPainted());
        // Layer 0, now unchecked and no longer selected, stops being drawn.
        QVERIFY(!f.group(0)->isPainted());
        // ApplSettings is one instance for the whole process, so the pen written above would
        // otherwise remain for the tests that follow.
        ApplSettings::instance()->setAttrValueStr(QStringLiteral("visuality_properties/scrubber_left_pen"),
                                                 QStringLiteral("rgba_color"), QStringLiteral("200 200 200 255"));
    }

    void renamingALayerMarksTheSketchChanged()
    {
        EditorFixture f;
        f.open(numberedSketch({1, 1}));
        QSignalSpy saveEnable(f.editor.get(), &LayerManager::signalSaveEnable);
        f.list().permitRmbClickSlot(false);
        // The right click selects row 1, which the rename slot then acts on.
        rightClick(f.list(), f.list().visualItemRect(f.list().item(1)).center());
        QCOMPARE(f.list().getSelectedLayerIndex(), 1);

        answerNextDialog(QStringLiteral("Clouds"), false);
        f.editor->renameCurrentLayerSlot();
        // A cancelled dialog leaves the name and the changed flag as they were.
        QVERIFY(!f.editor->isDocumentChanged());

        answerNextDialog(QStringLiteral("Clouds"));
        f.editor->renameCurrentLayerSlot();
        QCOMPARE(f.rowTexts(), QStringList({"layer 1", "Clouds"}));
        Pelm::Layer layer;
        f.record->m_document->at(1, layer);
        QCOMPARE(layer.annotations["tag"], std::string("Clouds"));
        QVERIFY(f.editor->isDocumentChanged());
        // One accepted rename emits signalSaveEnable exactly once.
        QCOMPARE(saveEnable.size(), 1);

        f.editor->clearUndo();
        answerNextDialog(QStringLiteral("Clouds"));
        // After clearUndo, giving the layer the name it already has neither marks the sketch
        // changed nor emits signalSaveEnable again.
        f.editor->renameCurrentLayerSlot();
        QVERIFY(!f.editor->isDocumentChanged());
        QCOMPARE(saveEnable.size(), 1);
    }

    void anEmptyNameIsStillAName()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        f.list().permitRmbClickSlot(false);
        rightClick(f.list(), f.list().visualItemRect(f.list().item(0)).center());
        answerNextDialog(QString());
        f.editor->renameCurrentLayerSlot();
        Pelm::Layer layer;
        f.record->m_document->at(0, layer);
        // After accepting an empty name the layer still holds a "tag" entry, and the sketch is not
        // marked changed.
        QCOMPARE(layer.annotations.count("tag"), std::size_t(1));
        QVERIFY(!f.editor->isDocumentChanged());
    }

    void editingTheTagRetitlesTheView()
    {
        EditorFixture f;
        f.open(numberedSketch({1}));
        QSignalSpy saveEnable(f.editor.get(), &LayerManager::signalSaveEnable);
        answerNextDialog(QStringLiteral("Harbour"));
        f.editor->showEditTagSlot();
        QCOMPARE(f.editor->m_edit_group->title(), QString("File : /sketches/a.hlv Tag : \"Harbour\""));
        // The tag is written into the document's annotations and into the view's title.
        QCOMPARE(f.record->m_document->annotations["tag"], std::string("Harbour"));
        QVERIFY(f.editor->isDocumentChanged());
        QCOMPARE(saveEnable.size(), 1);
    }

    void leavingUnchecksEveryRow()
    {
        EditorFixture f;
        f.open(numberedSketch({1, 1}));
        // Closing unchecks every row and disconnects the list from the tool buttons.
        f.editor->cleanBeforeClose();
        QCOMPARE(f.list().item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(f.list().item(1)->checkState(), Qt::Unchecked);
        // The list no longer drives the tools.
        f.select({0});
        QVERIFY(!f.editor->m_delete_layer_btn->isEnabled());
    }

    // Checking every row runs one update of the whole list, not one for
    // each row (each walked every row again: the cost grew with the cube of
    // the layers), when a sketch opens and when an undo step checks the
    // rows again; the rows and the drawing end as each row's update left
    // them.
    void checkingEveryRowUpdatesTheListOnce()
    {
        constexpr int layers = 300;
        EditorFixture f;
        QSignalSpy updates(f.editor.get(), &LayerManager::layersUpdated);
        f.open(numberedSketch(std::vector<int>(layers, 1)));
        QCOMPARE(updates.count(), 1);
        auto expectAllShown = [&f] {
            for (int i = 0; i < f.list().count(); ++i) {
                QCOMPARE(f.list().item(i)->checkState(), Qt::Checked);
                QVERIFY(!f.list().item(i)->isSelected());
                QVERIFY(f.group(i)->isPainted());
                // Every row, once checked again, draws in the configured ink pen rather than a
                // scrubber colour.
                QCOMPARE(f.group(i)->paintFormat().penColor(), sketchtest::configuredInk());
            }
            QVERIFY(!f.editor->m_delete_layer_btn->isEnabled());
        };
        expectAllShown();

        f.select({5, 6});
        f.editor->deleteSelectedItems();
        QCOMPARE(f.list().count(), layers - 2);
        {
            // The blocker unchecks the rows without the editor hearing about it, so only the undo
            // can check them again.
            const QSignalBlocker quiet(&f.list());
            for (int i = 0; i < f.list().count(); ++i)
                f.list().item(i)->setCheckState(Qt::Unchecked);
        }
        updates.clear();
        f.editor->undoStack()->undo();
        QCOMPARE(f.list().count(), layers);
        // Each layer put back refreshes the editor; then the rows, checked
        // again, once.
        QCOMPARE(updates.count(), 3);
        expectAllShown();
    }
};

// The test opens widgets and modal dialogs, so it needs the full application object that
// QTEST_MAIN creates.
QTEST_MAIN(LayerManagerTest)
#include "tst_layermanager.moc"
