// The page model without a view: the order of the shown sketches that Next
// and Previous follow, and the pass whose records belong to the page.

#include "SketchPage.h"
#include "ThumbsTestSupport.h"

#include <QtTest>

#include <memory>

using namespace loadertest;
using namespace sketchtest;

class SketchPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SketchEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<SketchEnvironment>(); }
    void cleanup() { environment.reset(); }

    // Sketches of the page stand in listing order whatever order they came
    // in; those that were not on the page come after them in the order they
    // were shown. A renamed sketch and one replaced by its saved self keep
    // their places; a forgotten one leaves its neighbours joined.
    void orderFollowsTheListingNotTheArrival()
    {
        SketchPage page(sketchFilters());
        const SketchPage::Key c = page.admit("c", 2u);
        const SketchPage::Key merged = page.admit("merged", std::nullopt);
        const SketchPage::Key a = page.admit("a", 0u);
        const SketchPage::Key b = page.admit("b", 1u);
        const SketchPage::Key saved = page.admit("saved", std::nullopt);
        QCOMPARE(page.order(), QStringList({"a", "b", "c", "merged", "saved"}));

        page.rename(b, "renamed");
        page.forget(c);
        page.readmit(c, "c");
        QCOMPARE(page.order(), QStringList({"a", "renamed", "c", "merged", "saved"}));
        QCOMPARE(page.neighbour(b, +1), std::optional<SketchPage::Key>(c));
        QCOMPARE(page.neighbour(merged, -1), std::optional<SketchPage::Key>(c));

        page.forget(c);
        QCOMPARE(page.neighbour(b, +1), std::optional<SketchPage::Key>(merged));
        QCOMPARE(page.neighbour(a, -1), std::nullopt);
        QCOMPARE(page.neighbour(saved, +1), std::nullopt);
        QCOMPARE(page.neighbour(c, +1), std::nullopt);
    }

    // Two records of one listing index (a direct call beside the loader's)
    // are two sketches, both in the order.
    void sameListingIndexTwiceKeepsBoth()
    {
        SketchPage page(sketchFilters());
        const SketchPage::Key first = page.admit("x", 4u);
        const SketchPage::Key second = page.admit("y", 4u);
        QVERIFY(first != second);
        QCOMPARE(page.order(), QStringList({"x", "y"}));
    }

    // Every page shown is read by a pass of its own; the sketches of the
    // page before leave the order.
    void eachPageShownHasItsOwnPass()
    {
        const SketchFolder folder(*environment, "f");
        folder.addWpiFiles("s", 3, sketchOf(1, 5));
        SketchPage page(sketchFilters());
        QSignalSpy cleared(&page, &SketchPage::pageCleared);

        page.previewEliFiles(folder.dir());
        const quint64 first = page.pass();
        page.admit(folder.filePath("s_000.wpi"), 0u);
        page.reloadSameFolder(true);

        QVERIFY(page.pass() != first);
        QVERIFY(page.isOfPass(page.pass()) && !page.isOfPass(first));
        QCOMPARE(cleared.count(), 2);
        QVERIFY(page.order().isEmpty());
    }
};

QTEST_MAIN(SketchPageTest)
#include "tst_sketchpage.moc"
