/*
 * Tests copyFileChecked and isSameFile against a scratch folder rebuilt before every test with a
 * sketch, a link to it, a FIFO and a link to the FIFO. Each failure case checks that the
 * destination keeps its old bytes or stays absent, and that no stray file is left beside it. The
 * failures covered are a bad source, a file size limit, a copy killed mid-write, a disk that
 * alters written bytes, and a copy onto itself. Helper classes set up each condition; the FUSE and
 * mount cases skip where the system cannot provide them. The isSameFile table checks both argument
 * orders.
 */
#include "FifoWatchdog.h"
#include "FileCopy.h"
#include "FileSizeLimit.h"
#include "FolderWithoutUnnamedFiles.h"
#include "ScratchDir.h"
#include "ServedFolder.h"
#include "TestFiles.h"

#include <QtTest>

#include <filesystem>
#include <sys/stat.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Every name in the folder, hidden ones too.
QStringList namesIn(const QString& folder)
{
    // Hidden and system entries are included, so a leftover temporary file shows up as an extra
    // name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Byte i is i * 7 cut to 8 bits, so 37 gives 259 - 256 = 3. The pattern repeats every 256 bytes,
// so a shifted or truncated copy compares unequal.
QByteArray sketchBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    return bytes;
}

} // namespace

class TestFileCopy : public QObject {
    Q_OBJECT

private:
    testsupport::ScratchDir scratch;
    // path("") is the scratch root itself.
    QString path(const char* name) const { return QString::fromStdString(scratch.file(name)); }

private slots:
    void init()
    {
        // Wipes the whole scratch root first, so every test starts from the same files.
        QDir(path("")).removeRecursively();
        QDir().mkpath(path("folder"));
        writeFile(path("a.wpi"), "new sketch");
        QVERIFY(QFile::link(path("a.wpi"), path("alias.wpi")));
        // mkfifo returns 0 on success; the FIFO has no writer, so opening it for reading would
        // block.
        QCOMPARE(::mkfifo(scratch.file("pipe.wpi").c_str(), 0600), 0);
        QVERIFY(QFile::link(path("pipe.wpi"), path("pipe-link.wpi")));
    }

    void copyMakesAnEqualFileAndKeepsTheSource()
    {
        const QByteArray large = sketchBytes(300 * 1024);
        writeFile(path("large.wpi"), large);
        // At 300 KiB the copy needs more than one chunk.
        QVERIFY(copyFileChecked(path("large.wpi"), path("folder/large.wpi")));
        QCOMPARE(readFile(path("folder/large.wpi")), large);
        QCOMPARE(readFile(path("large.wpi")), large);
    }

    void copyReplacesAnExistingFile()
    {
        // The old content is longer, so a copy that did not truncate would leave a tail behind
        // "new sketch".
        writeFile(path("folder/a.wpi"), "old sketch, longer than the new one");
        QVERIFY(copyFileChecked(path("a.wpi"), path("folder/a.wpi")));
        QCOMPARE(readFile(path("folder/a.wpi")), QByteArray("new sketch"));
        // Only a.wpi: no temporary file is left in the folder.
        QCOMPARE(QDir(path("folder")).entryList(QDir::Files), QStringList{"a.wpi"});
    }

    void failedCopyLeavesTheDestinationAsItWas_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing source") << path("gone.wpi");
        QTest::newRow("folder as source") << path("folder");
        QTest::newRow("FIFO as source") << path("pipe.wpi");
        QTest::newRow("link to a FIFO as source") << path("pipe-link.wpi");
    }

    // A source that is no regular file is refused at once: the copy never
    // waits for a FIFO's writer.
    void failedCopyLeavesTheDestinationAsItWas()
    {
        QFETCH(QString, source);
        writeFile(path("folder/a.wpi"), "old sketch");
        // The watchdog reports through fired() when the copy waited on the FIFO, as its message
        // below says.
        const testsupport::FifoWatchdog watchdog(scratch.file("pipe.wpi"));
        QVERIFY(!copyFileChecked(source, path("folder/a.wpi")));
        QVERIFY2(!watchdog.fired(), "the copy waited for the FIFO");
        QCOMPARE(readFile(path("folder/a.wpi")), QByteArray("old sketch"));
        // No partial or temporary file appears beside the untouched destination.
        QCOMPARE(namesIn(path("folder")), QStringList{"a.wpi"});
    }

    // A full disk (a file size limit here) fails the copy, and the
    // destination keeps its old bytes: it is never left empty. A small file
    // fails only at the last flush.
    void fullDiskLeavesTheDestinationAsItWas_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        // Each room is smaller than the file, so the limit is hit partway through.
        QTest::newRow("small sketch") << 3000 << 1000;
        QTest::newRow("large sketch") << 300 * 1024 << 100 * 1024;
    }

    void fullDiskLeavesTheDestinationAsItWas()
    {
        QFETCH(int, size);
        QFETCH(int, room);
        writeFile(path("b.wpi"), sketchBytes(size));
        writeFile(path("folder/b.wpi"), "old sketch");
        bool copied;
        {
            // The limit lasts only for this block.
            const testsupport::FileSizeLimit fullDisk(room);
            copied = copyFileChecked(path("b.wpi"), path("folder/b.wpi"));
        }
        QVERIFY(!copied);
        QCOMPARE(readFile(path("folder/b.wpi")), QByteArray("old sketch"));
        QCOMPARE(namesIn(path("folder")), QStringList{"b.wpi"});
    }

    // Copies killed while they write leave the destination as it was; the
    // next copy leaves nothing beside it, also where temporary files need
    // names.
    void killedCopiesLeaveNothingBehind_data()
    {
        QTest::addColumn<bool>("unnamedFiles");
        QTest::newRow("folder with unnamed files") << true;
        QTest::newRow("folder without unnamed files") << false;
    }

    void killedCopiesLeaveNothingBehind()
    {
        QFETCH(bool, unnamedFiles);
        // A mount whose folder cannot hold unnamed files, so the copy must use named temporary
        // files there.
        testsupport::FolderWithoutUnnamedFiles plain(scratch.path() / "mount");
        // Only the row that needs this mount is skipped.
        if (!unnamedFiles && !plain.usable())
            QSKIP("no folder without unnamed files here");
        const QString folder = unnamedFiles ? path("folder") : QString::fromStdString(plain.path().string());
        const QByteArray large = sketchBytes(1024 * 1024);
        writeFile(path("large.wpi"), large);
        writeFile(folder + "/large.wpi", "old sketch");

        // Each run is cut after about 256 KiB of the 1 MiB copy; the lambda ignores
        // copyFileChecked's result.
        for (int kill = 0; kill < 3; ++kill)
            QVERIFY2(testsupport::killedMidWrite([&] { copyFileChecked(path("large.wpi"), folder + "/large.wpi"); },
                                                 256 * 1024),
                     "the copy was not cut short");
        QCOMPARE(readFile(folder + "/large.wpi"), QByteArray("old sketch"));
        QVERIFY(copyFileChecked(path("large.wpi"), folder + "/large.wpi"));
        // After a full copy, no temporary file from the three killed runs remains.
        QCOMPARE(namesIn(folder), QStringList{"large.wpi"});
        QCOMPARE(readFile(folder + "/large.wpi"), large);
    }

    // A disk that changes a byte of what is written to it: the copy fails
    // its check, says so, and never takes the name; the destination stays
    // as it was, absent when it was absent.
    void copyThatDiffersFromItsSourceNeverTakesTheName_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file there") << QByteArray();
        QTest::newRow("10-byte file there") << QByteArray("old sketch");
    }

    void copyThatDiffersFromItsSourceNeverTakesTheName()
    {
        QFETCH(QByteArray, before);
        // A FUSE-served folder whose real files sit in a backing folder.
        testsupport::ServedFolder disk(scratch.path() / "disk");
        if (!disk.usable())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        // Turns on the changing of a byte in what is written through the mount.
        disk.changeWrittenBytes(true);
        // Reading the backing folder shows what was really stored, without passing through the
        // mount.
        const QString stored = QString::fromStdString(disk.backing().string());
        if (!before.isEmpty())
            writeFile(stored + "/sketch_001.wpi", before);
        writeFile(path("sketch_001.wpi"), sketchBytes(5000));

        Pelm::FileError why;
        const QString destination = QString::fromStdString(disk.path().string()) + "/sketch_001.wpi";
        QVERIFY(!copyFileChecked(path("sketch_001.wpi"), destination, &why));
        // The failure is reported as rejectedByCheck, not as a write error.
        QCOMPARE(why.code, Pelm::FileError::rejectedByCheck);
        // The destination is absent if it was absent before, or otherwise holds its old bytes.
        QCOMPARE(namesIn(stored), before.isEmpty() ? QStringList() : QStringList{"sketch_001.wpi"});
        if (!before.isEmpty())
            QCOMPARE(readFile(stored + "/sketch_001.wpi"), before);
        QCOMPARE(readFile(path("sketch_001.wpi")), sketchBytes(5000));
    }

    void copyIntoMissingFolderFails()
    {
        QVERIFY(!copyFileChecked(path("a.wpi"), path("nowhere/a.wpi")));
    }

    // However it is reached, the source is neither rewritten nor replaced.
    void copyOntoItselfChangesNothing_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("same path") << path("a.wpi");
        QTest::newRow("through a link") << path("alias.wpi");
        // ".." gives a third spelling of the same file.
        QTest::newRow("other spelling") << path("folder/../a.wpi");
    }

    void copyOntoItselfChangesNothing()
    {
        QFETCH(QString, destination);
        // Copying onto the same file fails, and the source keeps its content.
        QVERIFY(!copyFileChecked(path("a.wpi"), destination));
        QCOMPARE(readFile(path("a.wpi")), QByteArray("new sketch"));
        // The link itself is not replaced by a regular file.
        QVERIFY(QFileInfo(path("alias.wpi")).isSymLink());
    }

    // Existing files by device and inode, missing ones by their cleaned
    // absolute path; letter case always counts.
    void sameFileHoweverSpelled_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        const QString a = path("a.wpi");
        QTest::newRow("same text") << a << a << true;
        QTest::newRow("other spelling") << a << path("folder/..//a.wpi") << true;
        QTest::newRow("through a link") << a << path("alias.wpi") << true;
        QTest::newRow("other file") << a << path("folder/a.wpi") << false;
        // A.WPI is made in the test body as a separate file, so a different case always means a
        // different file.
        QTest::newRow("other case, another file") << a << path("A.WPI") << false;
        QTest::newRow("other case, no such file") << a << path("A.wpi") << false;
        QTest::newRow("missing file") << a << path("b.wpi") << false;
        // Neither file exists, yet the cleaned absolute paths match.
        QTest::newRow("missing, other spelling") << path("b.wpi") << path("folder/../b.wpi") << true;
        QTest::newRow("missing, other case") << path("b.wpi") << path("B.wpi") << false;
    }

    void sameFileHoweverSpelled()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        // Gives folder/a.wpi and A.WPI the same content as a.wpi, so only identity, not content,
        // can tell them apart.
        writeFile(path("folder/a.wpi"), "new sketch");
        writeFile(path("A.WPI"), "new sketch");
        QCOMPARE(isSameFile(first, second), same);
        // The answer must not depend on argument order.
        QCOMPARE(isSameFile(second, first), same);
    }
};

QTEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
