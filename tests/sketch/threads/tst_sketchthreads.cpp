// Records read on worker threads and drawn on the GUI thread, as the
// background loader uses them.

#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "Document.h"
#include "MetadataPtr.h"
#include "SharedSketchReads.h"
#include "SketchTestSupport.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using namespace sketchtest;

namespace {

// Gives two identical layers of `strokes` strokes with `pointsEach` points each; longSketch(3, 4),
// for example, makes 2 layers of 3 strokes, each running x 100..103.
SketchSpec longSketch(int strokes, int pointsEach)
{
    LayerSpec layer;
    for (int s = 0; s < strokes; ++s) {
        StrokeSpec stroke;
        for (int i = 0; i < pointsEach; ++i)
            stroke.push_back({100.0 + i, 100.0 + s % 2000, 1024u});
        layer.push_back(stroke);
    }
    // The two layers are what the scene checks count as two layer groups.
    return {layer, layer};
}

Pelm::FileStamp stampOf(const QString& path)
{
    // The path is passed in the file system's byte encoding, the form the shared reads are keyed
    // by through the stamp.
    return Pelm::FileStamp::of(QFile::encodeName(path).toStdString()).value();
}

// A document of `layers` empty layers, loaded.
DocumentMetaData::DocumentPtr documentOfLayers(int layers)
{
    auto* document = new Pelm::Document;
    for (int i = 0; i < layers; ++i)
        document->addElement(Pelm::Layer());
    // Marked loaded so that it passes as a finished read when handed back as a read's result.
    document->loaded.Set(true);
    return DocumentMetaData::DocumentPtr(document);
}

// A shared read of the file that runs until release() and then gives what
// it was told to; its thread is joined by the destructor.
class HeldRead {
public:
    // The read is started on its own thread and keeps its stamp busy; the third callback answers
    // false, so this read never stops waiting.
    HeldRead(const QString& path, SharedSketchReads::Read result)
        : m_thread([this, stamp = stampOf(path), result] {
              SharedSketchReads::instance().read(
                  stamp,
                  [this, result] {
                      // Signals the constructor, then blocks until release() so that the read
                      // stays running for the test.
                      m_started.set_value();
                      m_release.get_future().wait();
                      return result;
                  },
                  [] { return false; });
          })
    {
        // Returns only once the read is running, so any later read of the same stamp finds it and
        // waits on it.
        m_started.get_future().wait();
    }
    ~HeldRead()
    {
        // Without the release the read would never end and join would block forever.
        release();
        m_thread.join();
    }

    void release()
    {
        // The exchange makes release() idempotent, so release() followed by the destructor does
        // not set the promise twice, which would throw.
        if (!std::exchange(m_released, true))
            m_release.set_value();
    }

private:
    std::promise<void> m_started;
    std::promise<void> m_release;
    bool m_released = false;
    // Declared last, so both promises and m_released exist before the thread starts and uses this.
    std::thread m_thread;
};

} // namespace

class SketchThreadsTest : public QObject {
    Q_OBJECT

private:
    SketchEnvironment environment;

    // Each call writes the files again: two sketches (the second with an upper-case extension) and
    // a copied fixture, in that order.
    QStringList sketchFiles()
    {
        wpiSketch(longSketch(3, 4)).writeTo(environment.file("one.wpi"));
        wpiSketch(longSketch(5, 4)).writeTo(environment.file("two.ELI"));
        QFile::copy(fixturePath("two-layers.inkml"), environment.path("three.hlv"));
        return {environment.path("one.wpi"), environment.path("two.ELI"), environment.path("three.hlv")};
    }

private slots:
    // Runs before every test function, so each starts from the same angle setting.
    void init() { SketchEnvironment::setAngle(QStringLiteral("90")); }

    void workerReadsAndTheGuiThreadDraws()
    {
        const QStringList files = sketchFiles();
        std::vector<MetadataPtr> arrived;
        std::thread worker([&files, &arrived] {
            for (const QString& path : files) {
                auto* record = new DocumentMetaData(path);
                // Only a record that loaded a document and has no graphic model yet is sent on;
                // any other is deleted on the worker.
                if (!record->loadDocumentFromFile() || record->m_graphicModel.GetData()) {
                    delete record;
                    continue;
                }
                // The queued call takes ownership on the GUI thread, and `arrived` is touched only
                // there, while the event loop runs.
                QMetaObject::invokeMethod(
                    qApp, [record, &arrived] { arrived.push_back(MetadataPtr(record)); },
                    Qt::QueuedConnection);
            }
        });
        // The queued calls have not run yet; QTRY_COMPARE runs the events, and it times out if any
        // file failed to load.
        worker.join();
        QTRY_COMPARE(arrived.size(), std::size_t(files.size()));

        for (MetadataPtr& record : arrived) {
            // Each scene is built on the GUI thread from a document that was read on the worker.
            QVERIFY(record->buildScene());
            QCOMPARE(record->m_graphicModel->layerGroups().size(), 2);
        }
        QVERIFY(!environment.prompt.askedOffGuiThread);
    }

    void abortFromTheGuiThreadWhileAWorkerReads()
    {
        // 400 strokes of 100 points in each of 2 layers make 80000 points, a read long enough for
        // the aborts to land during it.
        wpiSketch(longSketch(400, 100)).writeTo(environment.file("long.wpi"));
        const QStringList files{environment.path("long.wpi"), sketchFiles().last()};
        for (const QString& path : files) {
            for (int round = 0; round < 5; ++round) {
                DocumentMetaData record(path);
                std::atomic<bool> done{false};
                bool loaded = false;
                std::thread worker([&] {
                    loaded = record.loadDocumentFromFile();
                    done = true;
                });
                // Aborts keep coming until the load returns, so they can land before, during or
                // after it; either outcome is then allowed.
                while (!done)
                    record.abortLoadFromFile();
                worker.join();

                // A load that reports success must have left a document, and a record with no
                // document must refuse to build a scene.
                QVERIFY(!loaded || record.hasDocument());
                if (!record.hasDocument())
                    QVERIFY(!record.buildScene());
            }
        }
    }

    // Whoever asks for a file while it is being read waits and takes that
    // read's very document; another file is read on its own.
    void aReadRunningMeanwhileIsSharedByItsFile()
    {
        const QStringList files = sketchFiles();
        const DocumentMetaData::DocumentPtr read = documentOfLayers(7);
        // The held read of the first file will give a 7-layer document.
        HeldRead held(files[0], {read, {}});

        std::atomic<bool> waiting{false};
        // Its own reader would give nothing; the third callback is called while it waits on the
        // held read, which sets `waiting`.
        auto shared = std::async(std::launch::async, [&] {
            return SharedSketchReads::instance().read(
                stampOf(files[0]), [] { return SharedSketchReads::Read(); },
                [&waiting] {
                    waiting = true;
                    return false;
                });
        });
        // From here the second caller is known to be waiting on the held read.
        QTRY_VERIFY(waiting);
        bool readItself = false;
        const SharedSketchReads::Read other = SharedSketchReads::instance().read(
            stampOf(files[1]),
            [&readItself] {
                readItself = true;
                return SharedSketchReads::Read{documentOfLayers(1), {}};
            },
            [] { return false; });
        QVERIFY(readItself);
        // One element was added, so a size of 1 shows the result came from this call's own reader.
        QCOMPARE(other.document->getSize(), 1ul);

        held.release();
        // The same pointer, not just equal content, shows the waiting caller took the held read's
        // document.
        QCOMPARE(shared.get().document.GetData(), read.GetData());
    }

    // A record that waits for another's read of its file stops waiting
    // when its load is aborted; when that read gives nothing, it reads the
    // file itself.
    void recordWaitingForASharedReadCanBeAbortedOrReadsItself()
    {
        const QString path = sketchFiles().first();
        {
            HeldRead held(path, {});
            DocumentMetaData record(path);
            std::atomic<bool> done{false};
            bool loaded = true;
            // `loaded` starts true, so only the load's own answer can make it false.
            std::thread worker([&] {
                loaded = record.loadDocumentSharingRead();
                done = true;
            });
            // Until the abort reaches the load that waits.
            QTRY_VERIFY((record.abortLoadFromFile(), done.load()));
            worker.join();
            QVERIFY(!loaded);
        }
        HeldRead held(path, {});
        DocumentMetaData record(path);
        auto loaded = std::async(std::launch::async, [&record] { return record.loadDocumentSharingRead(); });
        // Whether the release comes before or after the load starts waiting, the held read gives
        // nothing, so the record reads the file itself.
        held.release();
        QVERIFY(loaded.get());
        // Two layers, as longSketch writes them, show the file was read rather than taken from the
        // held read.
        QCOMPARE(record.m_document->getSize(), 2ul);
        QVERIFY(record.m_readStamp.has_value());
    }

    // Centring moves a document that another record shares only in a copy
    // of its own.
    void centringLeavesASharedDocumentAlone()
    {
        DocumentMetaData reader(sketchFiles().first());
        QVERIFY(reader.loadDocumentFromFile());
        DocumentMetaData editor(reader.m_filePath);
        // Copying the pointer makes both records share one document, the case centring must not
        // alter.
        editor.m_document = reader.m_document;
        const Pelm::BindingRectangle before = reader.m_document->getBindingRectangle();

        editor.centreInPlace();
        // Centring must leave the editor with its own document rather than move the shared one.
        QVERIFY(editor.m_document.GetData() != reader.m_document.GetData());
        QCOMPARE(reader.m_document->getBindingRectangle().topLeft.Get().y.Get(), before.topLeft.Get().y.Get());
        QVERIFY(editor.m_document->getBindingRectangle().topLeft.Get().y.Get() != before.topLeft.Get().y.Get());
        QCOMPARE(editor.m_document->getSize(), reader.m_document->getSize());
    }

    void lastReleaseOnAWorkerLeavesTheSceneToTheGuiThread()
    {
        MetadataPtr record(new DocumentMetaData(sketchFiles().first()));
        // The load gives the record a graphic model, whose destruction is watched below.
        QVERIFY(record->loadDataFile());
        QThread* destroyedOn = nullptr;
        // The direct connection runs the lambda on whichever thread destroys the model, which is
        // what is recorded.
        connect(record->m_graphicModel.GetData(), &QObject::destroyed, this,
                [&destroyedOn] { destroyedOn = QThread::currentThread(); }, Qt::DirectConnection);

        // The worker holds the last reference.
        auto* handedOver = new MetadataPtr(record);
        // From here the heap copy is the only reference, and the worker drops it.
        record.Release();
        std::thread worker([handedOver] { delete handedOver; });
        worker.join();
        // The worker dropped the last reference, yet the model was not destroyed on that thread.
        QVERIFY(!destroyedOn);

        // The model goes only once the GUI thread's events are processed, which QTRY_VERIFY does
        // while it waits.
        QTRY_VERIFY(destroyedOn);
        QCOMPARE(destroyedOn, QThread::currentThread());
    }
};

// Creates the application object that qApp and the queued calls above need.
QTEST_MAIN(SketchThreadsTest)
#include "tst_sketchthreads.moc"
