// Which installed application takes which hand-off.

#include "ExportTarget.h"

#include <QtTest>

namespace {

// The version is always "2.0", which appears at the end of each menu entry's text.
ApplicationDescriptor installed(const char* name, const char* path = "")
{
    return {name, "2.0", path, {}};
}

} // namespace

// Checks how application names map to export targets, which installed applications become menu
// entries, and which path each hand-off starts.
class tst_ExportTarget : public QObject {
    Q_OBJECT

private slots:
    void targetFollowsTheApplicationName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("target");
        // The upper-case row shows the match ignores case.
        QTest::newRow("Photoshop in capitals") << "Adobe PHOTOSHOP CS6" << int(ExportTarget::Photoshop);
        QTest::newRow("Illustrator") << "Adobe Illustrator" << int(ExportTarget::Illustrator);
        QTest::newRow("Pro at the end") << "SketchBook Pro" << int(ExportTarget::SketchBookPro);
        QTest::newRow("Designer") << "SketchBook Designer" << int(ExportTarget::SketchBookDesigner);
        // A name holding both "Illustrator" and "Pro" goes to Illustrator, and likewise for
        // Photoshop below.
        QTest::newRow("earlier word wins") << "Illustrator Pro" << int(ExportTarget::Illustrator);
        QTest::newRow("Photoshop before pro") << "Photoshop Pro" << int(ExportTarget::Photoshop);
        QTest::newRow("none") << "Preview" << int(ExportTarget::None);
    }
    void targetFollowsTheApplicationName()
    {
        QFETCH(QString, name);
        QFETCH(int, target);
        // Targets are compared as ints, so a failure prints plain numbers.
        QCOMPARE(int(exportTargetOf(name)), target);
    }

    void entriesKeepTheListOrderAndSkipOtherApplications()
    {
        const QList<ExportEntry> entries = exportEntries(
            {installed("SketchBook Designer"), installed("Preview"), installed("Adobe Photoshop")});

        // "Preview" matches no target and gets no entry; the other two keep the order they had in
        // the list.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(int(entries[0].target), int(ExportTarget::SketchBookDesigner));
        // The text is "&", then the name, a space and the version.
        QCOMPARE(entries[0].text, "&SketchBook Designer 2.0");
        QCOMPARE(int(entries[1].target), int(ExportTarget::Photoshop));
        QCOMPARE(entries[1].text, "&Adobe Photoshop 2.0");
    }

    // The menu files "Illustrator Pro" under Illustrator, yet the SketchBook
    // Pro hand-off, which searches for its word in every name, takes it.
    void handOffStartsTheLastApplicationWithItsWord()
    {
        const QList<ApplicationDescriptor> applications{installed("SketchBook Pro", "/a/Pro.app"),
                                                         installed("Illustrator Pro", "/a/IP.app"),
                                                         installed("SketchBook Designer", "/a/D.app")};
        // Two names contain "Pro", and the later one in the list, Illustrator Pro, is the one
        // started.
        QCOMPARE(lastApplicationFor(ExportTarget::SketchBookPro, applications), "/a/IP.app");
        QCOMPARE(lastApplicationFor(ExportTarget::SketchBookDesigner, applications), "/a/D.app");
        // No application matches Photoshop, and None never matches, so both give an empty path.
        QCOMPARE(lastApplicationFor(ExportTarget::Photoshop, applications), QString());
        QCOMPARE(lastApplicationFor(ExportTarget::None, applications), QString());
    }
};

// Nothing here shows widgets, so no GUI application object is needed.
QTEST_GUILESS_MAIN(tst_ExportTarget)
#include "tst_exporttarget.moc"
