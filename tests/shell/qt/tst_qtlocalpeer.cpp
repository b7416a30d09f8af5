/*
 * Tests QtLocalPeer, the hand-over from a second copy of the program to the running one, over a
 * local socket and a lock file inside a temporary home. A message travels as a four-byte
 * big-endian length followed by its bytes, and the running copy replies "ack" and emits
 * messageReceived. Cases that need another process start this same test binary again, and an
 * environment variable makes main run it as the serving copy or as a byte-by-byte sender instead
 * of the tests. The remaining cases drive the wire directly with QLocalSocket, or play the running
 * copy with a plain QLocalServer.
 */
#include "PeerTestSupport.h"
#include "GuiGapLimit.h"
#include "GuiGapMeter.h"
#include "QtLockedFile.h"
#include "QtLocalPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using shelltest::TemporaryHome;

namespace {

// Set in the environment of a child process that plays the running copy.
const char* const kServingCopy = "DRAVELLO_TEST_SERVING_COPY";
// Set, to the socket's path, in the environment of a child process that
// sends a message one byte at a time.
const char* const kTricklingSender = "DRAVELLO_TEST_TRICKLING_SENDER";
// 34 bytes, so with its prefix the sender writes 38 bytes, one every 40 ms, for about 1.5 s in
// all.
const QByteArray kTrickledMessage = "Get the instance_/tmp/trickled.hlv";
constexpr int kTrickleGapMs = 40;

// Writes the most significant byte first: 30 gives 00 00 00 1e, and 64 * 1024 + 1 = 65537 gives 00
// 01 00 01.
QByteArray lengthPrefix(quint32 length)
{
    QByteArray prefix(4, '\0');
    for (int i = 0; i < 4; ++i)
        prefix[i] = char((length >> (24 - 8 * i)) & 0xFF);
    return prefix;
}

// Writes raw bytes to the socket as a hand-over sender would, optionally
// closes, and returns what came back before the receiver closed.
QByteArray exchange(const QString& socketPath, const QByteArray& bytes, bool closeAfterWriting = false)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // The returned text makes any reply comparison fail when nobody accepted the connection within
    // a second.
    if (!socket.waitForConnected(1000))
        return "not connected";
    socket.write(bytes);
    socket.waitForBytesWritten(1000);
    if (closeAfterWriting)
        socket.disconnectFromServer();
    QByteArray reply;
    (void)QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            return socket.state() == QLocalSocket::UnconnectedState;
        },
        3000);
    return reply + socket.readAll();
}

QByteArray framed(const QByteArray& message) { return lengthPrefix(quint32(message.size())) + message; }

// Leaves a socket file behind, as a copy killed while listening does.
void leaveStaleSocket(const QString& path)
{
    // bind creates the socket file; closing without listening or unlinking leaves a file that
    // nobody answers on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
}

// The child process: a running copy that prints "serving" and then every
// message it receives, one a line.
int serveAsRunningCopy()
{
    QtLocalPeer peer(nullptr, QStringLiteral("Dravello"));
    // Exits with 2 when it finds itself a client, so the parent never reads "serving" and its
    // check fails.
    if (peer.isClient())
        return 2;
    QObject::connect(&peer, &QtLocalPeer::messageReceived, [](const QString& message) {
        std::printf("%s\n", message.toUtf8().constData());
        // stdout is a pipe to the parent, so each line is flushed at once for the parent's
        // waitForReadyRead to see it.
        std::fflush(stdout);
    });
    std::printf("serving\n");
    std::fflush(stdout);
    // Serves until the parent kills the process.
    return QCoreApplication::exec();
}

// The child process: sends the message framed, one byte every
// kTrickleGapMs, and prints the answer it gets.
int trickleToRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(qEnvironmentVariable(kTricklingSender));
    if (!socket.waitForConnected(5000))
        return 2;
    for (char byte : framed(kTrickledMessage)) {
        socket.write(&byte, 1);
        socket.waitForBytesWritten(1000);
        QThread::msleep(kTrickleGapMs);
    }
    QByteArray reply;
    // Reads until the three bytes of "ack" are in, or until 5 s pass without data.
    while (reply.size() < 3 && socket.waitForReadyRead(5000))
        reply += socket.readAll();
    std::printf("%s\n", reply.constData());
    return 0;
}

} // namespace

class QtLocalPeerTest : public QObject {
    Q_OBJECT

private slots:
    // The very first start, with no user data folder yet, becomes the
    // running copy; its socket and lock live in the runtime folder when the
    // session has one.
    void firstStartInEmptyHomeServes_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("user support folder") << false;
        QTest::newRow("XDG_RUNTIME_DIR") << true;
    }

    void firstStartInEmptyHomeServes()
    {
        QFETCH(bool, runtimeFolder);
        TemporaryHome home;
        testsupport::ScratchDir runtime;
        // In the runtime row the peer is expected to use a Scrivet folder inside XDG_RUNTIME_DIR;
        // otherwise it uses the home's hand-over folder.
        testsupport::EnvironmentOverride runtimeDir("XDG_RUNTIME_DIR", runtimeFolder ? runtime.path().c_str() : nullptr);
        const QString folder =
            runtimeFolder ? QString::fromStdString(runtime.file("Scrivet")) : home.handOverFolder();
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));

        // No other copy answers, so the send fails; it is called before isClient and must still
        // leave both the lock file and the socket behind.
        QVERIFY(!first.sendMessage(QStringLiteral("Get the instance"), 1000));
        QVERIFY(QFileInfo(folder + "/qtsingleapplock").isFile());
        QVERIFY(QFileInfo::exists(folder + "/qtsasock"));
        QVERIFY(!first.isClient());
        // A raw frame written to the socket is acknowledged, which shows the peer listens where
        // the files are.
        QCOMPARE(exchange(folder + "/qtsasock", framed("Get the instance")), QByteArray("ack"));
    }

    // A sender that trickles its bytes does not stall the running copy's
    // thread: the longest gap between ticks of a 10 ms timer there stays
    // under 100 ms while the message arrives, and the message is taken.
    void tricklingSenderLeavesTheThreadResponsive()
    {
        TemporaryHome home;
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);

        QProcess sender;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kTricklingSender, home.socketPath());
        sender.setProcessEnvironment(environment);
        // The child runs this binary with the sender variable set, so main sends it to
        // trickleToRunningCopy.
        sender.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(sender.waitForStarted());

        // Ticks every 10 ms on this thread while qWaitFor runs its events, so a receiver that
        // blocked on the slow frame would show as one long gap.
        GuiGapMeter meter(10);
        QVERIFY(QTest::qWaitFor([&] { return sender.state() == QProcess::NotRunning; }, 20000));
        meter.stop();
        const double longestGap = meter.longestMs();

        qInfo("longest gap between ticks while a sender trickled %d bytes: %.0f ms",
              int(framed(kTrickledMessage).size()), longestGap);
        QCOMPARE(sender.readAllStandardOutput(), QByteArray("ack\n"));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QString::fromUtf8(kTrickledMessage));
        QVERIFY2(longestGap < testsupport::kLongestGuiGapMs, qPrintable(QString::number(longestGap)));
    }

    void secondCopyHandsOverItsMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("file") << QStringLiteral("Get the instance_/Users/x/a.hlv");
        // Non-ASCII text must arrive unchanged, so the hand-over has to keep the encoding both
        // ways.
        QTest::newRow("outside ASCII") << QStringLiteral("Get the instance_/Users/zoë/Скетч 草图.hlv");
        // A message with no path after it must arrive as it is.
        QTest::newRow("bare") << QStringLiteral("Get the instance");
    }

    void secondCopyHandsOverItsMessage()
    {
        QFETCH(QString, message);
        TemporaryHome home;
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);

        std::future<bool> handedOver = shelltest::sendFromSecondCopy(message);

        QVERIFY(shelltest::waitFor(handedOver));
        QVERIFY(handedOver.get());
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), message);
    }

    // What the second copy's launch gave it for bringing a window to the
    // front arrives with its message, and is there while the message is
    // handled.
    void secondCopyPassesOnItsActivation()
    {
        TemporaryHome home;
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        QVERIFY(!first.isClient());
        // Made-up startup id and activation token; the test only checks that both come through
        // unchanged.
        const HandOver::Activation activation{"gio-4711-host-_TIME1234", "token-5678"};
        HandOver::Activation seen;
        // Read inside the handler, because the activation has to be there while the message is
        // being handled.
        QObject::connect(&first, &QtLocalPeer::messageReceived, &first, [&] { seen = first.lastActivation(); });

        std::future<bool> handedOver =
            shelltest::sendFromSecondCopy(QStringLiteral("Get the instance_/tmp/a.wpi"), 2000, activation);

        QVERIFY(shelltest::waitFor(handedOver));
        QVERIFY(handedOver.get());
        QCOMPARE(seen.startupId, activation.startupId);
        QCOMPARE(seen.activationToken, activation.activationToken);
    }

    // The receiver's side of the wire, written byte by byte; each row ends
    // with a sound hand-over to show the running copy still serves.
    void receiverHandlesEveryFrame_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("closeAfterWriting");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("warning");

        const QByteArray path = "Get the instance_/tmp/abcd.hlv";
        const QString refused = QStringLiteral("^QtLocalPeer: Message refused");
        const QString incomplete = QStringLiteral("^QtLocalPeer: Message incomplete after 300 ms, dropped");
        // 0x1e is 30, the length of the path message, so the whole frame is taken and
        // acknowledged.
        QTest::newRow("length 30 big-endian")
            << QByteArray::fromHex("0000001e") + path << false << QByteArray("ack") << QStringList{path} << QString();
        // A length of 0xffffffff is refused at once, without waiting for bytes that will never
        // come.
        QTest::newRow("hostile length") << QByteArray::fromHex("ffffffff") + "abc" << false << QByteArray()
                                        << QStringList() << refused;
        // 65537 is one byte over the 64 KiB limit, so the frame is refused even though its text is
        // short.
        QTest::newRow("one above the limit") << lengthPrefix(64 * 1024 + 1) + path << false << QByteArray()
                                             << QStringList() << refused;
        // Announces 40 bytes and sends 7, then stays connected: the frame is dropped on the
        // timeout with a warning and gets no reply.
        QTest::newRow("shorter than announced") << lengthPrefix(40) + "Get the" << false << QByteArray()
                                                << QStringList() << incomplete;
        // Same bytes, but the sender closes, so the frame ends without a message and with no
        // warning expected.
        QTest::newRow("closed inside the text") << lengthPrefix(40) + "Get the" << true << QByteArray()
                                                << QStringList() << QString();
        // The seven-byte frame arrives as "abc", so the text stops at the zero byte.
        QTest::newRow("zero byte inside") << framed(QByteArray("abc\0def", 7)) << false << QByteArray("ack")
                                          << QStringList{"abc"} << QString();
        // Only two of the four length bytes arrive before the close.
        QTest::newRow("closed inside the length") << QByteArray::fromHex("0000") << true << QByteArray()
                                                  << QStringList() << QString();
        QTest::newRow("silent") << QByteArray() << false << QByteArray() << QStringList() << incomplete;
        // Bytes after a complete frame are ignored; only the framed message arrives.
        QTest::newRow("trailing bytes ignored") << framed("Get the instance") + "more" << false << QByteArray("ack")
                                                << QStringList{"Get the instance"} << QString();
    }

    void receiverHandlesEveryFrame()
    {
        QFETCH(QByteArray, wire);
        QFETCH(bool, closeAfterWriting);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, messages);
        QFETCH(QString, warning);
        TemporaryHome home;
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        // Short timings make the incomplete-frame timeout come quickly, 300 ms by the expected
        // warning.
        first.setTimings(shelltest::shortTimings());
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        // An expected warning that never appears also fails the row.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

        QCOMPARE(exchange(home.socketPath(), wire, closeAfterWriting), reply);

        QStringList arrived;
        for (const QList<QVariant>& signal : received)
            arrived << signal.at(0).toString();
        QCOMPARE(arrived, messages);
        // A sound frame after each row shows that the running copy still serves.
        QCOMPARE(exchange(home.socketPath(), framed("after")), QByteArray("ack"));
    }

    // The receiver of a message may wait in an event loop of its own (a
    // modal dialog) past the connection's end; the connection is kept until
    // it returns, and the next message still arrives.
    void aReceiverThatWaitsKeepsItsConnection()
    {
        TemporaryHome home;
        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        first.setTimings(shelltest::shortTimings());
        QVERIFY(!first.isClient());
        QStringList arrived;
        connect(&first, &QtLocalPeer::messageReceived, this, [&](const QString& message) {
            arrived << message;
            // Only the first message waits in a nested 500 ms loop, standing in for a modal
            // dialog.
            if (arrived.size() > 1)
                return;
            QEventLoop dialog;
            QTimer::singleShot(500, &dialog, &QEventLoop::quit);
            dialog.exec();
        });

        QCOMPARE(exchange(home.socketPath(), framed("first")), QByteArray("ack"));
        QTRY_COMPARE(arrived, QStringList{"first"});
        QCOMPARE(exchange(home.socketPath(), framed("second")), QByteArray("ack"));
        // Checked without waiting: the second message must already have been handled by the time
        // exchange returns.
        QCOMPARE(arrived, (QStringList{"first", "second"}));
    }

    // A sender that finds the lock taken gives up unless the answer is "ack".
    void senderNeedsTheAcknowledgement_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("ack") << true << QByteArray("ack") << true;
        QTest::newRow("other answer") << true << QByteArray("nak") << false;
        QTest::newRow("short answer") << true << QByteArray("ac") << false;
        QTest::newRow("no answer") << true << QByteArray() << false;
        QTest::newRow("nobody listens") << false << QByteArray() << false;
    }

    void senderNeedsTheAcknowledgement()
    {
        QFETCH(bool, listening);
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        TemporaryHome home;
        // This process holds the lock, so the sender takes itself for a second copy and sends to
        // whoever listens on the socket.
        QVERIFY(QDir().mkpath(QFileInfo(home.lockPath()).path()));
        QtLockedFile runningCopysLock(home.lockPath());
        QVERIFY(runningCopysLock.open(QIODevice::ReadWrite));
        QVERIFY(runningCopysLock.lock(QtLockedFile::WriteLock, false));

        // The fake server plays the running copy and answers with the row's bytes.
        QLocalServer fakeCopy;
        QByteArray frameSeen;
        if (listening) {
            QVERIFY(fakeCopy.listen(home.socketPath()));
            connect(&fakeCopy, &QLocalServer::newConnection, &fakeCopy, [&] {
                QLocalSocket* connection = fakeCopy.nextPendingConnection();
                connect(connection, &QLocalSocket::readyRead, connection, [&, connection] {
                    frameSeen += connection->readAll();
                    // 9 bytes are the four-byte prefix plus the five of "hello", so the answer
                    // goes out only once the whole frame is in.
                    if (frameSeen.size() == 9)
                        connection->write(answer);
                });
            });
        }

        // A 300 ms timeout keeps the rows without an answer short.
        std::future<bool> handedOver = shelltest::sendFromSecondCopy(QStringLiteral("hello"), 300);
        QVERIFY(shelltest::waitFor(handedOver));
        QCOMPARE(handedOver.get(), result);
        if (listening)
            QCOMPARE(frameSeen, framed("hello"));
    }

    // Without a usable lock file the start counts as a second copy: it gives
    // up after its tries, and nothing breaks.
    void lockFileUnavailable_data()
    {
        QTest::addColumn<bool>("homeSet");
        QTest::newRow("HOME not set") << false;
        QTest::newRow("lock path is a folder") << true;
    }

    void lockFileUnavailable()
    {
        QFETCH(bool, homeSet);
        TemporaryHome home;
        // The lock path is a folder, so the lock file cannot be opened in either row; in one row
        // HOME is also unset.
        QVERIFY(QDir().mkpath(home.lockPath()));
        testsupport::EnvironmentOverride noHome("HOME", homeSet ? home.path().toUtf8().constData() : nullptr);
        if (!homeSet)
            QTest::ignoreMessage(QtWarningMsg, "failed to get HOME environment var. Bailing out");

        QtLocalPeer peer(nullptr, QStringLiteral("Dravello"));
        peer.setTimings(shelltest::shortTimings());
        // The warning is expected once here for isClient and once more below for sendMessage.
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::lock(): file is not opened");
        QVERIFY(peer.isClient());
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::lock(): file is not opened");
        QVERIFY(!peer.sendMessage(QStringLiteral("Get the instance"), 100));
    }

    // A running copy in another process takes the message; once it is
    // killed, its lock file and socket file stay behind and the next copy
    // takes over both.
    void crashedCopyIsTakenOver()
    {
        TemporaryHome home;
        QProcess runningCopy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kServingCopy, "1");
        runningCopy.setProcessEnvironment(environment);
        runningCopy.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(runningCopy.waitForStarted());
        QVERIFY(runningCopy.waitForReadyRead(5000));
        // The child prints "serving" only after it has found itself the running copy, so the send
        // below has a listener.
        QCOMPARE(runningCopy.readLine(), QByteArray("serving\n"));

        QtLocalPeer later(nullptr, QStringLiteral("Dravello"));
        later.setTimings(shelltest::shortTimings());
        const QString message = QStringLiteral("Get the instance_/tmp/é.hlv");
        QVERIFY(later.sendMessage(message, 2000));
        QVERIFY(runningCopy.waitForReadyRead(5000));
        QCOMPARE(QString::fromUtf8(runningCopy.readLine()), message + QLatin1Char('\n'));

        // Killing the child leaves its lock file and socket file behind, which the check below
        // confirms for the socket.
        runningCopy.kill();
        QVERIFY(runningCopy.waitForFinished());
        QVERIFY(QFileInfo::exists(home.socketPath()));

        // The same object that just sent as a second copy now has to take over as the running
        // copy.
        QVERIFY(!later.isClient());
        QSignalSpy received(&later, &QtLocalPeer::messageReceived);
        QCOMPARE(exchange(home.socketPath(), framed("Get the instance")), QByteArray("ack"));
        QCOMPARE(received.count(), 1);
    }

    void staleSocketFileIsReplaced()
    {
        TemporaryHome home;
        QVERIFY(QDir().mkpath(home.handOverFolder()));
        // The socket file exists, but nothing answers on it.
        leaveStaleSocket(home.socketPath());
        QVERIFY(QFileInfo::exists(home.socketPath()));

        QtLocalPeer first(nullptr, QStringLiteral("Dravello"));
        // The first peer must replace the stale socket file with its own and serve on it.
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QCOMPARE(exchange(home.socketPath(), framed("Get the instance")), QByteArray("ack"));
        QCOMPARE(received.count(), 1);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The child roles are chosen before the tests run, so the same binary serves as the test
    // program and as both kinds of child; the application object is made first for all three.
    if (qEnvironmentVariableIsSet(kServingCopy))
        return serveAsRunningCopy();
    if (qEnvironmentVariableIsSet(kTricklingSender))
        return trickleToRunningCopy();
    QtLocalPeerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtlocalpeer.moc"
